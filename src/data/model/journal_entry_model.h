#pragma once

#include "data/model/journal_entry_line_model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One journal entry: a row of journal_entries or a server object; its lines
// come from the key "lines" (empty when absent).
class JournalEntryModel {
public:
    std::optional<qint64> id;
    std::optional<QString> branchId;  // any value, kept as its text
    std::optional<QString> entryNumber;
    std::optional<QString> entryDate;
    std::optional<QString> description;
    std::optional<QString> referenceType;
    std::optional<qint64> referenceId;
    double totalDebit = 0;
    double totalCredit = 0;
    std::optional<qint64> isPosted;
    std::optional<qint64> isReversed;
    std::optional<qint64> isReversingEntry;
    std::optional<qint64> reversedBy;
    std::optional<qint64> createdBy;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    QList<JournalEntryLineModel> lines;

    // Strict: an integer given as text, or an amount that is not a number,
    // throws JsonRead::RecordReadError.
    static JournalEntryModel fromJson(const QVariantMap& json);
    // The 16 keys of keys(), without the lines.
    QVariantMap toJson() const;
    static const QStringList& keys();
};
