#include "screen/local_screen/local_expenses/local_expenses_edit.h"

#include "controller/local_controller/local_expenses_controller/local_expenses_edit_controller.h"
#include "core/services/service_registry.h"
#include "widget/expenses/expense_form_pages.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/form_screen.h"

#include <QPointer>

LocalExpensesEdit::LocalExpensesEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalExpensesEdit"));
    auto* c = Services::find<LocalEditExpensesControllerImp>();
    if (!c) {
        m_form = mountFormScreen<LocalEditExpensesControllerImp>(
            this, new CustomLocalFormScreen(QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("14"), nullptr, {}, {},
                                            QString(), StatusRequest::none),
            nullptr);
        return;
    }
    QPointer<LocalEditExpensesControllerImp> guard(c);
    m_form = buildExpenseEditForm(this, c, std::nullopt);
}
