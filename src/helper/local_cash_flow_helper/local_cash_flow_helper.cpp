/*
 * Builds a cash flow statement for a period from the posted journal lines and from the
 * depreciation and fixed asset tables. calculateCashFlow derives the operating, investing and
 * financing totals, then measures the movement of the cash accounts on its own and reports the
 * difference between the two. The period's journal sums share one condition with two placeholders,
 * start date then end date, so values for placeholders earlier in the SQL must be bound before
 * them.
 */
#include "helper/local_cash_flow_helper/local_cash_flow_helper.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// The journal lines of the period (ln: the line, je: its entry).
const char* const kCashFlowPeriod =
    " je.entry_date BETWEEN ? AND ? AND je.is_posted = 1"
    " AND IFNULL(je.reference_type, '') NOT LIKE '%opening%'"
    " AND IFNULL(je.reference_type, '') != 'period_closing' ";

// SUM over no rows is NULL in SQL, and it counts as 0 here, as does text that is not a number.
double cashFlowNumber(const QVariant& v) {
    if (v.isNull()) return 0;
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? d : 0;
}

// The first row's columns as numbers; zeros when there is no row.
QList<double> cashFlowSums(QSqlDatabase& db, const QString& sql, const QVariantList& values, int columns) {
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
    // Sized in advance, so callers may index the result without checking for a row; `columns` must
    // match the number of columns the query selects.
    QList<double> out(columns, 0.0);
    if (q.next())
        for (int i = 0; i < columns; ++i) out[i] = cashFlowNumber(q.value(i));
    return out;
}

// Gives one placeholder for each id: three ids make "?, ?, ?". For no ids it gives NULL, since IN
// (NULL) matches no row and the sums built on it come out as 0.
QString cashFlowIn(const QList<qint64>& ids) {
    if (ids.isEmpty()) return QStringLiteral("NULL");
    QStringList marks;
    for (int i = 0; i < ids.size(); ++i) marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

}  // namespace

// Picks the active asset accounts that count as cash, by code or by a word in the Arabic or
// English name. The words match anywhere in the name, so renaming an account can bring it into the
// cash figures or take it out. An account that meets several tests is still one row, and its
// opening balance is added once.
LocalCashFlowHelper::CashAccounts LocalCashFlowHelper::cashAccounts(QSqlDatabase& db) {
    QSqlQuery q = SqlRunner::forwardQuery(
        db,
        QStringLiteral("SELECT id, COALESCE(opening_balance, 0) AS ob FROM accounts "
                       "WHERE account_type = 'asset' AND is_active = 1 AND (code IN ('1111', '1112') "
                       "OR name_ar LIKE '%نقد%' OR name_ar LIKE '%خزنة%' OR name_ar LIKE '%خزينة%' "
                       "OR name_ar LIKE '%بنك%' OR name_ar LIKE '%صندوق%' OR name_en LIKE '%cash%' "
                       "OR name_en LIKE '%bank%' OR name_en LIKE '%treasury%')"),
        {});
    CashAccounts out;
    while (q.next()) {
        out.ids.append(q.value(0).toLongLong());
        out.opening += cashFlowNumber(q.value(1));
    }
    return out;
}

// The period's movement of the account with this code, signed by its nature so that growth is
// positive. With debits of 200 and credits of 500, a credit account gives 300 and a debit account
// -300.
double LocalCashFlowHelper::_calculateAccountChange(QSqlDatabase& db, const QString& code, const QString& startDate,
                                                    const QString& endDate) {
    QSqlQuery q = SqlRunner::forwardQuery(db,
                                QStringLiteral("SELECT a.account_nature AS nature, COALESCE(SUM(ln.debit), 0) AS d, "
                                               "COALESCE(SUM(ln.credit), 0) AS c "
                                               "FROM journal_entry_lines ln "
                                               "JOIN journal_entries je ON je.id = ln.journal_entry_id "
                                               "JOIN accounts a ON a.id = ln.account_id "
                                               "WHERE a.code = ? AND") +
                                    QLatin1String(kCashFlowPeriod) + QStringLiteral("GROUP BY a.account_nature"),
                                {code, startDate, endDate});
    // The GROUP BY returns no row at all when the code is unknown or nothing was posted in the
    // period, so the change is 0.
    if (!q.next()) return 0.0;
    // A NULL nature is taken as debit; a text other than "debit" is treated as credit below.
    const QString nature = q.value(0).isNull() ? QStringLiteral("debit") : q.value(0).toString();
    const double d = cashFlowNumber(q.value(1));
    const double c = cashFlowNumber(q.value(2));
    return nature == QLatin1String("debit") ? d - c : c - d;
}

