/*
 * Moves money between a branch's cash boxes and bank accounts, as a payment voucher out of the
 * source and a receipt voucher into the target. doTransfer hands the planned steps to
 * DocumentSteps as one record, and a record left from a save that was cut off is run before a new
 * one is begun. The outcome picks the ending: a failure message, taking the payment voucher back,
 * or a success for this or an earlier transfer. isLoading stays raised from the press until that
 * ending, which keeps a second transfer out. Boxes and banks are loaded one after the other, and a
 * reply overtaken by a newer load is dropped.
 */
#include "controller/online_controller/online_transfer/online_transfer_controller.h"
#include "data/data_source/remote/sent_once/document_steps.h"

#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"
#include "data/data_source/remote/vouchers/online_receipt_voucher_data.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

namespace {

bool transferReplyOk(const CrudResult& r) {
    return CrudOutcome::accepted(r);
}

template <class M>
bool transferHas(const QList<M>& rows, const std::optional<QString>& id) {
    // An unset id is turned away first, so it never counts as found, whatever ids the rows hold.
    if (!id) return false;
    for (const M& m : rows)
        if (m.id == id) return true;
    return false;
}

}  // namespace

OnlineTransferControllerImp::OnlineTransferControllerImp(QObject* parent) : TransferControllerImp(parent) {}

void OnlineTransferControllerImp::onInit() {
    QPointer<OnlineTransferControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        // The branch must be settled before the load, which sends it as branch_id. A branch
        // already selected is kept; otherwise the first one is taken.
        if (!guard->selectedBranchId() && !guard->m_branches.branches().isEmpty())
            guard->m_branches.setSelectedBranchId(guard->m_branches.branches().first().id);
        guard->_loadData();
    });
}

void OnlineTransferControllerImp::loadData(std::function<void()> done) {
    Q_EMIT changed();
    // Both replies below check this number. If the user goes from branch A to B while A's boxes
    // are on their way, A's reply is dropped and neither fills the lists nor calls done.
    const quint64 load = m_loads.start();
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), selectedBranchId().value_or(QString())}};
    QPointer<OnlineTransferControllerImp> guard(this);
    OnlineTreasuryData(Crud::get()).getData(fields, this, [guard, load, fields, done](const CrudResult& r) {
        if (!guard || !guard->m_loads.isNewest(load)) return;
        if (transferReplyOk(r)) {
            QList<TreasuryModel> boxes;
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                boxes.append(TreasuryModel::fromJson(v.toObject().toVariantMap()));
            guard->treasuries = boxes;
            // The first box becomes the source and the second the target, so the two differ from
            // the start. With a single box the target keeps its old id until the checks at the
            // end.
            if (!boxes.isEmpty()) guard->fromTreasuryId = boxes.first().id;
            if (boxes.size() >= 2) guard->toTreasuryId = boxes.at(1).id;
        } else if (!r.isSuccess()) {
            qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل الخزائن: ") + r.error;
        }
        // Asked for once the boxes have answered, even when that answer was a failure; the list of
        // boxes held before then stays. The same load number guards this second reply.
        OnlineBankData(Crud::get()).getData(fields, guard, [guard, load, done](const CrudResult& b) {
            if (!guard || !guard->m_loads.isNewest(load)) return;
            if (transferReplyOk(b)) {
                QList<BankModel> accounts;
                for (const QJsonValue& v : b.data.value(QStringLiteral("data")).toArray())
                    accounts.append(BankModel::fromJson(v.toObject().toVariantMap()));
                guard->banks = accounts;
                // Unlike the boxes, both bank sides start on the same account, the first one.
                if (!accounts.isEmpty()) guard->fromBankId = guard->toBankId = accounts.first().id;
            } else if (!b.isSuccess()) {
                qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل البنوك: ") + b.error;
            }
            // A single box cannot be both source and target, so the target turns to the first bank
            // account if there is one.
            if (guard->treasuries.size() == 1 && !guard->banks.isEmpty()) {
                guard->toType = TransferSource::bank;
                guard->toBankId = guard->banks.first().id;
            }
            // A choice of an earlier branch that these lists lack is no choice.
            for (auto* id : {&guard->fromTreasuryId, &guard->toTreasuryId})
                if (!transferHas(guard->treasuries, *id)) id->reset();
            // The checks come last because the defaults above are set only from lists that are not
            // empty: an empty list would otherwise leave the id of a box or account that is no
            // longer offered.
            for (auto* id : {&guard->fromBankId, &guard->toBankId})
                if (!transferHas(guard->banks, *id)) id->reset();
            Q_EMIT guard->changed();
            if (done) done();
        });
    });
}

