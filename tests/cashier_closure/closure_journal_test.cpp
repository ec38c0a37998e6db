// The closure's journal, posted inside the closing's transaction under a
// savepoint, against the real database file and the seeded chart.
#include "cashier_closure/closure_fixture.h"

#include "data/domain/posting/local_cashier_closure_journal_helper.h"

namespace {

// Closes shifts with the journal switched on and reads the result back from the ledger tables. The
// tests share one path: deferredPosting leaves sales unposted, linkedBox supplies the cash box,
// sales and returns are written by SQL, and closeShift stamps them and posts their entries. The
// outcome then tells whether a journal was written, which error stopped it and which documents
// were passed over. The side helper adds up the debits or the credits of one account code over an
// entry's lines, giving 0 when the account does not occur.
double side(const QList<PostedLine>& lines, const QString& code, bool debit) {
    double sum = 0;
    for (const PostedLine& l : lines)
        if (l.code == code) sum += debit ? l.debit : l.credit;
    return sum;
}

}  // namespace

// Rate 15: 103.5 taken in cash after a discount of 11.5, and returns of 23.
TEST_F(ClosureTest, DeferredClosingPostsCashAndReturnsEntries) {
    deferredPosting();
    const qint64 box = linkedBox(1000);
    // The rate applies to the price before the discount: 103.5 + 11.5 = 115 gross, of which 115 *
    // 15 / 115 = 15 is tax and 100 is net.
    sale({.amount = 103.5, .discount = 11.5, .taxPercent = 15});
    // 23 at rate 15 holds 23 * 15 / 115 = 3 tax and 20 net. The invoice it returns is stamped with
    // closure 99999, so that invoice stays out of this shift.
    returned(QStringLiteral("نقدي"), 23, 7, 5, {}, 15);
    // The drawer should hold 103.5 - 23 = 80.5, so this shift closes without a difference.
    const ClosingOutcome o = LocalCashierClosureData().closeShift(request("0", "80.5"), true);
    ASSERT_GE(o.closureId, 1);
    EXPECT_TRUE(o.journalPosted);
    EXPECT_TRUE(o.journalError.isEmpty()) << o.journalError.toStdString();

    const QList<PostedLine> cash = linesOfEntry(QStringLiteral("مبيعات نقدية - تقفيل اليومية رقم: "));
    // The discount is a debit of its own, which makes the entry even: 103.5 + 11.5 on one side,
    // 100 + 15 on the other.
    EXPECT_DOUBLE_EQ(side(cash, "1119", true), 103.5);
    EXPECT_DOUBLE_EQ(side(cash, "4150", true), 11.5);
    EXPECT_NEAR(side(cash, "4100", false), 100, 1e-9);
    EXPECT_NEAR(side(cash, "2120", false), 15, 1e-9);
    const QList<PostedLine> back = linesOfEntry(QStringLiteral("مرتجعات مبيعات - تقفيل اليومية رقم: "));
    // The return mirrors the sale: net and tax are debited, 20 + 3, against 23 paid out of the
    // cash account.
    EXPECT_NEAR(side(back, "4110", true), 20, 1e-9);
    EXPECT_NEAR(side(back, "2120", true), 3, 1e-9);
    EXPECT_DOUBLE_EQ(side(back, "1119", false), 23);

    const QList<PostedMovement> moves = movements("treasury_transactions");
    ASSERT_GE(moves.size(), 2);
    // The closing's two movements are the newest, the sales coming in before the refunds going
    // out, so the incoming one is next to last.
    const PostedMovement in = moves.at(moves.size() - 2);
    EXPECT_EQ(in.direction, "in");
    EXPECT_DOUBLE_EQ(in.amount, 103.5);
    EXPECT_EQ(in.referenceType, "receipt_voucher");
    EXPECT_EQ(in.referenceId, o.closureId);
    EXPECT_EQ(moves.last().direction, "out");
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 1000 + 103.5 - 23);
    // The books balance: every entry of the closure is even.
    EXPECT_NEAR(scalar("SELECT TOTAL(debit) - TOTAL(credit) FROM journal_entry_lines").toDouble(), 0, 1e-6);
    // Counts by the closure's stamp, so the invoice behind the return, stamped 99999, does not
    // disturb the result.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices WHERE closure_id = ? AND journal_posted = 0",
                     {o.closureId}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM returns_sales_invoices WHERE journal_posted = 1").toInt(), 1);
}

