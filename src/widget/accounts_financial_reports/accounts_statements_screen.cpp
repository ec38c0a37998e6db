/*
 * Puts one of three statements under a date bar, the kind being fixed at construction. The
 * controller holds the figures, filters and dates; the screen reads them into a Spec and hands
 * that to the view. User actions go the other way, from the bar or the view through callbacks into
 * the controller, whose changed signal runs refresh and so builds a new Spec. The callbacks hold
 * the controller by QPointer and do nothing once it is gone.
 */
#include "widget/accounts_financial_reports/accounts_statements_screen.h"

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "core/localization/my_translation.h"
#include "widget/accounts_financial_reports/balance_sheet_base_view.h"
#include "widget/accounts_financial_reports/income_statement_base_view.h"
#include "widget/accounts_financial_reports/report_components.h"
#include "widget/accounts_financial_reports/trial_balance_base_view.h"
#include "widget/branches/branch_filter_widget.h"

#include <QVBoxLayout>

namespace {

// At most one flag is true, since each compares the same status with a different value. Any other
// status leaves all three false.
ReportViewState viewState(StatusRequest status, std::function<void()> onRetry) {
    return {.loading = status == StatusRequest::loading,
            .failed = status == StatusRequest::failure,
            .empty = status == StatusRequest::empty,
            .onRetry = std::move(onRetry)};
}

// A snapshot taken at the call: later changes in the controller reach the view only through
// another Spec. The controller must be alive here, as c is read at once; just the callbacks test
// for one that has gone.
TrialBalanceBaseView::Spec trialSpec(AccountsFinancialReportsController* c) {
    QPointer<AccountsFinancialReportsController> g(c);
    return {.figures = c->trial(),
            .shownRows = c->filteredTrialBalance(),
            .state = viewState(c->trialStatus(), [g] { if (g) g->getTrialBalance(); }),
            .onSearch = [g](const QString& text) { if (g) g->setTrialSearch(text); },
            .onType = [g](const QString& type) { if (g) g->setTrialTypeFilter(type); },
            .typeFilter = c->trialTypeFilter(),
            .searchText = c->trialSearch()};
}

IncomeStatementBaseView::Spec incomeSpec(AccountsFinancialReportsController* c) {
    QPointer<AccountsFinancialReportsController> g(c);
    return {.figures = c->income(),
            .state = viewState(c->incomeStatus(), [g] { if (g) g->getIncomeStatement(); })};
}

BalanceSheetBaseView::Spec balanceSpec(AccountsFinancialReportsController* c) {
    QPointer<AccountsFinancialReportsController> g(c);
    return {.figures = c->balanceSheet(),
            .state = viewState(c->balanceStatus(), [g] { if (g) g->getBalanceSheet(); })};
}

}  // namespace

QString AccountsStatementsScreen::titleOf(Kind kind) {
    switch (kind) {
    case Kind::TrialBalance: return translateDatabase("ميزان المراجعة", "Trial Balance");
    case Kind::IncomeStatement: return translateDatabase("قائمة الدخل", "Income Statement");
    case Kind::BalanceSheet: return translateDatabase("الميزانية العمومية", "Balance Sheet");
    }
    // Reached only by a value outside the enumerators, since the cases above cover all three.
    return {};
}

AccountsStatementsScreen::AccountsStatementsScreen(Kind kind, AccountsFinancialReportsController* c, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_c(c) {
    setObjectName(QStringLiteral("AccountsStatementsScreen"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    // Without a controller the screen stays an empty layout, and the getters for the bar and the
    // views return null.
    if (!c) return;

    QString key;
    QString label;
    std::function<void()> print;
    QPointer<AccountsFinancialReportsController> g(c);
    // The key, label and print action are settled first, so that one construction of the bar
    // serves each kind.
    switch (kind) {
    case Kind::TrialBalance:
        key = QStringLiteral("trial_balance");
        label = translateDatabase("طباعة ميزان المراجعة", "Print Trial Balance");
        print = [g] { if (g) g->printTrialBalance(); };
        break;
    case Kind::IncomeStatement:
        key = QStringLiteral("income_statement");
        label = translateDatabase("طباعة قائمة الدخل", "Print Income Statement");
        print = [g] { if (g) g->printIncomeStatement(); };
        break;
    case Kind::BalanceSheet:
        key = QStringLiteral("balance_sheet");
        label = translateDatabase("طباعة الميزانية العمومية", "Print Balance Sheet");
        print = [g] { if (g) g->printBalanceSheet(); };
        break;
    }
    QWidget* branchFilter = nullptr;
    // The filter follows the branch state itself: busy while it loads, then
    // shown to an administrator only.
    if (c->hasBranches()) {
        QPointer<AccountsFinancialReportsController> o(c);
        auto* filter = new BranchFilterWidget(
            &c->branches(),
            {.selectedBranchId = [o] { return o ? std::optional<QString>(o->selectedBranchFilter()) : std::nullopt; },
             .onChanged = [o](const QString& id) { if (o) o->applyBranchFilter(id); }});
        branchFilter = filter;
    }
    // A controller without dates gives the bar null fields, and the pick handler below returns
    // early in the same case.
    m_bar = new ReportDateBar({.startCtrl = c->dates().hasDates() ? c->dates().startDateCtrl() : nullptr,
                               .endCtrl = c->dates().hasDates() ? c->dates().endDateCtrl() : nullptr,
                               .onShow = [g] { if (g) g->_loadAll(); },
                               .onClear = [g] { if (g) g->clearDates(); },
                               .onPickDate =
                                   [this, g](bool isStart) {
                                       if (!g || !g->dates().hasDates()) return;
                                       // isStart is carried into the callback, so the chosen date
                                       // goes to the end of the range the picker was opened for.
                                       ReportDatePicker::open(this, g->dates().pickerDateFor(isStart), [g, isStart](const QDate& d) {
                                           if (g) g->pickDate(isStart, d);
                                       });
                                   },
                               .branchFilter = branchFilter,
                               .onPrint = print,
                               .controller = c,
                               .printKey = key,
                               .printLabel = label});
    // Just one of the three view pointers is set, and refresh relies on this by testing each. The
    // bar is handed to the view, and only the view is added to this layout.
    switch (kind) {
    case Kind::TrialBalance: m_trial = new TrialBalanceBaseView(trialSpec(c), m_bar); col->addWidget(m_trial); break;
    case Kind::IncomeStatement: m_income = new IncomeStatementBaseView(incomeSpec(c), m_bar); col->addWidget(m_income); break;
    case Kind::BalanceSheet: m_balance = new BalanceSheetBaseView(balanceSpec(c), m_bar); col->addWidget(m_balance); break;
    }
    // Connected once the view is in place; the first state has already gone in with the Spec
    // passed to its constructor.
    connect(c, &Controller::changed, this, &AccountsStatementsScreen::refresh);
}

void AccountsStatementsScreen::refresh() {
    if (!m_c) return;
    if (m_trial) m_trial->apply(trialSpec(m_c));
    if (m_income) m_income->apply(incomeSpec(m_c));
    if (m_balance) m_balance->apply(balanceSpec(m_c));
}
