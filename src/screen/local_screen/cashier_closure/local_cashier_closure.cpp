/*
 * Hosts the closure form on the controller from the registry and gives it a callback for leaving.
 * That callback removes the controller before going to the home route, so the order matters for
 * the next visit. Without a navigator, only the removal happens.
 */
#include "screen/local_screen/cashier_closure/local_cashier_closure.h"

#include "controller/cashier_closure/cashier_closure_controller.h"
#include "core/class/navigator.h"
#include "core/services/service_registry.h"
#include "widget/cashier_closure/closure_form_page.h"

#include <QVBoxLayout>

LocalCashierClosure::LocalCashierClosure(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCashierClosure"));
    m_page = new ClosureFormPage(Services::find<CashierClosureController>(), false, [] {
        // The next visit starts with a new controller and a new load.
        Services::remove<CashierClosureController>(true);
        if (Navigator* nav = Navigator::get()) nav->off(QStringLiteral("/localHome"));
    });
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
