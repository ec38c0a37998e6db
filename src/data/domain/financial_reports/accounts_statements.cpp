/*
 * Builds the figures of the trial balance, income statement, balance sheet and one account's
 * ledger from rows of column maps. Ledger rows are first given a signed amount, while trial rows
 * are sorted by account_type; both then go through the same of(), which does the summing. The
 * amount stored in a row under pl_amount or sheet_amount is read back by rowAmount, for the totals
 * and again when the figures become printable lines, so a line and its total agree. No state is
 * kept between calls.
 */
#include "data/domain/financial_reports/accounts_statements.h"

#include "data/domain/financial_reports/financial_report_helpers.h"
#include "data/domain/posting/ledger_rules.h"
#include "data/model/account_nature.h"

#include <cmath>

namespace {

using FinancialReportHelpers::safeDouble;

double amountOf(const QVariantMap& row, const char* key) { return safeDouble(row.value(QLatin1String(key))); }

bool startsWithEither(const QString& code, const char* a, const char* b) {
    return code.startsWith(QLatin1String(a)) || code.startsWith(QLatin1String(b));
}

}  // namespace

TrialBalanceFigures TrialBalanceFigures::of(QVariantList rows) {
    TrialBalanceFigures f;
    for (const QVariant& r : rows) {
        const QVariantMap row = r.toMap();
        f.totalDebit += amountOf(row, "debit");
        f.totalCredit += amountOf(row, "credit");
    }
    f.isBalanced = LedgerRules::balances(f.totalDebit, f.totalCredit);
    // The loop above still reads the parameter, so the move has to come after it.
    f.rows = std::move(rows);
    return f;
}

// Only the returned list is narrowed: the totals and isBalanced go on covering every row held.
QVariantList TrialBalanceFigures::filtered(const QString& typeFilter, const QString& search) const {
    QVariantList out;
    const bool allTypes = typeFilter == QLatin1String("all");
    for (const QVariant& r : rows) {
        const QVariantMap row = r.toMap();
        if (!allTypes && row.value(QStringLiteral("account_type")).toString() != typeFilter) continue;
        // An empty search passes every row of the type. Otherwise a match anywhere in either field
        // is enough: "10" finds code "1101".
        if (!search.isEmpty() && !row.value(QStringLiteral("code")).toString().contains(search, Qt::CaseSensitive) &&
            !row.value(QStringLiteral("name_ar")).toString().contains(search, Qt::CaseSensitive))
            continue;
        out.append(r);
    }
    return out;
}

double IncomeStatementFigures::rowAmount(const QVariantMap& row) {
    const auto pl = row.constFind(QStringLiteral("pl_amount"));
    // A pl_amount of 0 is a real amount and stays 0; only an absent or null one falls back to the
    // balance.
    if (pl != row.constEnd() && pl->isValid() && !pl->isNull()) return safeDouble(*pl);
    return amountOf(row, "current_balance");
}

IncomeStatementFigures IncomeStatementFigures::of(QVariantList revenue, QVariantList expenses) {
    IncomeStatementFigures f;
    for (const QVariant& r : revenue) f.totalRevenue += rowAmount(r.toMap());
    for (const QVariant& r : expenses) f.totalExpenses += rowAmount(r.toMap());
    // Expenses are expected as positive amounts here: revenue 1000 and expenses 600 give 400, and
    // a loss comes out negative.
    f.netIncome = f.totalRevenue - f.totalExpenses;
    f.revenueAccounts = std::move(revenue);
    f.expenseAccounts = std::move(expenses);
    return f;
}

namespace StatementSection {

double signedAmount(const QVariantMap& row, bool debitSection) {
    const double balance = amountOf(row, "current_balance");
    // The balance keeps its sign when the account's nature matches the section's side. An asset
    // section (debitSection true) holding a credit account with balance 200 gets -200, while a
    // credit account of 200 among liabilities (false) stays 200.
    return AccountNature::growsWithDebit(row.value(QStringLiteral("account_nature"))) == debitSection ? balance : -balance;
}

}  // namespace StatementSection

namespace {

// The rows with `key` holding each one's amount signed for its section.
QVariantList signedRows(const QVariantList& rows, bool debitSection, const QString& key) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariant& r : rows) {
        QVariantMap row = r.toMap();
        // The row is a copy, so the caller's rows stay as they were. A value already under `key`
        // is replaced, since the amount is taken from current_balance alone.
        row.insert(key, StatementSection::signedAmount(row, debitSection));
        out.append(row);
    }
    return out;
}

}  // namespace

