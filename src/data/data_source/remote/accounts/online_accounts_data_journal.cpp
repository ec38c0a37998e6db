/*
 * Builds the bodies and sends the requests for manual journal entries and for the statement of one
 * account. The entry's body comes in two layers: journalEntryFields lays out the form fields and
 * puts the text made by journalLinesJson in its last one, "lines". Posting, reversing and the
 * statement go out through ClientPost::postInOrder with the object's own client(), and the reply
 * goes to the caller's callback without being read here. The two builders are static and keep
 * nothing, so a body can be made without sending it.
 */
#include "data/data_source/remote/accounts/online_accounts_data.h"

#include "core/constant/app_link.h"
#include "data/data_source/remote/client_post.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// One JSON string member, quoted and escaped by Qt's writer.
QString jsonMember(const QString& name, const QString& value) {
    // Qt writes documents, not bare strings, so the value goes in as an array of one and the outer
    // brackets are cut off: a"b is written as ["a\"b"] and comes out as "a\"b". The name is joined
    // in without escaping, so it must be plain text like the literals passed below.
    const QByteArray quoted = QJsonDocument(QJsonArray{QJsonValue(value)}).toJson(QJsonDocument::Compact);
    return QStringLiteral("\"") + name + QStringLiteral("\":") + QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

}  // namespace

QString OnlineAccountsData::journalLinesJson(const QList<JournalLineFields>& lines) {
    // Written by hand: the server reads the members in this order, and Qt's
    // JSON objects would sort them.
    QStringList objects;
    for (const JournalLineFields& l : lines)
        objects.append(QStringLiteral("{") +
                       QStringList{jsonMember(QStringLiteral("account_id"), l.accountId),
                                   jsonMember(QStringLiteral("debit"), JsonRead::realText(l.debit)),
                                   jsonMember(QStringLiteral("credit"), JsonRead::realText(l.credit)),
                                   jsonMember(QStringLiteral("description"), l.description),
                                   jsonMember(QStringLiteral("line_number"), QString::number(l.lineNumber)),
                                   jsonMember(QStringLiteral("cost_center_id"), l.costCenterId)}
                           .join(u',') +
                       QStringLiteral("}"));
    // An entry without lines gives "[]", which is still a JSON array.
    return QStringLiteral("[") + objects.join(u',') + QStringLiteral("]");
}

Crud::FormFields OnlineAccountsData::journalEntryFields(const JournalEntryFields& e) {
    // The totals go as the caller set them; nothing here sums the lines or compares debit with
    // credit. reference_id is sent empty rather than left out.
    return {
        {QStringLiteral("branch_id"), e.branchId},
        {QStringLiteral("entry_number"), e.entryNumber},
        {QStringLiteral("entry_date"), e.entryDate},
        {QStringLiteral("description"), e.description},
        {QStringLiteral("reference_type"), QStringLiteral("manual")},
        {QStringLiteral("reference_id"), QString()},
        {QStringLiteral("total_debit"), JsonRead::realText(e.totalDebit)},
        {QStringLiteral("total_credit"), JsonRead::realText(e.totalCredit)},
        {QStringLiteral("is_posted"), QStringLiteral("0")},
        {QStringLiteral("created_by"), e.createdBy},
        {QStringLiteral("lines"), journalLinesJson(e.lines)},
    };
}

void OnlineAccountsData::postJournalEntry(qint64 entryId, QObject* receiver, Crud::Callback done) const {
    ClientPost::postInOrder(client(), AppLink::journalEntriesPost(), {{QStringLiteral("entry_id"), QString::number(entryId)}},
                            receiver, std::move(done));
}

void OnlineAccountsData::reverseJournalEntry(qint64 entryId, const QString& userId, QObject* receiver,
                                             Crud::Callback done) const {
    ClientPost::postInOrder(client(), AppLink::journalEntriesReverse(),
                            {{QStringLiteral("entry_id"), QString::number(entryId)}, {QStringLiteral("user_id"), userId}}, receiver,
                            std::move(done));
}

void OnlineAccountsData::getAccountStatement(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    // The caller's fields go as built: user_type, branch_id, start_date,
    // end_date, account_id.
    Crud::FormFields ordered;
    // The key list decides both the order and the content: a key absent from the map goes as empty
    // text, and a key of the map that is not listed is not sent. A new field has to be added here
    // as well as in the caller's map.
    for (const char* key : {"user_type", "branch_id", "start_date", "end_date", "account_id"})
        ordered.append({QLatin1String(key), fields.value(QLatin1String(key)).toString()});
    ClientPost::postInOrder(client(), AppLink::reportsAccountStatement(), ordered, receiver, std::move(done));
}
