/*
 * Passes the caller's edit controller to ItemCategoryPicker, which supplies the rest.
 */
#include "widget/online_items/custom_online_edit_items_categorise.h"

#include "controller/items/item_edit_controller.h"

CustomOnlineEditItemsCategorise::CustomOnlineEditItemsCategorise(ItemEditController* form, QWidget* parent)
    : ItemCategoryPicker(form, parent) {}
