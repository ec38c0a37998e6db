/*
 * Shows one budget's figures for a chosen period, has the actual amounts recomputed and prints the
 * report. onInit takes the budget and its first period from the route, and loadBudgetData then
 * fetches the lines and totals from the store. changePeriod and a successful recomputation go
 * through that same load. A store with branches adds a BranchesMixin, and its presence decides
 * both when the first load starts and which print is used.
 */
#include "controller/budgets/budget_analysis_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "documents/budget_print/budget_report_print.h"

#include <QPointer>

// The store must not be null. The parameter is moved into m_store first, so the branch test has to
// ask m_store; this relies on m_store being declared before m_branches.
BudgetAnalysisControllerImp::BudgetAnalysisControllerImp(std::unique_ptr<BudgetsStore> store, QObject* parent)
    : Controller(parent),
      m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr) {}

void BudgetAnalysisControllerImp::onInit() {
    if (!m_branches) {
        readRouteBudget();
        loadBudgetData();
        return;
    }
    const QString pref = prefs().getString(QStringLiteral("branch_id"));
    // An empty setting leaves m_branchId absent, and the report then names no branch.
    if (!pref.isEmpty()) m_branchId = pref;
    readRouteBudget();
    QPointer<BudgetAnalysisControllerImp> guard(this);
    // The first load waits for the branches. The guard covers a page closed before they arrive.
    m_branches->ensureBranchesInitialized([guard] {
        if (guard) guard->loadBudgetData();
    });
}

void BudgetAnalysisControllerImp::loadBudgetData() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    // Each load takes a serial. If the period changes while load 1 is under way, load 2 becomes
    // the newest and a late answer to 1 is dropped whole, its status included.
    const quint64 serial = m_loads.start();
    m_store->analysis(budgetId(), m_period, {this, [this, serial](StoreAnswer<BudgetAnalysisReply> a) {
                          if (!m_loads.isNewest(serial)) return;
                          if (a.ok()) {
                              // Must be read before the lines are moved out on the next line.
                              const bool any = !a.value.lines.isEmpty();
                              m_lines = std::move(a.value.lines);
                              m_totals = a.value.totals;
                              setStatus(any ? StatusRequest::success : StatusRequest::empty);
                          } else {
                              // Empty or no answer: the lines held stay.
                              setStatus(a.status());
                          }
                          Q_EMIT changed();
                      }});
}

void BudgetAnalysisControllerImp::updateActualAmounts() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_store->updateActuals(budgetId(), {this, [this](const StoreAnswer<QStringList>& a) {
                               if (a.ok()) {
                                   // The recomputed amounts are not in this answer, so the lines
                                   // are loaded again.
                                   loadBudgetData();
                                   // value(0) and value(1) are the title and the text; a shorter
                                   // list gives empty text instead of an index error.
                                   CustomDefaultDialogs::success(a.value.value(0), a.value.value(1));
                                   return;
                               }
                               const QString errorTitle = translateDatabase("خطأ", "Error");
                               // A refusal leaves the screen usable; no answer shows how it failed.
                               setStatus(a.outcome == StoreOutcome::refused ? StatusRequest::success : a.status());
                               Q_EMIT changed();
                               if (!a.message.isEmpty()) CustomDefaultDialogs::error(errorTitle, a.message);
                           }});
}

std::optional<QString> BudgetAnalysisControllerImp::printedBranchName() const {
    if (!m_branches || !m_branchId || *m_branchId == BranchesMixin::kAll) return std::nullopt;
    for (const BranchesModel& b : m_branches->branches())
        if (b.id == *m_branchId) return translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    // An id that is not in the list gives an empty name, which differs from the absent value used
    // when no single branch applies.
    return QString();
}

void BudgetAnalysisControllerImp::runPrint(std::function<void()> done) {
    if (!m_branches) {
        BudgetReportPrint::printLocal(m_budget, m_lines, m_period, m_totals, std::move(done));
        return;
    }
    BudgetReportPrint::printOnline(printedBranchName(), m_budget, m_lines, m_period, m_totals, std::move(done));
}

QStringList BudgetAnalysisControllerImp::periodsOf(const std::optional<BudgetModel>& budget) {
    // One empty entry and not an empty list, so the result has a first element in every case.
    if (!budget) return {QString()};
    const QString year = budget->budget_year ? QString::number(*budget->budget_year) : QString();
    const QString type = budget->budget_type.value_or(QString());
    QStringList out;
    if (type == QLatin1String("monthly")) {
        // The month is padded to two digits: a monthly budget for 2025 gives "2025-01" to
        // "2025-12", a quarterly one "2025-Q1" to "2025-Q4". Any other type, or none, gives just
        // "2025".
        for (int m = 1; m <= 12; ++m) out.append(QStringLiteral("%1-%2").arg(year).arg(m, 2, 10, QLatin1Char('0')));
    } else if (type == QLatin1String("quarterly")) {
        for (int q = 1; q <= 4; ++q) out.append(QStringLiteral("%1-Q%2").arg(year).arg(q));
    } else {
        out.append(year);
    }
    return out;
}

QString BudgetAnalysisControllerImp::defaultPeriodOf(const std::optional<BudgetModel>& budget) {
    return budget ? periodsOf(budget).value(0) : QString();
}

QStringList BudgetAnalysisControllerImp::getAvailablePeriods() const { return periodsOf(m_budget); }

BudgetAnalysisControllerImp::Totals BudgetAnalysisControllerImp::calculateTotals(const QList<BudgetAnalysisLine>& lines) {
    return BudgetAnalysisReply::totalsOf(lines);
}

void BudgetAnalysisControllerImp::changePeriod(const QString& key) {
    // The period is set before the load starts, since loadBudgetData reads it from m_period.
    m_period = key;
    loadBudgetData();
}

void BudgetAnalysisControllerImp::readRouteBudget() {
    m_budget.reset();
    if (Navigator* nav = Navigator::get()) {
        const QVariant value = nav->arguments().toMap().value(QStringLiteral("budget"));
        if (value.isValid() && !value.isNull()) {
            try {
                m_budget = BudgetModel::fromJson(value.toMap());
            } catch (const std::exception&) {
                // A budget that cannot be read is treated like a missing one, and the page goes on
                // without it.
                m_budget.reset();
            }
        }
    }
    // Comes last because the first period depends on the type and year of the budget just read.
    m_period = defaultPeriodOf(m_budget);
}

void BudgetAnalysisControllerImp::printReport() {
    if (m_printing) return;
    // Set before the print starts, so that a print that finishes at once still finds the flag set
    // and clears it in the callback.
    m_printing = true;
    Q_EMIT printingChanged(true);
    QPointer<BudgetAnalysisControllerImp> guard(this);
    runPrint([guard] {
        if (!guard) return;
        guard->m_printing = false;
        Q_EMIT guard->printingChanged(false);
    });
}
