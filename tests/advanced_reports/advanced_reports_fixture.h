/*
 * Gives the report tests a fresh database to fill and a way to read reports back from it. A test
 * first writes a customer or supplier, passes the returned id to an invoice, and passes that
 * invoice's id on to payments, write-offs and returns. The row helpers insert straight into their
 * tables and post nothing to the journal, so a test that needs ledger figures also calls
 * documentEntry with the same id. Reports are then computed through read, and printed papers are
 * picked up from the recorder that SetUp puts in place of the base's.
 */
#pragma once

#include "core/services/report_read/report_read.h"
#include "report_docs/report_docs_fixture.h"

#include <QDate>
#include <QTest>

// Also keeps the documents that go to the print dialog, as PDF.
class DialogPdfRecorder : public ReportShareRecorder {
public:
    // The PDF is kept before done runs, so whatever the callback wakes up already finds it in the
    // list. It is kept for a failing print too, and an empty done is simply skipped.
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogPdfs.append(document.toPdf());
        if (done) done(failNext ? PrintOutcome::failure(QStringLiteral("printer jammed")) : PrintOutcome{});
    }
    // One entry for each call, in call order, so first() is the earliest paper printed.
    QList<QByteArray> dialogPdfs;
    // Stays in force until the test clears it; printing does not reset it.
    bool failNext = false;
};

// The real database file with the seeded chart, a company with its logo,
// and parties, invoices, payments, returns and entries written by the test.
class AdvancedReportsTest : public ReportDocsTest {
protected:
    // The base's setup must come first, because it registers the recorder that is replaced here.
    void SetUp() override {
        ReportDocsTest::SetUp();
        // put keeps an instance already registered: the base's recorder goes first.
        Services::remove<PrintOutput>(true);
        // The downcast holds only if put hands back the new object, which is why the earlier
        // instance has to be gone by now.
        dialogRecorder = static_cast<DialogPdfRecorder*>(Services::put<PrintOutput>(new DialogPdfRecorder, true));
        // Both pointers must name the same object, or code that reads through recorder would miss
        // what the program prints during this test.
        recorder = dialogRecorder;
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    }

    // A label's text as read: numbers and dates sit in direction isolates.
    static QString withoutIsolates(QString text) {
        // U+2066 opens a left-to-right isolate and U+2069 closes it. The text is taken by value,
        // so the caller's string keeps its marks.
        text.remove(QChar(0x2066)).remove(QChar(0x2069));
        return text;
    }

    // Expects a bare ISO date: "2025-06-30" becomes "2025-06-30T10:15:00", a time well inside the
    // day.
    static QString stamp(const QString& date) { return date + QStringLiteral("T10:15:00"); }

