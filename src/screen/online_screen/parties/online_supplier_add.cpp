#include "screen/online_screen/parties/online_supplier_add.h"

#include "controller/online_controller/parties/online_supplier_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/parties/party_form_page.h"

OnlineSupplierAdd::OnlineSupplierAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineSupplierAdd"));
    m_form = buildPartyForm(this, Services::find<OnlineSupplierAddControllerImp>());
}
