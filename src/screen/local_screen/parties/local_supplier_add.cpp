/*
 * Builds the shared party form inside a plain widget; passing the supplier add controller is what
 * makes it this screen.
 */
#include "screen/local_screen/parties/local_supplier_add.h"

#include "controller/parties/party_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/parties/party_form_page.h"

LocalSupplierAdd::LocalSupplierAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalSupplierAdd"));
    m_form = buildPartyForm(this, Services::find<SupplierAddController>());
}
