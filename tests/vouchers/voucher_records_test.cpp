/*
 * Saves payment and receipt vouchers straight through the local data classes, without a form, and
 * reads the stored rows back with SQL. payment() and receipt() build the map that addData takes,
 * and a test overwrites the keys it is about before saving. addData answers with a map of its own:
 * status, message, and the voucher's id and number. That id is the link to follow, since treasury
 * movements and party payment rows carry it as reference_id. The tests compare the voucher, its
 * movement, its party row and the balances, both after a save that succeeds and after one that is
 * made to fail halfway.
 */
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"
#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"
#include "data/data_source/local/parties/local_customers_data.h"
#include "vouchers_fixture.h"

namespace {

class VoucherRecordsTest : public VouchersTest {
protected:
    // Amounts and ids travel as text, as the save is given them throughout this suite. A
    // treasuryId of 0 becomes a null QVariant, which means no cash box, while 5 would become "5".
    // The defaults describe the plainest case, an employee paid without an invoice, so a supplier
    // payment has to replace payment_to and add supplier_id.
    static QVariantMap payment(const QString& number, const QString& amount, qint64 treasuryId) {
        return {{QStringLiteral("voucher_number"), number},
                {QStringLiteral("voucher_date"), QStringLiteral("2024-05-01T00:00:00.000")},
                {QStringLiteral("amount"), amount},
                {QStringLiteral("payment_method"), QStringLiteral("cash")},
                {QStringLiteral("treasury_id"), treasuryId ? QVariant(QString::number(treasuryId)) : QVariant()},
                {QStringLiteral("payment_to"), QStringLiteral("employee")},
                {QStringLiteral("payee_name"), QStringLiteral("Sami")},
                {QStringLiteral("invoice_id"), QStringLiteral("")},
                {QStringLiteral("under_account"), 0}};
    }
    // The number is fixed because the save assigns its own, so one map can be saved several times
    // in a row without a clash. The voucher date is early in the night, at 01:30, an hour at which
    // local time and UTC can fall on different days.
    static QVariantMap receipt(const QString& amount, qint64 treasuryId) {
        return {{QStringLiteral("voucher_number"), QStringLiteral("RV-000001")},
                {QStringLiteral("voucher_date"), QStringLiteral("2024-05-01T01:30:00.000")},
                {QStringLiteral("amount"), amount},
                {QStringLiteral("payment_method"), QStringLiteral("cash")},
                {QStringLiteral("treasury_id"), QString::number(treasuryId)},
                {QStringLiteral("payment_from"), QStringLiteral("employee")},
                {QStringLiteral("payer_name"), QStringLiteral("Sami")},
                {QStringLiteral("invoice_id"), QStringLiteral("")},
                {QStringLiteral("under_account"), 0}};
    }
    // Writes the bare voucher row by SQL, past addData, so the table holds exactly the number
    // given and no movement or party payment comes with it. Table and column names are put in with
    // arg because SQL cannot bind names; the values are bound.
    static void insertNumber(const QString& table, const QString& number) {
        // The two tables name their party columns differently: payment_from and payer_name for
        // receipts, payment_to and payee_name for payments.
        const bool receiptTable = table == QLatin1String("receipt_vouchers");
        run(QStringLiteral("INSERT INTO %1 (voucher_number, voucher_date, amount, payment_method, %2, %3) "
                           "VALUES (?, '2024-01-01', 1, 'cash', ?, 'x')")
                .arg(table, receiptTable ? QStringLiteral("payment_from") : QStringLiteral("payment_to"),
                     receiptTable ? QStringLiteral("payer_name") : QStringLiteral("payee_name")),
            {number, receiptTable ? QStringLiteral("other") : QStringLiteral("other")});
    }
};

// Checks that the next number is the highest numeric one plus one, counted apart for each table,
// and that a number which cannot be read as digits is passed over.
TEST_F(VoucherRecordsTest, NumbersFollowTheHighestNumberOfEachKind) {
    // The entries of existing are inserted in list order, so the last one in the list is also the
    // last row saved. The "highest, not last" case depends on that.
    struct Case {
        const char* name;
        const char* table;
        QStringList existing;
        QString next;
    };
    // Six digits are a minimum width, not a limit. From 000008 and 000009 the highest is 9, and 9
    // + 1 is padded to 000010; from RV-999999 the sum 1000000 has seven digits and is written
    // whole. Only receipts carry the RV- prefix, and PV-AUTO alone counts as no number at all, so
    // payments start at 000001.
    const QList<Case> cases{
        {"empty payments", "payment_vouchers", {}, QStringLiteral("000001")},
        {"after 000009", "payment_vouchers", {QStringLiteral("000008"), QStringLiteral("000009")}, QStringLiteral("000010")},
        {"only a non-numeric number", "payment_vouchers", {QStringLiteral("PV-AUTO")}, QStringLiteral("000001")},
        {"empty receipts", "receipt_vouchers", {}, QStringLiteral("RV-000001")},
        {"past six digits", "receipt_vouchers", {QStringLiteral("RV-999999")}, QStringLiteral("RV-1000000")},
        // The last row saved is not the highest: its number + 1 is already used.
        {"highest, not last", "receipt_vouchers", {QStringLiteral("RV-000005"), QStringLiteral("RV-000002")},
         QStringLiteral("RV-000006")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so both tables are emptied first. Without this the
        // RV-999999 of one case would still be the highest in the next, which would then get
        // RV-1000000 instead of RV-000006.
        run(QStringLiteral("DELETE FROM payment_vouchers"));
        run(QStringLiteral("DELETE FROM receipt_vouchers"));
        for (const QString& n : c.existing) insertNumber(QString::fromLatin1(c.table), n);
        const QString next = QLatin1String(c.table) == QLatin1String("payment_vouchers")
                                 ? LocalPaymentVoucherData().generateVoucherNumber()
                                 : LocalReceiptVoucherData().generateVoucherNumber();
        EXPECT_EQ(next, c.next);
    }
}

// The number in the map is what a form showed when it was opened. The one that counts is taken
// during the save and comes back as voucher_number, so a caller must read it from the answer.
TEST_F(VoucherRecordsTest, TheNumberIsTakenAgainInsideTheSave) {
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    // Two forms opened together read the same number; both save, with different numbers.
    const QVariantMap first = LocalPaymentVoucherData().addData(payment(QStringLiteral("000001"), QStringLiteral("10"), box));
    // Sends 000001 again although the first save has used it. The save must succeed with 000002
    // and not fail on the duplicate.
    const QVariantMap second = LocalPaymentVoucherData().addData(payment(QStringLiteral("000001"), QStringLiteral("10"), box));
    ASSERT_EQ(first.value(QStringLiteral("status")).toString(), QStringLiteral("success"));
    ASSERT_EQ(second.value(QStringLiteral("status")).toString(), QStringLiteral("success"))
        << second.value(QStringLiteral("message")).toString().toStdString();
    EXPECT_EQ(first.value(QStringLiteral("voucher_number")).toString(), QStringLiteral("000001"));
    EXPECT_EQ(second.value(QStringLiteral("voucher_number")).toString(), QStringLiteral("000002"));
    // The movement's description has to quote the number that was finally given. Had it been built
    // from the map, it would say 000001 and point at the other voucher.
    EXPECT_EQ(scalar(QStringLiteral("SELECT description FROM treasury_transactions WHERE reference_id = ? "
                                    "AND reference_type = 'payment_voucher'"),
                     {second.value(QStringLiteral("voucher_id"))})
                  .toString(),
              QStringLiteral("سند صرف رقم 000002"));

    LocalReceiptVoucherData receipts;
    insertNumber(QStringLiteral("receipt_vouchers"), QStringLiteral("RV-000007"));
    insertNumber(QStringLiteral("receipt_vouchers"), QStringLiteral("RV-000003"));
    // The map asks for RV-000001, which is free here, and still the answer is RV-000008. So the
    // save does more than step aside for a clash: it counts again from the highest row, 7 + 1,
    // though RV-000003 was inserted later.
    const QVariantMap r = receipts.addData(receipt(QStringLiteral("5"), box));
    ASSERT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success")) << r.value(QStringLiteral("message")).toString().toStdString();
    EXPECT_EQ(r.value(QStringLiteral("voucher_number")).toString(), QStringLiteral("RV-000008"));
}

TEST_F(VoucherRecordsTest, CashPaymentMovesTheBoxWithOneOutMovement) {
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    const QVariantMap r = LocalPaymentVoucherData().addData(payment(QStringLiteral("000001"), QStringLiteral("300"), box));
    ASSERT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success"));
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 700);
    // Rows of reference_type 'initial' are left out, so what remains for this box is the movement
    // made by the voucher.
    QSqlQuery q = run(QStringLiteral("SELECT transaction_type, amount, reference_type, reference_id, balance_before, "
                                     "balance_after, description FROM treasury_transactions WHERE treasury_id = ? "
                                     "AND reference_type <> 'initial'"),
                      {box});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("out"));
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 300);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("payment_voucher"));
    // Compared as text, so it does not matter whether the column and the answer hold the id as a
    // number or as a string.
    EXPECT_EQ(q.value(3).toString(), r.value(QStringLiteral("voucher_id")).toString());
    // Before and after must frame the amount: 1000 - 300 = 700, the same figure the box itself
    // shows above.
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 700);
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("سند صرف رقم 000001"));
    EXPECT_FALSE(q.next()) << "one movement only";
    EXPECT_EQ(count(QStringLiteral("supplier_payments")), 0) << "an employee payment touches no supplier";
}

