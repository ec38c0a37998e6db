#include "controller/online_controller/parties/online_customers_view_controller.h"

#include "core/services/service_registry.h"

OnlineCustomersViewControllerImp* OnlineCustomersViewControllerImp::findOrCreate() {
    if (auto* c = Services::find<OnlineCustomersViewControllerImp>()) return c;
    return Services::put<OnlineCustomersViewControllerImp>(new OnlineCustomersViewControllerImp);
}
