/*
 * Builds the category picker on the edit controller its caller passes in.
 */
#include "widget/items/custom_local_edit_items_categorise.h"

#include "controller/items/item_edit_controller.h"

CustomLocalEditItemsCategorise::CustomLocalEditItemsCategorise(ItemEditController* form, QWidget* parent)
    : ItemCategoryPicker(form, parent) {}
