/*
 * Builds the shared party form inside a plain widget; passing the customer edit controller is what
 * makes it this screen.
 */
#include "screen/local_screen/parties/local_customers_edit.h"

#include "controller/parties/party_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/parties/party_form_page.h"

LocalCustomersEdit::LocalCustomersEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCustomersEdit"));
    m_form = buildPartyForm(this, Services::find<CustomersEditController>());
}
