/*
 * Reads the boxes and banks a transfer can use, and saves a transfer as a chain of recorded steps.
 * The payment voucher's fields are built first, then planned together with the receipt voucher
 * and, if switched on, two journal summaries. DocumentSteps runs that plan, or an earlier one
 * still kept, and its outcome becomes the reply. When a step after the payment voucher is refused,
 * the payment voucher is deleted before the form is answered. Step numbers tie the plan to the
 * handling of its outcome, so both must change together.
 */
#include "data/data_source/remote/treasury/online_transfer_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/app_clock.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"

#include <QDebug>
#include <QJsonArray>

namespace {

// Builds one model from each element of the reply's "data" array. A missing or non-array "data"
// gives an empty list, so the caller has to judge the reply first to tell "no rows" from "not
// read".
template <class M>
QList<M> transferRows(const CrudResult& r) {
    QList<M> rows;
    for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) rows.append(M::fromJson(v.toObject().toVariantMap()));
    return rows;
}

// A transfer's payment voucher as a try sends it, less the number each try
// is given: the transfer it is of.
Crud::FormFields transferFace(const Crud::FormFields& out) {
    // voucherFields stamps a new number on every call, so comparing whole field lists would never
    // recognise a repeated form. All other fields count, in order: a changed date, amount, user or
    // description makes it a different transfer.
    Crud::FormFields face;
    for (const auto& f : out)
        if (f.first != QLatin1String("voucher_number")) face.append(f);
    return face;
}

// The value of the first field with this name, as text; empty when there is none.
QString transferField(const Crud::FormFields& fields, const char* name) {
    for (const auto& f : fields)
        if (f.first == QLatin1String(name)) return f.second.toString();
    return {};
}

}  // namespace

// The two reads run one after the other, and both answers go into one reply. A failed box read
// does not stop the bank read: the reply is still "done", and treasuriesRead and banksRead tell
// which list can be relied on.
void OnlineTransferStore::holders(const std::optional<QString>& branch, StoreReply<TransferHolders> reply) {
    const quint64 load = m_loads.start();
    // Both requests send these same fields; no chosen branch goes out as an empty "branch_id".
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), branch.value_or(QString())}};
    QObject* receiver = reply.receiver();
    OnlineTreasuryData(Crud::get()).getData(fields, receiver, [this, load, fields, reply, receiver](const CrudResult& r) {
        // A newer call has started, so this one ends without a reply and without asking for the
        // banks. The check is repeated after the second request because a newer call may start in
        // between.
        if (!m_loads.isNewest(load)) return;
        TransferHolders h;
        h.treasuriesRead = CrudOutcome::accepted(r);
        if (h.treasuriesRead)
            h.treasuries = transferRows<TreasuryModel>(r);
        else if (!r.isSuccess())
            qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل الخزائن: ") + r.error;
        // The half-filled holders travel by value into the second callback; it is mutable so the
        // banks can be added and the whole moved into the reply.
        OnlineBankData(Crud::get()).getData(fields, receiver, [this, load, reply, h](const CrudResult& b) mutable {
            if (!m_loads.isNewest(load)) return;
            h.banksRead = CrudOutcome::accepted(b);
            if (h.banksRead)
                h.banks = transferRows<BankModel>(b);
            else if (!b.isSuccess())
                qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل البنوك: ") + b.error;
            reply(StoreAnswer<TransferHolders>::done(std::move(h)));
        });
    });
}

