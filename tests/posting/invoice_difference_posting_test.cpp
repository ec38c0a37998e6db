/*
 * Runs invoice edits inside a transaction and checks the journal entry posted for the difference
 * between the old and new stored amounts. Each edit goes through edit(), which reads the amounts,
 * updates the invoice, calls the posting function under test and commits. The tests then compare
 * entry lines, treasury balance and movements, covering successful postings, edits that need no
 * entry, and failures that must leave the ledger as it was while the edit itself stays.
 */
#include "posting_fixture.h"

#include "data/domain/posting/local_invoice_item_journal_helper.h"

using D = LocalInvoiceItemJournalHelper;

namespace {

// Filled by position, so the order matters: total, tax, discount, final. The final amount is total
// + tax - discount, as in {200, 30, 23, 207}.
struct StoredAmounts {
    double total, tax, discount, finalAmount;
};

}  // namespace

class InvoiceDifferenceTest : public PostingTest {
protected:
    // posted sets journal_posted. With 0 the sale has no journal entry yet, and an edit to it must
    // not produce a difference entry.
    static qint64 salesInvoice(const QString& method, const StoredAmounts& a, int posted = 1) {
        return run("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                   "selected_payment_method, selected_network_or_cash_payment, journal_posted) "
                   "VALUES ('1', ?, ?, ?, ?, ?, 'cash_payment', ?)",
                   {a.total, a.tax, a.discount, a.finalAmount, method, posted})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 purchaseInvoice(const QString& method, const StoredAmounts& a) {
        return run("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, "
                   "final_amount, selected_payment_method) VALUES ('1', ?, ?, ?, ?, ?)",
                   {a.total, a.tax, a.discount, a.finalAmount, method})
            .lastInsertId()
            .toLongLong();
    }
    // The edit as its data source makes it: inside its own transaction, the
    // amounts read before the change, the stored amounts recomputed, then
    // the difference entry, then the commit.
    static InvoiceDifferenceOutcome edit(D::Side side, qint64 id, const StoredAmounts& after,
                                         InvoiceDifferenceOutcome (*post)(const QSqlDatabase&, qint64, const QString&,
                                                                          const InvoiceAmounts&)) {
        EXPECT_TRUE(db().transaction());
        // Has to run before the UPDATE, which overwrites the old amounts the difference is
        // measured from.
        const auto before = D::readAmounts(db(), side, id);
        EXPECT_TRUE(before.has_value());
        run(QStringLiteral("UPDATE %1 SET total_amount = ?, tax_amount = ?, discount_amount = ?, final_amount = ? "
                           "WHERE id = ?")
                .arg(side == D::Side::Sales ? "sales_invoices" : "purchases_invoices"),
            {after.total, after.tax, after.discount, after.finalAmount, id});
        // The posting function gets just the old amounts and the invoice id, so the new ones must
        // already be stored. If the read above failed, zero amounts are passed so that the test
        // can finish and report it.
        const InvoiceDifferenceOutcome outcome = post(db(), id, "3", before.value_or(InvoiceAmounts{}));
        // Commits whatever the outcome says, so a refused difference entry does not take the
        // invoice change down with it.
        EXPECT_TRUE(db().commit());
        return outcome;
    }
};

