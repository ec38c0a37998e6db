/*
 * Seeds an SQLite database with cash boxes, banks, suppliers, customers and vouchers, and reads
 * balances back so that tests can compare them. A box or bank comes first, then a party, and their
 * ids go into the payment and receipt writers. Those writers insert the voucher row first and use
 * its id to tie the cash movement, the party's payment row and the journal entry to it. The static
 * helpers keep no state of their own: what they share is the open database, so a test sees the sum
 * of its earlier writes.
 */
#pragma once

#include "core/services/my_services.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QSqlError>
#include <QSqlQuery>

// The real database file with its seeded chart and a signed-in admin (id 7),
// with small writers for boxes, banks, parties and vouchers as their saves
// leave them.
class VoucherRegistersTest : public NavoTest {
protected:
    // The base set-up runs first, and the database check after it stops here with the database's
    // own error text. GoogleTest skips the test body after a fatal failure in set-up, so tests
    // need not check the connection again.
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        prefs().setString(QStringLiteral("id"), QStringLiteral("7"));
        // Screens opened later run under this user type. A test that needs fewer rights overwrites
        // it after its vouchers are written.
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    }

    // Forwarders to ShopSql, so tests can write short calls. The values fill the ? marks in order,
    // which is why the lists below follow the column order of their statements.
    static QSqlQuery run(const QString& sql, const QVariantList& values = {}) { return ShopSql::run(sql, values); }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) { return ShopSql::scalar(sql, values); }
    static int count(const QString& table) { return ShopSql::count(table); }

    // A box or bank holding opening, reached through its movement as the forms do.
    static qint64 addCash(CashKind kind, const QString& name, double opening) {
        // Boxes and banks differ in column names and in a few extra fields, and this flag picks
        // between them throughout the method.
        const bool box = kind == CashKind::Treasury;
        // The opening goes into both balance columns, so an opening of 1000 starts with a current
        // balance of 1000. The "-en" suffix keeps the two names apart, which lets a test tell
        // which language a screen shows.
        QVariantMap v{{box ? QStringLiteral("name_ar") : QStringLiteral("bank_name_ar"), name},
                      {box ? QStringLiteral("name_en") : QStringLiteral("bank_name_en"), name + QStringLiteral("-en")},
                      {QStringLiteral("initial_balance"), QString::number(opening)},
                      {QStringLiteral("current_balance"), QString::number(opening)},
                      {QStringLiteral("description"), QStringLiteral("")},
                      // A cash box is made with its account: the cash account.
                      {QStringLiteral("account_id"),
                       box ? scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1111'")) : QVariant()},
                      {QStringLiteral("is_active"), QStringLiteral("1")},
                      {QStringLiteral("is_default"), QStringLiteral("0")}};
        // These two fields go in for banks alone. The account number is built from the name, so
        // banks with different names get different numbers.
        if (!box) {
            v.insert(QStringLiteral("account_number"), QStringLiteral("AC-") + name);
            v.insert(QStringLiteral("account_type"), QStringLiteral("current"));
        }
        const QVariantMap r = LocalCashData(kind).addData(v);
        // EXPECT is used because ASSERT needs a function returning void, and this one returns an
        // id. If the save fails, the test is marked failed but runs on with whatever id the reply
        // held, or 0 if it held none.
        EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success"))
            << r.value(QStringLiteral("message")).toString().toStdString();
        return r.value(QStringLiteral("id")).toLongLong();
    }
    // A table name cannot be bound as a value in SQL, so it is put into the text from CashTables,
    // while the id is bound.
    static double balance(CashKind kind, qint64 id) {
        return scalar(QStringLiteral("SELECT current_balance FROM %1 WHERE id = ?").arg(CashTables::of(kind).table), {id}).toDouble();
    }
    // Inserts the row directly, so the given balance has no voucher or journal entry behind it.
    // Suppliers made here share one name, and it is the same text that payment() writes as the
    // payee name, so tests must tell them apart by id.
    static qint64 addSupplier(double balance) {
        return run(QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email, balance) "
                                  "VALUES ('مورد', 'a', '1', 't', 'e', ?)"),
                   {balance})
            .lastInsertId()
            .toLongLong();
    }
    // Same approach as addSupplier(), with fixed filler for the address columns. The balance is
    // the starting point that receipt() lowers.
    static qint64 addCustomer(double balance) {
        return run(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                                  "district, city, postal_code, additional_number, email, balance) "
                                  "VALUES ('عميل', 'a', '1', 't', 'b', 's', 'd', 'c', 'p', 'n', 'e', ?)"),
                   {balance})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 accountId(const QString& code) {
        return scalar(QStringLiteral("SELECT id FROM accounts WHERE code = ?"), {code}).toLongLong();
    }
    // COALESCE turns a NULL balance into 0, so an account without a stored balance can be compared
    // as a number.
    static double accountBalance(const QString& code) {
        return scalar(QStringLiteral("SELECT COALESCE(current_balance, 0) FROM accounts WHERE code = ?"), {code}).toDouble();
    }

    // A cash or bank payment as its save leaves it: the voucher, the money out,
    // the supplier's balance and payment row, and its automatic entry.
    static qint64 payment(const QString& number, double amount, CashKind kind, qint64 cashId, qint64 supplierId,
                          const QString& source = QString(), bool withEntry = true, std::optional<qint64> costCenter = {}) {
        const bool box = kind == CashKind::Treasury;
        // This insert must come first because the steps below refer to the voucher by its new id.
        // One of treasury_id and bank_id is filled and the other is NULL: a cash payment from box
        // 3 stores 3 and NULL, a bank payment from bank 3 stores NULL and 3. An empty source is
        // also stored as NULL, not as empty text.
        const qint64 id = run(QStringLiteral("INSERT INTO payment_vouchers (voucher_number, voucher_date, amount, payment_method, "
                                             "treasury_id, bank_id, payment_to, payee_id, payee_name, source, created_at) "
                                             "VALUES (?, ?, ?, ?, ?, ?, 'supplier', ?, 'مورد', ?, ?)"),
                              {number, QStringLiteral("2024-03-05T10:20:00"), amount, box ? "cash" : "bank",
                               box ? QVariant(cashId) : QVariant(), box ? QVariant() : QVariant(cashId), supplierId,
                               source.isEmpty() ? QVariant() : QVariant(source), CashMovementWriter::nowText()})
                              .lastInsertId()
                              .toLongLong();
        // The movement carries the voucher's type and id as its reference. Paying 300 from a box
        // that holds 1000 leaves 700.
        CashMovementWriter::move(SqliteService::db(), kind, cashId,
                                 {QStringLiteral("out"), amount, QStringLiteral("payment_voucher"), id,
                                  QStringLiteral("سند صرف رقم ") + number});
        // The balance may go below zero: a supplier starting at 0 with payments of 300 and 20 ends
        // at -320.
        run(QStringLiteral("UPDATE supplier SET balance = balance - ? WHERE id = ?"), {amount, supplierId});
        // reference_id holds the voucher's id and payment_type says which kind of voucher it is,
        // so the pair leads from the payment row back to its voucher.
        run(QStringLiteral("INSERT INTO supplier_payments (supplier_id, reference_id, paid_amount, payment_type) "
                           "VALUES (?, ?, ?, 'payment_voucher')"),
            {supplierId, id, amount});
        // The helper takes the bank id and the box id as separate arguments, and the one not in
        // use is passed as empty text. With withEntry false the voucher, movement and supplier
        // rows still exist but no journal entry is made.
        if (withEntry)
            LocalJournalEntryHelper::createPaymentVoucherEntry(box ? QString() : QString::number(cashId), costCenter, std::nullopt,
                                                               QStringLiteral("دفعة"), box ? "cash" : "bank", QStringLiteral("supplier"),
                                                               amount, box ? QString::number(cashId) : QString(), QString(),
                                                               QString::number(id), {.payeeId = QString::number(supplierId)});
        return id;
    }

    // A receipt as its save leaves it (money in, customer's balance down, payment row, entry).
    static qint64 receipt(const QString& number, double amount, CashKind kind, qint64 cashId, const QString& from,
                          std::optional<qint64> customerId, bool withEntry = true) {
        const bool box = kind == CashKind::Treasury;
        // As in payment(), the row comes first for its id, and the box or bank column not in use
        // stays NULL. A payer who is not a customer has no id, so payer_id is NULL and the from
        // text alone says where the money came from.
        const qint64 id = run(QStringLiteral("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, "
                                             "treasury_id, bank_id, payment_from, payer_id, payer_name) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'دافع')"),
                              {number, QStringLiteral("2024-03-05T10:20:00"), amount, box ? "cash" : "bank",
                               box ? QVariant(cashId) : QVariant(), box ? QVariant() : QVariant(cashId), from,
                               customerId ? QVariant(*customerId) : QVariant()})
                              .lastInsertId()
                              .toLongLong();
        // Money comes in here, the reverse of payment(): 250 into a box that holds 1000 gives
        // 1250.
        CashMovementWriter::move(SqliteService::db(), kind, cashId,
                                 {QStringLiteral("in"), amount, QStringLiteral("receipt_voucher"), id,
                                  QStringLiteral("سند قبض رقم ") + number});
        // A receipt lowers what the customer owes, so 250 taken from a balance of 400 leaves 150.
        // Without a customer, both this update and the payment row below are skipped.
        if (customerId) run(QStringLiteral("UPDATE customers SET balance = balance - ? WHERE id = ?"), {amount, *customerId});
        if (customerId)
            run(QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount, payment_type) "
                               "VALUES (?, ?, ?, 'receipt_voucher')"),
                {*customerId, id, amount});
        // Customer and box or bank ids that do not apply go in as empty text, in the same way as
        // for payment().
        if (withEntry)
            LocalJournalEntryHelper::createReceiptVoucherEntry(box ? QString() : QString::number(cashId), std::nullopt, std::nullopt,
                                                               customerId ? QString::number(*customerId) : QString(), from,
                                                               box ? "cash" : "bank", amount, box ? QString::number(cashId) : QString(),
                                                               QString(), QString::number(id));
        return id;
    }
};