// Serves both directions: payment picks only the names of the last two fields, while the caller
// supplies the matching ids, method and description.
Crud::FormFields OnlineTransferStore::voucherFields(const TransferDraft& d, bool payment, const std::optional<QString>& bankId,
                                                    const std::optional<QString>& treasuryId, const QString& method,
                                                    const QString& description, const QString& date, const QString& userId) {
    // The number is "TR-" and the clock in milliseconds: a reading of 1700000000000 gives
    // "TR-1700000000000".
    Crud::FormFields f{{QStringLiteral("branch_id"), d.branch.value_or(QString())},
                       {QStringLiteral("voucher_number"), QStringLiteral("TR-") + QString::number(AppClock::nowMSecs())},
                       {QStringLiteral("voucher_date"), date},
                       {QStringLiteral("amount"), OnlineJournalEntryHelper::amountText(d.amount)},
                       {QStringLiteral("payment_method"), method}};
    // An id that is unset or empty is left out altogether, so a cash box voucher carries
    // "treasury_id" and no "bank_id".
    if (treasuryId && !treasuryId->isEmpty()) f.append({QStringLiteral("treasury_id"), *treasuryId});
    if (bankId && !bankId->isEmpty()) f.append({QStringLiteral("bank_id"), *bankId});
    f.append({QStringLiteral("description"), description});
    f.append({QStringLiteral("notes"), description});
    f.append({QStringLiteral("source"), QStringLiteral("transfer")});
    f.append({QStringLiteral("created_by"), userId});
    // The other side is sent as "other", with the description in place of a payee's or payer's
    // name.
    f.append({payment ? QStringLiteral("payment_to") : QStringLiteral("payment_from"), QStringLiteral("other")});
    f.append({payment ? QStringLiteral("payee_name") : QStringLiteral("payer_name"), description});
    return f;
}

// The numbers are relied on by transfer(): 0 is the payment voucher, 1 the receipt voucher, 2 and
// 3 their summaries in the same order, so a summary's voucher is its own number less 2.
QList<DocumentSteps::Planned> OnlineTransferStore::plannedSteps(const TransferDraft& d, const Crud::FormFields& out,
                                                                const QString& userId, const QString& date) {
    const bool fromBox = d.from == CashKind::Treasury;
    const bool toBox = d.to == CashKind::Treasury;
    // Only the id that fits the destination's kind is passed on; one left in the draft for the
    // other kind is not sent.
    const Crud::FormFields in = voucherFields(
        d, false, toBox ? std::nullopt : d.toBankId, toBox ? d.toTreasuryId : std::nullopt,
        toBox ? QStringLiteral("cash") : QStringLiteral("bank"),
        translateDatabase(QStringLiteral("تحويل وارد"), QStringLiteral("Incoming transfer")) + QStringLiteral(": ") + d.description,
        date, userId);
    QList<DocumentSteps::Planned> steps{{0, out, {}}, {1, in, {}}};
    if (!FeaturesHelper::journalAutoTransfer()) return steps;
    // Each voucher's summary, sent once both vouchers are on the server.
    const QString branch = d.branch.value_or(QString());
    OnlinePaymentVoucherExtras pay;
    pay.netAmount = d.amount;
    // The voucher's id is not known while planning, so "{{0}}" holds its place and names step 0;
    // the receipt's summary refers to step 1 with "{{1}}".
    steps.append({2, Crud::fieldsOf(OnlineJournalEntryHelper::paymentVoucherEntryFields(
                         d.fromBankId.value_or(QString()), branch, d.description, fromBox ? QStringLiteral("cash") : QStringLiteral("bank"),
                         QStringLiteral("other"), d.fromTreasuryId.value_or(QString()), d.amount, userId, QStringLiteral("{{0}}"), pay)),
                  {}});
    steps.append({3, Crud::fieldsOf(OnlineJournalEntryHelper::receiptVoucherEntryFields(
                         d.toBankId.value_or(QString()), branch, QStringLiteral("other"), toBox ? QStringLiteral("cash") : QStringLiteral("bank"),
                         d.toTreasuryId.value_or(QString()), userId, d.amount, QStringLiteral("{{1}}"))),
                  {}});
    return steps;
}