// A failing entry rolls the journal back alone: the closure and its stamps stay,
// no document is marked, the error log names the closure.
TEST_F(ClosureTest, JournalFailureRollsBackJournalAloneAndIsLogged) {
    deferredPosting();
    linkedBox(0);
    dropAccount("2120");  // a taxed entry is then refused as unbalanced
    // An untaxed card sale does not need the dropped tax account. It is here to show that a kind
    // which could be posted is undone together with the one that fails.
    sale({.kind = "network_payment", .amount = 50});
    sale({.amount = 115, .taxPercent = 15});
    // Taken after the sales are written and before the closing, so a difference afterwards can
    // come only from the closing.
    const LedgerSnapshot before = snapshot();
    const ClosingOutcome o = LocalCashierClosureData().closeShift(request("0", "115"), true);
    // The closing itself must succeed although its journal does not: a cashier can end the shift
    // even when the chart of accounts is incomplete.
    ASSERT_GE(o.closureId, 1);
    EXPECT_FALSE(o.journalError.isEmpty());
    // The Arabic text says that the entry is unbalanced. With the 15 of tax left without an
    // account, 115 debited would meet 100 credited.
    EXPECT_TRUE(o.journalError.contains(QStringLiteral("قيد غير متوازن"))) << o.journalError.toStdString();
    EXPECT_EQ(snapshot(), before);
    // Both sales keep the closure's stamp, so a later closing does not take them a second time,
    // while their posted flag stays 0.
    EXPECT_EQ(stampedWith("sales_invoices", o.closureId), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices WHERE journal_posted = 1").toInt(), 0);
    EXPECT_FALSE(errorLogEntryWith(QStringLiteral("closure %1").arg(o.closureId)).isEmpty());
}

// Only documents whose kind's entry was written are marked; the others are told.
TEST_F(ClosureTest, UnpostedKindsStayUnmarkedAndAreTold) {
    deferredPosting();
    linkedBox(0);
    dropAccount("1112");  // card sales have no bank account
    const qint64 card = sale({.kind = "network_payment", .amount = 40});
    const qint64 cash = sale({.amount = 60});
    const qint64 other = returned(QStringLiteral("بطاقة"), 5);
    // Only the cash sale counts towards the drawer, hence 60 although 100 was sold.
    const ClosingOutcome o = LocalCashierClosureData().closeShift(request("0", "60"), true);
    // A kind that cannot be posted is no failure: the other entries stand, and the two documents
    // passed over, the card sale and the card return, are reported in notes.
    EXPECT_TRUE(o.journalError.isEmpty()) << o.journalError.toStdString();
    EXPECT_EQ(o.journalNotes.size(), 2) << o.journalNotes.join(" | ").toStdString();
    EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices WHERE id = ?", {card}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices WHERE id = ?", {cash}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT journal_posted FROM returns_sales_invoices WHERE id = ?", {other}).toInt(), 0);
}

// A credit sale paid by exchange is posted once, on the credit entry.
TEST_F(ClosureTest, DeferredExchangeSalePostsOnceOnCredit) {
    deferredPosting();
    linkedBox(0);
    // This sale fits two kinds at once, by its method the credit sales and by its payment kind the
    // exchanges. Posting it under both would book 30 twice.
    sale({.method = "deferred", .kind = "exchange_payment", .amount = 30});
    const ClosingOutcome o = LocalCashierClosureData().closeShift(request("0", "0"), true);
    EXPECT_TRUE(o.journalError.isEmpty()) << o.journalError.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries WHERE reference_id = ?", {o.closureId}).toInt(), 1);
    const QList<PostedLine> credit = linesOfEntry(QStringLiteral("مبيعات آجلة - تقفيل اليومية رقم: "));
    EXPECT_DOUBLE_EQ(side(credit, "1120", true), 30);
    // Nothing was paid in, so the cash box must not move.
    EXPECT_EQ(movements("treasury_transactions").size(), 0);
}

// Documents posted invoice by invoice are left out; entry numbers follow on.
TEST_F(ClosureTest, PerInvoicePostedDocumentsAreLeftOut) {
    deferredPosting();
    linkedBox(0);
    sale({.amount = 20, .posted = 1});
    // A manual entry with reference 0 sets the last number used to 41 without matching the lookups
    // by closure id below.
    run("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, reference_id, "
        "total_debit, total_credit, is_posted) VALUES ('JE-000041', '2024-01-01', 'x', 'manual', 0, 0, 0, 1)");
    const ClosingOutcome first = LocalCashierClosureData().closeShift(request("0", "20"), true);
    // The sole sale is already posted, so nothing is left to write and the outcome says so.
    EXPECT_FALSE(first.journalPosted);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries WHERE reference_id = ?", {first.closureId}).toInt(), 0);
    sale({.amount = 10});
    const ClosingOutcome second = LocalCashierClosureData().closeShift(request("0", "10"), true);
    // 42 follows the manual 41 directly, which also shows that the first closing used up no
    // number.
    EXPECT_EQ(scalar("SELECT entry_number FROM journal_entries WHERE reference_id = ? AND reference_type = 'sales_invoice'",
                     {second.closureId})
                  .toString(),
              "JE-000042");
}

// The tax is taken out of a price that includes it: 115 * 15 / (100 + 15) = 15. A rate may come as
// text or as a map, whose "total" is read, and unreadable text counts as 0.
TEST_F(ClosureTest, TaxExtractionAndRateReading) {
    EXPECT_DOUBLE_EQ(LocalCashierClosureJournalHelper::_extractTax(115, 15), 15);
    EXPECT_DOUBLE_EQ(LocalCashierClosureJournalHelper::_extractTax(115, 0), 0);
    EXPECT_DOUBLE_EQ(LocalCashierClosureJournalHelper::_rateOf(QVariant("15")), 15);
    EXPECT_DOUBLE_EQ(LocalCashierClosureJournalHelper::_rateOf(QVariantMap{{"total", 5}}), 5);
    EXPECT_DOUBLE_EQ(LocalCashierClosureJournalHelper::_rateOf(QVariant("x")), 0);
}
