/*
 * Gives ItemFormSectionsKit::sections the parts in which the two item forms differ: the category
 * picker, the barcode card and, for editing, the stored image.
 */
#include "screen/local_screen/items/local_item_form_sections.h"

#include "controller/items/item_add_controller.h"
#include "controller/items/item_edit_controller.h"
#include "widget/items/custom_local_add_items_categories.h"
#include "widget/items/custom_local_edit_items_categorise.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_form_sections_kit.h"

namespace LocalItemFormSections {

QWidget* forAdd(ItemAddController* form) {
    return ItemFormSectionsKit::sections(
        form, {.categoryPicker = new CustomLocalAddItemsCategories, .barcodeCard = new ItemBarcodeSection(form)});
}

// The image is read from the controller during this call, so the item must be loaded beforehand;
// an item without one passes an empty QString.
QWidget* forEdit(ItemEditController* form) {
    return ItemFormSectionsKit::sections(form, {.categoryPicker = new CustomLocalEditItemsCategorise(form),
                                                .barcodeCard = ItemFormSectionsKit::editBarcodeCard(form),
                                                .storedImage = form->itemsModel().itemsImage.value_or(QString())});
}

}  // namespace LocalItemFormSections
