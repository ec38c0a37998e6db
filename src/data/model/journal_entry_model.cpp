/*
 * Converts a journal entry to and from a map, reading its lines through JournalEntryLineModel. The
 * three flags accept numbers in text form, while the other integers are read strictly. The totals
 * are taken from the record and are not summed from the lines, so nothing here checks that they
 * agree or that debit equals credit. Writing covers the entry's own columns, and keys() names
 * those same columns.
 */
#include "data/model/journal_entry_model.h"

#include "core/functions/json_read.h"

namespace {

// Servers send the 0/1 flags as numbers or as text ("1"); both read as the
// number. Other text still refuses the record.
std::optional<qint64> journalEntryFlag(const QVariantMap& json, const QString& key) {
    const QVariant v = json.value(key);
    // Only text gets the lenient reading; numbers and null go straight to the strict read below.
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        // Spaces around the digits are allowed, so " 1 " gives 1. The value is not limited to 0
        // and 1: "2" gives 2.
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
    }
    // Text that did not parse, such as "yes" or an empty text, also arrives here and is refused by
    // the strict read.
    return JsonRead::integer(json, key);
}

}  // namespace

JournalEntryModel JournalEntryModel::fromJson(const QVariantMap& json) {
    JournalEntryModel r;
    r.id = JsonRead::integer(json, QStringLiteral("id"));
    r.branchId = JsonRead::textOrNull(json, QStringLiteral("branch_id"));
    r.entryNumber = JsonRead::string(json, QStringLiteral("entry_number"));
    r.entryDate = JsonRead::string(json, QStringLiteral("entry_date"));
    r.description = JsonRead::string(json, QStringLiteral("description"));
    r.referenceType = JsonRead::string(json, QStringLiteral("reference_type"));
    r.referenceId = JsonRead::integer(json, QStringLiteral("reference_id"));
    // An absent total becomes 0 and is later written as 0, not as null.
    r.totalDebit = JsonRead::realStrict(json, QStringLiteral("total_debit"));
    r.totalCredit = JsonRead::realStrict(json, QStringLiteral("total_credit"));
    r.isPosted = journalEntryFlag(json, QStringLiteral("is_posted"));
    r.isReversed = journalEntryFlag(json, QStringLiteral("is_reversed"));
    r.isReversingEntry = journalEntryFlag(json, QStringLiteral("is_reversing_entry"));
    // Not a flag but an id, so it is read strictly: "5" as text throws here, although "1" is
    // accepted for is_reversed.
    r.reversedBy = JsonRead::integer(json, QStringLiteral("reversed_by"));
    r.createdBy = JsonRead::integer(json, QStringLiteral("created_by"));
    r.createdAt = JsonRead::string(json, QStringLiteral("created_at"));
    r.updatedAt = JsonRead::string(json, QStringLiteral("updated_at"));
    // The last argument is the fallback for a missing "lines" key. It holds an empty list, not
    // nullopt, because the result is dereferenced at once and an empty optional must not be.
    r.lines = *JsonRead::listOf<JournalEntryLineModel>(
        json, QStringLiteral("lines"), [](const QVariantMap& m) { return JournalEntryLineModel::fromJson(m); },
        std::optional<QList<JournalEntryLineModel>>(QList<JournalEntryLineModel>{}));
    return r;
}

const QStringList& JournalEntryModel::keys() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order here is fixed by hand, whereas a QVariantMap iterates its keys
    // sorted.
    static const QStringList list = {
        QStringLiteral("id"),           QStringLiteral("branch_id"),      QStringLiteral("entry_number"),
        QStringLiteral("entry_date"),   QStringLiteral("description"),    QStringLiteral("reference_type"),
        QStringLiteral("reference_id"), QStringLiteral("total_debit"),    QStringLiteral("total_credit"),
        QStringLiteral("is_posted"),    QStringLiteral("is_reversed"),    QStringLiteral("is_reversing_entry"),
        QStringLiteral("reversed_by"),  QStringLiteral("created_by"),     QStringLiteral("created_at"),
        QStringLiteral("updated_at"),
    };
    return list;
}

// The key names are spelled out again here, so a new column has to be added to fromJson, to this
// method and to keys() together. A flag read from the text "1" goes out as the number 1.
QVariantMap JournalEntryModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("branch_id"), JsonRead::value(branchId));
    m.insert(QStringLiteral("entry_number"), JsonRead::value(entryNumber));
    m.insert(QStringLiteral("entry_date"), JsonRead::value(entryDate));
    m.insert(QStringLiteral("description"), JsonRead::value(description));
    m.insert(QStringLiteral("reference_type"), JsonRead::value(referenceType));
    m.insert(QStringLiteral("reference_id"), JsonRead::value(referenceId));
    m.insert(QStringLiteral("total_debit"), totalDebit);
    m.insert(QStringLiteral("total_credit"), totalCredit);
    m.insert(QStringLiteral("is_posted"), JsonRead::value(isPosted));
    m.insert(QStringLiteral("is_reversed"), JsonRead::value(isReversed));
    m.insert(QStringLiteral("is_reversing_entry"), JsonRead::value(isReversingEntry));
    m.insert(QStringLiteral("reversed_by"), JsonRead::value(reversedBy));
    m.insert(QStringLiteral("created_by"), JsonRead::value(createdBy));
    m.insert(QStringLiteral("created_at"), JsonRead::value(createdAt));
    m.insert(QStringLiteral("updated_at"), JsonRead::value(updatedAt));
    return m;
}
