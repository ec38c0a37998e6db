/*
 * Checks party statements against sums worked out by hand and against DerivedBalanceHelper, which
 * computes the same balance by another path. A statement lists its movements newest first, and
 * each running balance builds up from the oldest row at the bottom. Rows before the from-date are
 * folded into the carried balance. The later tests cover unpaid invoices, linking payments to
 * invoices, and write-offs with their journal entries, first through StatementHelper and then
 * through the controller, which adds the permission check, the journal preference and a reload.
 */
#include "core/functions/app_clock.h"
#include "controller/statement/statement_view_controller.h"
#include "data/data_source/local/statement/local_statement_store.h"
#include "core/services/my_services.h"
#include "data/domain/posting/derived_balance_helper.h"
#include "statement_fixture.h"

#include <QDate>

namespace {

class StatementDataTest : public StatementTest {};

// The final balance is 500 + 1000 - 400 = 1100 with or without a from-date; the date only decides
// how much of it is listed and how much is carried.
TEST_F(StatementDataTest, OpeningInvoiceAndReceiptWithAndWithoutAFromDate) {
    const qint64 c = customer("Ali", 500);
    const qint64 inv = salesAt(c, 1000, "2024-03-10 10:00:00");
    salesAt(c, 777, "2024-03-11 09:00:00", "cash");  // cash invoices never show
    receipt(c, 400, "2024-03-15T12:30:00.000");
    const QString voucher = receiptNumber();

    // The opening 500 and the invoice of 10 March lie before the from-date, so they are carried as
    // 1500 and the receipt is the only row.
    const QVariantMap from = statement(c, EntityType::customer, "2024-03-12");
    EXPECT_DOUBLE_EQ(from.value("carried_balance").toDouble(), 1500);
    EXPECT_EQ(types(from), QStringList{"payment"});
    EXPECT_EQ(running(from), QList<double>{1100});
    EXPECT_EQ(movement(from, 0).value("reference").toString(), voucher);
    // Stored seconds and the T are dropped for display.
    EXPECT_EQ(movement(from, 0).value("date").toString(), "2024-03-15 12:30");
    // The totals cover the listed rows only: debit is 0 although 1500 is carried.
    EXPECT_DOUBLE_EQ(total(from, "debit"), 0);
    EXPECT_DOUBLE_EQ(total(from, "credit"), 400);
    EXPECT_DOUBLE_EQ(from.value("final_balance").toDouble(), 1100);
    // The party's own opening amount is reported unchanged, separately from the carried balance.
    EXPECT_DOUBLE_EQ(from.value("opening_balance").toDouble(), 500);
    EXPECT_EQ(from.value("customer").toMap().value("name").toString(), "Ali");

    const QVariantMap all = statement(c, EntityType::customer);
    // Without a from-date the opening balance becomes a row of its own. It is the oldest, so it
    // comes last, and it has no date to show.
    EXPECT_EQ(types(all), (QStringList{"payment", "invoice", "opening"}));
    EXPECT_EQ(running(all), (QList<double>{1100, 1500, 500}));
    EXPECT_EQ(movement(all, 2).value("date").toString(), "");
    EXPECT_EQ(movement(all, 1).value("reference").toString(), QString::number(inv));
    EXPECT_EQ(movement(all, 1).value("invoice_id").toString(), QString::number(inv));
    EXPECT_TRUE(movement(all, 0).value("invoice_id").isNull()) << "a receipt on account names no invoice";
    // The opening row counts as a debit here, 500 + 1000, which is why the carried balance is 0:
    // counting it in both places would double it.
    EXPECT_DOUBLE_EQ(total(all, "debit"), 1500);
    EXPECT_DOUBLE_EQ(total(all, "credit"), 400);
    EXPECT_DOUBLE_EQ(all.value("carried_balance").toDouble(), 0);
    EXPECT_DOUBLE_EQ(all.value("final_balance").toDouble(), DerivedBalanceHelper::customerBalance(SqliteService::db(), c));
}

// A supplier's balance is credit minus debit, the reverse of a customer's.
TEST_F(StatementDataTest, SupplierSignsAndNegativeOpening) {
    const qint64 s = supplier("Sup", -200);
    const QVariantMap opening = statement(s, EntityType::supplier);
    ASSERT_EQ(types(opening), QStringList{"opening"});
    // A negative opening moves to the other column as a positive figure; the columns do not hold
    // negative amounts here.
    EXPECT_DOUBLE_EQ(movement(opening, 0).value("debit").toDouble(), 200);
    EXPECT_DOUBLE_EQ(movement(opening, 0).value("credit").toDouble(), 0);
    EXPECT_DOUBLE_EQ(opening.value("final_balance").toDouble(), -200);

    purchaseAt(s, 450, "2024-05-01 08:00:00");
    payment(s, 100, "2024-05-02T08:00:00.000");
    const QVariantMap later = statement(s, EntityType::supplier);
    // Read from the bottom: -200, then + 450 = 250 for the purchase, then - 100 = 150 for the
    // payment.
    EXPECT_EQ(running(later), (QList<double>{150, 250, -200}));
    EXPECT_DOUBLE_EQ(later.value("final_balance").toDouble(), 150);
    // The party sits under a key named after its kind: "supplier" here, "customer" in the other
    // statements.
    EXPECT_TRUE(later.contains("supplier"));
}

// The to-date covers its whole day, up to but not including the next midnight. An invoice at 23:59
// on the 10th is in; one at 00:00 on the 11th is out.
TEST_F(StatementDataTest, DayBoundsAndSameMomentOrder) {
    const qint64 c = customer("Day");
    salesAt(c, 100, "2024-06-10 23:59:00");
    salesAt(c, 50, "2024-06-11 00:00:00");
    const QVariantMap upTo = statement(c, EntityType::customer, {}, "2024-06-10");
    EXPECT_EQ(running(upTo), QList<double>{100}) << "the to-day at 23:59 is listed";
    EXPECT_DOUBLE_EQ(upTo.value("final_balance").toDouble(), 100) << "the next day is neither listed nor carried";
    // With the same day at both ends, that day's row is listed and nothing is carried, so the
    // from-date is inclusive too.
    const QVariantMap window = statement(c, EntityType::customer, "2024-06-10", "2024-06-10");
    EXPECT_DOUBLE_EQ(window.value("carried_balance").toDouble(), 0);
    EXPECT_EQ(window.value("movements").toList().size(), 1);

    const qint64 d = customer("Same");
    salesAt(d, 300, "2024-07-01 10:00:00");
    receipt(d, 120, "2024-07-01 10:00:00");
    writeOffRow(d, 5, "2024-07-01");  // a date without a time sorts before the day's timed rows
    const QVariantMap same = statement(d, EntityType::customer);
    EXPECT_EQ(types(same), (QStringList{"payment", "invoice", "writeoff"}));
    // In time order: the write-off at midnight gives -5, the invoice 295 and the receipt 175. At
    // the very same moment the invoice is placed before the receipt, so a debt appears before it
    // is paid.
    EXPECT_EQ(running(same), (QList<double>{175, 295, -5}));
}

// The sum is 10 + 600 - 20 - 150 = 440. The return and the write-off fall on the same midnight,
// and the return counts as the later one, so it is listed first. The cash sale and its return
// leave no row at all.
TEST_F(StatementDataTest, ReturnsOfCreditInvoicesAreMovementsAfterSameMomentWriteOffs) {
    const qint64 c = customer("Ret", 10);
    const qint64 inv = salesAt(c, 600, "2024-08-01 09:00:00");
    const qint64 cash = salesAt(c, 90, "2024-08-01 09:30:00", "cash");
    salesReturn(inv, 150, "2024-08-05 00:00:00");
    salesReturn(cash, 90, "2024-08-05 00:00:00");  // a cash sale's return is no debt
    writeOffRow(c, 20, "2024-08-05");
    const QVariantMap s = statement(c, EntityType::customer);
    EXPECT_EQ(types(s), (QStringList{"return", "writeoff", "invoice", "opening"}));
    EXPECT_DOUBLE_EQ(movement(s, 0).value("credit").toDouble(), 150);
    EXPECT_EQ(movement(s, 0).value("invoice_id").toString(), QString::number(inv));
    EXPECT_DOUBLE_EQ(s.value("final_balance").toDouble(), 440);
    EXPECT_DOUBLE_EQ(s.value("final_balance").toDouble(), DerivedBalanceHelper::customerBalance(SqliteService::db(), c));

    const qint64 sup = supplier("RetS");
    const qint64 pinv = purchaseAt(sup, 300, "2024-08-01 09:00:00");
    purchaseReturn(pinv, 70, "2024-08-03 10:00:00");
    const QVariantMap ss = statement(sup, EntityType::supplier);
    EXPECT_EQ(types(ss), (QStringList{"return", "invoice"}));
    // For a supplier a return is a debit, since it lowers what is owed: 300 - 70 = 230.
    EXPECT_DOUBLE_EQ(movement(ss, 0).value("debit").toDouble(), 70);
    EXPECT_DOUBLE_EQ(ss.value("final_balance").toDouble(), 230);
    // If the supplier were absent from the list this would stay 0 and the comparison with 230
    // would fail.
    double derived = 0;
    for (const QVariantMap& row : DerivedBalanceHelper::suppliersWithBalance(SqliteService::db()))
        if (row.value("id").toLongLong() == sup) derived = row.value("balance").toDouble();
    EXPECT_DOUBLE_EQ(ss.value("final_balance").toDouble(), derived);
}

// Hand-made statements: the listed rows, totals and balances agree with the
// test's own sums over the raw rows, and without dates with the derived balance.
TEST_F(StatementDataTest, TotalsAndBalancesAgreeWithSumsOverTheRawRows) {
    // One customer's history, the period asked for and the figures expected. An empty from or to
    // means no bound on that side.
    struct Case {
        const char* name;
        double opening;
        QList<double> invoices;   // one a day from 2024-01-01
        QList<double> receipts;   // one a day from 2024-01-02, at noon
        QList<double> writeOffs;  // one a day from 2024-01-03
        const char* from;
        const char* to;
        // Worked out by hand; debit and credit count listed rows only, so carried + debit - credit
        // gives the final balance in each case.
        double carried, debit, credit, finalBalance;
    };
    // In "window" the invoice of 1 January is carried as 100, 2 January lists 200 and 10, and the
    // result is 290; the third invoice and the later receipts are left out. In "after everything"
    // both rows precede the period, so 100 - 40 = 60 is carried and nothing is listed.
    const Case cases[] = {
        {"plain", 0, {100, 200}, {50}, {}, "", "", 0, 300, 50, 250},
        {"opening carried", 80, {100, 200}, {50}, {}, "2024-01-02", "", 180, 200, 50, 330},
        {"window", 0, {100, 200, 300}, {10, 20, 30}, {}, "2024-01-02", "2024-01-02", 100, 200, 10, 290},
        {"overpaid", 0, {100}, {250}, {}, "", "", 0, 100, 250, -150},
        {"written off", 40, {100, 100}, {30}, {5, 5}, "", "", 0, 240, 40, 200},
        {"after everything", 0, {100}, {40}, {}, "2025-01-01", "", 60, 0, 0, 60},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case has its own customer, because the rows of earlier cases stay in the database.
        const qint64 c = customer(QString::fromLatin1(k.name), k.opening);
        for (int i = 0; i < k.invoices.size(); ++i)
            salesAt(c, k.invoices.at(i), QDate(2024, 1, 1).addDays(i).toString("yyyy-MM-dd") + " 09:00:00");
        // Receipts are stored with a T and milliseconds and invoices with a space, so the
        // statement has to order and bound both forms together.
        for (int i = 0; i < k.receipts.size(); ++i)
            receipt(c, k.receipts.at(i), QDate(2024, 1, 2).addDays(i).toString("yyyy-MM-dd") + "T12:00:00.000");
        for (int i = 0; i < k.writeOffs.size(); ++i) writeOffRow(c, k.writeOffs.at(i), QDate(2024, 1, 3).addDays(i).toString("yyyy-MM-dd"));
        const QVariantMap s = statement(c, EntityType::customer, QString::fromLatin1(k.from), QString::fromLatin1(k.to));
        EXPECT_DOUBLE_EQ(s.value("carried_balance").toDouble(), k.carried);
        EXPECT_DOUBLE_EQ(total(s, "debit"), k.debit);
        EXPECT_DOUBLE_EQ(total(s, "credit"), k.credit);
        EXPECT_DOUBLE_EQ(s.value("final_balance").toDouble(), k.finalBalance);
        // The running balance of each row is the carried balance plus the rows up to it.
        double sum = k.carried, debit = 0, credit = 0;
        // Newest first, so the loop below walks backwards to add up in time order, starting from
        // the carried balance.
        const QVariantList rows = movements(s);
        for (int i = int(rows.size()) - 1; i >= 0; --i) {
            const QVariantMap m = rows.at(i).toMap();
            sum += m.value("debit").toDouble() - m.value("credit").toDouble();
            debit += m.value("debit").toDouble();
            credit += m.value("credit").toDouble();
            EXPECT_DOUBLE_EQ(m.value("running_balance").toDouble(), sum);
        }
        EXPECT_DOUBLE_EQ(debit, k.debit);
        EXPECT_DOUBLE_EQ(credit, k.credit);
        // Raw sums over the tables of this customer.
        const double raw = k.opening +
                           scalar("SELECT TOTAL(final_amount) FROM sales_invoices WHERE CAST(customer_id AS INTEGER) = ? "
                                  "AND selected_payment_method = 'deferred'", {c}).toDouble() -
                           scalar("SELECT TOTAL(paid_amount) FROM customers_payments WHERE customer_id = ?", {c}).toDouble() -
                           scalar("SELECT TOTAL(amount) FROM customer_write_offs WHERE customer_id = ?", {c}).toDouble();
        // The raw sum takes no account of dates, so it can be compared only when the period is
        // open at both ends. SQLite's TOTAL gives 0.0 for no rows, where SUM would give NULL, so a
        // customer without receipts or write-offs needs no special handling.
        if (QByteArray(k.from).isEmpty() && QByteArray(k.to).isEmpty()) {
            EXPECT_DOUBLE_EQ(s.value("final_balance").toDouble(), raw);
            EXPECT_DOUBLE_EQ(s.value("final_balance").toDouble(), DerivedBalanceHelper::customerBalance(SqliteService::db(), c));
        }
    }
}

// A party that does not exist gives an empty statement and no error: a null id, an empty name, no
// movements and a zero balance.
TEST_F(StatementDataTest, MissingPartyAndUnreadableStoredValues) {
    const QVariantMap none = statement(999, EntityType::customer);
    EXPECT_TRUE(none.value("customer").toMap().value("id").isNull());
    EXPECT_EQ(none.value("customer").toMap().value("name").toString(), "");
    EXPECT_TRUE(movements(none).isEmpty());
    EXPECT_DOUBLE_EQ(none.value("final_balance").toDouble(), 0);

    const qint64 c = customer("Odd");
    salesAt(c, 70, "not a date");
    salesAt(c, 30, "2024-02-02 10:00:00");
    // The undated invoice of 70 sorts as the oldest and falls before the from-date, so it is
    // carried; the dated one then brings the balance to 70 + 30 = 100. Its amount is not lost
    // because its date cannot be read.
    const QVariantMap s = statement(c, EntityType::customer, "2024-01-01");
    EXPECT_DOUBLE_EQ(s.value("carried_balance").toDouble(), 70) << "an unreadable date counts as the epoch";
    EXPECT_EQ(running(s), QList<double>{100});
    // Text that is no number reads as 0, and blanks around a number are ignored.
    EXPECT_DOUBLE_EQ(StatementHelper::_d(QVariant("abc")), 0);
    EXPECT_DOUBLE_EQ(StatementHelper::_d(QVariant(" 12.5 ")), 12.5);
    EXPECT_EQ(StatementHelper::_fmt(StatementHelper::_parseDate(QVariant("2024-03-15T07:05:09.123"))), "2024-03-15 07:05");
    // A date without a time is taken as midnight.
    EXPECT_EQ(StatementHelper::_fmt(StatementHelper::_parseDate(QVariant("2024-03-15"))), "2024-03-15 00:00");
}

// An invoice drops off the list when what is left is too small to matter. Here 100 - 99.9995 =
// 0.0005 goes and 100 - 99.998 = 0.002 stays.
TEST_F(StatementDataTest, UnpaidInvoicesKeepOnlyWhatIsLeftAboveATenthOfACent) {
    const qint64 c = customer("Unpaid");
    const qint64 almost = salesAt(c, 100, "2024-01-01 10:00:00");
    const qint64 some = salesAt(c, 100, "2024-01-02 10:00:00");
    const qint64 open = salesAt(c, 80, "2024-01-03 10:00:00");
    salesAt(c, 500, "2024-01-04 10:00:00", "cash");
    // The last argument ties the receipt to one invoice; only then does it lower that invoice's
    // remaining amount.
    receipt(c, 99.9995, "2024-01-05T10:00:00.000", false, almost);
    receipt(c, 99.998, "2024-01-05T11:00:00.000", false, some);
    writeOffRow(c, 20, "2024-01-06", open);
    salesReturn(open, 10, "2024-01-07 10:00:00");
    const QVariantList rows = StatementHelper::getUnpaidInvoices(c, EntityType::customer);
    ASSERT_EQ(rows.size(), 2);
    // The newer invoice comes first, and the cash invoice is absent.
    EXPECT_EQ(rows.at(0).toMap().value("id").toLongLong(), open);
    // The linked write-off and the return both lower what remains, 80 - 20 - 10 = 50, but neither
    // counts as paid, so paid is still 0.
    EXPECT_DOUBLE_EQ(rows.at(0).toMap().value("remaining").toDouble(), 50);
    EXPECT_DOUBLE_EQ(rows.at(0).toMap().value("paid").toDouble(), 0);
    EXPECT_EQ(rows.at(1).toMap().value("id").toLongLong(), some);
    // Subtracting 99.998 from 100 is not exact in binary, so this compares within a tolerance.
    EXPECT_NEAR(rows.at(1).toMap().value("remaining").toDouble(), 0.002, 1e-9);
}

// A link is made only if the payment and the invoice both belong to the given party and the
// invoice is a deferred one.
TEST_F(StatementDataTest, LinkingOnlyTheirOwnPaymentToTheirOwnCreditInvoice) {
    const qint64 c = customer("Own");
    const qint64 other = customer("Other");
    const qint64 inv = salesAt(c, 300, "2024-01-01 10:00:00");
    const qint64 cashInv = salesAt(c, 300, "2024-01-01 11:00:00", "cash");
    const qint64 otherInv = salesAt(other, 300, "2024-01-01 12:00:00");
    const qint64 pay = receipt(c, 120, "2024-01-02T10:00:00.000", true, {}, "on account");
    const qint64 otherPay = receipt(other, 50, "2024-01-02T11:00:00.000");
    // The other customer's payment must not appear in this list.
    ASSERT_EQ(StatementHelper::getUnlinkedPayments(c, EntityType::customer).size(), 1);
    EXPECT_TRUE(StatementHelper::getUnlinkedPayments(c, EntityType::customer).at(0).toMap().value("notes").toString().contains("RV-"));

    struct Refused {
        const char* why;
        qint64 invoice, payment;
    };
    // Each row breaks one condition and keeps the rest valid, so a refusal can come only from the
    // condition it names.
    const Refused refused[] = {{"another party's payment", inv, otherPay},
                               {"another party's invoice", otherInv, pay},
                               {"a cash invoice", cashInv, pay},
                               {"no such invoice", 9999, pay}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.why);
        EXPECT_FALSE(StatementHelper::linkPaymentToInvoice(c, r.invoice, r.payment, EntityType::customer));
    }
    // Counted over the whole table, so a refused call that wrote to either customer's payment
    // would show.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM customers_payments WHERE invoice_id IS NOT NULL").toInt(), 0);

