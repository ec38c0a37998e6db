#include "data/data_source/local/accounts/ledger_balances.h"

#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "data/model/json_read.h"
#include "data/model/ledger_lines.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>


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

QString periodMovementSql(const QString& source) {
    return QStringLiteral("SELECT account_id, SUM(debit) AS period_debit, SUM(credit) AS period_credit FROM %1 "
                          "WHERE is_closing = 0 AND entry_date >= ? AND entry_date <= ? GROUP BY account_id")
        .arg(source);
}

double ledgerAmountOf(const QVariantMap& row, const QString& key) {
    return JsonRead::realOrNull(row, key).value_or(0.0);
}

// opening_balance + the period's movement, by the account's nature.
double balanceOf(const QVariantMap& row) {
    const double debit = ledgerAmountOf(row, QStringLiteral("period_debit"));
    const double credit = ledgerAmountOf(row, QStringLiteral("period_credit"));
    const double movement = row.value(QStringLiteral("account_nature")).toString() == QLatin1String("debit")
                                ? debit - credit
                                : credit - debit;
    return ledgerAmountOf(row, QStringLiteral("opening_balance")) + movement;
}

QVariantMap balanceRowOf(const QVariantMap& row, bool withOpening) {
    QVariantMap out;
    for (const char* key : {"id", "code", "name_ar", "name_en", "account_type", "account_nature"})
        out.insert(QLatin1String(key), row.value(QLatin1String(key)));
    if (withOpening) out.insert(QStringLiteral("opening_balance"), ledgerAmountOf(row, QStringLiteral("opening_balance")));
    out.insert(QStringLiteral("current_balance"), balanceOf(row));
    return out;
}

QVariantList rowsOn(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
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
    QVariantList values{startDate, endDate};
    if (accountType) values.append(*accountType);
    const QVariantList rows = rowsOn(
        db,
        QStringLiteral("SELECT a.id, a.code, a.name_ar, a.name_en, a.account_type, a.account_nature, a.opening_balance, "
                       "m.period_debit, m.period_credit%3 FROM accounts a LEFT JOIN (%1) m ON m.account_id = a.id "
                       "WHERE a.is_active = 1%2 ORDER BY a.code ASC")
            .arg(periodMovementSql(source), accountType ? QStringLiteral(" AND a.account_type = ?") : QString(),
                 accountType ? QString()
                             : QStringLiteral(", (a.is_parent = 0 OR EXISTS (SELECT 1 FROM %1 t WHERE t.account_id = a.id)) "
                                              "AS in_trial")
                                   .arg(source)),
        values);
    QVariantList out;
    out.reserve(rows.size());
    const QString inTrial = QStringLiteral("in_trial");
    for (const QVariant& r : rows) {
        const QVariantMap read = r.toMap();
        QVariantMap row = balanceRowOf(read, true);
        if (!accountType) row.insert(inTrial, read.value(inTrial).toInt() != 0);
        out.append(row);
    }
    return out;
}

PeriodAndToDate periodAndToDateBalances(const QSqlDatabase& db, const QString& startDate, const QString& endDate) {
    // One grouped pass over the totals up to the end date gives both sums of
    // each account: those of the period and those from the start of the
    // books. The same rows are added in the same order as by two reads.
    const QString source = dailyTotalsSource(db);
    const QString booksStart = QString::fromLatin1(kBooksStart);
    const QString from = std::min(startDate, booksStart);
    QVariantList values{startDate, startDate};
    QString toDate = QStringLiteral("SUM(debit) AS to_date_debit, SUM(credit) AS to_date_credit");
    if (from != booksStart) {
        toDate = QStringLiteral("SUM(CASE WHEN entry_date >= ? THEN debit END) AS to_date_debit, "
                                "SUM(CASE WHEN entry_date >= ? THEN credit END) AS to_date_credit");
        values << booksStart << booksStart;
    }
    values << from << endDate;
    const QVariantList rows = rowsOn(
        db,
        QStringLiteral("SELECT a.id, a.code, a.name_ar, a.name_en, a.account_type, a.account_nature, a.opening_balance, "
                       "m.period_debit, m.period_credit, m.to_date_debit, m.to_date_credit, "
                       "(a.is_parent = 0 OR EXISTS (SELECT 1 FROM %1 t WHERE t.account_id = a.id)) AS in_trial "
                       "FROM accounts a LEFT JOIN (SELECT account_id, SUM(CASE WHEN entry_date >= ? THEN debit END) AS "
                       "period_debit, SUM(CASE WHEN entry_date >= ? THEN credit END) AS period_credit, %2 FROM %1 "
                       "WHERE is_closing = 0 AND entry_date >= ? AND entry_date <= ? GROUP BY account_id) m "
                       "ON m.account_id = a.id WHERE a.is_active = 1 ORDER BY a.code ASC")
            .arg(source, toDate),
        values);
    PeriodAndToDate out;
    out.period.reserve(rows.size());
    out.toDate.reserve(rows.size());
    const QString inTrial = QStringLiteral("in_trial");
    const QString periodDebit = QStringLiteral("period_debit");
    const QString periodCredit = QStringLiteral("period_credit");
    for (const QVariant& r : rows) {
        QVariantMap read = r.toMap();
        const bool listed = read.value(inTrial).toInt() != 0;
        QVariantMap row = balanceRowOf(read, true);
        row.insert(inTrial, listed);
        out.period.append(row);
        read.insert(periodDebit, read.value(QStringLiteral("to_date_debit")));
        read.insert(periodCredit, read.value(QStringLiteral("to_date_credit")));
        QVariantMap whole = balanceRowOf(read, true);
        whole.insert(inTrial, listed);
        out.toDate.append(whole);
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
        const double balance = row.value(QStringLiteral("current_balance")).toDouble();
        const bool debitNature = row.value(QStringLiteral("account_nature")).toString() == QLatin1String("debit");
        const bool onDebit = debitNature == (balance >= 0);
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
    const QString nature = row.value(QStringLiteral("account_nature")).toString();
    const bool debitNature = nature.isEmpty() || nature == QLatin1String("debit");
    const double opening = JsonRead::safeDouble(row.value(QStringLiteral("opening_balance")));

    // Reversed entries are listed with their reversals, as every balance of
    // the ledger counts them: together they cancel.
    const QString sql = QStringLiteral(
        "SELECT je.entry_number, je.entry_date, je.description, l.debit, l.credit, l.description AS line_description "
        "FROM journal_entry_lines l JOIN journal_entries je ON je.id = l.journal_entry_id "
        "WHERE l.account_id = ? AND je.entry_date >= ? AND je.entry_date <= ? AND je.is_posted = 1 "
        "AND (je.reference_type IS NULL OR je.reference_type <> 'period_closing') "
        "ORDER BY je.entry_date, je.id, l.line_number");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
    q.addBindValue(accountId);
    q.addBindValue(startDate);
    q.addBindValue(endDate);
    if (!q.exec()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
    LedgerLines lines;
    double balance = opening;
    double totalDebit = 0;
    double totalCredit = 0;
    while (q.next()) {
        const QVariant debit = q.value(3);
        const QVariant credit = q.value(4);
        const double d = JsonRead::safeDouble(debit);
        const double c = JsonRead::safeDouble(credit);
        balance += debitNature ? d - c : c - d;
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