TEST_F(InvoiceDifferenceTest, DifferencesFollowTheStoredAmountsForSalesAndPurchases) {
    // The sales cost centre of 6 is expected on the 4100 lines and nowhere else; the purchase
    // setting of 0 leaves 5100 lines at 0.
    prefs().setInt("default_sales_cost_center", 6);
    prefs().setInt("default_purchases_cost_center", 0);
    struct Case {
        const char* name;
        D::Side side;
        QString method;
        StoredAmounts before, after;
        // Same signature as the last parameter of edit(), so one loop can drive every posting
        // function.
        InvoiceDifferenceOutcome (*post)(const QSqlDatabase&, qint64, const QString&, const InvoiceAmounts&);
        QString header;  // followed by the invoice id
        QList<PostedLine> lines;  // "#" in a text stands for the invoice id
        QString movementDirection;  // empty: no movement
        // Signed change of the box: for cash sales the new final amount minus the old, for cash
        // purchases the reverse, and 0 for deferred invoices.
        double boxChange;
    };
    // Each expected entry is the change per amount and must balance. In the discounted cut, total
    // falls by 50, tax by 7.5, discount by 5.75 and final by 51.75, so debits of 50 + 7.5 equal
    // credits of 51.75 + 5.75 = 57.5. In the raised purchase, debits of 100 + 15 equal credits of
    // 110 + 5.
    const QList<Case> cases = {
        {"a 115 line with 15 % included on a posted cash sale", D::Side::Sales, "cash", {200, 30, 0, 230},
         {300, 45, 0, 345}, &D::createSalesAddItemEntry, "إضافة صنف لفاتورة مبيعات رقم: ",
         {{"1111", 115, 0, "إضافة صنف", 1, 0}, {"4100", 0, 100, "إيرادات مبيعات", 2, 6},
          {"2120", 0, 15, "ضريبة مبيعات", 3, 0}},
         "in", 115},
        {"a discounted line cut from 200 to 150 moves the box by the final's change", D::Side::Sales, "cash",
         {200, 30, 23, 207}, {150, 22.5, 17.25, 155.25}, &D::createSalesUpdateItemEntry,
         "تخفيض صنف في فاتورة مبيعات: ",
         {{"4100", 50, 0, "تخفيض إيرادات", 1, 6}, {"2120", 7.5, 0, "تخفيض ضريبة", 2, 0},
          {"1111", 0, 51.75, "استرداد جزئي", 3, 0}, {"4150", 0, 5.75, "خصم مبيعات مسموح به - فاتورة #", 4, 0}},
         "out", -51.75},
        {"a line added to a credit sale is owed by the customer", D::Side::Sales, "deferred", {100, 0, 0, 100},
         {160, 0, 0, 160}, &D::createSalesAddItemEntry, "إضافة صنف لفاتورة مبيعات رقم: ",
         {{"1120", 60, 0, "إضافة صنف", 1, 0}, {"4100", 0, 60, "إيرادات مبيعات", 2, 6}}, "", 0},
        {"a purchase line added on cash pays the box out", D::Side::Purchase, "cash", {100, 15, 0, 115},
         {200, 30, 0, 230}, &D::createPurchaseAddItemEntry, "إضافة صنف لفاتورة مشتريات رقم: ",
         {{"5100", 100, 0, "تكلفة مشتريات", 1, 0}, {"2120", 15, 0, "ضريبة مشتريات", 2, 0},
          {"1111", 0, 115, "دفع مشتريات", 3, 0}},
         "out", -115},
        {"a discounted purchase line raised on cash", D::Side::Purchase, "cash", {100, 15, 5, 110},
         {200, 30, 10, 220}, &D::createPurchaseUpdateItemEntry, "زيادة صنف في فاتورة مشتريات: ",
         {{"5100", 100, 0, "تكلفة إضافية", 1, 0}, {"2120", 15, 0, "ضريبة إضافية", 2, 0},
          {"1111", 0, 110, "دفع إضافي", 3, 0}, {"4160", 0, 5, "خصم مشتريات مكتسب - فاتورة #", 4, 0}},
         "out", -110},
        {"a purchase line deleted on credit reduces the supplier", D::Side::Purchase, "deferred", {300, 45, 0, 345},
         {200, 30, 0, 230}, &D::createPurchaseDeleteItemEntry, "حذف صنف من فاتورة مشتريات رقم: ",
         {{"2110", 115, 0, "استرداد مشتريات", 1, 0}, {"5100", 0, 100, "عكس تكلفة", 2, 0},
          {"2120", 0, 15, "عكس ضريبة", 3, 0}},
         "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deactivating the earlier boxes leaves the new one as the active box, so its balance
        // starts from 1000 in each case.
        run("UPDATE treasuries SET is_active = 0");  // each case has its own box
        const qint64 box = addTreasury(std::nullopt, 1000, true, true);
        const qint64 invoice = c.side == D::Side::Sales ? salesInvoice(c.method, c.before) : purchaseInvoice(c.method, c.before);
        // Entries from earlier cases stay in the table, so the count is compared with this
        // starting value to prove that exactly one was added.
        const qint64 entriesBefore = scalar("SELECT COUNT(*) FROM journal_entries").toLongLong();
        const InvoiceDifferenceOutcome outcome = edit(c.side, invoice, c.after, c.post);
        EXPECT_TRUE(outcome.posted) << outcome.warning.toStdString();
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM journal_entries").toLongLong(), entriesBefore + 1);
        const QString id = QString::number(invoice);
        QList<PostedLine> expected = c.lines;
        // Invoice ids exist only after the insert, so the placeholder is filled in here; texts
        // without it are unchanged.
        for (PostedLine& l : expected) l.description.replace("#", id);
        EXPECT_EQ(linesOf(lastEntryId()), expected);
        const QVariantMap e = entry(lastEntryId());
        EXPECT_EQ(e.value("description").toString(), c.header + id);
        EXPECT_EQ(e.value("reference_id").toLongLong(), invoice);
        EXPECT_EQ(e.value("reference_type").toString(),
                  c.side == D::Side::Sales ? QStringLiteral("sales_invoice") : QStringLiteral("purchase_invoice"));
        EXPECT_NEAR(treasuryBalance(box), 1000 + c.boxChange, 1e-9);
        const QList<PostedMovement> moved = movements("treasury_transactions");
        if (c.movementDirection.isEmpty()) {
            // Movements of earlier cases are still in the table, so a deferred edit is checked by
            // the last movement not belonging to this invoice, not by the table being empty.
            EXPECT_TRUE(moved.isEmpty() || moved.last().referenceId != invoice);
        } else {
            ASSERT_FALSE(moved.isEmpty());
            EXPECT_EQ(moved.last().direction, c.movementDirection);
            EXPECT_EQ(moved.last().referenceId, invoice);
            // The type follows the invoice side, not the direction: the sale that was cut pays
            // 51.75 out and is still a receipt_voucher.
            EXPECT_EQ(moved.last().referenceType, c.side == D::Side::Sales ? QStringLiteral("receipt_voucher")
                                                                           : QStringLiteral("payment_voucher"));
        }
    }
}

TEST_F(InvoiceDifferenceTest, NothingIsPostedForAnUnpostedSaleOrAnUnchangedTotal) {
    addTreasury(std::nullopt, 0, true, true);
    // Taken before the invoices are inserted, so it must still match after both inserts and both
    // edits.
    const LedgerSnapshot before = snapshot();
    // The final amount does change here, from 115 to 230, so the unposted flag alone has to stop
    // the entry.
    const qint64 waiting = salesInvoice("cash", {100, 15, 0, 115}, 0);
    EXPECT_FALSE(edit(D::Side::Sales, waiting, {200, 30, 0, 230}, &D::createSalesAddItemEntry).posted);
    // The reverse case: the sale is posted, but its amounts are the same before and after, leaving
    // nothing to post.
    const qint64 posted = salesInvoice("cash", {100, 15, 0, 115});
    EXPECT_FALSE(edit(D::Side::Sales, posted, {100, 15, 0, 115}, &D::createSalesUpdateItemEntry).posted);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(InvoiceDifferenceTest, AFailedEntryIsUndoneAloneAndTheEditStands) {
    const qint64 box = addTreasury(std::nullopt, 50, true, true);
    struct Fault {
        const char* name;
        std::function<void()> arrange;
        QString warning;  // "#" stands for the invoice id
    };
    // The faults add up, since the trigger from the first is still there during the second. The
    // second warning therefore also shows that the balance check comes before the movement row.
    // Without 2120 the 15 of tax has no line, leaving debit 115 against credit 100.
    const QList<Fault> faults = {
        {"the movement row is refused",
         [] {
             run("CREATE TRIGGER refuse_difference_move BEFORE INSERT ON treasury_transactions "
                 "BEGIN SELECT RAISE(ABORT, 'movement refused'); END");
         },
         "⚠️ فشل قيد إضافة صنف مبيعات: movement refused"},
        {"tax without 2120 is unbalanced", [] { dropAccount("2120"); },
         "⚠️ فشل قيد إضافة صنف مبيعات: قيد إضافة صنف مبيعات غير متوازن (فاتورة: #): مدين=115.00 دائن=100.00 "
         "فرق=15.0000 | createSalesAddItemEntry"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        f.arrange();
        const qint64 invoice = salesInvoice("cash", {200, 30, 0, 230});
        // Taken after the arranged fault and the invoice insert, so that any difference found
        // later comes from the failed posting alone.
        const LedgerSnapshot before = snapshot();
        const InvoiceDifferenceOutcome outcome =
            edit(D::Side::Sales, invoice, {300, 45, 0, 345}, &D::createSalesAddItemEntry);
        EXPECT_FALSE(outcome.posted);
        EXPECT_EQ(outcome.warning, QString(f.warning).replace("#", QString::number(invoice)));
        // No part of the entry may remain, even when the failure comes from the movement row.
        EXPECT_EQ(snapshot(), before);
        EXPECT_DOUBLE_EQ(treasuryBalance(box), 50);
        // The edit's own change was committed by its transaction.
        EXPECT_DOUBLE_EQ(scalar("SELECT final_amount FROM sales_invoices WHERE id = ?", {invoice}).toDouble(), 345);
        // The failure must also reach the error log, where the invoice can be found by table name
        // and id.
        EXPECT_FALSE(errorLogEntryWith(QStringLiteral("sales_invoices #%1").arg(invoice)).isEmpty());
    }
}
