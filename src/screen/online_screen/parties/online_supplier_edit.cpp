#include "screen/online_screen/parties/online_supplier_edit.h"

#include "controller/parties/party_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/parties/party_form_page.h"

OnlineSupplierEdit::OnlineSupplierEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineSupplierEdit"));
    m_form = buildPartyForm(this, Services::find<SupplierEditController>());
}
