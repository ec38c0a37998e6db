/*
 * Builds the treasury add page by passing its controller, looked up in the service registry, to
 * the shared cash form builder.
 */
#include "screen/local_screen/treasury/local_treasury_add.h"

#include "controller/treasury/cash_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/form_screen.h"
#include "widget/treasury/cash_form_page.h"

LocalTreasuryAdd::LocalTreasuryAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalTreasuryAdd"));
    m_form = buildCashForm(this, Services::find<TreasuryAddControllerImp>());
}