void OnlineTransferControllerImp::onBranchChanged(const std::optional<QString>& branchId) {
    // Set before the load, because loadData puts the selected branch into its request.
    m_branches.setSelectedBranchId(branchId);
    _loadData();
    Q_EMIT changed();
}

// Builds the fields of either voucher. The payment flag changes only the names of the last two,
// payment_to and payee_name or payment_from and payer_name. The caller passes the id of a box or
// of a bank account and leaves the other one unset.
Crud::FormFields OnlineTransferControllerImp::voucherFields(bool payment, const std::optional<QString>& bankId,
                                                            const std::optional<QString>& treasuryId, const QString& method,
                                                            const QString& description, double amount, const QString& date,
                                                            const QString& userId) const {
    // The number is made from the clock in milliseconds, such as TR-1700000000000, so a later call
    // for the same transfer gives another one. That is why transferFace leaves it out.
    Crud::FormFields f{{QStringLiteral("branch_id"), selectedBranchId().value_or(QString())},
                       {QStringLiteral("voucher_number"), QStringLiteral("TR-") + QString::number(AppClock::nowMSecs())},
                       {QStringLiteral("voucher_date"), date},
                       {QStringLiteral("amount"), OnlineJournalEntryHelper::amountText(amount)},
                       {QStringLiteral("payment_method"), method}};
    // An unset or empty id is left out, not sent empty, so the voucher names just the side that
    // holds the money.
    if (treasuryId && !treasuryId->isEmpty()) f.append({QStringLiteral("treasury_id"), *treasuryId});
    if (bankId && !bankId->isEmpty()) f.append({QStringLiteral("bank_id"), *bankId});
    f.append({QStringLiteral("description"), description});
    f.append({QStringLiteral("notes"), description});
    f.append({QStringLiteral("source"), QStringLiteral("transfer")});
    f.append({QStringLiteral("created_by"), userId});
    f.append({payment ? QStringLiteral("payment_to") : QStringLiteral("payment_from"), QStringLiteral("other")});
    f.append({payment ? QStringLiteral("payee_name") : QStringLiteral("payer_name"), description});
    return f;
}

namespace {

// A transfer's payment voucher as a try sends it, less the number each try
// is given: the transfer it is of.
Crud::FormFields transferFace(const Crud::FormFields& out) {
    // doTransfer compares two faces whole, so another amount, date, description, box or account
    // makes it a different transfer.
    Crud::FormFields face;
    for (const auto& f : out)
        if (f.first != QLatin1String("voucher_number")) face.append(f);
    return face;
}

// Gives the value of the first field with this name, or an empty text when there is none.
QString transferField(const Crud::FormFields& fields, const char* name) {
    for (const auto& f : fields)
        if (f.first == QLatin1String(name)) return f.second.toString();
    return {};
}

}  // namespace

// The step numbers are fixed: 0 is the payment voucher, 1 the receipt voucher, 2 and 3 their
// journal entries. doTransfer treats step 0 apart and afterBothVouchers counts back from 2 and 3,
// so renumbering them here would break both.
QList<DocumentSteps::Planned> OnlineTransferControllerImp::plannedSteps(const Crud::FormFields& out, double amount,
                                                                         const QString& description, const QString& userId,
                                                                         const QString& date) const {
    const bool fromBox = fromType == TransferSource::treasury;
    const bool toBox = toType == TransferSource::treasury;
    // The mirror of the payment voucher: the target's box or account and its own description, with
    // the same amount, date and user.
    const Crud::FormFields in = voucherFields(
        false, toBox ? std::nullopt : toBankId, toBox ? toTreasuryId : std::nullopt, toBox ? QStringLiteral("cash") : QStringLiteral("bank"),
        translateDatabase(QStringLiteral("تحويل وارد"), QStringLiteral("Incoming transfer")) + QStringLiteral(": ") + description, amount,
        date, userId);
    QList<DocumentSteps::Planned> steps{{0, out, {}}, {1, in, {}}};
    // With automatic entries switched off the transfer is the two vouchers alone.
    if (!FeaturesHelper::journalAutoTransfer()) return steps;
    // Each voucher's summary, sent once both vouchers are on the server.
    const QString branch = selectedBranchId().value_or(QString());
    OnlinePaymentVoucherExtras pay;
    pay.netAmount = amount;
    // The voucher has no id yet while the plan is made. "{{0}}" holds its place and names the step
    // it belongs to, as "{{1}}" does for the receipt voucher below.
    steps.append({2, Crud::fieldsOf(OnlineJournalEntryHelper::paymentVoucherEntryFields(
                         fromBankId.value_or(QString()), branch, description, fromBox ? QStringLiteral("cash") : QStringLiteral("bank"),
                         QStringLiteral("other"), fromTreasuryId.value_or(QString()), amount, userId, QStringLiteral("{{0}}"), pay)),
                  {}});
    // The arguments are not in the payment helper's order: no description is passed, and the user
    // comes before the amount instead of after it.
    steps.append({3, Crud::fieldsOf(OnlineJournalEntryHelper::receiptVoucherEntryFields(
                         toBankId.value_or(QString()), branch, QStringLiteral("other"), toBox ? QStringLiteral("cash") : QStringLiteral("bank"),
                         toTreasuryId.value_or(QString()), userId, amount, QStringLiteral("{{1}}"))),
                  {}});
    return steps;
}

