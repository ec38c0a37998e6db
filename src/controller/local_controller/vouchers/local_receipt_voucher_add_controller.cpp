#include "controller/local_controller/vouchers/local_receipt_voucher_add_controller.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/parties/local_customers_data.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "helper/posting/local_journal_entry_helper.h"

#include <QDebug>
#include <QSqlQuery>

#include <exception>

void LocalReceiptVoucherAddController::loadParties() {
    try {
        m_parties = LocalCustomersData().getData();
    } catch (const std::exception& e) {
        qWarning().noquote() << txt("2032") << e.what();
    }
    Q_EMIT changed();
}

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

QString LocalReceiptVoucherAddController::nextNumber() const { return m_data.generateVoucherNumber(); }

QVariantList LocalReceiptVoucherAddController::unpaidFor(const QString& partyId) const {
    return LocalCustomersData().getUnpaidInvoices(partyId);
}

QVariantMap LocalReceiptVoucherAddController::saveMap() const {
    QVariantMap out = sharedSaveMap();
    out.insert(QStringLiteral("created_at"), CashMovementWriter::nowText());
    return out;
}

QVariantMap LocalReceiptVoucherAddController::save(const QVariantMap& values) const { return m_data.addData(values); }

void LocalReceiptVoucherAddController::postEntry(double amount) const {
    LocalJournalEntryHelper::createReceiptVoucherEntry(
        selectedBankId().value_or(QString()), selectedCostCenterId(),
        m_kind == QLatin1String("other") ? m_accountId : std::nullopt, selectedPartyId().value_or(QString()), m_kind,
        paymentMethod(), amount, selectedTreasuryId().value_or(QString()), prefs().getString(QStringLiteral("id")),
        voucherId());
}
