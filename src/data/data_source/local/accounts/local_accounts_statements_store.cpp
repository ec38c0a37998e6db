#include "data/data_source/local/accounts/local_accounts_statements_store.h"

#include "core/functions/console_print.h"
#include "core/services/report_read/report_read.h"
#include "data/data_source/local/accounts/ledger_balances.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/accounts/local_accounts_sql.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/domain/financial_reports/financial_report_helpers.h"

#include <exception>
#include <functional>

namespace {

const QString kTrialPrefix = QStringLiteral("❌ ميزان المراجعة: ");
const QString kIncomePrefix = QStringLiteral("❌ قائمة الدخل: ");
const QString kBalancePrefix = QStringLiteral("❌ الميزانية: ");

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
    return IncomeStatementFigures::ofLedgerRows(revenue, expenses);
}

template <class T>
StoreAnswer<T> withOutcome(StoreOutcome outcome, T value) {
    StoreAnswer<T> a;
    a.outcome = outcome;
    a.value = std::move(value);
    return a;
}

StoreAnswer<TrialBalanceFigures> trialAnswer(TrialBalanceFigures f) {
    const StoreOutcome o = f.rows.isEmpty() ? StoreOutcome::empty : StoreOutcome::done;
    return withOutcome(o, std::move(f));
}

StoreAnswer<IncomeStatementFigures> incomeAnswer(IncomeStatementFigures f) {
    const StoreOutcome o = f.isEmpty() ? StoreOutcome::empty : StoreOutcome::done;
    return withOutcome(o, std::move(f));
}

// Reads on a worker; answer(result) runs on the interface thread while the
// receiver lives, or failed(why) with why printed after the prefix. The file
// must exist and open before a worker reads it.
void readOnWorker(QObject* receiver, const QString& consolePrefix, std::function<QVariant(const QSqlDatabase&)> read,
                  std::function<void(const QVariant&)> answer, std::function<void(const QString&)> failed) {
    try {
        LocalAccountsSql::db();
    } catch (const std::exception& e) {
        if (!consolePrefix.isEmpty()) Console::print(consolePrefix + errorText(e));
        failed(errorText(e));
        return;
    }
    ReportRead::run(
        receiver, [read = std::move(read)](QSqlDatabase& db) { return read(db); },
        [consolePrefix, answer = std::move(answer), failed = std::move(failed)](const ReportRead::Result& r) {
            if (!r.error.isEmpty()) {
                if (!consolePrefix.isEmpty()) Console::print(consolePrefix + r.error);
                failed(r.error);
            } else {
                answer(r.value);
            }
        });
}

}  // namespace

void LocalAccountsStatementsStore::trial(const StatementsAsk& ask, StoreReply<TrialBalanceFigures> reply) {
    readOnWorker(
        reply.receiver(), kTrialPrefix,
        [start = ask.start, end = ask.end](const QSqlDatabase& db) {
            return QVariant::fromValue(
                TrialBalanceFigures::of(LedgerBalances::trialRowsOf(LedgerBalances::activeBalances(db, start, end))));
        },
        [reply](const QVariant& v) { reply(trialAnswer(v.value<TrialBalanceFigures>())); },
        [reply](const QString& why) { reply(StoreAnswer<TrialBalanceFigures>::refused(why)); });
}

void LocalAccountsStatementsStore::income(const StatementsAsk& ask, StoreReply<IncomeStatementFigures> reply) {
    readOnWorker(
        reply.receiver(), kIncomePrefix,
        [start = ask.start, end = ask.end](const QSqlDatabase& db) {
            return QVariant::fromValue(incomeOf(LedgerBalances::activeBalances(db, start, end)));
        },
        [reply](const QVariant& v) { reply(incomeAnswer(v.value<IncomeStatementFigures>())); },
        [reply](const QString& why) { reply(StoreAnswer<IncomeStatementFigures>::refused(why)); });
}