// Both ways of paying a supplier lower the balance by the amount paid. What differs is whether the
// payment row names an invoice or is marked under_account.
TEST_F(VoucherRecordsTest, SupplierPaymentAgainstAnInvoiceOrOnAccount) {
    // "No invoice" looks different in the two tables. In supplier_payments it has to be NULL,
    // which an invalid QVariant stands for here; payment_vouchers is read as text, where it comes
    // back empty.
    struct Case {
        const char* name;
        QVariant invoice;
        int under;
        QVariant paymentInvoice;  // supplier_payments.invoice_id
        QString voucherInvoice;   // payment_vouchers.invoice_id as text
    };
    const qint64 s = supplier(QStringLiteral("Acme"));
    // The invoice gets id 7 because the first case names it as text in the table below.
    purchaseInvoice(s, 500, 7);
    const QList<Case> cases{{"against invoice 7", QStringLiteral("7"), 0, 7, QStringLiteral("7")},
                            {"on account", QStringLiteral(""), 1, QVariant(), QStringLiteral("")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, since both pay the same supplier and the first has already
        // taken 100 off the balance. Only the difference is checked.
        const double before = scalar(QStringLiteral("SELECT balance FROM supplier WHERE id = ?"), {s}).toDouble();
        // With treasury 0 the voucher names no cash box, so the test deals with the supplier's
        // side alone.
        QVariantMap v = payment(QString(), QStringLiteral("100"), 0);
        v.insert(QStringLiteral("payment_to"), QStringLiteral("supplier"));
        v.insert(QStringLiteral("supplier_id"), QString::number(s));
        v.insert(QStringLiteral("invoice_id"), c.invoice);
        v.insert(QStringLiteral("under_account"), c.under);
        const QVariantMap r = LocalPaymentVoucherData().addData(v);
        ASSERT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success")) << r.value(QStringLiteral("message")).toString().toStdString();
        const QVariant id = r.value(QStringLiteral("voucher_id"));
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT balance FROM supplier WHERE id = ?"), {s}).toDouble(), before - 100);
        QSqlQuery p = run(QStringLiteral("SELECT invoice_id, under_account, paid_amount, payment_type FROM supplier_payments "
                                         "WHERE reference_id = ?"),
                          {id});
        ASSERT_TRUE(p.next());
        // NULL is checked on its own first, because toInt() turns a NULL column into 0 and would
        // hide the difference.
        EXPECT_EQ(p.value(0).isNull(), c.paymentInvoice.isNull());
        if (!c.paymentInvoice.isNull()) {
            EXPECT_EQ(p.value(0).toInt(), c.paymentInvoice.toInt());
        }
        EXPECT_EQ(p.value(1).toInt(), c.under);
        EXPECT_DOUBLE_EQ(p.value(2).toDouble(), 100);
        EXPECT_EQ(p.value(3).toString(), QStringLiteral("payment_voucher"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT invoice_id FROM payment_vouchers WHERE id = ?"), {id}).toString(), c.voucherInvoice);
        // The id sent as supplier_id is stored on the voucher as payee_id.
        EXPECT_EQ(scalar(QStringLiteral("SELECT payee_id FROM payment_vouchers WHERE id = ?"), {id}).toLongLong(), s);
    }
}

// One map is saved three times with a few keys changed between: 300 against the invoice, then the
// 200 that is left, then 200 on account.
TEST_F(VoucherRecordsTest, ReceiptIntoABoxAndAgainstAnInvoice) {
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    const qint64 c = customer(QStringLiteral("Client"));
    const qint64 invoice = salesInvoice(c, 500);
    LocalCustomersData customers;
    // Asks the database again at each call, so it shows the effect of the latest save. An empty
    // optional means the invoice is not listed as unpaid, which is not the same as being listed
    // with 0 remaining.
    const auto remaining = [&]() -> std::optional<double> {
        for (const QVariant& v : customers.getUnpaidInvoices(QString::number(c)))
            if (v.toMap().value(QStringLiteral("id")).toLongLong() == invoice) return v.toMap().value(QStringLiteral("remaining")).toDouble();
        return std::nullopt;
    };
    QVariantMap v = receipt(QStringLiteral("300"), box);
    v.insert(QStringLiteral("payment_from"), QStringLiteral("customer"));
    v.insert(QStringLiteral("customer_id"), QString::number(c));
    v.insert(QStringLiteral("invoice_id"), QString::number(invoice));
    const QVariantMap first = LocalReceiptVoucherData().addData(v);
    ASSERT_EQ(first.value(QStringLiteral("status")).toString(), QStringLiteral("success"));
    // The box goes from 1000 to 1300, and the invoice from 500 down to 200.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 1300);
    ASSERT_TRUE(remaining());
    EXPECT_DOUBLE_EQ(*remaining(), 200);
    v.insert(QStringLiteral("amount"), QStringLiteral("200"));
    ASSERT_EQ(LocalReceiptVoucherData().addData(v).value(QStringLiteral("status")).toString(), QStringLiteral("success"));
    EXPECT_FALSE(remaining()) << "a fully paid invoice leaves the unpaid list";
    // The column moves by the receipts alone, -300 - 200 = -500; the 500 of the invoice made by
    // the fixture is not in it.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT balance FROM customers WHERE id = ?"), {c}).toDouble(), -500);

    // Every row of a receipt carries the local save time, never SQLite's UTC default.
    const QString savedAt = QStringLiteral("2024-05-02T01:30:00.000000");
    // The save time is a day later than the map's voucher_date, so the checks below can tell them
    // apart: payment_date must follow created_at and not the voucher's date.
    v.insert(QStringLiteral("created_at"), savedAt);
    v.insert(QStringLiteral("invoice_id"), QStringLiteral(""));
    v.insert(QStringLiteral("under_account"), 1);
    const QVariantMap third = LocalReceiptVoucherData().addData(v);
    const QVariant id = third.value(QStringLiteral("voucher_id"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT created_at FROM treasury_transactions WHERE reference_type = 'receipt_voucher' "
                                    "AND reference_id = ?"),
                     {id})
                  .toString(),
              savedAt);
    QSqlQuery p = run(QStringLiteral("SELECT payment_date, created_at, invoice_id, under_account FROM customers_payments "
                                     "WHERE reference_id = ? AND payment_type = 'receipt_voucher'"),
                      {id});
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toString(), savedAt);
    EXPECT_EQ(p.value(1).toString(), savedAt);
    // The empty text sent as invoice_id has to arrive here as NULL, with under_account set.
    EXPECT_TRUE(p.value(2).isNull());
    EXPECT_EQ(p.value(3).toInt(), 1);
}

// A voucher is written in several steps: its own row, the cash movement, the party payment and the
// balances. If one step is refused, the earlier ones must be undone as well, or money would move
// without a voucher to explain it.
TEST_F(VoucherRecordsTest, AFailingStepLeavesNothingOfTheVoucher) {
    // refused names the table whose inserts are blocked, so each kind of voucher is broken once at
    // the movement and once at the party row.
    struct Case {
        const char* name;
        bool receiptKind;
        const char* refused;
    };
    const QList<Case> cases{{"payment, movement refused", false, "treasury_transactions"},
                            {"payment, supplier row refused", false, "supplier_payments"},
                            {"receipt, movement refused", true, "treasury_transactions"},
                            {"receipt, customer row refused", true, "customers_payments"}};
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    const qint64 s = supplier(QStringLiteral("Acme"));
    const qint64 c = customer(QStringLiteral("Client"));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Counted before the save instead of assumed to be 0, as a box with an opening balance may
        // have a movement of its own.
        const int movements = count(QStringLiteral("treasury_transactions"));
        refuseInserts(QString::fromLatin1(k.refused));
        QVariantMap r;
        if (k.receiptKind) {
            // A customer is set in place of the employee so that the save has a customers_payments
            // row to write; the payment branch names a supplier for the same reason.
            QVariantMap v = receipt(QStringLiteral("250"), box);
            v.insert(QStringLiteral("payment_from"), QStringLiteral("customer"));
            v.insert(QStringLiteral("customer_id"), QString::number(c));
            r = LocalReceiptVoucherData().addData(v);
        } else {
            QVariantMap v = payment(QString(), QStringLiteral("250"), box);
            v.insert(QStringLiteral("payment_to"), QStringLiteral("supplier"));
            v.insert(QStringLiteral("supplier_id"), QString::number(s));
            r = LocalPaymentVoucherData().addData(v);
        }
        // Lifted before the checks, so the next case meets only its own refusal.
        allowInserts(QString::fromLatin1(k.refused));
        EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("failure"));
        // The text of the refused insert must reach the caller. It also proves that the save
        // failed at the blocked table and not for some other reason.
        EXPECT_TRUE(r.value(QStringLiteral("message")).toString().contains(QStringLiteral("refused by test")));
        // Counts cannot be negative, so a sum of 0 means that both tables are empty.
        EXPECT_EQ(count(QStringLiteral("payment_vouchers")) + count(QStringLiteral("receipt_vouchers")), 0);
        EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 1000);
        EXPECT_EQ(count(QStringLiteral("treasury_transactions")), movements);
        EXPECT_EQ(count(QStringLiteral("supplier_payments")) + count(QStringLiteral("customers_payments")), 0);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT balance FROM supplier WHERE id = ?"), {s}).toDouble(), 0);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT balance FROM customers WHERE id = ?"), {c}).toDouble(), 0);
    }
}

}  // namespace
