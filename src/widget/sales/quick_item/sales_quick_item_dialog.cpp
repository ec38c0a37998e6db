/*
 * Opens the quick item form over a sale, using the registered item form controller. The two
 * openers clear that shared form and set its saved callback before building the dialog; the online
 * one also requests the categories. The constructor then arranges the form's sections through
 * placeSections().
 */
#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include "controller/items/item_add_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/items/item_category_picker.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_form_sections_kit.h"
#include "widget/items/item_rows_section.h"
#include "widget/items/item_section_card.h"

#include <QLabel>
#include <QVBoxLayout>

void showAddItemDialog(QWidget* parent, std::function<void()> added) {
    ItemAddController* form = Services::find<ItemAddController>();
    if (!form) return;  // the page's route registers it
    // The form passes the new item's id, which is dropped here. An empty callback is skipped,
    // since calling an empty std::function throws.
    form->clearAddItemsForm(parent, [added = std::move(added)](qint64) {
        if (added) added();
    });
    auto* dialog = new SalesQuickItemDialog(form);
    dialog->openOver(parent);
}

void showOnlineAddItemDialog(QWidget* parent, std::function<void()> added) {
    ItemAddController* form = Services::find<ItemAddController>();
    if (!form) return;  // the page's route registers it
    // The category stays from an earlier opening; the list comes from the server.
    form->clearAddItemsForm(parent, [added = std::move(added)](qint64) {
        if (added) added();
    });
    form->getCategorise();
    auto* dialog = new SalesQuickItemDialog(form);
    dialog->openOver(parent);
}

SalesQuickItemDialog::SalesQuickItemDialog(ItemAddController* form, QWidget* parent)
    : QuickItemDialog(form, parent) {
    placeSections(ItemFormSectionsKit::sections(form, {.categoryPicker = new ItemCategoryPicker(form),
                                                       .barcodeCard = new ItemBarcodeSection(form)}),
                  form);
}

void SalesQuickItemDialog::placeSections(QWidget* sections, ItemFormController* form) {
    setObjectName(QStringLiteral("salesQuickItemDialog"));
    // A form without this card simply keeps its titles.
    if (auto* category = sections->findChild<ItemSectionCard*>(QStringLiteral("categorySection")))
        category->titleLabel()->setText(txt("235"));
    // Index 1 puts the basic information card right after the first widget of the column.
    if (auto* column = qobject_cast<QVBoxLayout*>(sections->layout()))
        column->insertWidget(1, basicInformationCard(form));
    setSections(sections);
}
