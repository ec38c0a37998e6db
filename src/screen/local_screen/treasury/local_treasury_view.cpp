/*
 * Wraps a CashListPage, fed by the treasury controller from the service registry, in a layout
 * without margins so that it fills the whole widget.
 */
#include "screen/local_screen/treasury/local_treasury_view.h"

#include "controller/treasury/cash_list_controller.h"
#include "core/services/service_registry.h"
#include "widget/treasury/cash_list_page.h"

#include <QVBoxLayout>

LocalTreasuryView::LocalTreasuryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalTreasuryView"));
    m_page = new CashListPage(Services::find<TreasuryControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
