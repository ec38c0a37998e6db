/*
 * Looks up the oldest entry of a voucher that is not reversed yet, writes its mirror image through
 * LocalJournalEntryHelper, then links the two by id. The original must be read before the mirror
 * is written, and the mirror's new id must exist before the original can be marked. Everything
 * runs on the connection passed in and nothing is committed here, so the caller decides whether
 * the reversal stands.
 */
#include "data/data_source/local/vouchers/voucher_entry_reversal.h"

#include "data/data_source/local/vouchers/voucher_saving.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_sql.h"
#include "core/functions/json_read.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace VoucherEntryReversal {

void write(const QSqlDatabase& db, const QString& referenceType, const QString& voucherId, const QString& description,
           Options options) {
    const auto original = PostingSql::firstRow(
        db,
        QStringLiteral("SELECT id FROM journal_entries WHERE reference_type = ? AND reference_id = ? "
                       "AND COALESCE(is_reversed, 0) = 0 ORDER BY id LIMIT 1"),
        {referenceType, voucherId});
    // No open entry is a normal case: the voucher never had one or it is reversed already, so a
    // second call writes nothing more.
    if (!original) return;
    const qint64 originalId = original->value(QStringLiteral("id")).toLongLong();
    QSqlQuery& q = PostingSql::run(db,
                                   QStringLiteral("SELECT account_id, debit, credit, description, cost_center_id "
                                                  "FROM journal_entry_lines WHERE journal_entry_id = ? ORDER BY id"),
                                   {originalId});
    LocalJournalEntryHelper::Lines lines;
    int n = 0;
    while (q.next()) {
        // Debit takes the old credit (column 2) and credit the old debit (column 1). A line of
        // debit 500, credit 0 becomes debit 0, credit 500, so both lines together leave the
        // account unchanged.
        lines.append(QVariantMap{{QStringLiteral("account_id"), q.value(0).toLongLong()},
                                 {QStringLiteral("debit"), JsonRead::safeDouble(q.value(2))},
                                 {QStringLiteral("credit"), JsonRead::safeDouble(q.value(1))},
                                 {QStringLiteral("description"), QStringLiteral("عكس: ") + q.value(3).toString()},
                                 {QStringLiteral("line_number"), ++n},
                                 {QStringLiteral("cost_center_id"), options.keepCostCenters ? q.value(4) : QVariant()}});
    }
    q.finish();
    // An entry without lines has nothing to mirror; it is left as it is, not marked as reversed.
    if (lines.isEmpty()) return;
    QVariantMap entry{
        {QStringLiteral("entry_date"), PostingSql::today()},
        {QStringLiteral("description"), description},
        {QStringLiteral("reference_type"), QStringLiteral("reversal")},
        {QStringLiteral("reference_id"), originalId},
        {QStringLiteral("is_posted"), 1},
        {QStringLiteral("is_reversed"), 0},
        {QStringLiteral("is_reversing_entry"), 1},
        {QStringLiteral("reversal_entry_id"), originalId},
        {QStringLiteral("created_at"), PostingSql::nowText()},
    };
    if (options.stampCreator) entry.insert(QStringLiteral("created_by"), PostingSql::creatorValue(QString()));
    const qint64 reversal = LocalJournalEntryHelper::_writeJournalEntry(db, entry, lines);
    // Setting is_reversed takes the original out of the lookup above, which keeps it from being
    // reversed twice.
    PostingSql::run(db,
                    QStringLiteral("UPDATE journal_entries SET is_reversed = 1, reversed_by = ?, reversal_entry_id = ? "
                                   "WHERE id = ?"),
                    {reversal, reversal, originalId})
        .finish();
}

}  // namespace VoucherEntryReversal
