/*
 * Builds the category picker on the add controller that the service registry hands out.
 */
#include "widget/items/custom_local_add_items_categories.h"

#include "controller/items/item_add_controller.h"
#include "core/services/service_registry.h"

CustomLocalAddItemsCategories::CustomLocalAddItemsCategories(QWidget* parent)
    : ItemCategoryPicker(Services::find<ItemAddController>(), parent) {}
