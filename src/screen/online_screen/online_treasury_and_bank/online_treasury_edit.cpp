#include "screen/online_screen/online_treasury_and_bank/online_treasury_edit.h"

#include "controller/treasury/cash_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/form_screen.h"
#include "widget/treasury/cash_form_page.h"

OnlineTreasuryEdit::OnlineTreasuryEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineTreasuryEdit"));
    m_form = buildCashForm(this, Services::find<TreasuryEditControllerImp>());
}
