#include "screen/local_screen/local_expenses/local_expenses_add.h"

#include "controller/local_controller/local_expenses_controller/local_expenses_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/expenses/expense_form_pages.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/form_screen.h"

#include <QPointer>

LocalExpensesAdd::LocalExpensesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalExpensesAdd"));
    auto* c = Services::find<LocalAddExpensesControllerImp>();
    if (!c) {
        m_form = mountFormScreen<LocalAddExpensesControllerImp>(
            this, new CustomLocalFormScreen(QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("14"), nullptr, {}, {},
                                            QString(), StatusRequest::none),
            nullptr);
        return;
    }
    QPointer<LocalAddExpensesControllerImp> guard(c);
    m_form = buildExpenseEntryForm(this, c, std::nullopt);
}
