/*
 * Builds ordered form bodies for fixed-asset summaries and hands them to
 * DocumentSteps::sendSummary through one shared sender. The public calls first drop what needs no
 * entry, then a field builder makes the body, and send() turns the reply into console lines, an
 * error-log record and an Outcome for the caller. A cost edit chains two sends, the purchase
 * starting from the reversal's callback. No state is kept between calls: what a reply needs is
 * captured by value in the lambdas.
 */
#include "data/data_source/remote/journal_summary/online_asset_journal_helper.h"

#include "core/functions/app_clock.h"

#include "data/data_source/remote/sent_once/document_steps.h"
#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/functions/json_read.h"

#include <QDate>
#include <QJsonObject>
#include <QPointer>

namespace {

// Leaves the field out altogether for both an unset optional and a set but empty string, so the
// body never carries a blank id from here.
void addWhenSet(Crud::FormFields& fields, const char* name, const std::optional<QString>& value) {
    if (value && !value->isEmpty()) fields.append({QString::fromLatin1(name), *value});
}

// Linear search that returns the first match as text, or an empty string when the name is absent.
// send() uses it to recover the kind and asset id from the finished body, so these need not be
// passed separately.
QString fieldOf(const Crud::FormFields& fields, const QString& name) {
    for (const auto& [k, v] : fields)
        if (k == name) return v.toString();
    return {};
}

}  // namespace

// Only builds the body, sends nothing. An unset cost center still goes out as an empty value,
// while the payment method, treasury, bank and supplier are left out when empty. Appending them
// last keeps the fixed fields in the same positions for every purchase.
Crud::FormFields OnlineAssetJournalHelper::purchaseFields(const Purchase& p) {
    Crud::FormFields f{
        {QStringLiteral("entry_type"), QStringLiteral("asset_purchase")},
        {QStringLiteral("reference_id"), p.assetId},
        {QStringLiteral("amount"), JsonRead::realText(p.amount)},
        {QStringLiteral("asset_account_id"), p.assetAccountId},
        {QStringLiteral("payment_account_id"), p.paymentAccountId},
        {QStringLiteral("description"),
         QStringLiteral("شراء أصل ثابت: ") + p.assetName + QStringLiteral(" (") + p.assetNumber + QStringLiteral(")")},
        {QStringLiteral("entry_date"), p.entryDate},
        {QStringLiteral("user_id"), p.userId},
        {QStringLiteral("branch_id"), p.branchId},
        // The server reads the center under this name.
        {QStringLiteral("const_center_id"), p.costCenterId ? QString::number(*p.costCenterId) : QString()}};
    if (!p.paymentMethod.isEmpty()) f.append({QStringLiteral("payment_method"), p.paymentMethod});
    addWhenSet(f, "treasury_id", p.treasuryId);
    addWhenSet(f, "bank_id", p.bankId);
    addWhenSet(f, "supplier_id", p.supplierId);
    return f;
}

Crud::FormFields OnlineAssetJournalHelper::reversalFields(const QString& assetId, const QString& reason,
                                                          const QString& branchId,
                                                          const std::optional<QString>& supplierId,
                                                          const QString& userId) {
    // No amount goes in a reversal: reference_id, the asset's id, is what ties it to the purchase.
    // The date is today's in ISO form, such as 2024-05-07, not the purchase's own date.
    Crud::FormFields f{{QStringLiteral("entry_type"), QStringLiteral("reverse_asset_purchase")},
                       {QStringLiteral("reference_id"), assetId},
                       {QStringLiteral("description"), QStringLiteral("عكس قيد شراء أصل محذوف: ") + reason},
                       {QStringLiteral("entry_date"), AppClock::today().toString(Qt::ISODate)},
                       {QStringLiteral("user_id"), userId},
                       {QStringLiteral("branch_id"), branchId}};
    addWhenSet(f, "supplier_id", supplierId);
    return f;
}

// The two account ids are both plain strings and stand far apart in the parameter list, so a swap
// would compile unnoticed. The period has to be a year and month: "2024-05" gives the entry date
// "2024-05-01".
Crud::FormFields OnlineAssetJournalHelper::depreciationFields(const QString& accumulatedAccountId,
                                                              const QString& assetId, const QString& assetName,
                                                              const QString& branchId,
                                                              const QString& expenseAccountId, const QString& period,
                                                              double amount, const QString& userId) {
    return {{QStringLiteral("entry_type"), QStringLiteral("depreciation")},
            {QStringLiteral("reference_id"), assetId},
            {QStringLiteral("amount"), JsonRead::realText(amount)},
            {QStringLiteral("depreciation_expense_account_id"), expenseAccountId},
            {QStringLiteral("accumulated_depreciation_account_id"), accumulatedAccountId},
            {QStringLiteral("description"), QStringLiteral("إهلاك شهري: ") + assetName + QStringLiteral(" - فترة ") + period},
            {QStringLiteral("entry_date"), period + QStringLiteral("-01")},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("branch_id"), branchId}};
}

