#include "screen/local_screen/treasury/local_treasury_add.h"

#include "controller/local_controller/treasury/local_cash_form_controllers.h"
#include "core/services/service_registry.h"
#include "widget/general/form_screen.h"
#include "widget/treasury/cash_form_page.h"

LocalTreasuryAdd::LocalTreasuryAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalTreasuryAdd"));
    m_form = buildCashForm(this, Services::find<LocalTreasuryAddControllerImp>());
}
