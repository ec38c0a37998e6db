#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/budget_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One budget's lines of one period beside what the journal shows: the
// period keys of the budget's type, the lines and totals of the chosen
// period, the recomputation of the actual amounts and the printed report.
class BudgetAnalysisController : public Controller {
    Q_OBJECT
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY printingChanged)
public:
    using Totals = BudgetTotals;

    BudgetAnalysisController(bool online, QObject* parent = nullptr);

    bool isOnline() const { return m_online; }
    StatusRequest statusRequest() const { return m_status; }
    const std::optional<BudgetModel>& budget() const { return m_budget; }
    const QString& selectedPeriod() const { return m_period; }
    const QList<BudgetAnalysisLine>& lines() const { return m_lines; }
    const Totals& totals() const { return m_totals; }
    bool isPrinting() const { return m_printing; }

    // Twelve months, four quarters or the year, by the budget's type.
    QStringList getAvailablePeriods() const;
    static QStringList periodsOf(const std::optional<BudgetModel>& budget);
    static QString defaultPeriodOf(const std::optional<BudgetModel>& budget);
    static Totals calculateTotals(const QList<BudgetAnalysisLine>& lines);

    void changePeriod(const QString& key);
    virtual void loadBudgetData() = 0;
    virtual void updateActualAmounts() = 0;
    // A second press while a print runs does nothing.
    void printReport();

Q_SIGNALS:
    void printingChanged(bool printing);

protected:
    // The budget of the route's argument "budget" and its first period.
    void readRouteBudget();
    virtual void runPrint(std::function<void()> done) = 0;
    void setStatus(StatusRequest s) { m_status = s; }
    void setLines(QList<BudgetAnalysisLine> lines) { m_lines = std::move(lines); }
    void setTotals(const Totals& t) { m_totals = t; }
    static QString failureLogText() { return QStringLiteral("❌ خطأ في جلب بيانات الموازنة: "); }

private:
    bool m_online;
    StatusRequest m_status = StatusRequest::none;
    std::optional<BudgetModel> m_budget;
    QString m_period;
    QList<BudgetAnalysisLine> m_lines;
    Totals m_totals;
    bool m_printing = false;
};
