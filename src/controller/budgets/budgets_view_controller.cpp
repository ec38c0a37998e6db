#include "controller/budgets/budgets_view_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/navigator.h"

#include <QDate>
#include "core/constant/kit_palette.h"

BudgetsViewController::BudgetsViewController(bool online, QObject* parent)
    : Controller(parent), m_online(online), m_year(AppClock::today().year()) {}

QList<int> BudgetsViewController::availableYears() {
    const int y = AppClock::today().year();
    return {y - 2, y - 1, y, y + 1, y + 2};
}

void BudgetsViewController::changeYear(int year) {
    m_year = year;
    getData();
}

void BudgetsViewController::dropDeleted(const QString& id) {
    m_budgets.removeIf([&id](const BudgetModel& b) { return b.id && QString::number(*b.id) == id; });
}

QString BudgetsViewController::viewRoute() const {
    return m_online ? QStringLiteral("/online-budgets-view") : QStringLiteral("/local-budgets-view");
}
QString BudgetsViewController::addRoute() const {
    return m_online ? QStringLiteral("/online-budgets-add") : QStringLiteral("/local-budgets-add");
}
QString BudgetsViewController::editRoute() const {
    return m_online ? QStringLiteral("/online-budgets-edit") : QStringLiteral("/local-budgets-edit");
}
QString BudgetsViewController::analysisRoute() const {
    return m_online ? QStringLiteral("/online-budget-analysis") : QStringLiteral("/local-budget-analysis");
}

void BudgetsViewController::goToAddBudget() {
    if (Navigator* nav = Navigator::get()) nav->to(addRoute());
}
void BudgetsViewController::goToEditBudget(const BudgetModel& budget) {
    if (Navigator* nav = Navigator::get()) nav->to(editRoute(), QVariantMap{{QStringLiteral("budget"), budget.toJson()}});
}
void BudgetsViewController::goToBudgetAnalysis(const BudgetModel& budget) {
    if (Navigator* nav = Navigator::get())
        nav->to(analysisRoute(), QVariantMap{{QStringLiteral("budget"), budget.toJson()}});
}

QString BudgetsViewController::getStatusName(const std::optional<QString>& status) {
    return BudgetVocabulary::statusName(status);
}

QColor BudgetsViewController::statusColor(const std::optional<QString>& status) {
    const QString s = status.value_or(QString());
    if (s == QLatin1String("approved")) return KitPalette::navy;
    if (s == QLatin1String("active")) return KitPalette::green;
    if (s == QLatin1String("closed")) return KitPalette::red;
    return KitPalette::grey;
}
