#pragma once

class ItemAddController;
class ItemEditController;
class QWidget;

// The sections under an online item form's fields, top to bottom: the
// branch picker (edit form, administrators only), the category, the units
// ("use_units"), the add-ons ("use_additions"), the barcode ("use_barcode")
// and the picture ("show_images"), whose edit card also opens the stored
// picture from the server.
namespace OnlineItemFormSections {

QWidget* forAdd(ItemAddController* form);
QWidget* forEdit(ItemEditController* form);

}  // namespace OnlineItemFormSections
