/*
 * Hosts the shared closures history page, built on the controller from the service registry with
 * the flag true, and lets it fill the whole widget without margins.
 */
#include "screen/online_screen/cashier_closure/online_closures_history_view.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "core/services/service_registry.h"
#include "widget/cashier_closure/closures_history_page.h"

#include <QVBoxLayout>

OnlineClosuresHistoryView::OnlineClosuresHistoryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineClosuresHistoryView"));
    m_page = new ClosuresHistoryPage(Services::find<ClosuresHistoryController>(), true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
