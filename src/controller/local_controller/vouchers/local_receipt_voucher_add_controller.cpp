#include "controller/local_controller/vouchers/local_receipt_voucher_add_controller.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/domain/posting/local_journal_entry_helper.h"

#include <QDebug>

#include <exception>

void LocalReceiptVoucherAddController::loadAccounts() {
    try {
        m_accounts = LocalAccountsData().getActiveAccounts();
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل الحسابات: ") << e.what();
    }
    Q_EMIT changed();
}

QVariantMap LocalReceiptVoucherAddController::saveMap() const {
    QVariantMap out = sharedSaveMap();
    out.insert(QStringLiteral("created_at"), CashMovementWriter::nowText());
    return out;
}

void LocalReceiptVoucherAddController::postEntry(double amount) const {
    LocalJournalEntryHelper::createReceiptVoucherEntry(
        selectedBankId().value_or(QString()), selectedCostCenterId(),
        m_kind == QLatin1String("other") ? m_accountId : std::nullopt, selectedPartyId().value_or(QString()), m_kind,
        paymentMethod(), amount, selectedTreasuryId().value_or(QString()), prefs().getString(QStringLiteral("id")),
        voucherId(), voucherDate().date());
}
