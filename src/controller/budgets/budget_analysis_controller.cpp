#include "controller/budgets/budget_analysis_controller.h"

#include "core/class/navigator.h"

#include <QPointer>

BudgetAnalysisController::BudgetAnalysisController(bool online, QObject* parent) : Controller(parent), m_online(online) {}

QStringList BudgetAnalysisController::periodsOf(const std::optional<BudgetModel>& budget) {
    if (!budget) return {QString()};
    const QString year = budget->budget_year ? QString::number(*budget->budget_year) : QString();
    const QString type = budget->budget_type.value_or(QString());
    QStringList out;
    if (type == QLatin1String("monthly")) {
        for (int m = 1; m <= 12; ++m) out.append(QStringLiteral("%1-%2").arg(year).arg(m, 2, 10, QLatin1Char('0')));
    } else if (type == QLatin1String("quarterly")) {
        for (int q = 1; q <= 4; ++q) out.append(QStringLiteral("%1-Q%2").arg(year).arg(q));
    } else {
        out.append(year);
    }
    return out;
}

QString BudgetAnalysisController::defaultPeriodOf(const std::optional<BudgetModel>& budget) {
    return budget ? periodsOf(budget).value(0) : QString();
}

QStringList BudgetAnalysisController::getAvailablePeriods() const { return periodsOf(m_budget); }

BudgetAnalysisController::Totals BudgetAnalysisController::calculateTotals(const QList<BudgetAnalysisLine>& lines) {
    Totals t;
    for (const BudgetAnalysisLine& l : lines) {
        t.budgeted += l.budgetedAmount;
        t.actual += l.actualAmount;
    }
    t.variance = t.actual - t.budgeted;
    t.variancePercentage = t.budgeted != 0 ? t.variance / t.budgeted * 100.0 : 0.0;
    return t;
}

void BudgetAnalysisController::changePeriod(const QString& key) {
    m_period = key;
    loadBudgetData();
}

void BudgetAnalysisController::readRouteBudget() {
    m_budget.reset();
    if (Navigator* nav = Navigator::get()) {
        const QVariant value = nav->arguments().toMap().value(QStringLiteral("budget"));
        if (value.isValid() && !value.isNull()) {
            try {
                m_budget = BudgetModel::fromJson(value.toMap());
            } catch (const std::exception&) {
                m_budget.reset();
            }
        }
    }
    m_period = defaultPeriodOf(m_budget);
}

void BudgetAnalysisController::printReport() {
    if (m_printing) return;
    m_printing = true;
    Q_EMIT printingChanged(true);
    QPointer<BudgetAnalysisController> guard(this);
    runPrint([guard] {
        if (!guard) return;
        guard->m_printing = false;
        Q_EMIT guard->printingChanged(false);
    });
}