    // Returns the new row's id, which the invoice and payment helpers take.
    static qint64 customer(const QString& name, double opening = 0) {
        return run(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                                  "district, city, postal_code, additional_number, email, opening_balance) "
                                  "VALUES (?, '', '', '', '', '', '', '', '', '', '', ?)"),
                   {name, opening})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 supplier(const QString& name, double opening = 0) {
        return run(QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email, opening_balance) "
                                  "VALUES (?, '', '', '', '', ?)"),
                   {name, opening})
            .lastInsertId()
            .toLongLong();
    }
    // finalAmount includes the tax, and the total before tax is derived from it: 156.40 with a tax
    // of 20.40 stores 136. The percent is stored as given and plays no part in that sum, so a test
    // that cares about tax passes both. With deferred false the invoice is a cash one, which the
    // aging leaves out.
    static qint64 sale(qint64 customerId, double finalAmount, const QString& date, bool deferred = true, double tax = 0,
                       double taxPercent = 15.0) {
        return run(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                                  "selected_payment_method, selected_network_or_cash_payment, created_at, tax_percent) "
                                  "VALUES (?, ?, ?, 0, ?, ?, 'cash_payment', ?, ?)"),
                   {QString::number(customerId), finalAmount - tax, tax, finalAmount,
                    deferred ? QStringLiteral("deferred") : QStringLiteral("cash"), stamp(date), taxPercent})
            .lastInsertId()
            .toLongLong();
    }
    // Splits the amount as sale does, 509.45 with a tax of 66.45 storing 443, but the percent is
    // fixed at 15.
    static qint64 purchase(qint64 supplierId, double finalAmount, const QString& date, bool deferred = true, double tax = 0) {
        return run(QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, "
                                  "final_amount, selected_payment_method, created_at, tax_percent) VALUES (?, ?, ?, 0, ?, ?, ?, 15)"),
                   {QString::number(supplierId), finalAmount - tax, tax, finalAmount,
                    deferred ? QStringLiteral("deferred") : QStringLiteral("cash"), stamp(date)})
            .lastInsertId()
            .toLongLong();
    }
    // Turns 0 or a negative id into a typed null, so the column holds SQL NULL and not an invoice
    // number 0 that matches no row.
    static QVariant idOrNull(qint64 id) { return id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::LongLong)); }
    // An invoiceId of 0 makes this a payment on account, tied to the customer alone. The date
    // takes a space before its time, where invoices take a "T".
    static void customerPayment(qint64 customerId, qint64 invoiceId, double amount, const QString& date) {
        run(QStringLiteral("INSERT INTO customers_payments (customer_id, invoice_id, reference_id, paid_amount, payment_date) "
                           "VALUES (?, ?, 0, ?, ?)"),
            {customerId, idOrNull(invoiceId), amount, date + QStringLiteral(" 09:00:00")});
    }
    static void supplierPayment(qint64 supplierId, qint64 invoiceId, double amount, const QString& date) {
        run(QStringLiteral("INSERT INTO supplier_payments (supplier_id, invoice_id, reference_id, paid_amount, payment_date) "
                           "VALUES (?, ?, 0, ?, ?)"),
            {supplierId, idOrNull(invoiceId), amount, date + QStringLiteral(" 09:00:00")});
    }
    // With invoiceId 0 the amount is written off against no invoice, and the aging takes it from
    // the opening balance. The date is stored without a time.
    static void writeOff(qint64 customerId, qint64 invoiceId, double amount, const QString& date) {
        run(QStringLiteral("INSERT INTO customer_write_offs (customer_id, invoice_id, amount, write_off_date) VALUES (?, ?, ?, ?)"),
            {customerId, idOrNull(invoiceId), amount, date});
    }
    // The row holds no customer: it reaches one through the original invoice. The same amount is
    // stored as total and as final, so the tax is not split out here.
    static qint64 salesReturn(qint64 invoiceId, double finalAmount, const QString& date, double percent = 15) {
        return run(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
                                  "final_return_amount, created_at) VALUES (?, ?, ?, ?, ?)"),
                   {invoiceId, finalAmount, percent, finalAmount, stamp(date)})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 purchaseReturn(qint64 invoiceId, double finalAmount, const QString& date) {
        return run(QStringLiteral("INSERT INTO returns_purchases_invoices (original_invoice_id, total_return_amount, "
                                  "tax_return_percent, final_return_amount, created_at) VALUES (?, ?, 15, ?, ?)"),
                   {invoiceId, finalAmount, finalAmount, stamp(date)})
            .lastInsertId()
            .toLongLong();
    }
    // An entry through the journal's one writer, naming its document.
    static qint64 documentEntry(const QString& date, const QList<LedgerLine>& lines, const QString& referenceType,
                                qint64 referenceId, bool posted = true) {
        // The reference type and id tie the entry to the row written beforehand, so they must be
        // the id that the sale, purchase or return helper gave back.
        QVariantMap header{{QStringLiteral("entry_date"), date},
                           {QStringLiteral("description"), QStringLiteral("test")},
                           {QStringLiteral("is_posted"), posted ? 1 : 0},
                           {QStringLiteral("reference_type"), referenceType},
                           {QStringLiteral("reference_id"), referenceId}};
        LocalJournalEntryHelper::Lines out;
        // Incremented before use, so the lines are numbered from 1 in the order the test lists
        // them.
        int n = 0;
        for (const LedgerLine& l : lines)
            out.append({{QStringLiteral("account_id"), accountId(l.code)},
                        {QStringLiteral("debit"), l.debit},
                        {QStringLiteral("credit"), l.credit},
                        {QStringLiteral("line_number"), ++n}});
        // Amounts pass through as given, so the caller lists lines whose debits equal their
        // credits, such as 156.40 against 136 and 20.40.
        return LocalJournalEntryHelper::_addJournalEntry(header, out);
    }

    // The work on the program's handle, as the reports' worker runs it.
    static QVariant read(const ReportRead::Work& work) {
        // Runs the work directly and has its result on return, so no waiting is needed. A failed
        // read is reported with its error text but does not stop the test, which goes on with
        // whatever value came back.
        const ReportRead::Result r = ReportRead::runHere(work);
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.value;
    }

    // The same object as recorder, typed so that tests can reach dialogPdfs and failNext. It is
    // null until SetUp has run, and this class does not delete it.
    DialogPdfRecorder* dialogRecorder = nullptr;
};
