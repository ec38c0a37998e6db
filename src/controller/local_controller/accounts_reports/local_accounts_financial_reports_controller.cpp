/*
 * Loads the trial balance, income statement, balance sheet and single account statements from the
 * local ledger. The period is read on the calling thread, then a worker reads the rows and makes
 * the figures, and the reply stores them and sets the status. Each of the three statements has a
 * serial by which a late reply is recognised and dropped. Account statements go to a caller's
 * callback instead and record the period they were read for. Reports are printed through one
 * shared frame, with the company's name and logo.
 */
#include "controller/local_controller/accounts_reports/local_accounts_financial_reports_controller.h"

#include "controller/local_controller/accounts_reports/statements_read_worker.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/accounts/ledger_balances.h"
#include "data/data_source/local/accounts/local_accounts_sql.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"

#include <QPointer>

#include <exception>

namespace {
QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Runs `step`; when it throws, prints why after `consolePrefix`, calls
// `failed` and returns false.
template <typename Step>
bool attempt(const QString& consolePrefix, Step step, const std::function<void()>& failed) {
    try {
        step();
    } catch (const std::exception& e) {
        Console::print(consolePrefix + errorText(e));
        failed();
        return false;
    }
    return true;
}

// The period's dates (the start only when asked for); on a bad date prints
// why, calls `failed` and returns false.
bool readPeriod(const DatePickerMixin& dates, const QString& consolePrefix, QString* start, QString* end,
                const std::function<void()>& failed) {
    return attempt(
        consolePrefix,
        [&dates, start, end] {
            // A null start means the caller has no use for it, as with the balance sheet. The end
            // is always written, so its pointer must not be null.
            if (start) *start = dates.startDate();
            *end = dates.endDate();
        },
        failed);
}

// The revenue and expense rows of a read of every type, in code order.
IncomeStatementFigures incomeOf(const QVariantList& rows) {
    // One pass splits the rows and keeps their order. For rows typed revenue, asset, expense, one
    // goes to each list and the asset is skipped, so a read of all types can be passed in as it
    // is.
    QVariantList revenue;
    QVariantList expenses;
    for (const QVariant& r : rows) {
        const QString type = r.toMap().value(QStringLiteral("account_type")).toString();
        if (type == QLatin1String("revenue")) revenue.append(r);
        else if (type == QLatin1String("expense")) expenses.append(r);
    }
    return IncomeStatementFigures::ofLedgerRows(revenue, expenses);
}
}  // namespace

LocalAccountsFinancialReportsController::LocalAccountsFinancialReportsController(QObject* parent)
    : AccountsFinancialReportsBase(parent) {}

void LocalAccountsFinancialReportsController::onInit() {
    // The dates must be set before the first load reads its period from them.
    dates().initDates();
    _loadAll();
}

void LocalAccountsFinancialReportsController::_loadAll() {
    // The trial balance and the income statement share one read of the
    // period; the balance sheet reads the balances to its end.
    setTrialStatus(StatusRequest::loading);
    setIncomeStatus(StatusRequest::loading);
    notify();
    QString start;
    QString end;
    // Both statuses were set to loading above, so a bad date has to end both.
    if (!readPeriod(dates(), QStringLiteral("❌ ميزان المراجعة: "), &start, &end, [this] {
            setTrialStatus(StatusRequest::failure);
            setIncomeStatus(StatusRequest::failure);
            notify();
        }))
        return;
    // The income half has its own serial although it shares the read. If getIncomeStatement()
    // starts meanwhile, say moving the serial from 1 to 2, this load's income result no longer
    // matches and is left out.
    const int incomeLoad = ++m_incomeSerial;
    readInBackground(
        &m_trialSerial, QStringLiteral("❌ ميزان المراجعة: "),
        [start, end](const QSqlDatabase& db) {
            // The figures are made on the worker too; the window only takes them.
            const QVariantList rows = LedgerBalances::activeBalances(db, start, end);
            // Position carries the meaning: 0 is the trial balance, 1 the income statement. The
            // reply must unpack the same types in the same order, since QVariant gives a default
            // value for a type it cannot convert.
            return QVariant(QVariantList{QVariant::fromValue(TrialBalanceFigures::of(LedgerBalances::trialRowsOf(rows))),
                                         QVariant::fromValue(incomeOf(rows))});
        },
        [this, incomeLoad](const QVariant& result) {
            const QVariantList both = result.toList();
            applyTrial(both.value(0).value<TrialBalanceFigures>());
            if (m_incomeSerial == incomeLoad) applyIncome(both.value(1).value<IncomeStatementFigures>());
        },
        [this, incomeLoad] {
            setTrialStatus(StatusRequest::failure);
            // The same check on failure: an error of this read must not overwrite the status of a
            // newer income load.
            if (m_incomeSerial == incomeLoad) setIncomeStatus(StatusRequest::failure);
        });
    getBalanceSheet();
}

