#include "controller/local_controller/vouchers/local_receipt_voucher_add_controller.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "helper/posting/local_journal_entry_helper.h"

#include <QDebug>
#include <QSqlQuery>

#include <exception>

void LocalReceiptVoucherAddController::loadAccounts() {
    try {
        QSqlQuery q(SqliteService::db());
        if (!q.exec(QStringLiteral("SELECT * FROM accounts WHERE is_active = 1 ORDER BY code ASC")))
            throw SqlRunner::Error(SqlRunner::describe(q.lastError()));
        m_accounts = SqlRunner::rowList(q);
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
        voucherId());
}
