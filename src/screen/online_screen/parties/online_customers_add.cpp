#include "screen/online_screen/parties/online_customers_add.h"

#include "controller/parties/party_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/parties/party_form_page.h"

OnlineCustomersAdd::OnlineCustomersAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCustomersAdd"));
    m_form = buildPartyForm(this, Services::find<CustomersAddController>());
}