void LocalAccountsFinancialReportsController::applyTrial(TrialBalanceFigures f) {
    // Read before the move, since f must not be relied on afterwards. The figures are set before
    // the status, so success is never set over the previous ones.
    const bool empty = f.rows.isEmpty();
    setTrial(std::move(f));
    setTrialStatus(empty ? StatusRequest::empty : StatusRequest::success);
}

void LocalAccountsFinancialReportsController::applyIncome(IncomeStatementFigures f) {
    // Taken before the figures are moved, as in applyTrial(); a period without income figures
    // shows as empty, not as a failure.
    const bool empty = f.isEmpty();
    setIncome(std::move(f));
    setIncomeStatus(empty ? StatusRequest::empty : StatusRequest::success);
}

// The common path of the three statements. serial must point to a counter that outlives the reply,
// which is why callers pass members. read runs on the worker and may use only the connection given
// to it and values it holds by copy; apply and failed set the controller's state, and notify()
// follows them.
void LocalAccountsFinancialReportsController::readInBackground(int* serial, const QString& consolePrefix,
                                                               StatementsReadWorker::Read read,
                                                               std::function<void(const QVariant&)> apply,
                                                               std::function<void()> failed) {
    // Counted before the database check, so even a load that fails at once makes older replies out
    // of date. If load 1 is running and load 2 starts, the counter is 2 and reply 1 is dropped.
    const int mine = ++*serial;
    // The file exists and opens before a worker reads it.
    if (!attempt(consolePrefix, [] { LocalAccountsSql::db(); }, [this, &failed] {
            failed();
            notify();
        }))
        return;
    StatementsReadWorker::run(this, std::move(read),
                              [this, serial, mine, consolePrefix, apply = std::move(apply), failed = std::move(failed)](
                                  const QVariant& result, const QString& error) {
                                  if (*serial != mine) return;  // a newer load of this statement decides
                                  // Errors arrive as text here, not as exceptions; an empty text
                                  // means the read succeeded.
                                  if (!error.isEmpty()) {
                                      Console::print(consolePrefix + error);
                                      failed();
                                  } else {
                                      apply(result);
                                  }
                                  // One announcement after either outcome, so apply and failed
                                  // need not call it themselves.
                                  notify();
                              });
}

// Loads the trial balance alone, without touching the income statement or balance sheet.
void LocalAccountsFinancialReportsController::getTrialBalance() {
    setTrialStatus(StatusRequest::loading);
    notify();
    QString start;
    QString end;
    if (!readPeriod(dates(), QStringLiteral("❌ ميزان المراجعة: "), &start, &end, [this] {
            setTrialStatus(StatusRequest::failure);
            notify();
        }))
        return;
    readInBackground(
        &m_trialSerial, QStringLiteral("❌ ميزان المراجعة: "),
        [start, end](const QSqlDatabase& db) {
            // The dates are captured by value, so a later change in the pickers does not alter a
            // read already on its way.
            return QVariant::fromValue(TrialBalanceFigures::of(LedgerBalances::trialRowsOf(LedgerBalances::activeBalances(db, start, end))));
        },
        [this](const QVariant& figures) { applyTrial(figures.value<TrialBalanceFigures>()); },
        [this] { setTrialStatus(StatusRequest::failure); });
}

