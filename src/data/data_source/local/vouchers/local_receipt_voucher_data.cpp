#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"

#include "core/services/error_log_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/data_source/local/vouchers/voucher_saving.h"

#include <QDebug>
#include <QSqlQuery>

#include <exception>

namespace {

QString nextReceiptNumber(const QSqlDatabase& db) {
    return QStringLiteral("RV-") + VoucherSaving::padded(VoucherSaving::highestReceiptNumber(db) + 1);
}

}  // namespace

QString LocalReceiptVoucherData::generateVoucherNumber() const { return nextReceiptNumber(SqliteService::db()); }

QVariantList LocalReceiptVoucherData::getData() const {
    QSqlQuery q(SqliteService::db());
    if (!q.exec(QStringLiteral("SELECT * FROM receipt_vouchers ORDER BY voucher_date DESC, id DESC")))
        throw SqlRunner::Error(SqlRunner::describe(q.lastError()), q.lastQuery());
    return SqlRunner::rowList(q);
}

QVariantMap LocalReceiptVoucherData::addData(const QVariantMap& v) const {
    const QSqlDatabase db = SqliteService::db();
    try {
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        // Taken again here: a number read when the form opened may be used by now.
        const QString number = nextReceiptNumber(db);
        // Local time for every row of the save: the database's default is UTC,
        // which dates a receipt taken after midnight on the day before.
        const QVariant givenTime = v.value(QStringLiteral("created_at"));
        const QString now = VoucherSaving::isBlank(givenTime) ? CashMovementWriter::nowText() : givenTime.toString();
        const QVariant customerId = v.value(QStringLiteral("customer_id"));
        const QVariant payerId = customerId.isNull() ? v.value(QStringLiteral("payer_id")) : customerId;
        const QVariant invoice = v.value(QStringLiteral("invoice_id"));
        const QString insertSql = QStringLiteral(
            "INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, treasury_id, bank_id, "
            "payment_from, payer_id, payer_name, description, notes, invoice_id, created_by, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QVariantList values{number,
                                  v.value(QStringLiteral("voucher_date")),
                                  v.value(QStringLiteral("amount")),
                                  v.value(QStringLiteral("payment_method")),
                                  v.value(QStringLiteral("treasury_id")),
                                  v.value(QStringLiteral("bank_id")),
                                  v.value(QStringLiteral("payment_from")),
                                  payerId,
                                  v.value(QStringLiteral("payer_name")),
                                  v.value(QStringLiteral("description")),
                                  v.value(QStringLiteral("notes")),
                                  invoice.isNull() ? QVariant(QStringLiteral("")) : invoice,
                                  v.value(QStringLiteral("created_by")),
                                  now};
        QSqlQuery& insert = VoucherSaving::run(db, insertSql, values);
        const qint64 voucherId = insert.lastInsertId().toLongLong();
        insert.finish();
        const double amount = VoucherSaving::amountOf(v.value(QStringLiteral("amount")));
        const QString text = QStringLiteral("سند قبض رقم ") + number;

        const QString method = v.value(QStringLiteral("payment_method")).toString();
        const bool cash = method == QLatin1String("cash");
        const QVariant owner = v.value(cash ? QStringLiteral("treasury_id") : QStringLiteral("bank_id"));
        if ((cash || method == QLatin1String("bank")) && VoucherSaving::idOf(owner))
            CashMovementWriter::move(db, cash ? CashKind::Treasury : CashKind::Bank, *VoucherSaving::idOf(owner),
                                     {.direction = QStringLiteral("in"), .amount = amount,
                                      .referenceType = QStringLiteral("receipt_voucher"), .referenceId = voucherId,
                                      .description = text, .createdAt = now});
        if (v.value(QStringLiteral("payment_from")).toString() == QLatin1String("customer") && !VoucherSaving::isBlank(payerId)) {
            VoucherSaving::run(db, QStringLiteral("UPDATE customers SET balance = balance - ? WHERE id = ?"),
                            {amount, payerId.toString()});
            const QVariant under = v.value(QStringLiteral("under_account"));
            VoucherSaving::run(db,
                            QStringLiteral("INSERT INTO customers_payments (customer_id, invoice_id, reference_id, "
                                           "paid_amount, payment_method, payment_type, under_account, notes, "
                                           "payment_date, created_at) "
                                           "VALUES (?, ?, ?, ?, ?, 'receipt_voucher', ?, ?, ?, ?)"),
                            {payerId, VoucherSaving::isBlank(invoice) ? QVariant() : invoice, voucherId, amount, method,
                             under.isNull() ? 0 : under.toInt(), text, now, now});
        }
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
        return {{QStringLiteral("status"), QStringLiteral("success")},
                {QStringLiteral("voucher_id"), QString::number(voucherId)},
                {QStringLiteral("voucher_number"), number}};
    } catch (const std::exception& e) {
        const SqlRunner::Error* sqlError = dynamic_cast<const SqlRunner::Error*>(&e);
        const QString message = sqlError ? sqlError->message() : QString::fromUtf8(e.what());
        qWarning().noquote() << QStringLiteral("❌ خطأ في addData receipt_voucher: ") + message;
        ErrorLogService::logError(QStringLiteral("receipt_voucher.addData"), message, QString());
        return {{QStringLiteral("status"), QStringLiteral("failure")}, {QStringLiteral("message"), message}};
    }
}