void LocalAccountsStatementsStore::trialAndIncome(const StatementsAsk& ask, StoreReply<TrialBalanceFigures> trialReply,
                                                  StoreReply<IncomeStatementFigures> incomeReply) {
    // Both statements of the period from one read; the figures are made on
    // the worker too, the window only takes them.
    readOnWorker(
        trialReply.receiver(), kTrialPrefix,
        [start = ask.start, end = ask.end](const QSqlDatabase& db) {
            const QVariantList rows = LedgerBalances::activeBalances(db, start, end);
            return QVariant(QVariantList{QVariant::fromValue(TrialBalanceFigures::of(LedgerBalances::trialRowsOf(rows))),
                                         QVariant::fromValue(incomeOf(rows))});
        },
        [trialReply, incomeReply](const QVariant& v) {
            const QVariantList both = v.toList();
            trialReply(trialAnswer(both.value(0).value<TrialBalanceFigures>()));
            incomeReply(incomeAnswer(both.value(1).value<IncomeStatementFigures>()));
        },
        [trialReply, incomeReply](const QString& why) {
            trialReply(StoreAnswer<TrialBalanceFigures>::refused(why));
            incomeReply(StoreAnswer<IncomeStatementFigures>::refused(why));
        });
}

void LocalAccountsStatementsStore::balanceSheet(const StatementsAsk& ask, StoreReply<BalanceSheetRead> reply) {
    // Balances as at the end date: every movement from the start of the
    // books (a start before any date), and equity takes the income of the
    // same span, so the sheet balances whatever the period and whichever
    // statement loads first.
    readOnWorker(
        reply.receiver(), kBalancePrefix,
        [end = ask.end](const QSqlDatabase& db) {
            const QVariantList rows = LedgerBalances::activeBalances(db, QStringLiteral("0000-01-01"), end);
            const BalanceSheetFigures::Sides s = BalanceSheetFigures::sidesOf(rows);
            return QVariant::fromValue(
                BalanceSheetFigures::ofLedgerRows(s.assets, s.liabilities, s.equity, incomeOf(rows).netIncome));
        },
        [reply](const QVariant& v) { reply(StoreAnswer<BalanceSheetRead>::done({v.value<BalanceSheetFigures>(), {}})); },
        [reply](const QString& why) { reply(StoreAnswer<BalanceSheetRead>::refused(why)); });
}

void LocalAccountsStatementsStore::ledgerAccounts(const StatementsAsk&, StoreReply<QVariantList> reply) {
    try {
        reply(StoreAnswer<QVariantList>::done(LocalAccountsData().getLedgerAccounts()));
    } catch (const std::exception& e) {
        reply(StoreAnswer<QVariantList>::refused(errorText(e)));
    }
}

QVariantMap LocalAccountsStatementsStore::statementOf(const QSqlDatabase& db, qint64 accountId, const QString& start,
                                                      const QString& end) {
    const QVariantMap read = LedgerBalances::accountStatement(db, accountId, start, end);
    // The ledger's read walks its lines itself.
    if (read.contains(QStringLiteral("summary"))) return read;
    const QVariantMap account = read.value(QStringLiteral("account")).toMap();
    // The stored opening balance, as every balance of the ledger counts it:
    // an account's opening entry has moved its amount out of the row, so it
    // is counted once, as its journal line.
    const double opening = FinancialReportHelpers::safeDouble(account.value(QStringLiteral("opening_balance")));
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

void LocalAccountsStatementsStore::accountStatement(qint64 accountId, const StatementsAsk& ask, StoreReply<QVariantMap> reply) {
    // The walk runs on the worker too: a long ledger's maps are made off the
    // window's thread.
    readOnWorker(
        reply.receiver(), QString(),
        [accountId, start = ask.start, end = ask.end](const QSqlDatabase& db) {
            return QVariant(statementOf(db, accountId, start, end));
        },
        [reply](const QVariant& v) { reply(StoreAnswer<QVariantMap>::done(v.toMap())); },
        [reply](const QString& why) { reply(StoreAnswer<QVariantMap>::refused(why)); });
}

void LocalAccountsStatementsStore::company(StoreReply<StatementsCompany> reply) {
    try {
        const std::optional<CompanyInfoModel> record = LocalCompanyInfoData::readableCompanyRecord();
        StatementsCompany c;
        if (record) c.name = record->paperName();
        c.logo = LocalCompanyInfoData::logoOf(record ? record->logo.value_or(QString()) : QString());
        reply(StoreAnswer<StatementsCompany>::done(std::move(c)));
    } catch (const std::exception& e) {
        reply(StoreAnswer<StatementsCompany>::refused(errorText(e)));
    }
}
