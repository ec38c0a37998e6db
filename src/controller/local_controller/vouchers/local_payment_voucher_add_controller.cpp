#include "controller/local_controller/vouchers/local_payment_voucher_add_controller.h"

#include "core/constant/settings_keys.h"
#include "core/functions/money.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "core/services/sqlite/seed_code.h"

#include <QDebug>

#include <exception>

void LocalPaymentVoucherAddController::loadAccounts() {
    try {
        m_accounts = LocalAccountsData().getActiveAccounts(QStringLiteral("expense"));
        if (!m_accounts.isEmpty()) {
            m_accountId = m_accounts.first().toMap().value(QStringLiteral("id")).toLongLong();
            for (const QVariant& a : m_accounts)
                if (a.toMap().value(QStringLiteral("code")).toString() == SeedCode::generalExpenses())
                    m_accountId = a.toMap().value(QStringLiteral("id")).toLongLong();
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل الحسابات: ") << e.what();
    }
    Q_EMIT changed();
}

bool LocalPaymentVoucherAddController::extraChecks(double amount) {
    if (prefs().getBool(SettingsKeys::allowNegativeBalance, false)) return true;
    const auto row = chosenLiquidRow();
    if (!row) return true;
    const double balance = balanceOf(*row);
    if (amount <= balance) return true;
    showError(Money::shortBalanceText(paymentMethod() == QLatin1String("bank") ? Money::Source::Bank : Money::Source::CashBox,
                                      balance, amount));
    return false;
}

QVariantMap LocalPaymentVoucherAddController::saveMap() const {
    QVariantMap out = sharedSaveMap();
    out.insert(QStringLiteral("expense_type"),
               m_kind == QLatin1String("expense") ? QVariant(fieldText(expenseType)) : QVariant());
    out.insert(QStringLiteral("currency"), QStringLiteral("SAR"));
    out.insert(QStringLiteral("exchange_rate"), QStringLiteral("1.0"));
    return out;
}

void LocalPaymentVoucherAddController::postEntry(double amount) const {
    const bool picker = showsAccountPicker();
    LocalJournalEntryHelper::createPaymentVoucherEntry(
        selectedBankId().value_or(QString()), selectedCostCenterId(), picker ? m_accountId : std::nullopt,
        m_kind == QLatin1String("expense") ? fieldText(expenseType) : QStringLiteral(""), paymentMethod(), m_kind, amount,
        selectedTreasuryId().value_or(QString()), prefs().getString(QStringLiteral("id")), voucherId(),
        {.netAmount = std::nullopt, .payeeId = selectedPartyId().value_or(QString()), .taxAmount = 0,
         .day = voucherDate().date()});
}
