/*
 * Supplies what the shared online voucher form needs for money paid out: the expense accounts, a
 * balance check before saving, the payee's request fields and the journal entry. The account load
 * also chooses an account, and postSummary passes that choice on later, while the account picker
 * applies to the current kind.
 */
#include "controller/online_controller/online_vouchers/online_payment_voucher_add_controller.h"

#include "core/functions/money.h"

#include "core/constant/settings_keys.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "core/functions/json_read.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "core/services/sqlite/seed_code.h"

#include <QPointer>

OnlinePaymentVoucherAddControllerImp::OnlinePaymentVoucherAddControllerImp(QObject* parent)
    : OnlineVoucherFormController(false, parent) {}

void OnlinePaymentVoucherAddControllerImp::loadAccounts() {
    QPointer<OnlinePaymentVoucherAddControllerImp> guard(this);
    OnlineAccountsData(Crud::get()).getExpenseAccounts(branchText(), this, [guard](const QVariantList& accounts) {
        if (!guard) return;
        guard->m_accounts = accounts;
        if (!accounts.isEmpty()) {
            // The general expenses account (5600) first, else the first one.
            QVariantMap chosen = accounts.first().toMap();
            // Codes are compared as text, and the search stops at the first match.
            for (const QVariant& a : accounts)
                if (a.toMap().value(QStringLiteral("code")).toString() == SeedCode::generalExpenses()) {
                    chosen = a.toMap();
                    break;
                }
            bool ok = false;
            // Going through text reads an id sent as 12 or as "12" alike. An id that is not a
            // whole number leaves no account chosen.
            const qint64 id = chosen.value(QStringLiteral("id")).toString().toLongLong(&ok);
            guard->m_accountId = ok ? std::optional<qint64>(id) : std::nullopt;
        }
        Q_EMIT guard->listsChanged();
        Q_EMIT guard->changed();
    });
}

bool OnlinePaymentVoucherAddControllerImp::extraChecks(double amount) {
    if (prefs().getBool(SettingsKeys::allowNegativeBalance, false)) return true;
    const auto row = chosenLiquidRow();
    // No chosen cash box or bank counts as a balance of 0, so a positive amount is refused. With a
    // balance of 500, an amount of 500 passes and 500.01 does not.
    const double balance = row ? balanceOf(*row) : 0;
    if (amount <= balance) return true;
    showError(Money::shortBalanceText(paymentMethod() == QLatin1String("bank") ? Money::Source::Bank : Money::Source::CashBox,
                                      balance));
    return false;
}

Crud::FormFields OnlinePaymentVoucherAddControllerImp::allFields() const {
    // The payee key is used by sharedFields for the party kinds alone; an expense gets its own
    // field below.
    Crud::FormFields f = sharedFields(QStringLiteral("payee_id"));
    if (m_kind == QLatin1String("expense")) f.append({QStringLiteral("expense_type"), fieldText(expenseType)});
    return f;
}

void OnlinePaymentVoucherAddControllerImp::postSummary(double amount, const QString& voucherId,
                                                       std::function<void(bool ok, const QString& error)> done) {
    OnlinePaymentVoucherExtras extras;
    extras.costCenterId = selectedCostCenterId();
    // An account is chosen at load time whatever the kind, so this test keeps a supplier voucher
    // from carrying an expense account.
    if (showsAccountPicker() && m_accountId) extras.expenseAccountId = QString::number(*m_accountId);
    // The whole amount is posted as net, with no tax part.
    extras.netAmount = amount;
    extras.taxAmount = 0;
    OnlineJournalEntryHelper::createPaymentVoucherEntry(
        m_bankId.value_or(QString()), branchText(), fieldText(expenseType), paymentMethod(), m_kind,
        m_treasuryId.value_or(QString()), amount, userId(), voucherId, this,
        [done](const OnlineJournalEntryHelper::Outcome& o) { done(o.ok, o.error); }, extras);
}

QString OnlinePaymentVoucherAddControllerImp::voucherKindText() const {
    return translateDatabase(QStringLiteral("سند الصرف"), QStringLiteral("payment voucher"));
}
