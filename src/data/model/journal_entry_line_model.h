#pragma once

#include "data/model/account_model.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// One line of a journal entry: a database row of journal_entry_lines (with the
// account's code and names joined in) or an object of a server reply.
class JournalEntryLineModel {
public:
    std::optional<qint64> id;
    std::optional<qint64> journalEntryId;
    std::optional<qint64> accountId;
    double debit = 0;
    double credit = 0;
    std::optional<QString> description;
    std::optional<qint64> lineNumber;
    std::optional<qint64> costCenterId;
    std::optional<QString> costCenterNameAr;
    std::optional<QString> costCenterNameEn;
    std::optional<QString> createdAt;
    // Only id (account_id), code (account_code) and the names
    // (account_name_ar / account_name_en); never written by toJson.
    std::optional<AccountModel> account;

    // Integers must be integers and texts texts (JsonRead::RecordReadError
    // otherwise); amounts are read from their text form, 0 when absent.
    static JournalEntryLineModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
    // A fresh line of the manual entry form.
    static JournalEntryLineModel blank(qint64 lineNumber);
};
