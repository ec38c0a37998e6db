#include "data/data_source/local/accounts/ledger_balances.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/monthly_totals.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "core/functions/json_read.h"
#include "data/model/ledger_lines.h"
#include "data/model/account_nature.h"

#include <QSqlQuery>

#include <map>



namespace {

// Balance rows read the per-account daily totals that the database keeps in
// step with the journal (see SchemaAdditions): summing a period is a range
// of a few hundred rows per account instead of a join over every line.
// Posted entries count, reversed ones and their reversals alike (together
// they cancel, as the stored balances do); period closings do not.
// A file the totals could not be added to (read-only) is read through
// the same grouping of the lines: slower, with the same answers.
QString dailyTotalsSource(const QSqlDatabase& db) {
    const QString table = QString::fromLatin1(SchemaAdditions::kDailyTotalsTable);
    if (SqlRunner::tableExists(db, table)) return table;
    return QStringLiteral("(%1)").arg(SchemaAdditions::dailyTotalsFromLinesSql());
}

// A period's movement per account. Where the monthly totals are kept, a
// decade reads its whole months there and only the days of the months it
// cuts from the daily totals, so ten years cost about what a month does.
// Otherwise account by account through the daily source's own key (account,
// day): a month reads its few days of each account, a decade each
// account's days in order, with no sort. Left to itself the planner, which
// has no statistics of the file, would take the date index for every period
// and look each of a decade's rows up again; CROSS JOIN keeps the accounts
// as the outer loop.
QString periodMovementSql(const QSqlDatabase& db, const QString& source, const QString& startDate,
                          const QString& endDate, QVariantList* values) {
    if (source == QLatin1String(SchemaAdditions::kDailyTotalsTable) &&
        SqlRunner::tableExists(db, QString::fromLatin1(MonthlyTotals::kTable)))
        return MonthlyTotals::periodMovementSql(startDate, endDate, values);
    values->append(startDate);
    values->append(endDate);
    return QStringLiteral("SELECT b.id AS account_id, SUM(t.debit) AS period_debit, SUM(t.credit) AS period_credit "
                          "FROM accounts b CROSS JOIN %1 t ON t.account_id = b.id AND t.is_closing = 0 "
                          "AND t.entry_date >= ? AND t.entry_date <= ? GROUP BY b.id")
        .arg(source);
}

QVariantList rowsOn(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
    return SqlRunner::rowList(q);
}

}  // namespace

