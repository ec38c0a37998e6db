#include "data/data_source/local/accounts/local_accounts_data.h"

#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/accounts/local_accounts_sql.h"
#include "data/model/json_read.h"
#include "helper/posting/local_journal_entry_helper.h"

#include <QStringList>

namespace {

// Balance rows read the per-account daily totals that the database keeps in
// step with the journal (see SchemaAdditions): summing a period is a range
// of a few hundred rows per account instead of a join over every line.
// Posted entries count, reversed ones and their reversals alike (together
// they cancel, as the stored balances do); period closings do not.
// A file the totals could not be added to (read-only) is read through
// the same grouping of the lines: slower, with the same answers.
QString dailyTotalsSource() {
    const QString table = QString::fromLatin1(SchemaAdditions::kDailyTotalsTable);
    if (SqlRunner::tableExists(LocalAccountsSql::db(), table)) return table;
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

}  // namespace

QVariantList LocalAccountsData::getFinalAccounts() const {
    return LocalAccountsSql::rows(
        QStringLiteral("SELECT * FROM accounts WHERE is_parent = 0 AND is_active = 1 ORDER BY code ASC"));
}

QVariantList LocalAccountsData::getAccountsByType(const QString& accountType, const QString& startDate,
                                                  const QString& endDate) const {
    const QVariantList rows = LocalAccountsSql::rows(
        QStringLiteral("SELECT a.id, a.code, a.name_ar, a.name_en, a.account_type, a.account_nature, a.opening_balance, "
                       "m.period_debit, m.period_credit FROM accounts a LEFT JOIN (%1) m ON m.account_id = a.id "
                       "WHERE a.is_active = 1 AND a.account_type = ? ORDER BY a.code ASC")
            .arg(periodMovementSql(dailyTotalsSource())),
        {startDate, endDate, accountType});
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariant& r : rows) out.append(balanceRowOf(r.toMap(), true));
    return out;
}

QVariantList LocalAccountsData::getActiveBalances(const QString& startDate, const QString& endDate) const {
    const QVariantList rows = LocalAccountsSql::rows(
        QStringLiteral("SELECT a.id, a.code, a.name_ar, a.name_en, a.account_type, a.account_nature, a.opening_balance, "
                       "m.period_debit, m.period_credit FROM accounts a LEFT JOIN (%1) m ON m.account_id = a.id "
                       "WHERE a.is_active = 1 ORDER BY a.code ASC")
            .arg(periodMovementSql(dailyTotalsSource())),
        {startDate, endDate});
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariant& r : rows) out.append(balanceRowOf(r.toMap(), true));
    return out;
}

QVariantList LocalAccountsData::getTrialBalance(const QString& startDate, const QString& endDate) const {
    // A parent is listed only for postings of its own (1120 and 2110 take
    // them), so nothing is counted twice.
    const QString source = dailyTotalsSource();
    const QVariantList rows = LocalAccountsSql::rows(
        QStringLiteral("SELECT a.id, a.code, a.name_ar, a.name_en, a.account_type, a.account_nature, a.opening_balance, "
                       "m.period_debit, m.period_credit FROM accounts a LEFT JOIN (%1) m ON m.account_id = a.id "
                       "WHERE a.is_active = 1 AND (a.is_parent = 0 OR EXISTS (SELECT 1 FROM %2 t "
                       "WHERE t.account_id = a.id)) ORDER BY a.code ASC")
            .arg(periodMovementSql(source), source),
        {startDate, endDate});
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariant& r : rows) {
        QVariantMap row = balanceRowOf(r.toMap(), false);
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

QVariantList LocalAccountsData::getJournalEntries(const std::optional<QString>& startDate,
                                                  const std::optional<QString>& endDate,
                                                  const std::optional<QString>& referenceType,
                                                  std::optional<bool> isPosted) const {
    QStringList where;
    QVariantList bound;
    if (startDate) {
        where.append(QStringLiteral("entry_date >= ?"));
        bound.append(*startDate);
    }
    if (endDate) {
        where.append(QStringLiteral("entry_date <= ?"));
        bound.append(*endDate);
    }
    if (referenceType) {
        where.append(QStringLiteral("reference_type = ?"));
        bound.append(*referenceType);
    }
    if (isPosted) {
        where.append(QStringLiteral("is_posted = ?"));
        bound.append(*isPosted ? 1 : 0);
    }
    const QString filter = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return LocalAccountsSql::rows(QStringLiteral("SELECT * FROM journal_entries%1 ORDER BY id DESC").arg(filter), bound);
}

QVariantList LocalAccountsData::getJournalEntryLines(qint64 entryId) const {
    return LocalAccountsSql::rows(
        QStringLiteral("SELECT l.*, a.code AS account_code, a.name_ar AS account_name_ar, a.name_en AS account_name_en, "
                       "cc.name_ar AS cost_center_name_ar, cc.name_en AS cost_center_name_en "
                       "FROM journal_entry_lines l JOIN accounts a ON a.id = l.account_id "
                       "LEFT JOIN cost_centers cc ON cc.id = l.cost_center_id "
                       "WHERE l.journal_entry_id = ? ORDER BY l.line_number ASC"),
        {entryId});
}

QString LocalAccountsData::generateEntryNumber() const {
    // One numbering rule for the whole journal: following the newest row
    // would collide with a higher number written before it.
    return LocalJournalEntryHelper::_generateEntryNumber();
}
