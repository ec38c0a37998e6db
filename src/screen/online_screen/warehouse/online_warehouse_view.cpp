#include "screen/online_screen/warehouse/online_warehouse_view.h"

#include "controller/warehouse/warehouse_controller.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"

namespace {

WarehouseController* onlineWarehouseController() {
    return Services::find<WarehouseController>();
}

WarehouseViewBase::Options onlineWarehouseOptions(WarehouseController* c) {
    WarehouseViewBase::Options o;
    o.online = true;
    const bool admin = prefs().getString(QStringLiteral("userType")) == QLatin1String("admin");
    o.titleKey = admin ? QStringLiteral("1592") : QStringLiteral("1578");
    o.signOut = [c] { c->showLogoutDialog(); };
    return o;
}

}  // namespace

OnlineWarehouseView::OnlineWarehouseView(QWidget* parent)
    : WarehouseViewBase(onlineWarehouseController(), onlineWarehouseOptions(onlineWarehouseController()), parent) {}
