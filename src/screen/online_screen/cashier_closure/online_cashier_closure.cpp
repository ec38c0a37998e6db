/*
 * Hosts the shared closure form page in its online form. The callback given to the page first
 * removes the closure controller from the service registry and then sends the navigator to
 * "/onlineHome"; without a navigator only the removal happens.
 */
#include "screen/online_screen/cashier_closure/online_cashier_closure.h"

#include "controller/cashier_closure/cashier_closure_controller.h"
#include "core/class/navigator.h"
#include "core/services/service_registry.h"
#include "widget/cashier_closure/closure_form_page.h"

#include <QVBoxLayout>

OnlineCashierClosure::OnlineCashierClosure(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCashierClosure"));
    m_page = new ClosureFormPage(Services::find<CashierClosureController>(), true, [] {
        Services::remove<CashierClosureController>(true);
        if (Navigator* nav = Navigator::get()) nav->off(QStringLiteral("/onlineHome"));
    });
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
