/*
 * Builds the online accounting reports from server replies and frames them for print. The trial
 * balance, income statement and balance sheet each ask for the same trial rows and keep their own
 * status and load counter. The balance sheet also needs the net income, so its rows are parked
 * until the income request has settled, and whichever reply comes last completes it. The
 * one-account ledger runs apart from these, with its own counter. Every request takes its branch
 * from _branchId.
 */
#include "controller/online_controller/accounts_reports/online_accounts_financial_reports_controller.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"

#include <QJsonArray>
#include <QPointer>

#include <exception>

namespace {

bool isSuccessReply(const CrudResult& r) {
    return CrudOutcome::accepted(r);
}

// An element that is no object becomes an empty map, and a value that is no array gives an empty
// list.
QVariantList rowsOf(const QJsonValue& list) {
    QVariantList out;
    for (const QJsonValue& v : list.toArray()) out.append(v.toObject().toVariantMap());
    return out;
}

}  // namespace

OnlineAccountsFinancialReportsController::OnlineAccountsFinancialReportsController(QObject* parent)
    : AccountsFinancialReportsBase(parent) {}

void OnlineAccountsFinancialReportsController::onInit() {
    dates().initDates();
    // The first load waits for the branches, because every request asks _branchId, which reads
    // them.
    m_branches.ensureBranchesInitialized([this] { _loadAll(); });
}

void OnlineAccountsFinancialReportsController::_loadAll() {
    // The income statement goes before the balance sheet: its status has then left "none", so
    // getBalanceSheet does not start a second income request. One pass sends three trial requests,
    // not four.
    getTrialBalance();
    getIncomeStatement();
    getBalanceSheet();
    loadCompanyInfo();
}

QString OnlineAccountsFinancialReportsController::_branchId() const {
    // For a user who may view all branches, the filter "7" is sent as "7" and kAll as an empty
    // string. For others the filter is not consulted.
    if (m_branches.canViewAllBranches())
        return m_selectedBranchFilter == BranchesMixin::kAll ? QString() : m_selectedBranchFilter;
    return m_branches.selectedBranchId().value_or(QString());
}

QVariantMap OnlineAccountsFinancialReportsController::_baseRequest() const {
    return {{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("branch_id"), _branchId()},
            {QStringLiteral("start_date"), startDate()},
            {QStringLiteral("end_date"), endDate()}};
}

void OnlineAccountsFinancialReportsController::applyBranchFilter(const QString& value) {
    // Stored before _loadAll, because the requests read it through _branchId.
    m_selectedBranchFilter = value;
    m_branches.onBranchChanged(value == BranchesMixin::kAll ? std::nullopt : std::optional<QString>(value));
    _loadAll();
    notify();
}

void OnlineAccountsFinancialReportsController::_fetchTrialAccounts(
    std::function<void(const std::optional<QVariantList>&)> done) {
    OnlineAccountsData().getTrialBalance(_baseRequest(), this, [done](const CrudResult& r) {
        // A missing value means the request failed, while an empty list means the server answered
        // with no accounts; callers turn these into the failure and empty statuses.
        if (!isSuccessReply(r)) return done(std::nullopt);
        done(rowsOf(r.data.value(QStringLiteral("data")).toObject().value(QStringLiteral("accounts"))));
    });
}

void OnlineAccountsFinancialReportsController::getTrialBalance() {
    setTrialStatus(StatusRequest::loading);
    notify();
    const quint64 serial = m_trialLoads.start();
    _fetchTrialAccounts([this, serial](const std::optional<QVariantList>& rows) {
        // Changing the period or branch quickly leaves several requests under way; only the newest
        // may touch the figures or the status.
        if (!m_trialLoads.isNewest(serial)) return;
        if (!rows) {
            setTrialStatus(StatusRequest::failure);
        } else {
            setTrial(TrialBalanceFigures::of(*rows));
            setTrialStatus(rows->isEmpty() ? StatusRequest::empty : StatusRequest::success);
        }
        notify();
    });
}

void OnlineAccountsFinancialReportsController::getIncomeStatement() {
    setIncomeStatus(StatusRequest::loading);
    notify();
    const quint64 serial = m_incomeLoads.start();
    _fetchTrialAccounts([this, serial](const std::optional<QVariantList>& rows) {
        if (!m_incomeLoads.isNewest(serial)) return;
        if (!rows) {
            setIncomeStatus(StatusRequest::failure);
        } else {
            IncomeStatementFigures f = IncomeStatementFigures::ofTrialRows(*rows);
            // Read before the move below, which may leave f without its figures.
            const bool empty = f.isEmpty();
            setIncome(std::move(f));
            setIncomeStatus(empty ? StatusRequest::empty : StatusRequest::success);
        }
        notify();
        // Called after a failure too, since the balance rows may be parked waiting for this reply.
        // The income status must be set first: while it is still "loading", finishBalanceSheet
        // returns without doing anything.
        finishBalanceSheet();
    });
}

