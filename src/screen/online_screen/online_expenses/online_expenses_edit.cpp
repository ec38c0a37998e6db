#include "screen/online_screen/online_expenses/online_expenses_edit.h"

#include "controller/online_controller/online_expenses_controller/online_expenses_edit_controller.h"
#include "core/services/service_registry.h"
#include "widget/expenses/expense_form_pages.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/form_screen.h"

#include <QPointer>

OnlineExpensesEdit::OnlineExpensesEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineExpensesEdit"));
    auto* c = Services::find<OnlineExpensesEditControllerImp>();
    if (!c) {
        m_form = mountFormScreen<OnlineExpensesEditControllerImp>(
            this, new CustomLocalFormScreen(QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("14"), nullptr, {}, {},
                                            QString(), StatusRequest::none),
            nullptr);
        return;
    }
    QPointer<OnlineExpensesEditControllerImp> guard(c);
    ExpenseOnlineParts online{.branches = &c->branches(),
                              .selectedBranchId = [guard]() -> std::optional<QString> {
                                  if (!guard) return std::nullopt;
                                  return guard->selectedBranchId();
                              },
                              .onBranchChanged = [guard](const std::optional<QString>& id) {
                                  if (guard) guard->onBranchChanged(id);
                              }};
    m_form = buildExpenseEditForm(this, c, online);
}