IncomeStatementFigures IncomeStatementFigures::ofLedgerRows(const QVariantList& revenue, const QVariantList& expenses) {
    // Revenue is the credit section and expenses the debit one. With sales of 1000 and a
    // debit-natured returns account of 50, the rows get 1000 and -50, and revenue totals 950.
    return of(signedRows(revenue, false, QStringLiteral("pl_amount")), signedRows(expenses, true, QStringLiteral("pl_amount")));
}

IncomeStatementFigures IncomeStatementFigures::ofTrialRows(const QVariantList& rows) {
    QVariantList revenue;
    QVariantList expenses;
    for (const QVariant& r : rows) {
        QVariantMap row = r.toMap();
        // Rows of any type but these two are passed over, so a whole trial balance can be handed
        // in.
        const QString type = row.value(QStringLiteral("account_type")).toString();
        const double debit = amountOf(row, "debit");
        const double credit = amountOf(row, "credit");
        if (type == QLatin1String("revenue")) {
            // Each type is taken from its normal side so that both come out positive: revenue with
            // credit 1000 and debit 50 gives 950, an expense with debit 600 and credit 20 gives
            // 580. The account's nature plays no part.
            row.insert(QStringLiteral("pl_amount"), credit - debit);
            revenue.append(row);
        } else if (type == QLatin1String("expense")) {
            row.insert(QStringLiteral("pl_amount"), debit - credit);
            expenses.append(row);
        }
    }
    return of(std::move(revenue), std::move(expenses));
}

double BalanceSheetFigures::rowAmount(const QVariantMap& row) {
    const auto sheet = row.constFind(QStringLiteral("sheet_amount"));
    // Same fallback as on the income statement. ofTrialRows adds no sheet_amount, so a trial row
    // without one counts by its current_balance.
    if (sheet != row.constEnd() && sheet->isValid() && !sheet->isNull()) return safeDouble(*sheet);
    return amountOf(row, "current_balance");
}

BalanceSheetFigures BalanceSheetFigures::ofLedgerRows(const QVariantList& assets, const QVariantList& liabilities,
                                                      const QVariantList& equity, double netIncome) {
    const QString key = QStringLiteral("sheet_amount");
    // Only assets are a debit section; netIncome is passed on unsigned by any section rule.
    return of(signedRows(assets, true, key), signedRows(liabilities, false, key), signedRows(equity, false, key), netIncome);
}

BalanceSheetFigures BalanceSheetFigures::of(const QVariantList& assets, const QVariantList& liabilities,
                                            const QVariantList& equity, double netIncome) {
    BalanceSheetFigures f;
    for (const QVariant& r : assets) {
        const QVariantMap row = r.toMap();
        // The total takes every asset whatever its code; the code only picks the list. "1201" goes
        // to the fixed ones, "1101" or an empty code to the current ones.
        f.totalAssets += rowAmount(row);
        (startsWithEither(row.value(QStringLiteral("code")).toString(), "12", "13") ? f.fixedAssets : f.currentAssets)
            .append(r);
    }
    for (const QVariant& r : liabilities) {
        const QVariantMap row = r.toMap();
        // Split the same way: "2201" is long term, and any code outside the two prefixes is
        // current.
        f.totalLiabilities += rowAmount(row);
        (startsWithEither(row.value(QStringLiteral("code")).toString(), "22", "23") ? f.longTermLiabilities
                                                                                      : f.currentLiabilities)
            .append(r);
    }
    f.equityAccounts = equity;
    for (const QVariant& r : equity) f.totalEquity += rowAmount(r.toMap());
    // Net income enters the total but gets no row in equityAccounts, so the equity lines alone add
    // up to totalEquity less netIncome. It must be added before the two sides are compared: assets
    // 1000 against liabilities 600, equity 300 and income 100 balance.
    f.totalEquity += netIncome;
    f.netIncome = netIncome;
    f.totalLiabilitiesAndEquity = f.totalLiabilities + f.totalEquity;
    // A difference that is not a number fails this comparison and so counts as unbalanced.
    f.isBalanced = std::fabs(f.totalAssets - f.totalLiabilitiesAndEquity) < 0.01;
    return f;
}

// Revenue and expense rows are dropped here; their effect reaches the sheet only through the
// netIncome given to of().
BalanceSheetFigures::Sides BalanceSheetFigures::sidesOf(const QVariantList& rows) {
    Sides s;
    for (const QVariant& r : rows) {
        const QString type = r.toMap().value(QStringLiteral("account_type")).toString();
        if (type == QLatin1String("asset")) s.assets.append(r);
        else if (type == QLatin1String("liability")) s.liabilities.append(r);
        else if (type == QLatin1String("equity")) s.equity.append(r);
    }
    return s;
}

