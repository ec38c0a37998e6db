#include "widget/items/custom_local_add_items_categories.h"

#include "controller/local_controller/items/local_add_items_controller.h"

CustomLocalAddItemsCategories::CustomLocalAddItemsCategories(QWidget* parent)
    : ItemCategoryPicker(LocalAddItemsControllerImp::findOrCreate(), parent) {}
