#include "widget/online_items/custom_online_add_items_categorise.h"

#include "controller/online_controller/online_items_controller/online_items_add_controller.h"
#include "core/services/service_registry.h"

CustomOnlineAddItemsCategorise::CustomOnlineAddItemsCategorise(QWidget* parent)
    : ItemCategoryPicker(Services::find<OnlineItemsAddControllerImp>(), parent) {}
