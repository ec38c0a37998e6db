#pragma once

#include <optional>

class ItemFormController;
class ItemAddController;
class ItemEditController;
class QWidget;

// The sections under an item form's fields, top to bottom: the category,
// the units ("use_units"), the add-ons ("use_additions"), the barcode
// ("use_barcode") and the picture ("show_images"). The add form's barcode
// card has the generator; the edit form's is a plain field.
namespace LocalItemFormSections {

QWidget* forAdd(ItemAddController* form);
QWidget* forEdit(ItemEditController* form);

}  // namespace LocalItemFormSections
