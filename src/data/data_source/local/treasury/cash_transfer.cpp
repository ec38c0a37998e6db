/*
 * Carries out a transfer as an outgoing movement, an incoming movement and, if asked, a balanced
 * journal entry. run() opens a unit of work, resolves both ledger accounts, calls
 * CashMovementWriter for each side, writes the entry and commits last. Posting and SQL errors are
 * turned into Failure, so callers handle one exception type for them.
 */
#include "data/data_source/local/treasury/cash_transfer.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"

#include <optional>

// Stored as UTF-8, which message() decodes again, so Arabic text survives the trip through what().
CashTransfer::Failure::Failure(const QString& message) : std::runtime_error(message.toStdString()) {}

std::optional<qint64> CashTransfer::accountOf(const CashTransferSide& side) {
    return LocalJournalEntryHelper::liquidAccountOf(side.kind, side.id);
}

std::optional<qint64> CashTransfer::run(const CashTransferRequest& r) {
    const QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) throw Failure(SqliteService::lastError());
    UnitOfWork work(db);
    if (!work.isOpen()) throw Failure(work.lastError());
    // The movements carry the transfer's own day at the time of the save, so
    // that the box's statement and the closed periods' guard read them on the
    // day its entry is dated.
    const QString now = CashMovementWriter::nowText();
    // An explicit createdAt wins. Otherwise a ten-character entryDate takes the clock part of now:
    // "2024-05-01" with "2024-06-03T10:20:30.123000" gives "2024-05-01T10:20:30.123000". An
    // entryDate of any other length leaves now unchanged.
    const QVariant at = !r.createdAt.isEmpty()         ? QVariant(r.createdAt)
                        : r.entryDate.size() == 10 ? QVariant(r.entryDate + now.mid(10))
                                                   : QVariant(now);
    std::optional<qint64> entryId;
    try {
        // Accounts first: a side the journal cannot name stops the transfer
        // before a single row moves. A side whose account is deactivated is
        // refused by the writer of the movements, entry or none.
        const std::optional<qint64> credit = accountOf(r.from);
        const std::optional<qint64> debit = accountOf(r.to);
        // Without an entry, missing accounts are accepted. With one, this check is what makes
        // dereferencing debit and credit below valid.
        if (r.withEntry && (!credit || !debit)) throw Failure(unlinkedMessage());
        // An empty result means no row has that id. movesAccount keeps its default of true, so the
        // account check applies to both sides.
        if (!CashMovementWriter::move(db, r.from.kind, r.from.id,
                                      {QStringLiteral("out"), r.amount, QStringLiteral("transfer"), QVariant(),
                                       outgoingPrefix() + r.description, at}))
            throw Failure(QStringLiteral("الحساب المصدر غير موجود"));
        // The outgoing side is already written here, so a missing destination must throw and leave
        // before commit().
        if (!CashMovementWriter::move(db, r.to.kind, r.to.id,
                                      {QStringLiteral("in"), r.amount, QStringLiteral("transfer"), QVariant(),
                                       incomingPrefix() + r.description, at}))
            throw Failure(QStringLiteral("الحساب الوجهة غير موجود"));
        if (r.withEntry) {
            const QVariantMap entry{
                {QStringLiteral("entry_date"), r.entryDate.isEmpty() ? PostingSql::today() : r.entryDate},
                {QStringLiteral("description"), QStringLiteral("تحويل: ") + r.description},
                {QStringLiteral("reference_type"), QStringLiteral("transfer")},
                {QStringLiteral("is_posted"), 1},
                {QStringLiteral("created_by"), PostingSql::creatorValue(r.createdBy.isEmpty() ? QString() : r.createdBy)},
                {QStringLiteral("created_at"), at},
            };
            // The destination is debited and the source credited with the same amount: moving 50
            // gives lines of 50/0 and 0/50, so the entry balances.
            const LocalJournalEntryHelper::Lines lines{
                PostingSql::line(*debit, r.amount, 0, std::nullopt, incomingPrefix() + r.description, 1),
                PostingSql::line(*credit, 0, r.amount, std::nullopt, outgoingPrefix() + r.description, 2),
            };
            entryId = LocalJournalEntryHelper::_writeJournalEntry(db, entry, lines);
        }
    } catch (const Failure&) {
        throw;
    } catch (const PostingError& e) {
        throw Failure(e.message());
    } catch (const SqlRunner::Error& e) {
        throw Failure(e.message());
    }
    // Nothing counts as saved until this succeeds. The returned id is empty when no entry was
    // asked for.
    if (!work.commit()) throw Failure(work.lastError());
    return entryId;
}