void OnlineTransferStore::transfer(const TransferDraft& d, StoreReply<TransferSaved> reply) {
    const QString userId = prefs().getString(QStringLiteral("id"));
    const QString date = d.date.toString(QStringLiteral("yyyy-MM-dd"));
    const bool fromBox = d.from == CashKind::Treasury;
    // Built even when an earlier transfer will be run instead, because its face is what tells
    // whether the form is that transfer.
    const Crud::FormFields out =
        voucherFields(d, true, fromBox ? std::nullopt : d.fromBankId, fromBox ? d.fromTreasuryId : std::nullopt,
                      fromBox ? QStringLiteral("cash") : QStringLiteral("bank"),
                      translateDatabase(QStringLiteral("تحويل صادر"), QStringLiteral("Outgoing transfer")) + QStringLiteral(": ") + d.description,
                      date, userId);
    // A transfer whose save was cut off (a voucher's reply lost, the
    // program stopped) is finished first: only what the server lacks is
    // sent. The form is that transfer when its payment voucher's face is the
    // same; otherwise the form waits for the next press.
    const QStringList kept = DocumentSteps::kept(DocumentStepKinds::transfer());
    // With a kept record, the form's own steps are neither planned nor recorded, and one press
    // works on the first kept record only.
    const QString record =
        kept.isEmpty() ? DocumentSteps::begin(DocumentStepKinds::transfer(), plannedSteps(d, out, userId, date)) : kept.first();
    using A = StoreAnswer<TransferSaved>;
    DocumentSteps::run(DocumentStepKinds::transfer(), record, reply.receiver(),
                       [reply, face = transferFace(out), earlier = !kept.isEmpty()](const DocumentSteps::Outcome& o) {
                           using K = DocumentSteps::Outcome::Kind;
                           switch (o.kind) {
                           case K::Finished: {
                               TransferSaved saved;
                               // Say 500 was kept and the form now asks for 300: the faces differ,
                               // so the reply carries the number of the finished 500, and the 300
                               // has not been sent.
                               if (earlier && transferFace(o.first) != face) {
                                   saved.earlierNumber = transferField(o.first, "voucher_number");
                                   return reply(A::done(std::move(saved)));
                               }
                               // A refused summary does not undo the transfer; it becomes a
                               // warning beside a "done" answer. Step 3 less 2 gives 1, the
                               // receipt voucher's id.
                               for (const auto& [step, error] : o.refused)
                                   saved.warnings.append(translateDatabase(QStringLiteral("فشل إنشاء القيد التلقائي للسند "),
                                                                           QStringLiteral("The journal entry of voucher ")) +
                                                         o.ids.value(step - 2) +
                                                         translateDatabase(QStringLiteral(": "), QStringLiteral(" failed: ")) + error);
                               return reply(A::done(std::move(saved)));
                           }
                           case K::Unanswered:
                               // A voucher whose reply was lost may be saved: the
                               // next try looks for it before sending it again.
                               return reply(A::unsure(o.message));
                           case K::Cancelled:
                               return reply(A::refused({}));
                           case K::UnderWay:
                               return reply(A::refused(translateDatabase(
                                   QStringLiteral("ما زال تحويل سابق انقطع حفظه قيد الإكمال؛ أعد المحاولة بعد انتهائه."),
                                   QStringLiteral("An earlier transfer whose save was cut off is still being finished; try again once it ends."))));
                           case K::Refused:
                               break;
                           }
                           // Only a refusal gets here, since the other outcomes have returned; one
                           // without a message gets a text of the program's own.
                           const QString why = o.message.isEmpty() ? txt("716") : o.message;
                           // A refused payment voucher ends the transfer: nothing went in either.
                           if (o.step == 0) return reply(A::refused(why));
                           // The number comes from the fields of the record that ran, not from
                           // this press's voucher, whose number differs when an earlier transfer
                           // was being finished.
                           takeBack(o.ids.value(0), transferField(o.first, "voucher_number"), why, reply);
                       });
}

// Answers "refused" whether or not the delete succeeds, as the transfer was not completed; only
// the text added to the reason differs.
void OnlineTransferStore::takeBack(const QString& voucherId, const QString& number, const QString& why,
                                   StoreReply<TransferSaved> reply) {
    // The money left the source but never arrived: take the payment voucher back.
    OnlinePaymentVoucherData(Crud::get()).deleteData(
        {{QStringLiteral("id"), voucherId}}, reply.receiver(), [reply, why, number](const CrudResult& r) {
            using A = StoreAnswer<TransferSaved>;
            if (CrudOutcome::accepted(r))
                return reply(A::refused(why + translateDatabase(QStringLiteral(" (أُلغي سند الصرف)"),
                                                                QStringLiteral(" (the payment voucher was taken back)"))));
            // The voucher may still be on the server, so its number is given for the user to find
            // it.
            reply(A::refused(why + translateDatabase(QStringLiteral(" — تعذّر إلغاء سند الصرف ") + number,
                                                     QStringLiteral(" — the payment voucher ") + number +
                                                         QStringLiteral(" could not be taken back"))));
        });
}
