#include "screen/online_screen/parties/online_supplier_view.h"

#include "controller/parties/party_list_controller.h"
#include "core/services/service_registry.h"
#include "widget/parties/party_list_page.h"

#include <QVBoxLayout>

OnlineSupplierView::OnlineSupplierView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineSupplierView"));
    m_page = new PartyListPage(Services::find<SupplierViewController>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