void OnlineAccountsFinancialReportsController::getBalanceSheet() {
    setBalanceStatus(StatusRequest::loading);
    notify();
    // Drops rows parked by an earlier load, so an income reply arriving now cannot complete the
    // sheet from them.
    m_pendingBalanceRows.reset();
    // Asked for alone, the sheet starts the income statement itself, but only when none was ever
    // requested; a finished or running one is used.
    if (incomeStatus() == StatusRequest::none) getIncomeStatement();
    const quint64 serial = m_balanceLoads.start();
    _fetchTrialAccounts([this, serial](const std::optional<QVariantList>& rows) {
        if (!m_balanceLoads.isNewest(serial)) return;
        if (!rows) {
            // Nothing is parked on this path, so a later income reply finds no rows and leaves the
            // failure standing.
            setBalanceStatus(StatusRequest::failure);
            notify();
            return;
        }
        m_pendingBalanceRows = *rows;
        finishBalanceSheet();
    });
}

void OnlineAccountsFinancialReportsController::finishBalanceSheet() {
    // Both replies end here. If the rows come first, the income status is still "loading" and they
    // stay parked until the income reply calls again; if the income comes first, its call finds no
    // rows and the later rows complete the sheet.
    if (!m_pendingBalanceRows || incomeStatus() == StatusRequest::loading) return;
    // Taking the rows out empties the slot, so one set of rows builds the sheet once even if
    // another income reply follows.
    const QVariantList rows = *std::exchange(m_pendingBalanceRows, std::nullopt);
    // A failed income statement leaves no net income of this load: the
    // sheet's own rows give it.
    const bool incomeLoaded = incomeStatus() == StatusRequest::success || incomeStatus() == StatusRequest::empty;
    // An "empty" income statement still counts as loaded, and its net income is used as it stands.
    const double net = incomeLoaded ? income().netIncome : IncomeStatementFigures::ofTrialRows(rows).netIncome;
    setBalance(BalanceSheetFigures::ofTrialRows(rows, net));
    setBalanceStatus(StatusRequest::success);
    notify();
}

void OnlineAccountsFinancialReportsController::loadCompanyInfo() {
    // The reply may come after the controller is gone, so it goes through a guarded pointer. A
    // reply without info keeps the company data already held.
    QPointer<OnlineAccountsFinancialReportsController> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString&) {
        if (self && info) self->m_companyInfo = info;
    });
}

void OnlineAccountsFinancialReportsController::getFinalAccounts(QObject* receiver,
                                                                std::function<void(const QVariantList&)> done) {
    const QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                             {QStringLiteral("branch_id"), _branchId()}};
    // The callback captures only done, not the controller, so the request can be bound to the
    // caller's receiver. A null receiver falls back to the controller.
    OnlineAccountsData().getFinalAccounts(fields, receiver ? receiver : this, [done](const CrudResult& r) {
        done(isSuccessReply(r) ? rowsOf(r.data.value(QStringLiteral("data"))) : QVariantList{});
    });
}

