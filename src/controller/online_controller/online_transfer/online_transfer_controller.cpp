#include "controller/online_controller/online_transfer/online_transfer_controller.h"
#include "controller/online_controller/sent_once/sent_once_kind.h"

#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"
#include "data/data_source/remote/vouchers/online_receipt_voucher_data.h"
#include "controller/online_controller/journal_summary/online_journal_entry_helper.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

namespace {

bool transferReplyOk(const CrudResult& r) {
    return CrudOutcome::accepted(r);
}

template <class M>
bool transferHas(const QList<M>& rows, const std::optional<QString>& id) {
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
        if (!guard->selectedBranchId() && !guard->m_branches.branches().isEmpty())
            guard->m_branches.setSelectedBranchId(guard->m_branches.branches().first().id);
        guard->_loadData();
    });
}

void OnlineTransferControllerImp::loadData(std::function<void()> done) {
    Q_EMIT changed();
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
            if (!boxes.isEmpty()) guard->fromTreasuryId = boxes.first().id;
            if (boxes.size() >= 2) guard->toTreasuryId = boxes.at(1).id;
        } else if (!r.isSuccess()) {
            qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل الخزائن: ") + r.error;
        }
        OnlineBankData(Crud::get()).getData(fields, guard, [guard, load, done](const CrudResult& b) {
            if (!guard || !guard->m_loads.isNewest(load)) return;
            if (transferReplyOk(b)) {
                QList<BankModel> accounts;
                for (const QJsonValue& v : b.data.value(QStringLiteral("data")).toArray())
                    accounts.append(BankModel::fromJson(v.toObject().toVariantMap()));
                guard->banks = accounts;
                if (!accounts.isEmpty()) guard->fromBankId = guard->toBankId = accounts.first().id;
            } else if (!b.isSuccess()) {
                qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل البنوك: ") + b.error;
            }
            if (guard->treasuries.size() == 1 && !guard->banks.isEmpty()) {
                guard->toType = TransferSource::bank;
                guard->toBankId = guard->banks.first().id;
            }
            // A choice of an earlier branch that these lists lack is no choice.
            for (auto* id : {&guard->fromTreasuryId, &guard->toTreasuryId})
                if (!transferHas(guard->treasuries, *id)) id->reset();
            for (auto* id : {&guard->fromBankId, &guard->toBankId})
                if (!transferHas(guard->banks, *id)) id->reset();
            Q_EMIT guard->changed();
            if (done) done();
        });
    });
}

void OnlineTransferControllerImp::onBranchChanged(const std::optional<QString>& branchId) {
    m_branches.setSelectedBranchId(branchId);
    _loadData();
    Q_EMIT changed();
}

