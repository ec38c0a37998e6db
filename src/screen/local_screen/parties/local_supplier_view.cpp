/*
 * Shows the shared party list page, driven by the supplier controller, edge to edge.
 */
#include "screen/local_screen/parties/local_supplier_view.h"

#include "controller/parties/party_list_controller.h"
#include "core/services/service_registry.h"
#include "widget/parties/party_list_page.h"

#include <QVBoxLayout>

LocalSupplierView::LocalSupplierView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalSupplierView"));
    m_page = new PartyListPage(Services::find<SupplierViewController>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Adding the parentless page to the layout makes it this widget's child, deleted with it.
    root->addWidget(m_page);
}
