/*
 * Gives the report tests short helpers that put rows into the test database and read a report's
 * answer back. Helpers such as sale and customer return the new row's id, so a test can tie a
 * payment, a return or a reversal to an earlier row. Reports come from reports(), whose clock is
 * fixed, so a call without dates covers the same period on whatever day the tests run. An answer
 * in an envelope goes through dataOf, and num and rowWhere then pick single values out of it.
 */
#pragma once

// The seeded chart on the real database file, plus documents written as rows
// (the report queries read them as the stores leave them) and entries posted
// through the journal's one writer.

#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "ledger/ledger_fixture.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

class FinancialReportsTest : public LedgerTest {
protected:
    // Reports of a fixed day: 14 February 2025, noon.
    static QDateTime fixedNow() { return QDateTime(QDate(2025, 2, 14), QTime(12, 0)); }
    // A report asked without dates takes its period from this clock: getProfitLossReport() then
    // covers 2025-02-01 to 2025-02-28, so entries meant for such a call must be dated in that
    // month.
    LocalFinancialReportsData reports() const {
        LocalFinancialReportsData d;
        d.setClock([] { return fixedNow(); });
        return d;
    }
    // SQLite keeps this id per connection and the next insert replaces it, so call it straight
    // after the insert. Inserts made by a trigger do not change it once the trigger has ended.
    static qint64 lastId() { return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong(); }

    static qint64 customer(const QString& name, double balance = 0) {
        run(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                           "city, postal_code, additional_number, email, balance) VALUES (?, '', '0500', '', '', '', '', '', "
                           "'', '', 'c@x.sa', ?)"),
            {name, balance});
        return lastId();
    }
    static qint64 supplier(const QString& name, double balance = 0, const QString& date = QStringLiteral("2024-01-01 09:00:00")) {
        run(QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email, balance, date) "
                           "VALUES (?, '', '0500', '', 's@x.sa', ?, ?)"),
            {name, balance, date});
        return lastId();
    }
    // Tests fill this by position, as in sale({at, 200, 30, c}), so a new field belongs at the
    // end. A customer, user or closure left out is a null QVariant and is stored as NULL.
    struct Sale {
        QString at;
        double finalAmount = 0;
        double tax = 0;
        QVariant customerId{};
        QString method = QStringLiteral("cash");
        QString kind = QStringLiteral("cash_payment");
        QVariant userId{};
        QVariant closureId{};
    };
    // The subtotal is derived: 200 with a tax of 30 is stored as total_amount 170. tax_percent is
    // 15 whatever tax is given.
    static qint64 sale(const Sale& s) {
        run(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                           "selected_payment_method, selected_network_or_cash_payment, created_at, tax_percent, user_id, "
                           "closure_id) VALUES (?, ?, ?, 0, ?, ?, ?, ?, 15, ?, ?)"),
            {s.customerId, s.finalAmount - s.tax, s.tax, s.finalAmount, s.method, s.kind, s.at, s.userId, s.closureId});
        return lastId();
    }
    static qint64 purchase(const QString& at, double finalAmount, const QVariant& supplierId = {},
                           const QString& method = QStringLiteral("cash")) {
        run(QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, "
                           "final_amount, selected_payment_method, created_at) VALUES (?, ?, 0, 0, ?, ?, ?)"),
            {supplierId, finalAmount, finalAmount, method, at});
        return lastId();
    }
    static qint64 salesReturn(const QString& at, qint64 invoiceId, double amount, const QVariant& reason = {},
                              const QVariant& userId = {}) {
        run(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
                           "final_return_amount, return_reason, refund_method, created_at, user_id) "
                           "VALUES (?, ?, 15, ?, ?, 'cash', ?, ?)"),
            {invoiceId, amount, amount, reason, at, userId});
        return lastId();
    }
    static void customerPayment(qint64 customerId, double amount, const QString& date) {
        run(QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount, payment_date) "
                           "VALUES (?, 0, ?, ?)"),
            {customerId, amount, date});
    }
    // The amount is bound as text made by QString::number, which keeps six significant digits:
    // 5000 stays exact, but 1234567 would become 1.23457e+06.
    static void expense(const QString& date, double amount, const QString& category = QStringLiteral("إيجار"),
                        const QVariant& invoice = {}) {
        run(QStringLiteral("INSERT INTO expenses (expense_title, expense_description, expense_amount, expense_category, "
                           "expense_date, expense_invoice) VALUES ('t', 'd', ?, ?, ?, ?)"),
            {QString::number(amount), category, date, invoice});
    }
    // Marks `original` reversed by a new posted entry with its lines swapped,
    // as the journal's reversal does.
    static qint64 reverse(qint64 original, const QString& date, const QString& referenceType = QStringLiteral("reversal")) {
        // Counts on across the tests of one run, so two reversals do not share an entry number.
        static int n = 0;
        run(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, reference_type, is_posted, "
                           "is_reversing_entry) VALUES (?, ?, ?, 1, 1)"),
            {QStringLiteral("REV-%1").arg(++n), date, referenceType});
        const qint64 reversal = lastId();
        run(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, line_number) "
                           "SELECT ?, account_id, credit, debit, line_number FROM journal_entry_lines WHERE journal_entry_id = ?"),
            {reversal, original});
        run(QStringLiteral("UPDATE journal_entries SET is_reversed = 1, reversed_by = ? WHERE id = ?"), {reversal, original});
        return reversal;
    }
    // Uses EXPECT because gtest's ASSERT macros cannot stand in a function that returns a value;
    // after a failure the test goes on with whatever data there is.
    static QVariantMap dataOf(const QVariantMap& envelope) {
        EXPECT_EQ(envelope.value(QStringLiteral("status")).toString(), QStringLiteral("success"))
            << envelope.value(QStringLiteral("message")).toString().toStdString();
        return envelope.value(QStringLiteral("data")).toMap();
    }
    // A missing or null value reads as 0, so an expected 0 does not prove that the key is there.
    static double num(const QVariantMap& m, const char* key) { return m.value(QString::fromLatin1(key)).toDouble(); }
    static QVariantMap rowWhere(const QVariantList& rows, const char* key, const QVariant& value) {
        for (const QVariant& r : rows)
            if (r.toMap().value(QString::fromLatin1(key)) == value) return r.toMap();
        return {};
    }
};
