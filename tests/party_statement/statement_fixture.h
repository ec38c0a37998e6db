/*
 * Builds the documents of a statement and reads the result back for the tests that derive from it.
 * Invoices, returns and write-offs are inserted as rows, while receipts and payments run through
 * the voucher stores' addData, so their payment rows come from the real code. Create the party
 * first, then its invoices, since the later helpers take those ids. statement() asks
 * StatementHelper for one map, and the small readers below it pull single columns out of its
 * movements, which come newest first.
 */
#pragma once

#include "data/data_source/local/vouchers/local_payment_voucher_data.h"
#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"
#include "data/domain/statement/statement_helper.h"
#include "parties/parties_fixture.h"

#include <QVariantList>
#include <QVariantMap>

// The real file with parties and the documents a statement is made of:
// credit and cash invoices at given times (written as the stores leave
// them), receipts and payments through the voucher stores (on account or
// linked), write-offs and returns against invoices.
class StatementTest : public PartiesTest {
protected:
    // Returns the value of insertRow, used by the tests as the invoice id. The creation time is
    // stored exactly as given, so a test sets the order of movements through it. The default
    // method makes a credit invoice.
    static qint64 salesAt(qint64 customerId, double amount, const QString& createdAt,
                          const QString& method = QStringLiteral("deferred")) {
        // Runs on through all tests of the process and is not reset with the fixture, so don't
        // expect it to start at 1 in a test. Purchases keep a counter of their own.
        static int serial = 0;
        return insertRow(QStringLiteral("sales_invoices"),
                         {{QStringLiteral("customer_id"), QString::number(customerId)},
                          {QStringLiteral("final_amount"), amount},
                          {QStringLiteral("selected_payment_method"), method},
                          {QStringLiteral("selected_network_or_cash_payment"), QStringLiteral("cash_payment")},
                          {QStringLiteral("created_at"), createdAt}},
                         ++serial);
    }
    static qint64 purchaseAt(qint64 supplierId, double amount, const QString& createdAt,
                             const QString& method = QStringLiteral("deferred")) {
        static int serial = 0;
        return insertRow(QStringLiteral("purchases_invoices"),
                         {{QStringLiteral("supplier_id"), QString::number(supplierId)},
                          {QStringLiteral("final_amount"), amount},
                          {QStringLiteral("selected_payment_method"), method},
                          {QStringLiteral("created_at"), createdAt}},
                         ++serial);
    }
    // A receipt voucher from the customer; its payment row's id.
    static qint64 receipt(qint64 customerId, double amount, const QString& at, bool onAccount = true,
                          const QVariant& invoiceId = {}, const QString& notes = QString()) {
        // The voucher date is the first ten characters of the time, so "2024-03-15T12:00:00.000"
        // gives "2024-03-15" and the hour survives in created_at alone. onAccount and invoiceId
        // are independent: to link a receipt, pass false together with the invoice.
        const QVariantMap r = LocalReceiptVoucherData().addData(
            {{"voucher_date", at.left(10)}, {"amount", amount}, {"payment_method", "cash"}, {"payment_from", "customer"},
             {"customer_id", customerId}, {"payer_name", "c"}, {"notes", notes}, {"invoice_id", invoiceId},
             {"under_account", onAccount ? 1 : 0}, {"created_at", at}});
        // Not fatal: after a refusal the test goes on, and the id returned is that of an earlier
        // payment, or 0 if there is none.
        EXPECT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        return scalar("SELECT MAX(id) FROM customers_payments").toLongLong();
    }
    // Gives the number of the newest voucher, so call it right after the receipt in question.
    static QString receiptNumber() { return scalar("SELECT voucher_number FROM receipt_vouchers ORDER BY id DESC LIMIT 1").toString(); }
    static qint64 payment(qint64 supplierId, double amount, const QString& at, bool onAccount = true,
                          const QVariant& invoiceId = {}) {
        const QVariantMap r = LocalPaymentVoucherData().addData(
            {{"voucher_date", at.left(10)}, {"amount", amount}, {"payment_method", "cash"}, {"payment_to", "supplier"},
             {"supplier_id", supplierId}, {"payee_name", "s"}, {"invoice_id", invoiceId},
             {"under_account", onAccount ? 1 : 0}, {"created_at", at}});
        EXPECT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        // The id of the payment row, not of the voucher; it relies on the row just written having
        // the highest id.
        return scalar("SELECT MAX(id) FROM supplier_payments").toLongLong();
    }
    // Without an invoice the id is bound as NULL, which leaves the write-off on the customer as a
    // whole.
    static void writeOffRow(qint64 customerId, double amount, const QString& date, const QVariant& invoiceId = {}) {
        run(QStringLiteral("INSERT INTO customer_write_offs (customer_id, invoice_id, amount, write_off_date) VALUES (?, ?, ?, ?)"),
            {customerId, invoiceId, amount, date});
    }
    // The tax percent is 0 and both amounts are equal, so the amount passed is the full value of
    // the return.
    static void salesReturn(qint64 invoiceId, double amount, const QString& at) {
        run(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
                           "final_return_amount, created_at) VALUES (?, ?, 0, ?, ?)"),
            {invoiceId, amount, amount, at});
    }
    static void purchaseReturn(qint64 invoiceId, double amount, const QString& at) {
        insertRow(QStringLiteral("returns_purchases_invoices"),
                  {{QStringLiteral("original_invoice_id"), invoiceId},
                   {QStringLiteral("total_return_amount"), amount},
                   {QStringLiteral("final_return_amount"), amount},
                   {QStringLiteral("created_at"), at}},
                  1);
    }

    static QVariantMap statement(qint64 id, EntityType t, const QString& from = {}, const QString& to = {}) {
        // An empty string means no limit on that side. A malformed one is not the same: it becomes
        // an invalid QDate inside a filled optional.
        const auto day = [](const QString& s) -> std::optional<QDate> {
            if (s.isEmpty()) return std::nullopt;
            return QDate::fromString(s, Qt::ISODate);
        };
        return StatementHelper::getStatement(day(from), id, day(to), t);
    }
    static QVariantList movements(const QVariantMap& s) { return s.value("movements").toList(); }
    // An index past the end gives an empty map, so a missing row shows up as a failed comparison
    // and not as a crash.
    static QVariantMap movement(const QVariantMap& s, int i) { return movements(s).value(i).toMap(); }
    static QStringList types(const QVariantMap& s) {
        QStringList out;
        for (const QVariant& m : movements(s)) out << m.toMap().value("type").toString();
        return out;
    }
    // In the same order as types(): an invoice of 1000 followed by a payment of 400 reads {600,
    // 1000}.
    static QList<double> running(const QVariantMap& s) {
        QList<double> out;
        for (const QVariant& m : movements(s)) out << m.toMap().value("running_balance").toDouble();
        return out;
    }
    // side is a key of the totals map; a misspelt key reads as 0, so an expected 0 proves little
    // by itself.
    static double total(const QVariantMap& s, const char* side) { return s.value("totals").toMap().value(side).toDouble(); }
};
