#include "screen/online_screen/online_treasury_and_bank/online_treasury_add.h"

#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_form_controllers.h"
#include "core/services/service_registry.h"
#include "widget/general/form_screen.h"
#include "widget/treasury/cash_form_page.h"

OnlineTreasuryAdd::OnlineTreasuryAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineTreasuryAdd"));
    m_form = buildCashForm(this, Services::find<OnlineTreasuryAddControllerImp>());
}
