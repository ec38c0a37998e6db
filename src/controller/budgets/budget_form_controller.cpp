#include "controller/budgets/budget_form_controller.h"

#include "core/functions/app_clock.h"

#include "controller/budgets/budget_error_text.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"

#include <QDate>

BudgetFormController::BudgetFormController(bool edit, bool online, QObject* parent)
    : OneSaveFormController(edit, online, parent) {}

void BudgetFormController::setBudgetType(const QString& type) {
    m_type = type;
    Q_EMIT changed();
}

void BudgetFormController::addBudgetLine() {
    m_lines.append(BudgetLineModel::fresh());
    Q_EMIT changed();
}

void BudgetFormController::removeBudgetLine(int index) {
    if (m_lines.size() <= 1 || index < 0 || index >= m_lines.size()) return;
    m_lines.removeAt(index);
    Q_EMIT changed();
}

void BudgetFormController::setLineAccount(int index, std::optional<qint64> accountId) {
    if (index < 0 || index >= m_lines.size()) return;
    m_lines[index].account_id = accountId;
    Q_EMIT changed();
}

void BudgetFormController::setLineCostCenter(int index, std::optional<qint64> centerId) {
    if (index < 0 || index >= m_lines.size()) return;
    m_lines[index].cost_center_id = centerId;
    Q_EMIT changed();
}

void BudgetFormController::setLinePeriod(int index, const QString& period) {
    if (index >= 0 && index < m_lines.size()) m_lines[index].period = period;
}

void BudgetFormController::setLineAmountText(int index, const QString& text) {
    if (index >= 0 && index < m_lines.size()) m_lines[index].budgeted_amount = BudgetVocabulary::amountOf(text);
}

QList<BudgetLineModel> BudgetFormController::linesWithAccount() const {
    QList<BudgetLineModel> out;
    for (const BudgetLineModel& l : m_lines)
        if (l.account_id) out.append(l);
    return out;
}

std::optional<QString> BudgetFormController::requiredRule(const QString& value) {
    if (value.isEmpty()) return requiredText();
    return std::nullopt;
}

QString BudgetFormController::viewRoute() const {
    return isOnline() ? QStringLiteral("/online-budgets-view") : QStringLiteral("/local-budgets-view");
}

bool BudgetFormController::requiredFilled() const {
    const bool filled = !requiredRule(budgetName.text()) && !requiredRule(startDate.text()) && !requiredRule(endDate.text());
    return filled && (isEdit() || !requiredRule(budgetYear.text()));
}

void BudgetFormController::fillDefaults() {
    const QString year = QString::number(AppClock::today().year());
    budgetName.setText(QString());
    budgetYear.setText(year);
    startDate.setText(year + QStringLiteral("-01-01"));
    endDate.setText(year + QStringLiteral("-12-31"));
    notes.setText(QString());
}

void BudgetFormController::readRouteBudget() {
    m_budget.reset();
    if (Navigator* nav = Navigator::get()) {
        const QVariantMap args = nav->arguments().toMap();
        const QVariant value = args.value(QStringLiteral("budget"));
        if (value.isValid() && !value.isNull()) {
            try {
                m_budget = BudgetModel::fromJson(value.toMap());
            } catch (const std::exception&) {
                m_budget.reset();
            }
        }
    }
    if (!m_budget) return;
    budgetName.setText(m_budget->budget_name.value_or(QString()));
    startDate.setText(m_budget->start_date.value_or(QString()));
    endDate.setText(m_budget->end_date.value_or(QString()));
    notes.setText(m_budget->notes.value_or(QString()));
    m_type = m_budget->budget_type.value_or(QStringLiteral("monthly"));
}

void BudgetFormController::saveLocally(const std::function<void()>& write, const QString& successText) {
    try {
        write();
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), BudgetErrorText::of(e));
        endSave();
        return;
    }
    endSave();
    // The list opens afresh, its controller new, and reads what was saved.
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(viewRoute());
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), successText);
}
