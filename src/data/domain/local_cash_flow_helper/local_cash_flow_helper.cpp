#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/functions/json_read.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "data/model/account_nature.h"
#include "core/services/sqlite/seed_code.h"

#include <QSqlQuery>
#include <QStringList>

#include <cmath>

namespace {

// The journal lines of the period (ln: the line, je: its entry).
const char* const kCashFlowPeriod =
    " je.entry_date BETWEEN ? AND ? AND je.is_posted = 1"
    " AND IFNULL(je.reference_type, '') NOT LIKE '%opening%'"
    " AND IFNULL(je.reference_type, '') != 'period_closing' ";

// The first row's columns as numbers; zeros when there is no row.
QList<double> cashFlowSums(QSqlDatabase& db, const QString& sql, const QVariantList& values, int columns) {
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
    QList<double> out(columns, 0.0);
    if (q.next())
        for (int i = 0; i < columns; ++i) out[i] = JsonRead::safeDouble(q.value(i));
    return out;
}

QString cashFlowIn(const QList<qint64>& ids) {
    if (ids.isEmpty()) return QStringLiteral("NULL");
    QStringList marks;
    for (int i = 0; i < ids.size(); ++i) marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

}  // namespace

QVariantMap LocalCashFlowHelper::calculateCashFlow(QSqlDatabase& db, const QString& startDate, const QString& endDate) {
    const QString period = QLatin1String(kCashFlowPeriod);
    const ShopCashAccounts::Found cash = ShopCashAccounts::read(db);
    QVariantList ids;
    for (qint64 id : cash.ids) ids.append(id);
    const QString in = cashFlowIn(cash.ids);

    // One pass over the period's lines off the cash accounts. Every posted
    // entry balances, so the cash moved is what the other lines give
    // (credit - debit); each of them goes to exactly one row below, and the
    // sections add up to the change in cash. An asset's purchase or
    // disposal (and its reversal, counted under the entry it reverses) is
    // investing as a whole: bought on credit, its payable meets its cost
    // there and no cash moves; sold, what the buyer paid is the disposal,
    // and the gain or loss in the net income is taken back out of operating.
    // A contra asset (accumulated depreciation) outside those entries is
    // the depreciation added back. A reopened period's reversal of its
    // closing is left out as the closing is.
    const QString kind = QStringLiteral(
        "CASE WHEN je.is_reversing_entry = 1 THEN COALESCE((SELECT o.reference_type FROM journal_entries o "
        "WHERE o.reversed_by = je.id LIMIT 1), je.reference_type) ELSE je.reference_type END");
    // The working capital's and the owner's accounts, each its balance's
    // change by its nature.
    const QStringList accounts{SeedCode::receivables(), SeedCode::inventory(), SeedCode::payables(),
                               SeedCode::vat(),         SeedCode::capital(),   SeedCode::drawings()};
    const QString moved = AccountNature::balanceChangeSql(QStringLiteral("nature"), QStringLiteral("ln_d"), QStringLiteral("ln_c"));
    QString byAccount;
    QStringList quoted;
    for (const QString& code : accounts) {
        byAccount += QStringLiteral("SUM(CASE WHEN NOT asset_doc AND code = '%1' THEN %2 END), ").arg(code, moved);
        quoted.append(QStringLiteral("'%1'").arg(code));
    }
    const QList<double> sums = cashFlowSums(
        db,
        QStringLiteral(
            "SELECT SUM(CASE WHEN income THEN ln_c - ln_d END), "
            "SUM(CASE WHEN NOT asset_doc AND NOT income AND contra THEN ln_c - ln_d END), ") +
            byAccount +
            QStringLiteral(
            "SUM(CASE WHEN NOT asset_doc AND NOT income AND NOT contra "
            "AND code NOT IN (%1) THEN ln_c - ln_d END), ").arg(quoted.join(QStringLiteral(", "))) +
            QStringLiteral(
            "SUM(CASE WHEN kind = 'asset_purchase' THEN ln_d - ln_c END), "
            "SUM(CASE WHEN kind = 'asset_disposal' THEN ln_c - ln_d END), "
            "SUM(CASE WHEN asset_doc AND income THEN ln_d - ln_c END) "
            "FROM (SELECT COALESCE(ln.debit, 0) AS ln_d, COALESCE(ln.credit, 0) AS ln_c, a.code AS code, "
            "a.account_nature AS nature, IFNULL(a.account_type IN ('revenue', 'expense'), 0) AS income, "
            "IFNULL(a.account_type = 'asset', 0) AND NOT ") + AccountNature::growsWithDebitSql(QStringLiteral("a.account_nature")) +
            QStringLiteral(" AS contra, ") +
            kind + QStringLiteral(" AS kind, (") + kind +
            QStringLiteral(") IN ('asset_purchase', 'asset_disposal') AS asset_doc "
                           "FROM journal_entry_lines ln JOIN journal_entries je ON je.id = ln.journal_entry_id "
                           "JOIN accounts a ON a.id = ln.account_id "
                           "WHERE %1 AND")
                .arg(cash.ids.isEmpty() ? QStringLiteral("1 = 1") : QStringLiteral("ln.account_id NOT IN (%1)").arg(in)) +
            period + QStringLiteral(") WHERE IFNULL(kind, '') != 'period_closing'"),
        ids + QVariantList{startDate, endDate}, 12);
    const double netIncome = sums[0];
    const double depreciation = sums[1];
    const double receivables = sums[2];
    const double inventory = sums[3];
    const double payables = sums[4];
    const double tax = sums[5];
    const double capital = sums[6];
    const double drawings = sums[7];
    const double otherChanges = sums[8];
    const double purchases = sums[9];
    const double disposals = sums[10];
    const double disposalResult = sums[11];
    const double operating =
        (((netIncome + depreciation) - receivables) - inventory) + payables + tax + disposalResult + otherChanges;
    const double investing = disposals - purchases;
    const double financing = capital - drawings;
    // Each line carries the sign its total gives it, so the lines shown add
    // up to the total shown (as the company's server sends them): a rise in
    // receivables or inventory, cash paid for assets and the owner's
    // drawings are minus.
    const auto line = [](double v) { return v == 0 ? 0.0 : v; };  // no -0.00

    const double netCash =
        cashFlowSums(db,
                     QStringLiteral("SELECT COALESCE(SUM(ln.debit), 0) - COALESCE(SUM(ln.credit), 0) "
                                    "FROM journal_entry_lines ln JOIN journal_entries je ON je.id = ln.journal_entry_id "
                                    "WHERE ln.account_id IN (%1) AND")
                             .arg(in) +
                         period,
                     ids + QVariantList{startDate, endDate}, 1)[0];
    const double before =
        cashFlowSums(db,
                     QStringLiteral("SELECT COALESCE(SUM(ln.debit), 0) - COALESCE(SUM(ln.credit), 0) "
                                    "FROM journal_entry_lines ln JOIN journal_entries je ON je.id = ln.journal_entry_id "
                                    "WHERE ln.account_id IN (%1) AND je.is_posted = 1 AND "
                                    "(je.entry_date < ? OR IFNULL(je.reference_type, '') LIKE '%opening%')")
                         .arg(in),
                     ids + QVariantList{startDate}, 1)[0];
    const double beginning = cash.opening + before;

    QVariantMap operatingLines{{QStringLiteral("net_income"), netIncome},
                               {QStringLiteral("depreciation"), depreciation},
                               {QStringLiteral("receivables_change"), line(-receivables)},
                               {QStringLiteral("inventory_change"), line(-inventory)},
                               {QStringLiteral("payables_change"), payables},
                               {QStringLiteral("tax_change"), tax},
                               {QStringLiteral("total"), operating}};
    // Shown only when the period has them.
    if (std::fabs(disposalResult) >= 0.005) operatingLines.insert(QStringLiteral("disposal_gain_loss"), disposalResult);
    if (std::fabs(otherChanges) >= 0.005) operatingLines.insert(QStringLiteral("other_changes"), otherChanges);

    // QVariantMap sorts its keys; the documents and screens list a section's
    // lines in the producers' order through ReportFigures::keysInPrintOrder.
    return {{QStringLiteral("period"), QVariantMap{{QStringLiteral("start"), startDate}, {QStringLiteral("end"), endDate}}},
            {QStringLiteral("net_income"), netIncome},
            {QStringLiteral("operating_activities"), operatingLines},
            {QStringLiteral("investing_activities"),
             QVariantMap{{QStringLiteral("asset_purchases"), line(-purchases)},
                         {QStringLiteral("asset_disposals"), disposals},
                         {QStringLiteral("total"), investing}}},
            {QStringLiteral("financing_activities"),
             QVariantMap{{QStringLiteral("capital_increase"), capital},
                         {QStringLiteral("drawings"), line(-drawings)},
                         {QStringLiteral("total"), financing}}},
            {QStringLiteral("summary"),
             QVariantMap{{QStringLiteral("net_cash_change"), netCash},
                         {QStringLiteral("beginning_cash"), beginning},
                         {QStringLiteral("ending_cash"), beginning + netCash},
                         {QStringLiteral("reconciliation_difference"), netCash - ((operating + investing) + financing)}}}};
}