QString OnlineTransferControllerImp::unconfirmedTitle() {
    return translateDatabase(QStringLiteral("لم يتأكد التحويل"), QStringLiteral("Transfer not confirmed"));
}

void OnlineTransferControllerImp::failTransfer(const QString& why, bool unanswered) {
    // Lowered before any message, so the form is free again whichever way this ends.
    isLoading = false;
    Q_EMIT changed();
    qWarning().noquote() << QStringLiteral("❌ خطأ في التحويل: ") + why;
    if (why.isEmpty()) return;  // let go at a question: nothing to tell
    // A voucher whose reply was lost may be saved: nothing failed that the
    // user knows of, and the next try looks for it before sending it again.
    if (unanswered) return CustomDefaultDialogs::warning(unconfirmedTitle(), why);
    CustomDefaultDialogs::error(txt("105"), translateDatabase(QStringLiteral("فشل التحويل: "), QStringLiteral("Transfer failed: ")) + why);
}

void OnlineTransferControllerImp::doTransfer() {
    // A press while a transfer is still running is ignored; otherwise it could start the same
    // transfer twice.
    if (isLoading) return;
    // Without a valid amount it stops here, before isLoading is raised, so there is nothing to
    // undo.
    const std::optional<double> checked = checkedAmount();
    if (!checked) return;
    const double amount = *checked;
    isLoading = true;
    Q_EMIT changed();
    const QString userId = prefs().getString(QStringLiteral("id"));
    const QString date = transferDate.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString description = descriptionController.text().isEmpty() ? _buildDefaultDescription() : descriptionController.text();
    const bool fromBox = fromType == TransferSource::treasury;
    // Only the source goes in here. A transfer from box 3 to account 7 gives this voucher
    // treasury_id 3 and the method "cash", and the receipt voucher bank_id 7 and the method
    // "bank".
    const Crud::FormFields out =
        voucherFields(true, fromBox ? std::nullopt : fromBankId, fromBox ? fromTreasuryId : std::nullopt,
                      fromBox ? QStringLiteral("cash") : QStringLiteral("bank"),
                      translateDatabase(QStringLiteral("تحويل صادر"), QStringLiteral("Outgoing transfer")) + QStringLiteral(": ") + description,
                      amount, date, userId);
    // A transfer whose save was cut off (a voucher's reply lost, the
    // program stopped) is finished first: only what the server lacks is
    // sent. The form is that transfer when its payment voucher's face is the
    // same; otherwise the form waits for the next press.
    const QStringList kept = DocumentSteps::kept(DocumentStepKinds::transfer());
    // When a record is kept, its first one is run and no steps are planned from the form, so the
    // form's transfer is not stored beside it.
    const QString record =
        kept.isEmpty() ? DocumentSteps::begin(DocumentStepKinds::transfer(), plannedSteps(out, amount, description, userId, date))
                       : kept.first();
    QPointer<OnlineTransferControllerImp> guard(this);
    // The face and the earlier flag are fixed now, because the form may have changed by the time
    // the outcome comes.
    DocumentSteps::run(DocumentStepKinds::transfer(), record, this,
                       [guard, face = transferFace(out), earlier = !kept.isEmpty()](const DocumentSteps::Outcome& o) {
                           if (!guard) return;
                           using K = DocumentSteps::Outcome::Kind;
                           switch (o.kind) {
                           case K::Finished:
                               // An earlier record with another face was not the form's transfer,
                               // so the form must stay. With the same face it was: pressing again
                               // after a lost reply then ends as a normal success, not as a second
                               // transfer.
                               if (earlier && transferFace(o.first) != face) return guard->afterEarlierTransfer(o);
                               return guard->afterBothVouchers(o);
                           case K::Unanswered:
                               return guard->failTransfer(o.message, true);
                           case K::Cancelled:
                               // The empty reason only frees the form; failTransfer shows no
                               // dialog for it.
                               return guard->failTransfer({});
                           case K::UnderWay:
                               return guard->failTransfer(translateDatabase(
                                   QStringLiteral("ما زال تحويل سابق انقطع حفظه قيد الإكمال؛ أعد المحاولة بعد انتهائه."),
                                   QStringLiteral("An earlier transfer whose save was cut off is still being finished; try again once it ends.")));
                           case K::Refused:
                               break;
                           }
                           // Only a refusal comes this far, since the other cases return. One
                           // without a message gets the general text 716.
                           const QString why = o.message.isEmpty() ? txt("716") : o.message;
                           // A refused payment voucher ends the transfer: nothing went in either.
                           if (o.step == 0) return guard->failTransfer(why);
                           // The refusal came after step 0, so the payment voucher is on the
                           // server: its id is kept under step 0 and its number is among the
                           // fields that were sent.
                           guard->takeBack(o.ids.value(0), transferField(o.first, "voucher_number"), why);
                       });
}

