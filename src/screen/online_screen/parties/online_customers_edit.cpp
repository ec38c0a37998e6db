#include "screen/online_screen/parties/online_customers_edit.h"

#include "controller/parties/party_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/parties/party_form_page.h"

OnlineCustomersEdit::OnlineCustomersEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCustomersEdit"));
    m_form = buildPartyForm(this, Services::find<CustomersEditController>());
}