BalanceSheetFigures BalanceSheetFigures::ofTrialRows(const QVariantList& rows, double netIncome) {
    const Sides s = sidesOf(rows);
    return of(s.assets, s.liabilities, s.equity, netIncome);
}

namespace AccountStatementWalk {

Walk walk(const QVariantList& transactions, const QString& accountNature, double opening) {
    Walk w;
    // closing doubles as the running balance, so with no transactions it is simply the opening
    // one.
    w.closing = opening;
    w.transactions.reserve(transactions.size());
    for (const QVariant& t : transactions) {
        QVariantMap row = t.toMap();
        const double debit = amountOf(row, "debit");
        const double credit = amountOf(row, "credit");
        // The balance moves before it is written to the row, so each row shows the balance after
        // itself. From an opening 100 on a debit account, a debit of 50 and then a credit of 30
        // show 150 and 120. The rows are walked in the order given, and the opening is in neither
        // total.
        w.closing += AccountNature::balanceChange(accountNature, debit, credit);
        w.totalDebit += debit;
        w.totalCredit += credit;
        row.insert(QStringLiteral("running_balance"), w.closing);
        w.transactions.append(row);
    }
    return w;
}

}  // namespace AccountStatementWalk

AccountStatementFigures AccountStatementFigures::of(const QVariantMap& statement) {
    using FinancialReportHelpers::safeDouble;
    // A missing part reads as an empty map, leaving its texts empty and its amounts 0.
    const QVariantMap account = statement.value(QStringLiteral("account")).toMap();
    const QVariantMap summary = statement.value(QStringLiteral("summary")).toMap();
    AccountStatementFigures f;
    f.code = account.value(QStringLiteral("code")).toString();
    f.nameAr = account.value(QStringLiteral("name_ar")).toString();
    f.nameEn = account.value(QStringLiteral("name_en")).toString();
    // Balances and totals are taken from the summary as given, not worked out again from the
    // lines.
    f.openingBalance = safeDouble(summary.value(QStringLiteral("opening_balance")));
    f.closingBalance = safeDouble(summary.value(QStringLiteral("closing_balance")));
    f.totalDebit = safeDouble(summary.value(QStringLiteral("total_debit")));
    f.totalCredit = safeDouble(summary.value(QStringLiteral("total_credit")));
    f.lines = LedgerLines::of(statement.value(QStringLiteral("transactions")));
    return f;
}

namespace {

// amount: the row's amount on its statement.
template <class Amount>
QList<StatementLine> statementLines(const QVariantList& rows, Amount amount) {
    using FinancialReportHelpers::safeDouble;
    QList<StatementLine> lines;
    lines.reserve(rows.size());
    for (const QVariant& r : rows) {
        const QVariantMap row = r.toMap();
        // Filled by position in StatementLine's field order. Debit, credit and amount are all
        // doubles, so a swap would still compile.
        lines.append({row.value(QStringLiteral("code")).toString(), row.value(QStringLiteral("name_ar")).toString(),
                      row.value(QStringLiteral("name_en")).toString(), safeDouble(row.value(QStringLiteral("debit"))),
                      safeDouble(row.value(QStringLiteral("credit"))), amount(row)});
    }
    return lines;
}

QList<StatementLine> incomeLines(const QVariantList& rows) { return statementLines(rows, &IncomeStatementFigures::rowAmount); }
QList<StatementLine> sheetLines(const QVariantList& rows) { return statementLines(rows, &BalanceSheetFigures::rowAmount); }

}  // namespace

TrialBalanceRecord TrialBalanceRecord::of(const TrialBalanceFigures& f) {
    // A trial balance line has no amount beyond its debit and credit, so that field is 0.
    return {statementLines(f.rows, [](const QVariantMap&) { return 0.0; }), f.totalDebit, f.totalCredit, f.isBalanced};
}

IncomeStatementRecord IncomeStatementRecord::of(const IncomeStatementFigures& f) {
    return {incomeLines(f.revenueAccounts), incomeLines(f.expenseAccounts), f.totalRevenue, f.totalExpenses, f.netIncome};
}

BalanceSheetRecord BalanceSheetRecord::of(const BalanceSheetFigures& f) {
    // Filled by position too, with four doubles in a row. totalEquity is not carried over; it is
    // the difference between totalLiabilitiesAndEquity and totalLiabilities.
    return {sheetLines(f.currentAssets),
            sheetLines(f.fixedAssets),
            sheetLines(f.currentLiabilities),
            sheetLines(f.longTermLiabilities),
            sheetLines(f.equityAccounts),
            f.totalAssets,
            f.totalLiabilities,
            f.totalLiabilitiesAndEquity,
            f.netIncome,
            f.isBalanced};
}
