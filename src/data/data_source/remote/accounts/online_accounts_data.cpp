/*
 * Posts account requests to the server and shapes both the outgoing form fields and the replies.
 * The raw calls pass the CrudResult on untouched; the account-level calls sit on top of them,
 * building the fields from typed values and handing the result to readOutcome. fieldsOf supplies
 * those typed values from an AccountModel. The entry-number and expense-account calls instead
 * reduce the reply to a plain value, with a default when there is nothing usable. Replies arrive
 * through callbacks, so what a callback needs is moved or copied into it.
 */
#include "data/data_source/remote/accounts/online_accounts_data.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/locale_controller.h"
#include "data/data_source/remote/client_post.h"

#include <QJsonArray>

namespace {

// Form fields are text, so flags travel as "1" or "0"; fieldsOf goes the other way from the
// record's integers, where 1 means on.
QString accountFlag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// An account without a parent sends an empty parent_id rather than "0" or no field at all: nullopt
// gives "", 12 gives "12".
QString parentText(const std::optional<qint64>& parentId) {
    return parentId ? QString::number(*parentId) : QString();
}

// The fields an add and an update share, in the form's order.
Crud::FormFields sharedAccountFields(const OnlineAccountsData::AccountFields& a) {
    return {
        {QStringLiteral("code"), a.code},
        {QStringLiteral("name_ar"), a.nameAr},
        {QStringLiteral("name_en"), a.nameEn},
        {QStringLiteral("parent_id"), parentText(a.parentId)},
        {QStringLiteral("level"), QString::number(a.level)},
        {QStringLiteral("account_type"), a.accountType},
        {QStringLiteral("account_nature"), a.accountNature},
        {QStringLiteral("is_parent"), accountFlag(a.isParent)},
        {QStringLiteral("is_active"), accountFlag(a.isActive)},
    };
}

}  // namespace

// The reads that take a QVariantMap differ only in the address they post to. Such a map is sorted
// by key, so it cannot carry the caller's field order as the FormFields taken by addData does.
void OnlineAccountsData::getData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::accountsView(), Crud::fieldsOf(fields), receiver, std::move(done));
}

void OnlineAccountsData::getFinalAccounts(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::accountsViewFinal(), Crud::fieldsOf(fields), receiver, std::move(done));
}

void OnlineAccountsData::getTrialBalance(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::reportsTrialBalance(), Crud::fieldsOf(fields), receiver, std::move(done));
}

void OnlineAccountsData::getJournalEntries(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::journalEntriesView(), Crud::fieldsOf(fields), receiver, std::move(done));
}

// The one call here that passes Sending::Once; the others leave the default of post in force.
void OnlineAccountsData::addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::accountsAdd(), fields, receiver, std::move(done), Crud::Sending::Once);
}

void OnlineAccountsData::deleteData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::accountsDelete(), Crud::fieldsOf(fields), receiver, std::move(done));
}

// Hands done a text whatever the outcome. A failed request is printed and gives the fallback; a
// reply that is refused, or whose entry_number is absent or null, gives the fallback without a
// print. The fallback is a fixed text, so receiving it does not show that the server issued a
// number.
void OnlineAccountsData::generateEntryNumber(const QString& branchId, QObject* receiver,
                                             std::function<void(const QString&)> done) const {
    const QString fallback = QStringLiteral("JE-000001");
    // The fallback is captured by copy because the callback may run after this method has returned
    // and its locals are gone.
    ClientPost::post(client(), AppLink::journalEntriesGenerateNumber(), {{QStringLiteral("branch_id"), branchId}}, receiver,
                     [done = std::move(done), fallback](const CrudResult& r) {
                         QString number = fallback;
                         if (!r.isSuccess()) {
                             Console::print(QStringLiteral("❌ خطأ في generateEntryNumber: ") + r.error);
                         } else if (CrudOutcome::succeeded(r.data) &&
                                    r.data.contains(QStringLiteral("entry_number")) &&
                                    !r.data.value(QStringLiteral("entry_number")).isNull()) {
                             const QJsonValue v = r.data.value(QStringLiteral("entry_number"));
                             // A JSON number is accepted as well as a string: "JE-000042" passes
                             // unchanged, while 42 becomes "42" with no prefix or padding added.
                             number = v.isString() ? v.toString() : v.toVariant().toString();
                         }
                         if (done) done(number);
                     });
}

// An empty list can mean no accounts, a failed request, or a reply that is refused or has no
// "data" array. Only the failed request is printed, and done is given no error to tell these
// apart.
void OnlineAccountsData::getExpenseAccounts(const QString& branchId, QObject* receiver,
                                            std::function<void(const QVariantList&)> done) const {
    ClientPost::post(client(), AppLink::expenseAccounts(), {{QStringLiteral("branch_id"), branchId}}, receiver,
                     [done = std::move(done)](const CrudResult& r) {
                         QVariantList out;
                         if (!r.isSuccess()) {
                             Console::print(QStringLiteral("⚠️ خطأ في جلب حسابات المصروفات: ") + r.error);
                         } else if (CrudOutcome::succeeded(r.data) &&
                                    r.data.value(QStringLiteral("data")).isArray()) {
                             // Elements that are not objects are skipped without ending the loop:
                             // [{"id": 1}, null, 5] gives one map.
                             for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                                 if (v.isObject()) out.append(v.toObject().toVariantMap());
                         }
                         if (done) done(out);
                     });
}