// Loads the income statement alone. Raising m_incomeSerial also stops a running _loadAll() from
// replacing this result with its own income figures.
void LocalAccountsFinancialReportsController::getIncomeStatement() {
    setIncomeStatus(StatusRequest::loading);
    notify();
    QString start;
    QString end;
    if (!readPeriod(dates(), QStringLiteral("❌ قائمة الدخل: "), &start, &end, [this] {
            setIncomeStatus(StatusRequest::failure);
            notify();
        }))
        return;
    readInBackground(
        &m_incomeSerial, QStringLiteral("❌ قائمة الدخل: "),
        [start, end](const QSqlDatabase& db) { return QVariant::fromValue(incomeOf(LedgerBalances::activeBalances(db, start, end))); },
        [this](const QVariant& figures) { applyIncome(figures.value<IncomeStatementFigures>()); },
        [this] { setIncomeStatus(StatusRequest::failure); });
}

void LocalAccountsFinancialReportsController::getBalanceSheet() {
    setBalanceStatus(StatusRequest::loading);
    notify();
    QString end;
    // Null for the start: the sheet shows balances as at one date, so only the end of the period
    // counts.
    if (!readPeriod(dates(), QStringLiteral("❌ الميزانية: "), nullptr, &end, [this] {
            setBalanceStatus(StatusRequest::failure);
            notify();
        }))
        return;
    // Balances as at the end date: every movement from the start of the
    // books (a start before any date), and equity takes the income of the
    // same span, so the sheet balances whatever the period and whichever
    // statement loads first.
    readInBackground(
        &m_balanceSerial, QStringLiteral("❌ الميزانية: "),
        [end](const QSqlDatabase& db) {
            const QVariantList rows = LedgerBalances::activeBalances(db, QStringLiteral("0000-01-01"), end);
            // The sides and the net income come from the same rows. With assets 1000, liabilities
            // 300, equity 500 and a net income of 200, the second side is 300 + 500 + 200 = 1000;
            // income taken from a shorter span would leave a gap.
            const BalanceSheetFigures::Sides s = BalanceSheetFigures::sidesOf(rows);
            return QVariant::fromValue(
                BalanceSheetFigures::ofLedgerRows(s.assets, s.liabilities, s.equity, incomeOf(rows).netIncome));
        },
        [this](const QVariant& figures) {
            setBalance(figures.value<BalanceSheetFigures>());
            // There is no empty state here: a sheet without amounts still counts as success.
            setBalanceStatus(StatusRequest::success);
        },
        [this] { setBalanceStatus(StatusRequest::failure); });
}

QVariantList LocalAccountsFinancialReportsController::getFinalAccounts() const { return m_data.getFinalAccounts(); }

QVariantList LocalAccountsFinancialReportsController::getLedgerAccounts() const { return m_data.getLedgerAccounts(); }

// Brings two kinds of read to one shape: account, transactions and summary. A read that already
// has its summary is returned untouched; the other is walked here from the opening balance. It
// uses no controller state, so the worker can call it too.
QVariantMap LocalAccountsFinancialReportsController::statementOf(const QVariantMap& read) {
    // The ledger's read walks its lines itself.
    if (read.contains(QStringLiteral("summary"))) return read;
    const QVariantMap account = read.value(QStringLiteral("account")).toMap();
    // The stored opening balance, as every balance of the ledger counts it:
    // an account's opening entry has moved its amount out of the row, so it
    // is counted once, as its journal line.
    const double opening = FinancialReportHelpers::safeDouble(account.value(QStringLiteral("opening_balance")));
    // The account's nature is handed to the walk along with the lines and the opening, and the
    // walk returns the lines with the totals and the closing balance.
    const AccountStatementWalk::Walk w = AccountStatementWalk::walk(
        read.value(QStringLiteral("transactions")).toList(), account.value(QStringLiteral("account_nature")).toString(), opening);
    return {{QStringLiteral("account"), account},
            {QStringLiteral("transactions"), w.transactions},
            {QStringLiteral("summary"),
             QVariantMap{{QStringLiteral("opening_balance"), opening},
                         {QStringLiteral("total_debit"), w.totalDebit},
                         {QStringLiteral("total_credit"), w.totalCredit},
                         {QStringLiteral("closing_balance"), w.closing},
                         {QStringLiteral("transaction_count"), w.transactions.size()}}}};
}