// Every body must hold entry_type and reference_id, since the log line is made from them. The
// three texts in lines are prefixes for an accepted summary, one the server refused, and a request
// that failed.
void OnlineAssetJournalHelper::send(const Crud::FormFields& fields, const Lines& lines, QObject* receiver, Done done) {
    const QString kind = fieldOf(fields, QStringLiteral("entry_type"));
    const QString assetId = fieldOf(fields, QStringLiteral("reference_id"));
    // Captures by value because the reply can come after send() has returned. Copying lines copies
    // just its pointers, which stay valid because the callers pass string literals.
    auto finish = [kind, assetId, lines, done](bool ok, const QString& text, bool thrown) {
        const QString line = QString::fromUtf8(ok ? lines.done : (thrown ? lines.error : lines.failed)) + text;
        Console::print((ok ? QStringLiteral("✅ ") : thrown ? QStringLiteral("❌ ") : QStringLiteral("⚠️ ")) + line);
        // The three-argument arg() fills all the places in one pass, so a "%1" inside the server's
        // text is not replaced in turn.
        if (!ok) ErrorLogService::logError(QStringLiteral("OnlineAssetJournalHelper"),
                                           QStringLiteral("%1 #%2: %3").arg(kind, assetId, text));
        // sent is true on this path whatever the result. On success text holds the entry number,
        // which is for the console alone, so error is left empty.
        if (done) done({true, ok, ok ? QString() : text});
    };
    // Sent once: a summary whose reply was lost is looked for on the
    // entries' list before it is sent again, and kept until it is found.
    DocumentSteps::sendSummary(fields, receiver, [finish](const CrudResult& r) {
        // The request itself failed, so there is no server answer to read and the transport's
        // error text is used.
        if (!r.isSuccess()) {
            finish(false, r.error, true);
            return;
        }
        const QJsonObject& o = r.data;
        if (CrudOutcome::succeeded(o)) {
            finish(true, JsonRead::textOf(o.value(QStringLiteral("entry_number")).toVariant()), false);
            return;
        }
        // A missing or non-text message reads as empty, and CrudOutcome::word(o) then supplies the
        // text, so the refusal still has something to show.
        const QString message = o.value(QStringLiteral("message")).toString();
        finish(false, message.isEmpty() ? CrudOutcome::word(o) : message, false);
    });
}

void OnlineAssetJournalHelper::createPurchaseEntry(const Purchase& p, QObject* receiver, Done done) {
    // The default Outcome means sent = false and ok = true, so a skipped entry does not look like
    // a failure. done runs here before the call returns.
    if (p.amount <= 0) {
        if (done) done({});
        return;
    }
    const Crud::FormFields fields = purchaseFields(p);
    Console::print(QString::fromUtf8(Crud::encodeFormInOrder(fields)));
    send(fields, {"تم إنشاء قيد شراء الأصل: ", "فشل قيد شراء الأصل: ", "خطأ في قيد شراء الأصل: "}, receiver,
         std::move(done));
}

// Has no amount to check, so unlike the other two entries it goes straight to send().
void OnlineAssetJournalHelper::reverseOnDelete(const QString& assetId, const QString& reason, const QString& branchId,
                                               const std::optional<QString>& supplierId, const QString& userId,
                                               QObject* receiver, Done done) {
    send(reversalFields(assetId, reason, branchId, supplierId, userId),
         {"تم عكس قيد الشراء: ", "فشل عكس قيد الشراء: ", "خطأ في عكس قيد الشراء: "}, receiver, std::move(done));
}

// The comparison is exact. With oldCost 1000 and p.amount 1200 a reversal goes first, then a
// purchase of 1200. With p.amount 0 the reversal still goes, and createPurchaseEntry then answers
// at once with its default ok Outcome.
void OnlineAssetJournalHelper::updateOnEdit(const Purchase& p, double oldCost, QObject* receiver, Done done) {
    if (p.amount == oldCost) {
        if (done) done({});
        return;
    }
    const QString reason = p.assetName + QStringLiteral(" (") + translateDatabase("تعديل", "Edit") + QStringLiteral(")");
    // QPointer turns null when the receiver is destroyed, which can happen while the reversal is
    // on its way. The receiver must be a live object, since the second step tests this pointer.
    QPointer<QObject> alive(receiver);
    reverseOnDelete(p.assetId, reason, p.branchId, p.supplierId, p.userId, receiver,
                    [p, oldCost, alive, done](const Outcome& reversal) {
                        // With the receiver gone the chain ends here: no purchase is sent and done
                        // is not called.
                        if (!alive) return;
                        // Runs whatever the reversal's outcome, which is carried along so that
                        // both results reach the caller together.
                        createPurchaseEntry(p, alive, [p, oldCost, reversal, done](const Outcome& purchase) {
                            Console::print(QStringLiteral("✅ تم تحديث قيد الأصل %1: %2 → %3")
                                               .arg(p.assetId, JsonRead::realText(oldCost), JsonRead::realText(p.amount)));
                            // sent is true because the reversal always goes out, even if the
                            // purchase was skipped. Two failures "A" and "B" are joined as "A; B";
                            // a single one stands alone without the separator.
                            Outcome both{true, reversal.ok && purchase.ok, {}};
                            QStringList errors;
                            if (!reversal.ok) errors << reversal.error;
                            if (!purchase.ok) errors << purchase.error;
                            both.error = errors.join(QStringLiteral("; "));
                            if (done) done(both);
                        });
                    });
}

void OnlineAssetJournalHelper::createDepreciationEntry(const QString& accumulatedAccountId, const QString& assetId,
                                                       const QString& assetName, const QString& branchId,
                                                       const QString& expenseAccountId, const QString& period,
                                                       double amount, const QString& userId, QObject* receiver,
                                                       Done done) {
    // A month with nothing to depreciate is answered at once as not sent but ok, before a body is
    // built.
    if (amount <= 0) {
        if (done) done({});
        return;
    }
    send(depreciationFields(accumulatedAccountId, assetId, assetName, branchId, expenseAccountId, period, amount, userId),
         {"تم إنشاء قيد الإهلاك: ", "فشل قيد الإهلاك: ", "خطأ في قيد الإهلاك: "}, receiver, std::move(done));
}