Crud::FormFields OnlineAccountsData::addFields(const AccountFields& account, const QString& openingBalanceText,
                                               const QString& branchId, const QString& userId, bool journalAuto) {
    // The same text fills both balances, so a new account starts with its current balance equal to
    // its opening one: "250" sends 250 twice, and an empty text sends "0" twice. Other text goes
    // as given, with no check that it is a number.
    const QString opening = openingBalanceText.isEmpty() ? QStringLiteral("0") : openingBalanceText;
    Crud::FormFields out = sharedAccountFields(account);
    out.append({QStringLiteral("opening_balance"), opening});
    out.append({QStringLiteral("current_balance"), opening});
    out.append({QStringLiteral("description"), account.description});
    out.append({QStringLiteral("branch_id"), branchId});
    out.append({QStringLiteral("user_id"), userId.isEmpty() ? QStringLiteral("1") : userId});
    out.append({QStringLiteral("journal_auto"), accountFlag(journalAuto)});
    return out;
}

// Carries the id and the shared fields but no opening or current balance, branch, user or
// journal_auto, so editing an account's details sends no balance figures.
Crud::FormFields OnlineAccountsData::updateFields(qint64 id, const AccountFields& account) {
    Crud::FormFields out{{QStringLiteral("id"), QString::number(id)}};
    out.append(sharedAccountFields(account));
    out.append({QStringLiteral("description"), account.description});
    return out;
}

// Status and reply are copied on success and failure alike, so a caller can still inspect the raw
// answer. The message is filled only when the result is not accepted; callers should test ok, not
// the message.
OnlineAccountsData::Outcome OnlineAccountsData::readOutcome(const CrudResult& result, const QString& fallback) {
    Outcome out;
    out.status = result.status;
    out.reply = result.data;
    out.ok = CrudOutcome::accepted(result);
    if (!out.ok) {
        const QJsonValue message = result.data.value(QStringLiteral("message"));
        const QString text = message.isString() ? message.toString() : QString();
        // Trimming only decides whether the text is blank. A message of spaces, one that is not a
        // string, or none at all gives the fallback, while " code in use " is kept with its outer
        // spaces.
        out.message = text.trimmed().isEmpty() ? fallback : text;
    }
    return out;
}

// Absent values become an empty text, 0 or false, except the parent, which stays optional so that
// a top-level account remains distinct. When the result is sent through updateFields, an absent
// value therefore goes out as "" or "0", not as a field left out.
OnlineAccountsData::AccountFields OnlineAccountsData::fieldsOf(const AccountModel& a) {
    AccountFields f;
    f.code = a.code.value_or(QString());
    f.nameAr = a.nameAr.value_or(QString());
    f.nameEn = a.nameEn.value_or(QString());
    f.parentId = a.parentId;
    f.level = a.level.value_or(0);
    f.accountType = a.accountType.value_or(QString());
    f.accountNature = a.accountNature.value_or(QString());
    // Only exactly 1 counts as on: 0, 2 and an absent value all read as false.
    f.isParent = a.isParent.value_or(0) == 1;
    f.isActive = a.isActive.value_or(0) == 1;
    f.description = a.description.value_or(QString());
    return f;
}

// A null done still sends the request and only drops the outcome; the update and delete below work
// the same way.
void OnlineAccountsData::addAccount(const AccountFields& account, const QString& openingBalanceText,
                                    const QString& branchId, const QString& userId, bool journalAuto,
                                    QObject* receiver, OutcomeCallback done) const {
    addData(addFields(account, openingBalanceText, branchId, userId, journalAuto), receiver,
            [done = std::move(done)](const CrudResult& r) {
                // The failure text is fetched when the reply arrives, so it follows the interface
                // language at that moment, not the one in use when the request was sent.
                if (done) done(readOutcome(r, addFailedText()));
            });
}

void OnlineAccountsData::updateAccount(qint64 id, const AccountFields& account, QObject* receiver,
                                       OutcomeCallback done) const {
    addData(updateFields(id, account), receiver, [done = std::move(done)](const CrudResult& r) {
        if (done) done(readOutcome(r, updateFailedText()));
    });
}

void OnlineAccountsData::deleteAccount(const QString& id, QObject* receiver, OutcomeCallback done) const {
    deleteData({{QStringLiteral("id"), id}}, receiver, [done = std::move(done)](const CrudResult& r) {
        if (done) done(readOutcome(r, deleteFailedText()));
    });
}

// Used only when the server gave no usable message, as are the two texts below. The language is
// checked on each call, so nothing needs refreshing after a switch.
QString OnlineAccountsData::addFailedText() {
    return isArabicUi() ? QStringLiteral("فشل إضافة الحساب") : QStringLiteral("Failed to add account");
}

QString OnlineAccountsData::updateFailedText() {
    return isArabicUi() ? QStringLiteral("فشل تعديل الحساب") : QStringLiteral("Failed to update account");
}

QString OnlineAccountsData::deleteFailedText() {
    return isArabicUi() ? QStringLiteral("فشل حذف الحساب") : QStringLiteral("Failed to delete account");
}