// The direct form: it reads on the calling thread and lets exceptions reach the caller. Dates left
// out fall back to the picked period.
QVariantMap LocalAccountsFinancialReportsController::getAccountStatement(qint64 accountId,
                                                                        const std::optional<QString>& startDate,
                                                                        const std::optional<QString>& endDate) {
    const QString start = startDate.value_or(dates().startDate());
    const QString end = endDate.value_or(dates().endDate());
    QVariantMap statement = statementOf(m_data.getAccountStatement(accountId, start, end));
    // Recorded only after the read has succeeded, so a throw leaves the earlier period in place.
    m_ledgerPeriod = {start, end};
    m_hasLedgerPeriod = true;
    return statement;
}

// The background form of getAccountStatement(). done must be callable: it gets the statement and
// an empty text, or an empty map and the reason.
void LocalAccountsFinancialReportsController::loadAccountStatement(qint64 accountId, const std::optional<QString>& startDate,
                                                                   const std::optional<QString>& endDate, QObject* receiver,
                                                                   std::function<void(const QVariantMap&, const QString&)> done) {
    QString start;
    QString end;
    try {
        start = startDate.value_or(dates().startDate());
        end = endDate.value_or(dates().endDate());
        LocalAccountsSql::db();
    } catch (const std::exception& e) {
        // A bad date or a database that does not open is reported from within this call, before it
        // returns, so callers must be ready for done to run at once.
        done({}, errorText(e));
        return;
    }
    // The reply belongs to receiver, not to this controller, which may be gone by then. The
    // pointer is checked before the period is stored, and done still runs without the controller.
    QPointer<LocalAccountsFinancialReportsController> self(this);
    StatementsReadWorker::run(
        receiver,
        [accountId, start, end](const QSqlDatabase& db) {
            // The walk runs here too: a long ledger's maps are made off the window's thread.
            return QVariant(statementOf(LedgerBalances::accountStatement(db, accountId, start, end)));
        },
        [self, start, end, done](const QVariant& result, const QString& error) {
            if (error.isEmpty() && self) {
                self->m_ledgerPeriod = {start, end};
                self->m_hasLedgerPeriod = true;
            }
            done(error.isEmpty() ? result.toMap() : QVariantMap{}, error);
        });
}

// Gathers the font, the company name and the logo, then hands the header and body to the frame. A
// failure while gathering ends the job through done, which may be empty.
void LocalAccountsFinancialReportsController::_generateAndPrintReport(const AccountsStatementsFrame::BodyBuilder& body,
                                                                      const QString& fileName, const QString& title,
                                                                      const PrintPeriod& period, PrintOutput::Done done) {
    AccountsStatementsFrame::Header header;
    Print::PrintFont font;
    try {
        font = PrintHelper::loadArabicFont();
        // The company record is optional: without it the header's name stays empty and the report
        // is still printed.
        const std::optional<CompanyInfoModel> company = LocalCompanyInfoData::readableCompanyRecord();
        if (company)
            header.companyName = company->paperName();
        header.logo = LocalAdvancedPrintHelper::_loadLogo(company);
    } catch (const PrintError& e) {
        if (done) done(PrintOutcome::failure(e.message()));
        return;
    } catch (const std::exception& e) {
        if (done) done(PrintOutcome::failure(errorText(e)));
        return;
    }
    header.title = title;
    header.startDate = period.start;
    header.endDate = period.end;
    // done is moved only here, after the last place where this method could need it; from now on
    // the frame reports the outcome.
    AccountsStatementsFrame::produce(header, body, font, fileName, std::move(done));
}
