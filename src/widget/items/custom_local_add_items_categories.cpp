#include "widget/items/custom_local_add_items_categories.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "core/services/service_registry.h"

CustomLocalAddItemsCategories::CustomLocalAddItemsCategories(QWidget* parent)
    : ItemCategoryPicker(Services::find<LocalAddItemsControllerImp>(), parent) {}
