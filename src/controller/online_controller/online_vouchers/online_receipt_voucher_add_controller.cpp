/*
 * Supplies what the shared online voucher form needs for money received: the account list, the
 * customer's request fields and the journal entry. Unlike the payment form, it chooses no account
 * when the list arrives, so an income account is sent after one has been picked.
 */
#include "controller/online_controller/online_vouchers/online_receipt_voucher_add_controller.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

OnlineReceiptVoucherAddControllerImp::OnlineReceiptVoucherAddControllerImp(QObject* parent)
    : OnlineVoucherFormController(true, parent) {}

void OnlineReceiptVoucherAddControllerImp::loadAccounts() {
    QPointer<OnlineReceiptVoucherAddControllerImp> guard(this);
    OnlineAccountsData(Crud::get()).getData({{QStringLiteral("branch_id"), branchText()}}, this, [guard](const CrudResult& r) {
        if (!guard) return;
        // A failed load is a diagnostic line; the picker stays empty and the form usable.
        if (!r.isSuccess()) {
            qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل الحسابات: ") + r.error;
            return;
        }
        // A reply the server marks as unsuccessful leaves the accounts already listed untouched;
        // the list is cleared below this point.
        if (!CrudOutcome::succeeded(r.data)) return;
        guard->m_accounts.clear();
        for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) guard->m_accounts.append(v.toObject().toVariantMap());
        Q_EMIT guard->listsChanged();
        Q_EMIT guard->changed();
    });
}

Crud::FormFields OnlineReceiptVoucherAddControllerImp::allFields() const {
    // The customer's id goes out under this key for the party kinds alone, as sharedFields
    // decides.
    return sharedFields(QStringLiteral("customer_id"));
}

void OnlineReceiptVoucherAddControllerImp::postSummary(double amount, const QString& voucherId,
                                                       std::function<void(bool ok, const QString& error)> done) {
    OnlineReceiptVoucherExtras extras;
    // Sent for every kind, as empty text when no party is chosen.
    extras.payerId = m_partyId.value_or(QString());
    extras.costCenterId = selectedCostCenterId();
    // The same condition as showsAccountPicker, so an account picked earlier is not posted after
    // the kind has changed.
    if (m_kind == QLatin1String("other") && m_accountId) extras.incomeAccountId = QString::number(*m_accountId);
    OnlineJournalEntryHelper::createReceiptVoucherEntry(
        m_bankId.value_or(QString()), branchText(), m_kind, paymentMethod(), m_treasuryId.value_or(QString()), userId(), amount,
        voucherId, this, [done](const OnlineJournalEntryHelper::Outcome& o) { done(o.ok, o.error); }, extras);
}

QString OnlineReceiptVoucherAddControllerImp::voucherKindText() const {
    return translateDatabase(QStringLiteral("سند القبض"), QStringLiteral("receipt voucher"));
}
