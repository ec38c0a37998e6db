/*
 * Hands the add controller found through Services to ItemCategoryPicker, which supplies the rest.
 */
#include "widget/online_items/custom_online_add_items_categorise.h"

#include "controller/items/item_add_controller.h"
#include "core/services/service_registry.h"

CustomOnlineAddItemsCategorise::CustomOnlineAddItemsCategorise(QWidget* parent)
    : ItemCategoryPicker(Services::find<ItemAddController>(), parent) {}