    EXPECT_TRUE(StatementHelper::linkPaymentToInvoice(c, inv, pay, EntityType::customer));
    // Linking has three visible effects: the payment leaves the unlinked list, the invoice shows
    // 120 paid and 180 remaining, and the statement row names the invoice.
    EXPECT_TRUE(StatementHelper::getUnlinkedPayments(c, EntityType::customer).isEmpty());
    const QVariantList unpaid = StatementHelper::getUnpaidInvoices(c, EntityType::customer);
    ASSERT_EQ(unpaid.size(), 1);
    EXPECT_DOUBLE_EQ(unpaid.at(0).toMap().value("paid").toDouble(), 120);
    EXPECT_DOUBLE_EQ(unpaid.at(0).toMap().value("remaining").toDouble(), 180);
    // Row 0 is the payment, as the newest movement. It had no invoice id before the link.
    EXPECT_EQ(movement(statement(c, EntityType::customer), 0).value("invoice_id").toString(), QString::number(inv));

    // The supplier side keeps the same rule over its own tables: the invoice of another supplier
    // is refused, and the own one goes from 90 to 50.
    const qint64 s = supplier("SupLink");
    const qint64 pinv = purchaseAt(s, 90, "2024-01-01 10:00:00");
    const qint64 spay = payment(s, 40, "2024-01-02T10:00:00.000");
    const qint64 otherSupplierInvoice = purchaseAt(supplier("Else"), 10, "2024-01-01 10:00:00");
    EXPECT_FALSE(StatementHelper::linkPaymentToInvoice(s, otherSupplierInvoice, spay, EntityType::supplier));
    EXPECT_TRUE(StatementHelper::linkPaymentToInvoice(s, pinv, spay, EntityType::supplier));
    EXPECT_DOUBLE_EQ(StatementHelper::getUnpaidInvoices(s, EntityType::supplier).at(0).toMap().value("remaining").toDouble(), 50);
}

