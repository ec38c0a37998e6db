/*
 * Builds the treasury edit page by passing its controller, looked up in the service registry, to
 * the same shared cash form builder.
 */
#include "screen/local_screen/treasury/local_treasury_edit.h"

#include "controller/treasury/cash_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/form_screen.h"
#include "widget/treasury/cash_form_page.h"

LocalTreasuryEdit::LocalTreasuryEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalTreasuryEdit"));
    m_form = buildCashForm(this, Services::find<TreasuryEditControllerImp>());
}
