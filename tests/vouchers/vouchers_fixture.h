/*
 * Puts parties and credit invoices into the database with plain SQL, without going through the
 * program's own forms, and reads a voucher's journal lines back the same way. A test writes a
 * party and an invoice, saves a voucher against them, then compares the lines of its automatic
 * entry. Inserts into a chosen table can be made to fail for a while, to see what a broken save
 * leaves behind. A second fixture adds the window and real input events, with helpers to find the
 * open paper dialog and fill its fields.
 */
#pragma once

#include "support/voucher_controllers.h"
#include "support/app_window.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "treasury/treasury_fixture.h"
#include "widget/vouchers/voucher_paper_dialog.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

// The real database with its seeded chart, a signed-in admin, and writers
// for the parties and credit invoices a voucher pays or receives against.
class VouchersTest : public TreasuryTest {
protected:
    void SetUp() override {
        TreasuryTest::SetUp();
        // Both switches are set after the base set-up, and voucherEntry reads the automatic
        // entries they concern.
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_vouchers"), true);
    }

    static qint64 supplier(const QString& name) {
        return run(QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email, opening_balance) "
                                  "VALUES (?, '', '', '', '', 0)"),
                   {name})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 customer(const QString& name) {
        return run(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                                  "district, city, postal_code, additional_number, email, opening_balance) "
                                  "VALUES (?, '', '', '', '', '', '', '', '', '', '', 0)"),
                   {name})
            .lastInsertId()
            .toLongLong();
    }
    // A credit purchase invoice of the supplier; id given to pin it (0: next).
    static qint64 purchaseInvoice(qint64 supplierId, double amount, qint64 id = 0) {
        // An id of 0 is bound as NULL, which leaves the numbering to SQLite. With tax and discount
        // at 0 the amount serves as both total and final: 100 is stored as 100 and 100.
        return run(QStringLiteral("INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, discount_amount, "
                                  "final_amount, selected_payment_method) VALUES (?, ?, ?, 0, 0, ?, 'deferred')"),
                   {id ? QVariant(id) : QVariant(), QString::number(supplierId), amount, amount})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 salesInvoice(qint64 customerId, double amount) {
        return run(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                                  "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                                  "VALUES (?, ?, 0, 0, ?, 'deferred', 'cash_payment')"),
                   {QString::number(customerId), amount, amount})
            .lastInsertId()
            .toLongLong();
    }
    // A trigger that refuses every insert into table (the failure of a step inside a save).
    static void refuseInserts(const QString& table) {
        // The table name is spliced in because SQL cannot bind an identifier; arg fills both %1.
        // ABORT undoes only the failing statement and leaves an open transaction open, so the code
        // being tested has to roll back the earlier steps itself. Being TEMP, the trigger exists
        // only for this connection.
        run(QStringLiteral("CREATE TEMP TRIGGER refuse_%1 BEFORE INSERT ON main.%1 BEGIN SELECT RAISE(ABORT, 'refused by test'); END")
                .arg(table));
    }
    static void allowInserts(const QString& table) { run(QStringLiteral("DROP TRIGGER IF EXISTS temp.refuse_%1").arg(table)); }

    // Entry lines of the voucher's automatic entry: account code -> (debit, credit).
    static QList<std::tuple<QString, double, double>> voucherEntry(const QString& referenceType, qint64 voucherId) {
        // Type and id must both match, and the lines come by line_number, so a test can compare by
        // position. An empty list means no entry line was found.
        QList<std::tuple<QString, double, double>> out;
        QSqlQuery q = run(QStringLiteral("SELECT a.code, l.debit, l.credit FROM journal_entries e "
                                         "JOIN journal_entry_lines l ON l.journal_entry_id = e.id "
                                         "JOIN accounts a ON a.id = l.account_id "
                                         "WHERE e.reference_type = ? AND e.reference_id = ? ORDER BY l.line_number"),
                          {referenceType, voucherId});
        while (q.next()) out.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble()});
        return out;
    }
};

// The voucher forms in the program's window, every question answered yes.
class VoucherFormsWindowTest : public VouchersTest {
protected:
    void SetUp() override {
        VouchersTest::SetUp();
        dialogs->setAutoAnswer(true);
    }
    void TearDown() override {
        // The window goes before the base tears down. Left to the member's destructor, it would
        // outlive TearDown.
        window.reset();
        VouchersTest::TearDown();
    }
    static VoucherPaperDialog* paperDialog() {
        // Hidden dialogs are skipped, so one that was closed but not yet deleted is not returned.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<VoucherPaperDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    static void typeInto(QLineEdit* e, const QString& text) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(e);
        WindowInput::scrollTo(e);
        WindowInput::click(e);
        // Selecting after the click makes the typed text replace the old content instead of being
        // inserted into it.
        e->selectAll();
        WindowInput::type(e, text);
    }

    std::unique_ptr<AppWindow> window;
};
