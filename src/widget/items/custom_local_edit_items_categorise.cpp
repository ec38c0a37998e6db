#include "widget/items/custom_local_edit_items_categorise.h"

#include "controller/local_controller/items/local_edit_items_controller.h"

CustomLocalEditItemsCategorise::CustomLocalEditItemsCategorise(LocalEditItemsControllerImp* form, QWidget* parent)
    : ItemCategoryPicker(form, parent) {}