TEST_F(StatementDataTest, WriteOffPostsItsEntryAndRowInOneCommit) {
    const qint64 c = customer("Bad", 0);
    salesAt(c, 500, "2024-01-01 10:00:00");
    const int entriesBefore = count("journal_entries");
    // Returns the id of the new write-off row, which the queries below use. The last argument asks
    // for a journal entry as well.
    const qint64 row = StatementHelper::writeOffBadDebt(c, QStringLiteral("هرب"), 150, true);
    QSqlQuery q = run("SELECT customer_id, invoice_id, amount, reason, write_off_date, journal_entry_id FROM customer_write_offs WHERE id = ?", {row});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), c);
    // The write-off is held against the customer as a whole, so no invoice is named.
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 150);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("هرب"));
    // The expected date comes from AppClock and not from the system date, so both sides use the
    // same clock.
    EXPECT_EQ(q.value(4).toString(), AppClock::today().toString("yyyy-MM-dd"));
    // The row points to its journal entry; the entry in turn refers back to the customer, not to
    // the row.
    const qint64 entry = q.value(5).toLongLong();
    EXPECT_EQ(count("journal_entries"), entriesBefore + 1);
    QSqlQuery e = run("SELECT reference_type, reference_id, description FROM journal_entries WHERE id = ?", {entry});
    ASSERT_TRUE(e.next());
    EXPECT_EQ(e.value(0).toString(), "bad_debt");
    EXPECT_EQ(e.value(1).toLongLong(), c);
    EXPECT_EQ(e.value(2).toString(), QStringLiteral("ديون معدومة: هرب"));
    // Sorting by debit puts the debit line first: 150 goes to account 5900 and the matching credit
    // to 1120, so the entry balances.
    QSqlQuery lines = run("SELECT a.code, l.debit, l.credit FROM journal_entry_lines l JOIN accounts a ON a.id = l.account_id "
                          "WHERE l.journal_entry_id = ? ORDER BY l.debit DESC", {entry});
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toString(), "5900");
    EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), 150);
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toString(), "1120");
    EXPECT_DOUBLE_EQ(lines.value(2).toDouble(), 150);
    const QVariantMap s = statement(c, EntityType::customer);
    EXPECT_EQ(types(s).first(), "writeoff");
    EXPECT_DOUBLE_EQ(s.value("final_balance").toDouble(), 350);
    // The statement falls to 500 - 150 = 350 while the invoice still shows 500 remaining, so the
    // two figures may differ after a write-off without an invoice.
    EXPECT_EQ(StatementHelper::getUnpaidInvoices(c, EntityType::customer).at(0).toMap().value("remaining").toDouble(), 500)
        << "the write-off belongs to no invoice";

    // Without the entry: a blank reason is NULL and no entry id.
    const qint64 plain = StatementHelper::writeOffBadDebt(c, std::nullopt, 10, false);
    EXPECT_TRUE(scalar("SELECT reason FROM customer_write_offs WHERE id = ?", {plain}).isNull());
    EXPECT_TRUE(scalar("SELECT journal_entry_id FROM customer_write_offs WHERE id = ?", {plain}).isNull());
    // The count has not moved since the first write-off, so the second one posted nothing.
    EXPECT_EQ(count("journal_entries"), entriesBefore + 1);

    // A row that cannot be written takes its entry with it.
    run("CREATE TEMP TRIGGER refuse_write_off BEFORE INSERT ON main.customer_write_offs BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger makes the insert into customer_write_offs abort. The row and its entry share one
    // transaction, so the error reaches the caller and neither is kept; the counts below stay at
    // one entry and two rows.
    EXPECT_ANY_THROW(StatementHelper::writeOffBadDebt(c, QStringLiteral("x"), 5, true));
    EXPECT_EQ(count("journal_entries"), entriesBefore + 1);
    EXPECT_EQ(count("customer_write_offs"), 2);
}

