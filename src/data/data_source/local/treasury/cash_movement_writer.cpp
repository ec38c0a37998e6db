/*
 * Applies one cash movement to a box or bank: reads the stored balance, checks the linked account,
 * then writes the new balance and the movement row. The SQL is built once per kind from CashTables
 * and run through a shared statement cache. The two writes belong together, so the caller must
 * hold a transaction around move().
 */
#include "data/data_source/local/treasury/cash_movement_writer.h"

#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/local_journal_entry_helper.h"

#include <QSqlQuery>

namespace {

// Every sale, purchase, voucher and return paid in cash moves a box: the
// three statements are kept prepared rather than parsed at each move.
SqlStatementCache& cashMovementStatements() {
    static SqlStatementCache cache;
    return cache;
}

struct CashMovementSql {
    QString balance;
    QString update;
    QString insert;
};

// Only names from CashTables are put into the text; every value is bound. For a treasury the
// second statement reads "UPDATE treasuries SET current_balance = ? WHERE id = ?".
CashMovementSql cashMovementSqlFor(CashKind kind) {
    const CashTables& t = CashTables::of(kind);
    return {QStringLiteral("SELECT COALESCE(current_balance, 0) FROM %1 WHERE id = ?").arg(t.table),
            QStringLiteral("UPDATE %1 SET current_balance = ? WHERE id = ?").arg(t.table),
            QStringLiteral("INSERT INTO %1 (%2, transaction_type, amount, reference_type, reference_id, "
                           "balance_before, balance_after, description, created_at) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(t.movementTable, t.ownerColumn)};
}

const CashMovementSql& cashMovementSql(CashKind kind) {
    static const CashMovementSql treasury = cashMovementSqlFor(CashKind::Treasury);
    static const CashMovementSql bank = cashMovementSqlFor(CashKind::Bank);
    return kind == CashKind::Bank ? bank : treasury;
}

}  // namespace

std::optional<CashMove> CashMovementWriter::move(const QSqlDatabase& db, CashKind kind, qint64 ownerId,
                                                 const CashMovement& m) {
    const CashMovementSql& sql = cashMovementSql(kind);
    SqlStatementCache& statements = cashMovementStatements();
    QSqlQuery& read = statements.run(db, sql.balance, {ownerId});
    const bool found = read.next();
    const QVariant stored = found ? read.value(0) : QVariant();
    // The value is copied out first, then the cached query is finished so that no read stays open
    // while the same row is updated.
    read.finish();
    if (!found) return std::nullopt;
    // Must stay ahead of both writes, so a refusal leaves them undone. An owner with no account
    // found skips the check.
    if (m.movesAccount)
        if (const std::optional<qint64> account = LocalJournalEntryHelper::liquidAccountOf(kind, ownerId))
            LocalJournalEntryHelper::refuseDeactivated(db, {*account});
    const double before = JsonRead::safeDouble(stored);
    // The amount carries no direction of its own: from 100, "out" with 30 gives 70. Any word other
    // than "in" subtracts.
    const double after = m.direction == QLatin1String("in") ? before + m.amount : before - m.amount;
    statements.run(db, sql.update, {after, ownerId});
    statements.run(db, sql.insert,
                   {ownerId, m.direction, m.amount, m.referenceType, m.referenceId, before, after, m.description,
                    m.createdAt.isNull() ? QVariant(nowText()) : m.createdAt});
    return CashMove{before, after};
}

// The last three digits are constant zeros, not measured time.
QString CashMovementWriter::nowText() { return LocalClock::nowText() + QStringLiteral("000"); }
