/*
 * Turns the server's report replies into the answers of the statements store. The trial balance,
 * income statement and balance sheet share trialRows, which posts one request and gives back rows
 * or nothing; they differ in how they shape those rows and in what they call empty. The leaf
 * accounts and the account statement have requests of their own, the latter passing its
 * transactions through AccountStatementWalk. The company is held between calls: loadCompany fills
 * m_companyInfo, and company only reads it, so the load must have been answered before a name or
 * logo can be given.
 */
#include "data/data_source/remote/accounts/online_accounts_statements_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/domain/financial_reports/financial_report_helpers.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// A value that is not an array gives an empty list. An element that is not an object becomes an
// empty map instead of being skipped, so the result has as many rows as the array.
QVariantList rowsOf(const QJsonValue& list) {
    QVariantList out;
    for (const QJsonValue& v : list.toArray()) out.append(v.toObject().toVariantMap());
    return out;
}

// Shared by the trial balance and the account statement. The user type is read from the
// preferences at each call, so a changed value goes out with the next request.
QVariantMap fieldsOf(const StatementsAsk& ask) {
    return {{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("branch_id"), ask.branchId},
            {QStringLiteral("start_date"), ask.start},
            {QStringLiteral("end_date"), ask.end}};
}

}  // namespace

void OnlineAccountsStatementsStore::trialRows(const StatementsAsk& ask, QObject* receiver,
                                              std::function<void(const std::optional<QVariantList>&)> done) {
    // The data object is a temporary that ends with this statement, while the reply may come
    // later; the callback therefore holds its own copy of done and nothing of that object.
    OnlineAccountsData().getTrialBalance(fieldsOf(ask), receiver, [done](const CrudResult& r) {
        // Callers rely on the difference between nullopt, a refused or failed request, and an
        // empty list, an accepted answer without rows. A reply lacking "data" or "accounts" ends
        // up as the empty list.
        if (!CrudOutcome::accepted(r)) return done(std::nullopt);
        done(rowsOf(r.data.value(QStringLiteral("data")).toObject().value(QStringLiteral("accounts"))));
    });
}

void OnlineAccountsStatementsStore::trial(const StatementsAsk& ask, StoreReply<TrialBalanceFigures> reply) {
    trialRows(ask, reply.receiver(), [reply](const std::optional<QVariantList>& rows) {
        if (!rows) return reply(StoreAnswer<TrialBalanceFigures>::refused(QString()));
        StoreAnswer<TrialBalanceFigures> a = StoreAnswer<TrialBalanceFigures>::done(TrialBalanceFigures::of(*rows));
        // Figures are made even from no rows, and only the outcome is changed to empty, so the
        // answer still carries a value.
        if (rows->isEmpty()) a.outcome = StoreOutcome::empty;
        reply(std::move(a));
    });
}

void OnlineAccountsStatementsStore::income(const StatementsAsk& ask, StoreReply<IncomeStatementFigures> reply) {
    trialRows(ask, reply.receiver(), [reply](const std::optional<QVariantList>& rows) {
        if (!rows) return reply(StoreAnswer<IncomeStatementFigures>::refused(QString()));
        StoreAnswer<IncomeStatementFigures> a = StoreAnswer<IncomeStatementFigures>::done(IncomeStatementFigures::ofTrialRows(*rows));
        // Emptiness is judged by the figures and not by the rows as in trial: rows may have
        // arrived and the answer is still empty when the figures made from them are.
        if (a.value.isEmpty()) a.outcome = StoreOutcome::empty;
        reply(std::move(a));
    });
}

void OnlineAccountsStatementsStore::balanceSheet(const StatementsAsk& ask, StoreReply<BalanceSheetRead> reply) {
    trialRows(ask, reply.receiver(), [reply](const std::optional<QVariantList>& rows) {
        if (!rows) return reply(StoreAnswer<BalanceSheetRead>::refused(QString()));
        // No figures are made here: the first member stays unset and the raw rows go in the
        // second. An empty row list is still answered as done.
        reply(StoreAnswer<BalanceSheetRead>::done({std::nullopt, *rows}));
    });
}

