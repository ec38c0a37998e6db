/*
 * Loads the trial balance, income statement, balance sheet and account ledger through one store,
 * for the chosen period and branch, and prints them. Each load first fills a StatementsAsk, then
 * takes a serial so that an older answer cannot overwrite a newer one. The balance sheet may
 * arrive as finished figures or as trial rows; rows are held in m_pendingBalanceRows until the
 * income statement has settled, because the sheet needs its net income. Printing copies the
 * figures, fetches the company, loads the font and then builds the document, with one callback
 * reporting every outcome.
 */
#include "controller/accounts_reports/accounts_financial_reports_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/app_clock.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/accounts_statements_document.h"

#include <QDate>
#include <QPointer>

#include <exception>
#include <utility>

AccountsFinancialReportsController::AccountsFinancialReportsController(std::unique_ptr<AccountsStatementsStore> store,
                                                                       QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

// The dates have to exist before any load reads them. Where there are branches, the load is passed
// as the callback of their initialization, since _branchId() depends on the branch state.
void AccountsFinancialReportsController::onInit() {
    m_dates.initDates();
    if (hasBranches()) m_branches.ensureBranchesInitialized([this] { _loadAll(); });
    else _loadAll();
}

// The search, type and dates start over; the branch filter is kept. clearDates() also does the
// reload, so no second one is needed.
void AccountsFinancialReportsController::onRevisit() {
    m_trialSearch.clear();
    m_trialTypeFilter = QStringLiteral("all");
    clearDates();
}

void AccountsFinancialReportsController::clearDates() {
    m_dates.initDates();
    _loadAll();
}

// Fills the period and branch of a request. Reading the dates can throw; the text is then logged,
// failed() lets the caller take its status out of loading, and false tells it to stop. The branch
// is filled in only after both dates were read, so a caller must not use the request after false.
bool AccountsFinancialReportsController::ask(StatementsAsk* out, const QString& consolePrefix,
                                             const std::function<void()>& failed) const {
    try {
        out->start = m_dates.startDate();
        out->end = m_dates.endDate();
    } catch (const std::exception& e) {
        Console::print(consolePrefix + QString::fromUtf8(e.what()));
        failed();
        return false;
    }
    out->branchId = _branchId();
    return true;
}

// An empty answer counts as read: its value replaces the old figures and its own status is shown.
// Every other outcome becomes failure and leaves m_trial as it was, so older figures can remain
// beside a failure status.
void AccountsFinancialReportsController::applyTrial(const StoreAnswer<TrialBalanceFigures>& a) {
    const bool read = a.outcome == StoreOutcome::done || a.outcome == StoreOutcome::empty;
    if (read) m_trial = a.value;
    m_trialStatus = read ? a.status() : StatusRequest::failure;
}

// Same rule as applyTrial. finishBalanceSheet() relies on it: success or empty means that m_income
// belongs to the latest load.
void AccountsFinancialReportsController::applyIncome(const StoreAnswer<IncomeStatementFigures>& a) {
    const bool read = a.outcome == StoreOutcome::done || a.outcome == StoreOutcome::empty;
    if (read) m_income = a.value;
    m_incomeStatus = read ? a.status() : StatusRequest::failure;
}

void AccountsFinancialReportsController::_loadAll() {
    // The trial balance and the income statement are of one period (a store
    // may read both at once); the balance sheet is as at its end.
    m_trialStatus = StatusRequest::loading;
    // Set before the balance sheet is requested below, so that rows arriving early wait for this
    // income statement and do not use the previous one's net income.
    m_incomeStatus = StatusRequest::loading;
    notify();
    StatementsAsk a;
    // One period serves both statements, so a date that cannot be read fails both, and neither the
    // balance sheet nor the company is requested.
    if (!ask(&a, QStringLiteral("❌ ميزان المراجعة: "), [this] {
            m_trialStatus = StatusRequest::failure;
            m_incomeStatus = StatusRequest::failure;
            notify();
        }))
        return;
    // Two serials for one request, because each statement can also be loaded alone. If
    // getIncomeStatement() runs meanwhile, only the income half of this answer is dropped; the
    // trial half still counts.
    const quint64 trialLoad = m_trialLoads.start();
    const quint64 incomeLoad = m_incomeLoads.start();
    m_store->trialAndIncome(a,
                            StoreReply<TrialBalanceFigures>(this, [this, trialLoad](const StoreAnswer<TrialBalanceFigures>& r) {
                                if (!m_trialLoads.isNewest(trialLoad)) return;  // a newer load decides
                                applyTrial(r);
                                notify();
                            }),
                            StoreReply<IncomeStatementFigures>(this, [this, incomeLoad](const StoreAnswer<IncomeStatementFigures>& r) {
                                if (!m_incomeLoads.isNewest(incomeLoad)) return;
                                applyIncome(r);
                                notify();
                                // Balance sheet rows may have arrived first and be waiting for
                                // this answer. With none waiting the call does nothing.
                                finishBalanceSheet();
                            }));
    getBalanceSheet();
    m_store->loadCompany();
}

// Reloads this statement alone. The new serial makes the trial half of a running _loadAll() stale
// and leaves its income half valid.
void AccountsFinancialReportsController::getTrialBalance() {
    m_trialStatus = StatusRequest::loading;
    notify();
    StatementsAsk a;
    if (!ask(&a, QStringLiteral("❌ ميزان المراجعة: "), [this] {
            m_trialStatus = StatusRequest::failure;
            notify();
        }))
        return;
    const quint64 load = m_trialLoads.start();
    m_store->trial(a, StoreReply<TrialBalanceFigures>(this, [this, load](const StoreAnswer<TrialBalanceFigures>& r) {
                       if (!m_trialLoads.isNewest(load)) return;
                       applyTrial(r);
                       notify();
                   }));
}

// Also called by getBalanceSheet() when rows arrive and no income statement was ever requested.
void AccountsFinancialReportsController::getIncomeStatement() {
    m_incomeStatus = StatusRequest::loading;
    notify();
    StatementsAsk a;
    if (!ask(&a, QStringLiteral("❌ قائمة الدخل: "), [this] {
            m_incomeStatus = StatusRequest::failure;
            notify();
        }))
        return;
    const quint64 load = m_incomeLoads.start();
    m_store->income(a, StoreReply<IncomeStatementFigures>(this, [this, load](const StoreAnswer<IncomeStatementFigures>& r) {
                        if (!m_incomeLoads.isNewest(load)) return;
                        applyIncome(r);
                        notify();
                        // Runs after a failed income statement too; otherwise waiting rows would
                        // keep the balance sheet in loading.
                        finishBalanceSheet();
                    }));
}

// Requests the sheet alone. It can end in three ways: ready figures from the store, rows completed
// by finishBalanceSheet(), or failure.
void AccountsFinancialReportsController::getBalanceSheet() {
    m_balanceStatus = StatusRequest::loading;
    notify();
    // Rows left from an earlier load are dropped, so an income answer arriving now cannot build a
    // sheet from them.
    m_pendingBalanceRows.reset();
    StatementsAsk a;
    if (!ask(&a, QStringLiteral("❌ الميزانية: "), [this] {
            m_balanceStatus = StatusRequest::failure;
            notify();
        }))
        return;
    const quint64 load = m_balanceLoads.start();
    m_store->balanceSheet(a, StoreReply<BalanceSheetRead>(this, [this, load](const StoreAnswer<BalanceSheetRead>& r) {
                              if (!m_balanceLoads.isNewest(load)) return;
                              if (!r.ok()) {
                                  m_balanceStatus = StatusRequest::failure;
                                  notify();
                                  return;
                              }
                              // Finished figures need no income statement, so they are shown at
                              // once.
                              if (r.value.figures) {
                                  m_balance = *r.value.figures;
                                  m_balanceStatus = StatusRequest::success;
                                  notify();
                                  return;
                              }
                              // The status stays loading from here until finishBalanceSheet() has
                              // built the sheet.
                              m_pendingBalanceRows = r.value.trialRows;
                              // Rows wait for an income statement of the same period.
                              if (m_incomeStatus == StatusRequest::none) getIncomeStatement();
                              else finishBalanceSheet();
                          }));
}

// Called from both sides, when rows arrive and when an income statement settles, so the order of
// the two answers does not matter. The first call finds something missing and returns; the second
// builds the sheet.
void AccountsFinancialReportsController::finishBalanceSheet() {
    if (!m_pendingBalanceRows || m_incomeStatus == StatusRequest::loading) return;
    // The rows are taken out of the member, so they are used once. A later reload of the income
    // statement alone finds none and leaves the sheet unchanged.
    const QVariantList rows = *std::exchange(m_pendingBalanceRows, std::nullopt);
    // A failed income statement leaves no net income of this load: the
    // sheet's own rows give it.
    const bool incomeLoaded = m_incomeStatus == StatusRequest::success || m_incomeStatus == StatusRequest::empty;
    // For example, with a loaded income statement whose net income is 500, the sheet is built with
    // 500. If that load failed, m_income may still hold an older period's figure, so the net is
    // worked out from these rows.
    const double net = incomeLoaded ? m_income.netIncome : IncomeStatementFigures::ofTrialRows(rows).netIncome;
    m_balance = BalanceSheetFigures::ofTrialRows(rows, net);
    m_balanceStatus = StatusRequest::success;
    notify();
}

// Only the shown rows depend on this text, so listeners are told and nothing is loaded.
void AccountsFinancialReportsController::setTrialSearch(const QString& text) {
    m_trialSearch = text;
    notify();
}

void AccountsFinancialReportsController::setTrialTypeFilter(const QString& type) {
    m_trialTypeFilter = type;
    notify();
}

// An empty string means that no single branch is named. Users who may see all branches get the
// filter's choice, with kAll turned into empty; other users get their selected branch whatever the
// filter says.
QString AccountsFinancialReportsController::_branchId() const {
    if (!hasBranches()) return {};
    if (m_branches.canViewAllBranches())
        return m_selectedBranchFilter == BranchesMixin::kAll ? QString() : m_selectedBranchFilter;
    return m_branches.selectedBranchId().value_or(QString());
}

// The filter is stored and passed to the branch state before the load, because _branchId() reads
// one or the other. kAll is passed on as no branch.
void AccountsFinancialReportsController::applyBranchFilter(const QString& value) {
    m_selectedBranchFilter = value;
    m_branches.onBranchChanged(value == BranchesMixin::kAll ? std::nullopt : std::optional<QString>(value));
    _loadAll();
    notify();
}

// No value means that the report is not limited to a branch: the store has none, or the filter is
// kAll. An empty string means that a branch is chosen but its id is not in the list.
std::optional<QString> AccountsFinancialReportsController::printBranchName() const {
    if (!hasBranches() || m_selectedBranchFilter == BranchesMixin::kAll) return std::nullopt;
    for (const BranchesModel& b : m_branches.branches())
        if (b.id.value_or(QString()) == m_selectedBranchFilter)
            return translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    return QString();
}

// Only the branch is set in the request; accounts are listed without a period. The callback gets
// the value together with a success flag, and a null receiver means this controller.
void AccountsFinancialReportsController::loadLedgerAccounts(QObject* receiver,
                                                            std::function<void(const QVariantList&, bool)> done) {
    StatementsAsk a;
    a.branchId = _branchId();
    m_store->ledgerAccounts(a, StoreReply<QVariantList>(receiver ? receiver : this, [done](const StoreAnswer<QVariantList>& r) {
                                if (done) done(r.value, r.ok());
                            }));
}

// Reads one account's ledger. Each missing date is filled in separately: it stays empty when the
// store treats that as the whole history, otherwise it comes from the screen's period. With only a
// start given and a store of the second kind, the end is the screen's end date.
void AccountsFinancialReportsController::loadAccountStatement(qint64 accountId, const std::optional<QString>& startDate,
                                                              const std::optional<QString>& endDate, QObject* receiver,
                                                              std::function<void(const QVariantMap&, const QString&)> done) {
    StatementsAsk a;
    a.branchId = _branchId();
    const bool whole = m_store->ledgerWithoutDatesIsWholeHistory();
    try {
        a.start = startDate ? *startDate : (whole ? QString() : m_dates.startDate());
        a.end = endDate ? *endDate : (whole ? QString() : m_dates.endDate());
    } catch (const std::exception& e) {
        // The callback is told of failure by a non-empty text and an empty map, here as well as
        // below.
        if (done) done({}, QString::fromUtf8(e.what()));
        return;
    }
    // The reply may belong to another receiver that outlives this controller, so the controller is
    // reached through a guarded pointer while done is still called.
    QPointer<AccountsFinancialReportsController> self(this);
    m_store->accountStatement(
        accountId, a, StoreReply<QVariantMap>(receiver ? receiver : this, [self, a, done](const StoreAnswer<QVariantMap>& r) {
            if (r.ok() && self) {
                // The range really asked for is remembered, so that printAccountStatement() heads
                // the document with it. A failed read keeps the previous range.
                self->m_ledgerPeriod = {a.start, a.end};
                self->m_hasLedgerPeriod = true;
            }
            if (!done) return;
            // An empty text means success, so a failure without a message is given a fixed one.
            if (r.ok()) done(r.value, QString());
            else done({}, r.message.isEmpty() ? QStringLiteral("the statement was not read") : r.message);
        }));
}

// Listeners hear only of real changes; the empty key stands for no print.
void AccountsFinancialReportsController::setPrintingReport(const QString& key) {
    if (m_printingReport == key) return;
    m_printingReport = key;
    Q_EMIT printingReportChanged(key);
}

// The builder owns copies of the figures, label and language. The company is fetched before the
// document is built, and a reload during that wait must not change the print.
void AccountsFinancialReportsController::printTrialBalance() {
    const TrialBalanceRecord figures = TrialBalanceRecord::of(m_trial);
    // The totals row in the paper's language.
    const QString total = Print::isArabic() ? QStringLiteral("الإجمالي") : QStringLiteral("Total");
    const bool arabic = Print::isArabic();
    runPrint({"trial_balance", "trial_balance_", QStringLiteral("ميزان المراجعة"), QStringLiteral("فشل طباعة ميزان المراجعة: "),
              QStringLiteral("Failed to print trial balance: "), QStringLiteral("❌ خطأ في طباعة ميزان المراجعة: ")},
             [figures, total, arabic](const Print::PrintFont& font) {
                 return AccountsStatementsDocument::trialBalance(figures, total, arabic, font);
             },
             {startDate(), endDate()});
}

// Prints what was last loaded, with the period now in the date fields; nothing is requested again.
void AccountsFinancialReportsController::printIncomeStatement() {
    const IncomeStatementRecord figures = IncomeStatementRecord::of(m_income);
    const bool arabic = Print::isArabic();
    runPrint({"income_statement", "income_statement_", QStringLiteral("قائمة الدخل"), QStringLiteral("فشل طباعة قائمة الدخل: "),
              QStringLiteral("Failed to print income statement: "), QStringLiteral("❌ خطأ في طباعة قائمة الدخل: ")},
             [figures, arabic](const Print::PrintFont& font) { return AccountsStatementsDocument::incomeStatement(figures, arabic, font); },
             {startDate(), endDate()});
}

void AccountsFinancialReportsController::printBalanceSheet() {
    const BalanceSheetRecord figures = BalanceSheetRecord::of(m_balance);
    const bool arabic = Print::isArabic();
    runPrint({"balance_sheet", "balance_sheet_", QStringLiteral("الميزانية العمومية"),
              QStringLiteral("فشل طباعة الميزانية العمومية: "), QStringLiteral("Failed to print balance sheet: "),
              QStringLiteral("❌ خطأ في طباعة الميزانية العمومية: ")},
             [figures, arabic](const Print::PrintFont& font) { return AccountsStatementsDocument::balanceSheet(figures, arabic, font); },
             {startDate(), endDate()});
}

// The remembered ledger range goes ahead of the screen's period, because the statement may have
// been loaded for other dates.
void AccountsFinancialReportsController::printAccountStatement(const QVariantMap& statement) {
    const PrintPeriod period = m_hasLedgerPeriod ? m_ledgerPeriod : PrintPeriod{startDate(), endDate()};
    const bool arabic = Print::isArabic();
    runPrint({"account_statement", "statement_", QStringLiteral("دفتر الأستاذ"), QStringLiteral("فشل طباعة دفتر الأستاذ: "),
              QStringLiteral("Failed to print general ledger: "), QStringLiteral("❌ خطأ في طباعة كشف الحساب: ")},
             [figures = AccountStatementFigures::of(statement), arabic](const Print::PrintFont& font) {
                 return AccountsStatementsDocument::accountStatement(figures, arabic, font);
             },
             period);
}

// Common path of the four prints: set the key, name the file, produce, then report and clear in
// the callback. produce() has to call back on every path it ends, since the key is cleared nowhere
// else.
void AccountsFinancialReportsController::runPrint(const PrintJob& job, AccountsStatementsFrame::BodyBuilder body, PrintPeriod period) {
    const QString key = QLatin1String(job.key);
    setPrintingReport(key);
    notify();
    const QString fileName = QLatin1String(job.filePrefix) + AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    QPointer<AccountsFinancialReportsController> self(this);
    // Copied because the job is a temporary of the caller, while the callback may run later.
    const QString failureAr = job.failureAr;
    const QString failureEn = job.failureEn;
    const QString consolePrefix = job.consolePrefix;
    produce(std::move(body), fileName, job.title, period,
                            [self, key, failureAr, failureEn, consolePrefix](const PrintOutcome& outcome) {
                                // Failure goes to the console and a dialog before the guard below,
                                // as neither needs the controller.
                                if (!outcome.ok) {
                                    Console::print(consolePrefix + outcome.error);
                                    CustomDefaultDialogs::error(translateDatabase(QStringLiteral("خطأ"), QStringLiteral("Error")),
                                                                translateDatabase(failureAr, failureEn) + outcome.error);
                                }
                                if (!self) return;
                                // Cleared before printFinished is emitted, so a listener that
                                // starts the next print does not have its key wiped.
                                self->setPrintingReport(QString());
                                self->notify();
                                Q_EMIT self->printFinished(key, outcome.ok);
                            });
}

void AccountsFinancialReportsController::produce(const AccountsStatementsFrame::BodyBuilder& body, const QString& fileName,
                                                 const QString& title, const PrintPeriod& period, PrintOutput::Done done) {
    // Read before the company request, so the header names the branch chosen when printing began
    // even if the filter changes during the wait.
    const std::optional<QString> branchName = printBranchName();
    m_store->company(StoreReply<StatementsCompany>(
        this, [body, fileName, title, period, branchName, done](const StoreAnswer<StatementsCompany>& company) {
            if (!company.ok()) {
                // Without the company there is no header, so the print ends here; calling done
                // releases the printing key.
                if (done) done(PrintOutcome::failure(company.message));
                return;
            }
            Print::PrintFont font;
            try {
                // A font that cannot be loaded raises PrintError, which is turned into a failed
                // outcome so that it is reported like the others.
                font = PrintHelper::loadArabicFont();
            } catch (const PrintError& e) {
                if (done) done(PrintOutcome::failure(e.message()));
                return;
            }
            AccountsStatementsFrame::Header header;
            // A company without a name still prints, with an empty name.
            header.companyName = company.value.name.value_or(QString());
            header.logo = company.value.logo;
            header.title = title;
            header.branchName = branchName;
            header.startDate = period.start;
            header.endDate = period.end;
            // From here the frame holds done and is the one to report the result.
            AccountsStatementsFrame::produce(header, body, font, fileName, done);
        }));
}