// The three activity totals and the net cash change come from separate queries, and neither side
// is adjusted to fit the other. A change to one of them therefore shows up in
// reconciliation_difference.
QVariantMap LocalCashFlowHelper::calculateCashFlow(QSqlDatabase& db, const QString& startDate, const QString& endDate) {
    // BETWEEN takes in both dates. The IFNULL in the condition keeps entries without a reference
    // type: a NULL compared with NOT LIKE or != gives NULL, which would drop them.
    const QString period = QLatin1String(kCashFlowPeriod);
    // Fetched once, so the opening balance, the net change and the earlier movement all cover the
    // same accounts.
    const CashAccounts cash = cashAccounts(db);

    // Revenue grows on the credit side and expense on the debit side, so each is netted its own
    // way and both are normally positive: revenue lines with credits of 1000 and debits of 50 give
    // 950.
    const QList<double> income = cashFlowSums(
        db,
        QStringLiteral("SELECT SUM(CASE WHEN a.account_type = 'revenue' THEN ln.credit - ln.debit ELSE 0 END), "
                       "SUM(CASE WHEN a.account_type = 'expense' THEN ln.debit - ln.credit ELSE 0 END) "
                       "FROM journal_entry_lines ln JOIN journal_entries je ON je.id = ln.journal_entry_id "
                       "JOIN accounts a ON a.id = ln.account_id WHERE") +
            period,
        {startDate, endDate}, 2);
    const double netIncome = income[0] - income[1];
    // Depreciation lowers income without moving cash, so it is added back; it is read from its own
    // table, by period_date.
    const double depreciation =
        cashFlowSums(db,
                     QStringLiteral("SELECT SUM(depreciation_amount) FROM depreciation_entries "
                                    "WHERE period_date BETWEEN ? AND ? AND is_posted = 1"),
                     {startDate, endDate}, 1)[0];
    const double receivables = _calculateAccountChange(db, QStringLiteral("1120"), startDate, endDate);
    const double inventory = _calculateAccountChange(db, QStringLiteral("1131"), startDate, endDate);
    const double payables = _calculateAccountChange(db, QStringLiteral("2110"), startDate, endDate);
    const double tax = _calculateAccountChange(db, QStringLiteral("2120"), startDate, endDate);
    // Growth in receivables or inventory ties up cash and is subtracted; growth in payables or tax
    // owed holds cash back and is added. Income 1000, depreciation 100, receivables 200, inventory
    // 50, payables 80 and tax 20 give 950. The signs rely on the nature recorded for each account.
    const double operating = (((netIncome + depreciation) - receivables) - inventory) + payables + tax;

    const double purchases = cashFlowSums(db,
                                          QStringLiteral("SELECT SUM(purchase_cost) FROM fixed_assets "
                                                         "WHERE acquisition_date BETWEEN ? AND ?"),
                                          {startDate, endDate}, 1)[0];
    // Selected by disposal date, apart from the purchase date, so an asset bought and disposed of
    // within the period counts in both sums.
    const double disposals = cashFlowSums(db,
                                          QStringLiteral("SELECT SUM(disposal_amount) FROM fixed_assets "
                                                         "WHERE disposal_date BETWEEN ? AND ?"),
                                          {startDate, endDate}, 1)[0];
    const double investing = disposals - purchases;

    const double capital = _calculateAccountChange(db, QStringLiteral("3100"), startDate, endDate);
    // Each line adds its debit or, without a positive one, takes off its credit: a debit line of
    // 300 and a credit line of 100 give 200. The result is positive when money was drawn, hence
    // the subtraction below.
    const double drawings = cashFlowSums(
        db,
        QStringLiteral("SELECT SUM(CASE WHEN ln.debit > 0 THEN ln.debit ELSE -ln.credit END) "
                       "FROM journal_entry_lines ln JOIN journal_entries je ON je.id = ln.journal_entry_id "
                       "JOIN accounts a ON a.id = ln.account_id WHERE a.code = '3300' AND") +
            period,
        {startDate, endDate}, 1)[0];
    const double financing = capital - drawings;

    // The ids go before the dates in the bound values, because the IN list stands before the date
    // placeholders in both queries.
    QVariantList ids;
    for (qint64 id : cash.ids) ids.append(id);
    const QString in = cashFlowIn(cash.ids);
    // Debits less credits over all the cash accounts together, so a transfer between two of them
    // cancels out: 500 into one and 500 out of the other leave 0.
    const double netCash =
        cashFlowSums(db,
                     QStringLiteral("SELECT COALESCE(SUM(ln.debit), 0) - COALESCE(SUM(ln.credit), 0) "
                                    "FROM journal_entry_lines ln JOIN journal_entries je ON je.id = ln.journal_entry_id "
                                    "WHERE ln.account_id IN (%1) AND")
                             .arg(in) +
                         period,
                     ids + QVariantList{startDate, endDate}, 1)[0];
    // Posted opening entries count here whatever their date, because the period condition leaves
    // them out; one dated inside the period would otherwise be in neither sum.
    const double before =
        cashFlowSums(db,
                     QStringLiteral("SELECT COALESCE(SUM(ln.debit), 0) - COALESCE(SUM(ln.credit), 0) "
                                    "FROM journal_entry_lines ln JOIN journal_entries je ON je.id = ln.journal_entry_id "
                                    "WHERE ln.account_id IN (%1) AND je.is_posted = 1 AND "
                                    "(je.entry_date < ? OR IFNULL(je.reference_type, '') LIKE '%opening%')")
                         .arg(in),
                     ids + QVariantList{startDate}, 1)[0];
    // Opening balances stored on the accounts plus the movement before the period: 1000 and 250
    // give 1250. Ending cash adds netCash to this. The reconciliation difference sets netCash
    // against the three totals: 900 against 950 - 200 + 100 leaves 50.
    const double beginning = cash.opening + before;

    // QVariantMap sorts its keys; the documents and screens list a section's
    // lines in this order through CashFlowOrder.
    return {{QStringLiteral("period"), QVariantMap{{QStringLiteral("start"), startDate}, {QStringLiteral("end"), endDate}}},
            {QStringLiteral("net_income"), netIncome},
            {QStringLiteral("operating_activities"),
             QVariantMap{{QStringLiteral("net_income"), netIncome},
                         {QStringLiteral("depreciation"), depreciation},
                         {QStringLiteral("receivables_change"), receivables},
                         {QStringLiteral("inventory_change"), inventory},
                         {QStringLiteral("payables_change"), payables},
                         {QStringLiteral("tax_change"), tax},
                         {QStringLiteral("total"), operating}}},
            {QStringLiteral("investing_activities"),
             QVariantMap{{QStringLiteral("asset_purchases"), purchases},
                         {QStringLiteral("asset_disposals"), disposals},
                         {QStringLiteral("total"), investing}}},
            {QStringLiteral("financing_activities"),
             QVariantMap{{QStringLiteral("capital_increase"), capital},
                         {QStringLiteral("drawings"), drawings},
                         {QStringLiteral("total"), financing}}},
            {QStringLiteral("summary"),
             QVariantMap{{QStringLiteral("net_cash_change"), netCash},
                         {QStringLiteral("beginning_cash"), beginning},
                         {QStringLiteral("ending_cash"), beginning + netCash},
                         {QStringLiteral("reconciliation_difference"), netCash - ((operating + investing) + financing)}}}};
}