void OnlineAccountsStatementsStore::ledgerAccounts(const StatementsAsk& ask, StoreReply<QVariantList> reply) {
    // Built apart from fieldsOf, which would add start_date and end_date; this list is asked for
    // by user type and branch alone.
    const QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                             {QStringLiteral("branch_id"), ask.branchId}};
    OnlineAccountsData().getFinalAccounts(fields, reply.receiver(), [reply](const CrudResult& r) {
        // A failure is answered as done with no rows, the same answer a branch without leaf
        // accounts gets.
        reply(StoreAnswer<QVariantList>::done(CrudOutcome::accepted(r) ? rowsOf(r.data.value(QStringLiteral("data")))
                                                                       : QVariantList{}));
    });
}

void OnlineAccountsStatementsStore::accountStatement(qint64 accountId, const StatementsAsk& ask, StoreReply<QVariantMap> reply) {
    QVariantMap fields = fieldsOf(ask);
    // The place of the key in the map does not matter, as getAccountStatement picks its fields by
    // name and orders them itself.
    fields.insert(QStringLiteral("account_id"), QString::number(accountId));
    OnlineAccountsData().getAccountStatement(fields, reply.receiver(), [reply](const CrudResult& r) {
        if (!CrudOutcome::accepted(r)) return reply(StoreAnswer<QVariantMap>::refused(QString()));
        const QJsonValue data = r.data.value(QStringLiteral("data"));
        // Checked before converting, because toObject on any other value gives an empty object,
        // and the reply would then pass for a statement without transactions.
        if (!data.isObject()) {
            Console::print(QStringLiteral("❌ كشف الحساب أونلاين: the reply holds no statement"));
            return reply(StoreAnswer<QVariantMap>::refused(QStringLiteral("the reply holds no statement")));
        }
        using FinancialReportHelpers::safeDouble;
        using FinancialReportHelpers::safeInt;
        const QVariantMap d = data.toObject().toVariantMap();
        const QVariantMap account = d.value(QStringLiteral("account")).toMap();
        const QVariantMap summary = d.value(QStringLiteral("summary")).toMap();
        const double opening = safeDouble(summary.value(QStringLiteral("opening_balance")));
        // The walk gets the account's nature and the opening balance, and its transactions take
        // the place of the server's in the answer. The totals, closing balance and count below are
        // the server's own, only converted to numbers, and are not worked out again from the walk.
        const AccountStatementWalk::Walk w = AccountStatementWalk::walk(
            d.value(QStringLiteral("transactions")).toList(), account.value(QStringLiteral("account_nature")).toString(), opening);
        reply(StoreAnswer<QVariantMap>::done(
            {{QStringLiteral("account"), account},
             {QStringLiteral("transactions"), w.transactions},
             {QStringLiteral("summary"),
              QVariantMap{{QStringLiteral("opening_balance"), opening},
                          {QStringLiteral("total_debit"), safeDouble(summary.value(QStringLiteral("total_debit")))},
                          {QStringLiteral("total_credit"), safeDouble(summary.value(QStringLiteral("total_credit")))},
                          {QStringLiteral("closing_balance"), safeDouble(summary.value(QStringLiteral("closing_balance")))},
                          {QStringLiteral("transaction_count"), safeInt(summary.value(QStringLiteral("transaction_count")))}}}}));
    });
}

void OnlineAccountsStatementsStore::loadCompany() {
    CompanyInfoRemote::viewCompanyInfo(&m_life, [this](const std::optional<CompanyInfoModel>& info, const QString&) {
        // A failed load leaves the record kept from an earlier one in place, so companyKept does
        // not turn back to false.
        if (info) m_companyInfo = info;
    });
}

void OnlineAccountsStatementsStore::company(StoreReply<StatementsCompany> reply) {
    StatementsCompany c;
    if (m_companyInfo) c.name = m_companyInfo->paperName();
    const QString logoName = m_companyInfo ? m_companyInfo->logo.value_or(QString()) : QString();
    // With no kept record, or one without a logo, the answer is given at once and no request is
    // made; the name is then whatever the record gave, or the default.
    if (logoName.isEmpty()) return reply(StoreAnswer<StatementsCompany>::done(std::move(c)));
    // The lambda is mutable because it fills in its own copy of c and then moves it out. A logo
    // that fails to load does not refuse the answer: bytes that are no image give a null QImage,
    // and the name still arrives.
    CompanyInfoRemote::loadLogo(logoName, reply.receiver(), [reply, c](const QByteArray& bytes, const QString& error) mutable {
        if (!error.isEmpty()) Console::print(QStringLiteral("Error loading logo: ") + error);
        c.logo = QImage::fromData(bytes);
        reply(StoreAnswer<StatementsCompany>::done(std::move(c)));
    });
}