// Goes through the controller with the local store, where each callback runs before the call
// returns; the results are therefore checked without waiting.
TEST_F(StatementDataTest, ControllerWriteOffFollowsTheRightAndTheSwitch) {
    const qint64 c = customer("Ctl");
    salesAt(c, 300, "2024-01-01 10:00:00");
    StatementViewControllerImp ctl(std::make_unique<LocalStatementStore>());
    ctl.setEntity(EntityType::customer, c);
    // The entity must be set before loading, since loadNow() takes no party of its own.
    ctl.loadNow();
    ASSERT_DOUBLE_EQ(ctl.finalBalance(), 300);

    // The cashier starts without the right to manage customers, so the write-off ends in a
    // permission dialog, a false result and no row.
    signInAs(QStringLiteral("cashier"));
    std::optional<bool> result;
    ctl.writeOffBadDebt(QStringLiteral("x"), 10, [&](bool ok) { result = ok; });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_EQ(count("customer_write_offs"), 0);

    // The right is granted to the same user and the automatic entry for bad debts is switched off,
    // so a row is expected but no journal entry.
    prefs().setBool(QStringLiteral("can_manage_customers"), true);
    prefs().setBool(QStringLiteral("journal_auto_bad_debt"), false);
    const int entries = count("journal_entries");
    // Cleared so that has_value() proves the next call reported back, and not the previous one.
    result.reset();
    ctl.writeOffBadDebt(QStringLiteral("  "), 100, [&](bool ok) { result = ok; });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_EQ(count("journal_entries"), entries) << "the switch is off";
    // No WHERE is needed, as the refused attempt left no row. A reason of blanks is stored as
    // NULL.
    EXPECT_TRUE(scalar("SELECT reason FROM customer_write_offs").isNull());
    // The balance is 300 - 100 = 200 without another loadNow(): a successful write-off reloads the
    // statement.
    EXPECT_DOUBLE_EQ(ctl.finalBalance(), 200) << "reloaded";

    // Linking another customer's payment through the controller is refused too.
    const qint64 other = customer("Other");
    const qint64 pay = receipt(other, 20, "2024-01-02T10:00:00.000");
    result.reset();
    // The payment belongs to the other customer while the controller is still set to the first,
    // and its own entity is what the payment is checked against.
    ctl.linkPayment(pay, 1, [&](bool ok) { result = ok; });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
}

}  // namespace
