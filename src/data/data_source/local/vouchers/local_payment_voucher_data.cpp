#include "data/data_source/local/vouchers/local_payment_voucher_data.h"

#include "core/services/error_log_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/data_source/local/vouchers/voucher_saving.h"

#include <QDebug>
#include <QSqlQuery>

#include <exception>

QString LocalPaymentVoucherData::generateVoucherNumber() const {
    return VoucherSaving::padded(VoucherSaving::highestPaymentNumber(SqliteService::db()) + 1);
}

QVariantList LocalPaymentVoucherData::getData() const {
    QSqlQuery q(SqliteService::db());
    if (!q.exec(QStringLiteral("SELECT * FROM payment_vouchers ORDER BY created_at DESC, id DESC")))
        throw SqlRunner::Error(SqlRunner::describe(q.lastError()), q.lastQuery());
    return SqlRunner::rowList(q);
}

QVariantMap LocalPaymentVoucherData::addData(const QVariantMap& v) const {
    const QSqlDatabase db = SqliteService::db();
    try {
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        // Taken again here: a number read when the form opened may be used by now.
        const QString number = VoucherSaving::padded(VoucherSaving::highestPaymentNumber(db) + 1);
        const QString now = CashMovementWriter::nowText();
        const QVariant supplierId = v.value(QStringLiteral("supplier_id"));
        const QVariant payeeId = supplierId.isNull() ? v.value(QStringLiteral("payee_id")) : supplierId;
        const QVariant invoice = v.value(QStringLiteral("invoice_id"));
        const QString insertSql = QStringLiteral(
            "INSERT INTO payment_vouchers (voucher_number, voucher_date, amount, payment_method, treasury_id, bank_id, "
            "payment_to, payee_id, payee_name, expense_type, description, notes, invoice_id, source, source_id, "
            "created_by, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QVariantList values{number,
                                  v.value(QStringLiteral("voucher_date")),
                                  v.value(QStringLiteral("amount")),
                                  v.value(QStringLiteral("payment_method")),
                                  v.value(QStringLiteral("treasury_id")),
                                  v.value(QStringLiteral("bank_id")),
                                  v.value(QStringLiteral("payment_to")),
                                  payeeId,
                                  v.value(QStringLiteral("payee_name")),
                                  v.value(QStringLiteral("expense_type")),
                                  v.value(QStringLiteral("description")),
                                  v.value(QStringLiteral("notes")),
                                  invoice.isNull() ? QVariant(QStringLiteral("")) : invoice,
                                  v.value(QStringLiteral("source")),
                                  v.value(QStringLiteral("source_id")),
                                  v.value(QStringLiteral("created_by")),
                                  now};
        QSqlQuery& insert = VoucherSaving::run(db, insertSql, values);
        const qint64 voucherId = insert.lastInsertId().toLongLong();
        insert.finish();
        const double amount = VoucherSaving::amountOf(v.value(QStringLiteral("amount")));
        const QString text = QStringLiteral("سند صرف رقم ") + number;

        if (v.value(QStringLiteral("payment_to")).toString() == QLatin1String("supplier") && !supplierId.isNull()) {
            VoucherSaving::run(db, QStringLiteral("UPDATE supplier SET balance = balance - ? WHERE id = ?"),
                            {amount, supplierId.toString()});
            const bool onInvoice = !VoucherSaving::isBlank(invoice);
            const QVariant under = v.value(QStringLiteral("under_account"));
            VoucherSaving::run(db,
                            QStringLiteral("INSERT INTO supplier_payments (supplier_id, invoice_id, reference_id, "
                                           "paid_amount, payment_method, payment_type, under_account, notes, created_at) "
                                           "VALUES (?, ?, ?, ?, ?, 'payment_voucher', ?, ?, ?)"),
                            {supplierId, onInvoice ? invoice : QVariant(), voucherId, amount,
                             v.value(QStringLiteral("payment_method")), under.isNull() ? 0 : under.toInt(), text, now});
        }
        const QString method = v.value(QStringLiteral("payment_method")).toString();
        const bool cash = method == QLatin1String("cash");
        const QVariant owner = v.value(cash ? QStringLiteral("treasury_id") : QStringLiteral("bank_id"));
        if ((cash || method == QLatin1String("bank")) && VoucherSaving::idOf(owner))
            CashMovementWriter::move(db, cash ? CashKind::Treasury : CashKind::Bank, *VoucherSaving::idOf(owner),
                                     {.direction = QStringLiteral("out"), .amount = amount,
                                      .referenceType = QStringLiteral("payment_voucher"), .referenceId = voucherId,
                                      .description = text, .createdAt = now});
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
        return {{QStringLiteral("status"), QStringLiteral("success")},
                {QStringLiteral("message"), QStringLiteral("تم إضافة سند الصرف بنجاح")},
                {QStringLiteral("voucher_id"), QString::number(voucherId)},
                {QStringLiteral("voucher_number"), number}};
    } catch (const std::exception& e) {
        const SqlRunner::Error* sqlError = dynamic_cast<const SqlRunner::Error*>(&e);
        const QString message = sqlError ? sqlError->message() : QString::fromUtf8(e.what());
        qWarning().noquote() << QStringLiteral("❌ خطأ في addData payment_voucher: ") + message;
        ErrorLogService::logError(QStringLiteral("payment_voucher.addData"), message, QString());
        return {{QStringLiteral("status"), QStringLiteral("failure")}, {QStringLiteral("message"), message}};
    }
}
