#pragma once

#include "widget/general/form_field_builder_of.h"

// The local kit's row items. Texts given to it may be text keys or ready
// texts: labels, hints and placeholders are looked up.
//
//   LocalFormRowModel{{
//       LocalCustomFormFieldBuilder::textField(c->name, "37", AppIcon::Person, "37", nameRule, {.isRequired = true}),
//       LocalCustomFormFieldBuilder::dropdown<int>("12", AppIcon::Category, categories, "12",
//                                                  [c](const int& id) { c->setCategory(id); }, c->categoryId()),
//   }}
class LocalCustomFormFieldBuilder : public FormFieldBuilderOf<LocalKit::FormFieldModel, &txt> {
public:
    // Any element as a row item with an equal share of its row (both kits
    // use this one).
    static QWidget* custom(QWidget* child) { return FormFieldBuilding::shareRow(child); }
};
