/*
 * Converts a journal entry line to and from a map, and gathers the joined account columns into a
 * nested AccountModel. Reading fills more than writing gives back: a line passed through toJson
 * and fromJson again keeps its account id but loses the account's code and names.
 */
#include "data/model/journal_entry_line_model.h"

#include "core/functions/json_read.h"

JournalEntryLineModel JournalEntryLineModel::fromJson(const QVariantMap& json) {
    JournalEntryLineModel r;
    r.id = JsonRead::integer(json, QStringLiteral("id"));
    r.journalEntryId = JsonRead::integer(json, QStringLiteral("journal_entry_id"));
    r.accountId = JsonRead::integer(json, QStringLiteral("account_id"));
    // Debit and credit are plain numbers, so a side that was absent cannot be told from a real 0
    // afterwards.
    r.debit = JsonRead::realStrict(json, QStringLiteral("debit"));
    r.credit = JsonRead::realStrict(json, QStringLiteral("credit"));
    r.description = JsonRead::string(json, QStringLiteral("description"));
    r.lineNumber = JsonRead::integer(json, QStringLiteral("line_number"));
    r.costCenterId = JsonRead::integer(json, QStringLiteral("cost_center_id"));
    // Joined in from cost_centers; a server may send them as numbers or null.
    r.costCenterNameAr = JsonRead::textOrNull(json, QStringLiteral("cost_center_name_ar"));
    r.costCenterNameEn = JsonRead::textOrNull(json, QStringLiteral("cost_center_name_en"));
    r.createdAt = JsonRead::string(json, QStringLiteral("created_at"));

    // Set for every line read, even one without an account_id; test account->id, not account
    // itself, to learn whether the line has an account.
    AccountModel account;
    // Copied from the line's own account_id, so the two ids agree after a read; code that later
    // changes one must change the other.
    account.id = r.accountId;
    account.code = JsonRead::string(json, QStringLiteral("account_code"));
    account.nameAr = JsonRead::string(json, QStringLiteral("account_name_ar"));
    account.nameEn = JsonRead::string(json, QStringLiteral("account_name_en"));
    r.account = account;
    return r;
}

QVariantMap JournalEntryLineModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("journal_entry_id"), JsonRead::value(journalEntryId));
    m.insert(QStringLiteral("account_id"), JsonRead::value(accountId));
    m.insert(QStringLiteral("debit"), debit);
    m.insert(QStringLiteral("credit"), credit);
    m.insert(QStringLiteral("description"), JsonRead::value(description));
    m.insert(QStringLiteral("line_number"), JsonRead::value(lineNumber));
    m.insert(QStringLiteral("cost_center_id"), JsonRead::value(costCenterId));
    m.insert(QStringLiteral("cost_center_name_ar"), JsonRead::value(costCenterNameAr));
    m.insert(QStringLiteral("cost_center_name_en"), JsonRead::value(costCenterNameEn));
    m.insert(QStringLiteral("created_at"), JsonRead::value(createdAt));
    return m;
}

// Only the line number is set: both amounts are 0 and account stays absent, unlike in a line that
// was read.
JournalEntryLineModel JournalEntryLineModel::blank(qint64 number) {
    JournalEntryLineModel r;
    r.lineNumber = number;
    return r;
}
