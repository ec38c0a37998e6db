/*
 * Leaves the building of the form to the shared buildCashForm(), given this widget and the
 * registered treasury add controller, and keeps the returned form.
 */
#include "screen/online_screen/online_treasury_and_bank/online_treasury_add.h"

#include "controller/treasury/cash_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/form_screen.h"
#include "widget/treasury/cash_form_page.h"

OnlineTreasuryAdd::OnlineTreasuryAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineTreasuryAdd"));
    m_form = buildCashForm(this, Services::find<TreasuryAddControllerImp>());
}