void OnlineAccountsFinancialReportsController::getAccountStatement(qint64 accountId) {
    m_statementStatus = StatusRequest::loading;
    notify();
    QVariantMap fields = _baseRequest();
    fields.insert(QStringLiteral("account_id"), QString::number(accountId));
    // Opening account 5 and then account 8 starts two loads; the reply for 5 is dropped, whichever
    // comes first.
    const quint64 serial = m_statementLoads.start();
    OnlineAccountsData().getAccountStatement(fields, this, [this, serial](const CrudResult& r) {
        if (!m_statementLoads.isNewest(serial)) return;
        m_accountStatement.clear();
        // Failure is the starting point, and only a reply with a readable statement replaces it. A
        // refused reply or one whose "data" is no object therefore ends with an empty statement
        // and this status.
        m_statementStatus = StatusRequest::failure;
        if (isSuccessReply(r)) {
            const QJsonValue data = r.data.value(QStringLiteral("data"));
            if (!data.isObject()) {
                Console::print(QStringLiteral("❌ كشف الحساب أونلاين: the reply holds no statement"));
            } else {
                using FinancialReportHelpers::safeDouble;
                using FinancialReportHelpers::safeInt;
                const QVariantMap d = data.toObject().toVariantMap();
                const QVariantMap account = d.value(QStringLiteral("account")).toMap();
                const QVariantMap summary = d.value(QStringLiteral("summary")).toMap();
                const double opening = safeDouble(summary.value(QStringLiteral("opening_balance")));
                // The walk works through the transactions from the opening balance, using the
                // account's nature. The totals and the closing balance below are the server's own,
                // not results of the walk.
                const AccountStatementWalk::Walk w =
                    AccountStatementWalk::walk(d.value(QStringLiteral("transactions")).toList(),
                                               account.value(QStringLiteral("account_nature")).toString(), opening);
                m_accountStatement = {
                    {QStringLiteral("account"), account},
                    {QStringLiteral("transactions"), w.transactions},
                    {QStringLiteral("summary"),
                     QVariantMap{{QStringLiteral("opening_balance"), opening},
                                 {QStringLiteral("total_debit"), safeDouble(summary.value(QStringLiteral("total_debit")))},
                                 {QStringLiteral("total_credit"), safeDouble(summary.value(QStringLiteral("total_credit")))},
                                 {QStringLiteral("closing_balance"), safeDouble(summary.value(QStringLiteral("closing_balance")))},
                                 {QStringLiteral("transaction_count"), safeInt(summary.value(QStringLiteral("transaction_count")))}}}};
                // An account without transactions is "empty", yet its statement is kept, so its
                // opening and closing balances remain readable.
                m_statementStatus = w.transactions.isEmpty() ? StatusRequest::empty : StatusRequest::success;
                m_ledgerPeriod = {startDate(), endDate()};
                m_hasLedgerPeriod = true;
            }
        }
        notify();
    });
}

void OnlineAccountsFinancialReportsController::clearAccountStatement() {
    // Retires any load under way, so its late reply cannot refill the statement cleared here.
    m_statementLoads.supersede();
    m_accountStatement.clear();
    m_statementStatus = StatusRequest::none;
    notify();
}

std::optional<QString> OnlineAccountsFinancialReportsController::printBranchName() const {
    // Three outcomes: no value for all branches, the name in the current language for a listed
    // branch, and an empty string for an id that is not in the list.
    if (m_selectedBranchFilter == BranchesMixin::kAll) return std::nullopt;
    for (const BranchesModel& b : m_branches.branches())
        if (b.id.value_or(QString()) == m_selectedBranchFilter)
            return translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    return QString();
}

QString OnlineAccountsFinancialReportsController::trialTotalLabel() const {
    return Print::isArabic() ? QStringLiteral("الإجمالي") : QStringLiteral("Total");
}

void OnlineAccountsFinancialReportsController::_generateAndPrintReport(const AccountsStatementsFrame::BodyBuilder& body,
                                                                       const QString& fileName, const QString& title,
                                                                       const PrintPeriod& period, PrintOutput::Done done) {
    AccountsStatementsFrame::Header header;
    if (m_companyInfo)
        header.companyName = m_companyInfo->paperName();
    header.title = title;
    header.branchName = printBranchName();
    header.startDate = period.start;
    header.endDate = period.end;
    const QString logoName = m_companyInfo ? m_companyInfo->logo.value_or(QString()) : QString();
    // Everything is captured by value because this may run after the method has returned, once the
    // logo arrives. It is mutable because the logo is written into its own copy of the header.
    auto build = [header, body, fileName, done](const QImage& logo) mutable {
        Print::PrintFont font;
        try {
            font = PrintHelper::loadArabicFont();
        } catch (const PrintError& e) {
            // A font that cannot be loaded ends the job here: done gets the failure and no
            // document is produced.
            if (done) done(PrintOutcome::failure(e.message()));
            return;
        }
        header.logo = logo;
        AccountsStatementsFrame::produce(header, body, font, fileName, done);
    };
    // Without company info or a logo name there is nothing to fetch, so the document is built at
    // once with a null image.
    if (logoName.isEmpty()) return build(QImage());
    CompanyInfoRemote::loadLogo(logoName, this, [build](const QByteArray& bytes, const QString& error) mutable {
        // A logo error is only logged. Bytes that hold no readable picture give a null QImage, and
        // the report is still produced.
        if (!error.isEmpty()) Console::print(QStringLiteral("Error loading logo: ") + error);
        build(QImage::fromData(bytes));
    });
}