Crud::FormFields OnlineTransferControllerImp::voucherFields(bool payment, const std::optional<QString>& bankId,
                                                            const std::optional<QString>& treasuryId, const QString& method,
                                                            const QString& description, double amount, const QString& date,
                                                            const QString& userId) const {
    Crud::FormFields f{{QStringLiteral("branch_id"), selectedBranchId().value_or(QString())},
                       {QStringLiteral("voucher_number"), QStringLiteral("TR-") + QString::number(AppClock::nowMSecs())},
                       {QStringLiteral("voucher_date"), date},
                       {QStringLiteral("amount"), OnlineJournalEntryHelper::amountText(amount)},
                       {QStringLiteral("payment_method"), method}};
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

void OnlineTransferControllerImp::_postVoucher(const Crud::FormFields& fields, bool payment, std::function<void(const Posted&)> done) {
    Posted p;
    for (const auto& f : fields)
        if (f.first == QLatin1String("voucher_number")) p.number = f.second.toString();
    const SentOnceKind& kind = payment ? SentOnceKinds::transferOut() : SentOnceKinds::transferIn();
    // Sent once: a voucher whose reply was lost is looked for on the
    // server's list before it is sent again.
    kind.send(fields, this, [p, done, &kind](const OnlineSaleGuard::Outcome& o) mutable {
        using K = OnlineSaleGuard::Outcome::Kind;
        switch (o.kind) {
        case K::Saved:
            p.ok = true;
            p.voucherId = o.invoiceId;
            break;
        case K::Cancelled:
            p.cancelled = true;
            break;
        case K::NoAnswer:
            qWarning().noquote() << QStringLiteral("❌ خطأ في إرسال السند: ") + o.message;
            p.unanswered = !o.notSent;
            p.message = kind.unreadText(o);
            break;
        case K::CreditLimit:
        case K::Refused:
            p.message = o.message.isEmpty() ? txt("716") : o.message;
            break;
        }
        done(p);
    });
}

QString OnlineTransferControllerImp::unconfirmedTitle() {
    return translateDatabase(QStringLiteral("لم يتأكد التحويل"), QStringLiteral("Transfer not confirmed"));
}

void OnlineTransferControllerImp::failTransfer(const QString& why, bool unanswered) {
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
    if (isLoading) return;
    const std::optional<double> checked = checkedAmount();
    if (!checked) return;
    const double amount = *checked;
    isLoading = true;
    Q_EMIT changed();
    const QString userId = prefs().getString(QStringLiteral("id"));
    const QString date = transferDate.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString description = descriptionController.text().isEmpty() ? _buildDefaultDescription() : descriptionController.text();
    const bool fromBox = fromType == TransferSource::treasury;
    const bool toBox = toType == TransferSource::treasury;
    const Crud::FormFields out =
        voucherFields(true, fromBox ? std::nullopt : fromBankId, fromBox ? fromTreasuryId : std::nullopt,
                      fromBox ? QStringLiteral("cash") : QStringLiteral("bank"),
                      translateDatabase(QStringLiteral("تحويل صادر"), QStringLiteral("Outgoing transfer")) + QStringLiteral(": ") + description,
                      amount, date, userId);
    QPointer<OnlineTransferControllerImp> guard(this);
    const auto received = [guard, amount, description, userId, date, toBox](const Posted& payment) {
        if (!guard) return;
        // A refused payment voucher ends the transfer: nothing went in either.
        if (payment.cancelled) return guard->failTransfer({});
        if (!payment.ok) return guard->failTransfer(payment.message, payment.unanswered);
        const Crud::FormFields in = guard->voucherFields(
            false, toBox ? std::nullopt : guard->toBankId, toBox ? guard->toTreasuryId : std::nullopt,
            toBox ? QStringLiteral("cash") : QStringLiteral("bank"),
            translateDatabase(QStringLiteral("تحويل وارد"), QStringLiteral("Incoming transfer")) + QStringLiteral(": ") + description, amount,
            date, userId);
        guard->_postVoucher(in, false, [guard, amount, description, userId, payment](const Posted& receipt) {
            if (!guard) return;
            if (receipt.ok) {
                guard->m_paidOut.reset();
                return guard->afterBothVouchers(amount, description, userId, payment, receipt);
            }
            // The receipt voucher may be on the server, or the user let the
            // question go: the payment voucher stays, and the next try of
            // this transfer sends the receipt voucher alone.
            if (receipt.unanswered || receipt.cancelled) return guard->failTransfer(receipt.message, receipt.unanswered);
            guard->m_paidOut.reset();
            // The money left the source but never arrived: take the payment voucher back.
            OnlinePaymentVoucherData(Crud::get()).deleteData(
                {{QStringLiteral("id"), payment.voucherId}}, guard, [guard, receipt, payment](const CrudResult& r) {
                    if (!guard) return;
                    if (transferReplyOk(r))
                        return guard->failTransfer(receipt.message +
                                                   translateDatabase(QStringLiteral(" (أُلغي سند الصرف)"),
                                                                     QStringLiteral(" (the payment voucher was taken back)")));
                    guard->failTransfer(receipt.message +
                                        translateDatabase(QStringLiteral(" — تعذّر إلغاء سند الصرف ") + payment.number,
                                                          QStringLiteral(" — the payment voucher ") + payment.number +
                                                              QStringLiteral(" could not be taken back")));
                });
        });
    };
    // The face of the payment voucher: its fields less the number each try is given.
    Crud::FormFields face;
    for (const auto& f : out)
        if (f.first != QLatin1String("voucher_number")) face.append(f);
    if (m_paidOut && face == m_paidOutFace) return received(*m_paidOut);
    m_paidOut.reset();
    _postVoucher(out, true, [guard, received, face](const Posted& payment) {
        if (guard && payment.ok) {
            guard->m_paidOut = payment;
            guard->m_paidOutFace = face;
        }
        received(payment);
    });
}

void OnlineTransferControllerImp::afterBothVouchers(double amount, const QString& description, const QString& userId,
                                                    const Posted& payment, const Posted& receipt) {
    QPointer<OnlineTransferControllerImp> guard(this);
    auto warnings = std::make_shared<QStringList>();
    const auto finish = [guard, warnings] {
        if (!guard) return;
        guard->isLoading = false;
        Q_EMIT guard->changed();
        guard->loadData([guard, warnings] {
            if (!guard) return;
            CustomDefaultDialogs::success(txt("24"), translateDatabase(QStringLiteral("تم التحويل بنجاح"),
                                                                       QStringLiteral("Transfer completed successfully")));
            if (!warnings->isEmpty()) CustomDefaultDialogs::warning(txt("483"), warnings->join(QLatin1Char('\n')));
            guard->amountController.setText(QString());
            guard->descriptionController.setText(QString());
            Q_EMIT guard->changed();
        });
    };
    if (!FeaturesHelper::journalAutoTransfer()) return finish();
    const QString branch = selectedBranchId().value_or(QString());
    const auto warn = [warnings](const QString& number, const QString& error) {
        warnings->append(translateDatabase(QStringLiteral("فشل إنشاء القيد التلقائي للسند "), QStringLiteral("The journal entry of voucher ")) +
                         number + translateDatabase(QStringLiteral(": "), QStringLiteral(" failed: ")) + error);
    };
    const bool fromBox = fromType == TransferSource::treasury;
    const bool toBox = toType == TransferSource::treasury;
    // Each voucher's summary goes once, whatever a retry found.
    const bool payOnce = SentOnceKinds::transferOut().guard().bookOnce(payment.voucherId);
    const bool receiveOnce = SentOnceKinds::transferIn().guard().bookOnce(receipt.voucherId);
    const auto receiveEntry = [guard, warn, finish, amount, userId, branch, toBox, receipt, receiveOnce] {
        if (!guard || !receiveOnce || !FeaturesHelper::journalAutoTransfer()) return finish();
        OnlineJournalEntryHelper::createReceiptVoucherEntry(
            guard->toBankId.value_or(QString()), branch, QStringLiteral("other"), toBox ? QStringLiteral("cash") : QStringLiteral("bank"),
            guard->toTreasuryId.value_or(QString()), userId, amount, receipt.voucherId, guard,
            [warn, finish, receipt](const OnlineJournalEntryHelper::Outcome& r) {
                if (!r.ok) warn(receipt.number, r.error);
                finish();
            });
    };
    if (!payOnce) return receiveEntry();
    OnlinePaymentVoucherExtras pay;
    pay.netAmount = amount;
    OnlineJournalEntryHelper::createPaymentVoucherEntry(
        fromBankId.value_or(QString()), branch, description, fromBox ? QStringLiteral("cash") : QStringLiteral("bank"),
        QStringLiteral("other"), fromTreasuryId.value_or(QString()), amount, userId, payment.voucherId, this,
        [warn, receiveEntry, payment](const OnlineJournalEntryHelper::Outcome& o) {
            if (!o.ok) warn(payment.number, o.error);
            receiveEntry();
        });
}
