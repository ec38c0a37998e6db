#include "screen/online_screen/parties/online_supplier_add.h"

#include "controller/parties/party_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/parties/party_form_page.h"

OnlineSupplierAdd::OnlineSupplierAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineSupplierAdd"));
    m_form = buildPartyForm(this, Services::find<SupplierAddController>());
}
