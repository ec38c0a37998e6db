#include "screen/online_screen/online_expenses/online_expenses_add.h"

#include "controller/online_controller/online_expenses_controller/online_expenses_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/expenses/expense_form_pages.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/form_screen.h"

#include <QPointer>

OnlineExpensesAdd::OnlineExpensesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineExpensesAdd"));
    auto* c = Services::find<OnlineExpensesAddControllerImp>();
    if (!c) {
        m_form = mountFormScreen<OnlineExpensesAddControllerImp>(
            this, new CustomLocalFormScreen(QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("14"), nullptr, {}, {},
                                            QString(), StatusRequest::none),
            nullptr);
        return;
    }
    QPointer<OnlineExpensesAddControllerImp> guard(c);
    ExpenseOnlineParts online{.branches = &c->branches(),
                              .selectedBranchId = [guard]() -> std::optional<QString> {
                                  if (!guard) return std::nullopt;
                                  return guard->selectedBranchId();
                              },
                              .onBranchChanged = [guard](const std::optional<QString>& id) {
                                  if (guard) guard->onBranchChanged(id);
                              }};
    m_form = buildExpenseEntryForm(this, c, online);
}
