#include "widget/online_items/custom_online_edit_items_categorise.h"

#include "controller/online_controller/online_items_controller/online_items_edit_controller.h"

CustomOnlineEditItemsCategorise::CustomOnlineEditItemsCategorise(OnlineItemsEditControllerImp* form, QWidget* parent)
    : ItemCategoryPicker(form, parent) {}