// isLoading stays raised until the delete is answered, so no new transfer can start in between.
// Either answer ends in failTransfer, with the reason of the refusal first.
void OnlineTransferControllerImp::takeBack(const QString& voucherId, const QString& number, const QString& why) {
    QPointer<OnlineTransferControllerImp> guard(this);
    // The money left the source but never arrived: take the payment voucher back.
    OnlinePaymentVoucherData(Crud::get()).deleteData(
        {{QStringLiteral("id"), voucherId}}, this, [guard, why, number](const CrudResult& r) {
            if (!guard) return;
            if (transferReplyOk(r))
                return guard->failTransfer(why + translateDatabase(QStringLiteral(" (أُلغي سند الصرف)"),
                                                                   QStringLiteral(" (the payment voucher was taken back)")));
            // The voucher is still on the server, so its number is added to the message for the
            // user to find it by.
            guard->failTransfer(why + translateDatabase(QStringLiteral(" — تعذّر إلغاء سند الصرف ") + number,
                                                        QStringLiteral(" — the payment voucher ") + number +
                                                            QStringLiteral(" could not be taken back")));
        });
}

void OnlineTransferControllerImp::afterEarlierTransfer(const DocumentSteps::Outcome& o) {
    // Neither the amount nor the description is cleared, unlike in afterBothVouchers: the form's
    // own transfer has still to be sent with them.
    isLoading = false;
    Q_EMIT changed();
    CustomDefaultDialogs::warning(
        txt("483"), translateDatabase(QStringLiteral("اكتمل تحويل سابق انقطع حفظه (سند الصرف %1). التحويل الذي في النموذج لم يُحفظ بعد."),
                                      QStringLiteral("An earlier transfer whose save was cut off is finished (payment voucher %1). "
                                                     "The transfer in the form is not saved yet."))
                        .arg(transferField(o.first, "voucher_number")));
    // Reloaded because the transfer just finished has moved money between the boxes and accounts
    // listed.
    loadData({});
}

void OnlineTransferControllerImp::afterBothVouchers(const DocumentSteps::Outcome& o) {
    QStringList warnings;
    // Here both vouchers stand and only journal entries were refused, so these become warnings,
    // not a failure. An entry's step less 2 is the step of its voucher: a refusal of step 3 names
    // the id under step 1, the receipt voucher.
    for (const auto& [step, error] : o.refused)
        warnings.append(translateDatabase(QStringLiteral("فشل إنشاء القيد التلقائي للسند "), QStringLiteral("The journal entry of voucher ")) +
                        o.ids.value(step - 2) + translateDatabase(QStringLiteral(": "), QStringLiteral(" failed: ")) + error);
    isLoading = false;
    Q_EMIT changed();
    QPointer<OnlineTransferControllerImp> guard(this);
    // The success is told once the lists have been read again, so the figures behind the message
    // are the new ones. loadData calls back after a failed request too, so a bad reload does not
    // hide that the transfer was saved.
    loadData([guard, warnings] {
        if (!guard) return;
        CustomDefaultDialogs::success(txt("24"), translateDatabase(QStringLiteral("تم التحويل بنجاح"),
                                                                   QStringLiteral("Transfer completed successfully")));
        if (!warnings.isEmpty()) CustomDefaultDialogs::warning(txt("483"), warnings.join(QLatin1Char('\n')));
        // Cleared only now that the transfer is confirmed; after a failure both texts stay for
        // another try.
        guard->amountController.setText(QString());
        guard->descriptionController.setText(QString());
        Q_EMIT guard->changed();
    });
}