namespace LedgerBalances {

QVariantList activeBalances(const QSqlDatabase& db, const QString& startDate, const QString& endDate,
                            const std::optional<QString>& accountType) {
    // Without a type the rows also say whether the trial balance lists them
    // (a leaf, or a parent with postings of its own: 1120 and 2110 take them),
    // so one grouped sum serves the trial balance and the income statement.
    const QString source = dailyTotalsSource(db);
    QVariantList values;
    const QString movement = periodMovementSql(db, source, startDate, endDate, &values);
    if (accountType) values.append(*accountType);
    const QString sql =
        QStringLiteral("SELECT a.id, a.code, a.name_ar, a.name_en, a.account_type, a.account_nature, a.opening_balance, "
                       "m.period_debit, m.period_credit%3 FROM accounts a LEFT JOIN (%1) m ON m.account_id = a.id "
                       "WHERE a.is_active = 1%2 ORDER BY a.code ASC")
            .arg(movement, accountType ? QStringLiteral(" AND a.account_type = ?") : QString(),
                 accountType ? QString()
                             : QStringLiteral(", (a.is_parent = 0 OR EXISTS (SELECT 1 FROM %1 t WHERE t.account_id = a.id)) "
                                              "AS in_trial")
                                   .arg(source));
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
    // Each row's map is made once, straight from the columns, its keys in
    // their sorted order each placed at the end: five thousand accounts are
    // read twice in every load of the statements.
    static const QString kNature = QStringLiteral("account_nature");
    static const QString kType = QStringLiteral("account_type");
    static const QString kCode = QStringLiteral("code");
    static const QString kBalance = QStringLiteral("current_balance");
    static const QString kId = QStringLiteral("id");
    static const QString kInTrial = QStringLiteral("in_trial");
    static const QString kNameAr = QStringLiteral("name_ar");
    static const QString kNameEn = QStringLiteral("name_en");
    static const QString kOpening = QStringLiteral("opening_balance");
    QVariantList out;
    while (q.next()) {
        const QVariant nature = q.value(5);
        const double opening = JsonRead::realOrNull(q.value(6)).value_or(0.0);
        const double debit = JsonRead::realOrNull(q.value(7)).value_or(0.0);
        const double credit = JsonRead::realOrNull(q.value(8)).value_or(0.0);
        const double movement = AccountNature::balanceChange(nature, debit, credit);
        std::map<QString, QVariant> row;
        row.emplace_hint(row.end(), kNature, nature);
        row.emplace_hint(row.end(), kType, q.value(4));
        row.emplace_hint(row.end(), kCode, q.value(1));
        row.emplace_hint(row.end(), kBalance, opening + movement);
        row.emplace_hint(row.end(), kId, q.value(0));
        if (!accountType) row.emplace_hint(row.end(), kInTrial, q.value(9).toInt() != 0);
        row.emplace_hint(row.end(), kNameAr, q.value(2));
        row.emplace_hint(row.end(), kNameEn, q.value(3));
        row.emplace_hint(row.end(), kOpening, opening);
        out.append(QVariantMap(std::move(row)));
    }
    return out;
}

QVariantList trialRowsOf(const QVariantList& balances) {
    QVariantList out;
    out.reserve(balances.size());
    for (const QVariant& r : balances) {
        QVariantMap row = r.toMap();
        if (!row.value(QStringLiteral("in_trial")).toBool()) continue;
        row.remove(QStringLiteral("in_trial"));
        row.remove(QStringLiteral("opening_balance"));
        const double balance = JsonRead::safeDouble(row.value(QStringLiteral("current_balance")));
        const bool onDebit = AccountNature::growsWithDebit(row.value(QStringLiteral("account_nature"))) == (balance >= 0);
        const double side = balance >= 0 ? balance : -balance;
        row.insert(QStringLiteral("debit"), onDebit ? side : 0.0);
        row.insert(QStringLiteral("credit"), onDebit ? 0.0 : side);
        out.append(row);
    }
    return out;
}

QVariantList trialBalance(const QSqlDatabase& db, const QString& startDate, const QString& endDate) {
    return trialRowsOf(activeBalances(db, startDate, endDate));
}

QVariantMap accountStatement(const QSqlDatabase& db, qint64 accountId, const QString& startDate, const QString& endDate) {
    const QVariantList account = rowsOn(db, QStringLiteral("SELECT * FROM accounts WHERE id = ? LIMIT 1"), {accountId});
    if (account.isEmpty()) throw AccountRefusal(QStringLiteral("الحساب غير موجود"));
    const QVariantMap row = account.first().toMap();
    // The running balance starts at the stored opening balance and follows
    // the account's nature (none walks as debit). The lines are packed as
    // they are read: a decade's ledger has hundreds of thousands.
    const QVariant nature = row.value(QStringLiteral("account_nature"));
    const double opening = JsonRead::safeDouble(row.value(QStringLiteral("opening_balance")));

    // Reversed entries are listed with their reversals, as every balance of
    // the ledger counts them: together they cancel.
    const QString sql = QStringLiteral(
        "SELECT je.entry_number, je.entry_date, je.description, l.debit, l.credit, l.description AS line_description "
        "FROM journal_entry_lines l JOIN journal_entries je ON je.id = l.journal_entry_id "
        "WHERE l.account_id = ? AND je.entry_date >= ? AND je.entry_date <= ? AND je.is_posted = 1 "
        "AND (je.reference_type IS NULL OR je.reference_type <> 'period_closing') "
        "ORDER BY je.entry_date, je.id, l.line_number");
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, {accountId, startDate, endDate});
    LedgerLines lines;
    double balance = opening;
    double totalDebit = 0;
    double totalCredit = 0;
    while (q.next()) {
        const QVariant debit = q.value(3);
        const QVariant credit = q.value(4);
        const double d = JsonRead::safeDouble(debit);
        const double c = JsonRead::safeDouble(credit);
        balance += AccountNature::balanceChange(nature, d, c);
        totalDebit += d;
        totalCredit += c;
        lines.append(q.value(0), q.value(1), q.value(2), debit, credit, q.value(5), balance);
    }
    const qsizetype count = lines.size();
    return {{QStringLiteral("account"), row},
            {QStringLiteral("transactions"), lines.toVariant()},
            {QStringLiteral("summary"),
             QVariantMap{{QStringLiteral("opening_balance"), opening},
                         {QStringLiteral("total_debit"), totalDebit},
                         {QStringLiteral("total_credit"), totalCredit},
                         {QStringLiteral("closing_balance"), balance},
                         {QStringLiteral("transaction_count"), count}}}};
}

}  // namespace LedgerBalances
