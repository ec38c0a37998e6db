#include "controller/local_controller/accounts_reports/local_accounts_financial_reports_controller.h"

#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "helper/financial_reports/financial_report_helpers.h"
#include "helper/print/local_advanced_print_helper.h"
#include "helper/print/print_format.h"
#include "helper/print/print_helper.h"

#include <QPointer>
#include <QTimer>

#include <exception>

namespace {
QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The revenue and expense rows of a read of every type, in code order.
IncomeStatementFigures incomeOf(const QVariantList& rows) {
    QVariantList revenue;
    QVariantList expenses;
    for (const QVariant& r : rows) {
        const QString type = r.toMap().value(QStringLiteral("account_type")).toString();
        if (type == QLatin1String("revenue")) revenue.append(r);
        else if (type == QLatin1String("expense")) expenses.append(r);
    }
    return IncomeStatementFigures::of(std::move(revenue), std::move(expenses));
}
}  // namespace

LocalAccountsFinancialReportsController::LocalAccountsFinancialReportsController(QObject* parent)
    : AccountsFinancialReportsBase(parent) {}

void LocalAccountsFinancialReportsController::onInit() {
    dates().initDates();
    _loadAll();
}

void LocalAccountsFinancialReportsController::_loadAll() {
    getTrialBalance();
    getIncomeStatement();
    getBalanceSheet();
}

void LocalAccountsFinancialReportsController::later(int* serial, std::function<void()> work) {
    const int mine = ++*serial;
    QPointer<LocalAccountsFinancialReportsController> self(this);
    QTimer::singleShot(0, this, [self, serial, mine, work = std::move(work)] {
        if (self && *serial == mine) work();
    });
}

void LocalAccountsFinancialReportsController::getTrialBalance() {
    setTrialStatus(StatusRequest::loading);
    notify();
    later(&m_trialSerial, [this] {
        try {
            TrialBalanceFigures f = TrialBalanceFigures::of(m_data.getTrialBalance(dates().startDate(), dates().endDate()));
            const bool empty = f.rows.isEmpty();
            setTrial(std::move(f));
            setTrialStatus(empty ? StatusRequest::empty : StatusRequest::success);
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("❌ ميزان المراجعة: ") + errorText(e));
            setTrialStatus(StatusRequest::failure);
        }
        notify();
    });
}

void LocalAccountsFinancialReportsController::getIncomeStatement() {
    setIncomeStatus(StatusRequest::loading);
    notify();
    later(&m_incomeSerial, [this] {
        try {
            const QString start = dates().startDate();
            const QString end = dates().endDate();
            IncomeStatementFigures f = incomeOf(m_data.getActiveBalances(start, end));
            const bool empty = f.isEmpty();
            setIncome(std::move(f));
            setIncomeStatus(empty ? StatusRequest::empty : StatusRequest::success);
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("❌ قائمة الدخل: ") + errorText(e));
            setIncomeStatus(StatusRequest::failure);
        }
        notify();
    });
}

void LocalAccountsFinancialReportsController::getBalanceSheet() {
    setBalanceStatus(StatusRequest::loading);
    notify();
    later(&m_balanceSerial, [this] {
        try {
            // Balances as at the end date: every movement from the start of
            // the books (a start before any date), and equity takes
            // the income of the same span, so the sheet balances whatever
            // the period and whichever statement loads first.
            const QString from = QStringLiteral("0000-01-01");
            const QString end = dates().endDate();
            const QVariantList rows = m_data.getActiveBalances(from, end);
            QVariantList assets;
            QVariantList liabilities;
            QVariantList equity;
            for (const QVariant& r : rows) {
                const QString type = r.toMap().value(QStringLiteral("account_type")).toString();
                if (type == QLatin1String("asset")) assets.append(r);
                else if (type == QLatin1String("liability")) liabilities.append(r);
                else if (type == QLatin1String("equity")) equity.append(r);
            }
            setBalance(BalanceSheetFigures::of(assets, liabilities, equity, incomeOf(rows).netIncome));
            setBalanceStatus(StatusRequest::success);
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("❌ الميزانية: ") + errorText(e));
            setBalanceStatus(StatusRequest::failure);
        }
        notify();
    });
}

QVariantList LocalAccountsFinancialReportsController::getFinalAccounts() const { return m_data.getFinalAccounts(); }

QVariantMap LocalAccountsFinancialReportsController::getAccountStatement(qint64 accountId,
                                                                        const std::optional<QString>& startDate,
                                                                        const std::optional<QString>& endDate) {
    const QString start = startDate.value_or(dates().startDate());
    const QString end = endDate.value_or(dates().endDate());
    const QVariantMap read = m_data.getAccountStatement(accountId, start, end);
    const QVariantMap account = read.value(QStringLiteral("account")).toMap();
    // The stored opening balance, as every balance of the ledger counts it:
    // an account's opening entry has moved its amount out of the row, so it
    // is counted once, as its journal line.
    const double opening = FinancialReportHelpers::safeDouble(account.value(QStringLiteral("opening_balance")));
    const AccountStatementWalk::Walk w = AccountStatementWalk::walk(
        read.value(QStringLiteral("transactions")).toList(), account.value(QStringLiteral("account_nature")).toString(), opening);
    m_ledgerPeriod = {start, end};
    m_hasLedgerPeriod = true;
    return {{QStringLiteral("account"), account},
            {QStringLiteral("transactions"), w.transactions},
            {QStringLiteral("summary"),
             QVariantMap{{QStringLiteral("opening_balance"), opening},
                         {QStringLiteral("total_debit"), w.totalDebit},
                         {QStringLiteral("total_credit"), w.totalCredit},
                         {QStringLiteral("closing_balance"), w.closing},
                         {QStringLiteral("transaction_count"), w.transactions.size()}}}};
}

void LocalAccountsFinancialReportsController::_generateAndPrintReport(const AccountsStatementsFrame::BodyBuilder& body,
                                                                      const QString& fileName, const QString& title,
                                                                      const PrintPeriod& period, PrintOutput::Done done) {
    std::shared_ptr<Print::PrintDocument> doc;
    try {
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        const std::optional<QVariantMap> company = LocalAdvancedPrintHelper::_loadCompanyInfo();
        AccountsStatementsFrame::Header header;
        if (company)
            header.companyName = translateDatabase(company->value(QStringLiteral("name_ar")).toString(),
                                                   company->value(QStringLiteral("name_en")).toString());
        header.logo = LocalAdvancedPrintHelper::_loadLogo(company);
        header.title = title;
        header.startDate = period.start;
        header.endDate = period.end;
        doc = std::make_shared<Print::PrintDocument>(AccountsStatementsFrame::build(header, body, font));
    } catch (const PrintError& e) {
        if (done) done(PrintOutcome::failure(e.message()));
        return;
    } catch (const std::exception& e) {
        if (done) done(PrintOutcome::failure(errorText(e)));
        return;
    }
    AccountsStatementsFrame::output(std::move(doc), fileName, std::move(done));
}
