/*
 * Edits the lines of stored sales invoices through the store (add, update, delete) and compares
 * the database before and after. Most tests make an invoice, take a snapshot or a row count, run
 * an edit, then check the reply's status and message and the rows it should have moved: stock,
 * unit quantities, invoice totals, the customer's balance and journal entries. The order matters,
 * since the baseline is read after the setup, so that only the edit shows in the difference.
 * Refused edits must leave the snapshot equal. Accepted ones are checked against figures worked
 * out by hand from the lines.
 */
#include "sales_store_fixture.h"
#include "core/functions/app_clock.h"

#include <functional>

namespace {

enum class EditKind { Add, Update, Delete };

}  // namespace

class SalesEditsTest : public SalesStoreTest {
protected:
    // An open invoice of two lines: tea (2 boxes at 10 with an add-on of 1
    // taken twice: 22) and cup (1 piece at 3).
    qint64 twoLineInvoice(const QString& method = "cash", const QVariant& customer = {}) {
        return sellOk({line(tea, "شاي", 2, 10, "علبة", {addon("سكر", 1, 2)}), line(cup, "كوب", 1, 3, "حبة")}, method,
                      customer);
    }
    // Runs one valid edit of the given kind on an invoice from twoLineInvoice: one more cup at 3,
    // the tea raised from 2 to 3 at its old price, or the tea line removed, which leaves the cup.
    // Each succeeds while the invoice is open, so a refusal can be put down to the invoice's age.
    QVariantMap edit(EditKind kind, qint64 invoice) {
        switch (kind) {
        case EditKind::Add:
            return store.addItemToInvoice({}, invoice, QString::number(cup), "كوب", "حبة", 0, 1, 3, 3);
        case EditKind::Update:
            return store.updateInvoiceItem(firstLineOf(invoice), 3, 10);
        case EditKind::Delete:
            return store.deleteInvoiceItem(firstLineOf(invoice));
        }
        // Reached only by a value outside the enum. The empty map has no status, so it matches
        // neither "success" nor "error".
        return {};
    }
    // Reads the four stored figures as they stand in the row, without recomputing them. A missing
    // invoice gives an empty map, whose values read as 0.
    static QVariantMap invoiceTotals(qint64 id) {
        QSqlQuery q = run("SELECT total_amount, tax_amount, discount_amount, final_amount FROM sales_invoices WHERE id = ?",
                          {id});
        QVariantMap m;
        if (q.next())
            m = {{"total", q.value(0).toDouble()}, {"tax", q.value(1).toDouble()}, {"discount", q.value(2).toDouble()},
                 {"final", q.value(3).toDouble()}};
        return m;
    }
};

TEST_F(SalesEditsTest, EveryEditIsRefusedOnceTheInvoiceIs1440MinutesOld) {
    const QList<std::pair<const char*, EditKind>> kinds = {
        {"add", EditKind::Add}, {"update", EditKind::Update}, {"delete", EditKind::Delete}};
    for (const auto& [name, kind] : kinds) {
        // The two sides of the limit: at 1439 minutes an edit still goes through, at 1440 it is
        // refused. Each round sells its own invoice, because the accepted edit changes the one it
        // is given.
        for (const int minutes : {1439, 1440}) {
            SCOPED_TRACE(testing::Message() << name << " after " << minutes << " minutes");
            const qint64 id = twoLineInvoice();
            ageInvoice(id, minutes);
            const StoreSnapshot before = storeSnapshot();
            const QVariantMap r = edit(kind, id);
            if (minutes < 1440) {
                EXPECT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
            } else {
                EXPECT_EQ(r.value("status").toString(), "error");
                EXPECT_EQ(r.value("message").toString(), txt("244"));
                EXPECT_EQ(storeSnapshot(), before);
            }
        }
    }
}

TEST_F(SalesEditsTest, TheLockReadsItsDateLikeThis) {
    // One invoice serves all the cases; only its created_at text is rewritten, straight in the
    // table, so that forms a sale would not store can be tried as well.
    const qint64 id = twoLineInvoice();
    struct Case {
        const char* name;
        QString createdAt;
        bool locked;
    };
    const QDateTime now = AppClock::now();
    // Qt writes a UTC time in ISO form with a trailing Z, while the local case below carries no
    // zone. The first case is 1441 minutes back, one past the limit, so reading the mark in the
    // wrong zone could move it to the other side.
    const QList<Case> cases = {
        {"a UTC mark a day and a minute back", now.toUTC().addSecs(-1441 * 60).toString(Qt::ISODate), true},
        {"a UTC mark an hour back", now.toUTC().addSecs(-3600).toString(Qt::ISODate), false},
        {"a local time without milliseconds two days back", now.addDays(-2).toString("yyyy-MM-ddTHH:mm:ss"), true},
        {"text that is no date counts as open", "yesterday", false},
        {"an empty date counts as open", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("UPDATE sales_invoices SET created_at = ? WHERE id = ?", {c.createdAt, id});
        EXPECT_EQ(store._isInvoiceExpired(id), c.locked);
    }
    // A missing invoice is treated the opposite way from an unreadable date: it counts as locked,
    // and adding a line to it is refused with the same text as an invoice that is too old.
    EXPECT_TRUE(store._isInvoiceExpired(id + 1000)) << "a missing invoice is locked";
    EXPECT_EQ(store.addItemToInvoice({}, id + 1000, QString::number(cup), "كوب", "حبة", 0, 1, 3, 3).value("message"),
              txt("244"));
}

TEST_F(SalesEditsTest, EditsRefusedBeforeAnyWriteChangeNothing) {
    const qint64 id = twoLineInvoice();
    // An invoice with one line, needed for the case where deleting the last line is refused.
    const qint64 single = sellOk({line(tea, "شاي", 1, 10, "علبة")});
    const qint64 teaLine = firstLineOf(id);
    struct Case {
        const char* name;
        std::function<QVariantMap()> edit;
        QString message;
    };
    // The cases cover three kinds of refusal: a line that does not exist, with a different text
    // for change (704) and removal (707); the last line of an invoice (266); and amounts that are
    // not above zero (106), on an existing line and on a new one. The lambdas hold the ids by
    // reference and run later, within this test.
    const QList<Case> cases = {
        {"a missing line to change", [&] { return store.updateInvoiceItem(987654, 2, 2); }, txt("704")},
        {"a missing line to remove", [&] { return store.deleteInvoiceItem(987654); }, txt("707")},
        {"the last line of an invoice", [&] { return store.deleteInvoiceItem(firstLineOf(single)); }, txt("266")},
        {"a negative quantity", [&] { return store.updateInvoiceItem(teaLine, -1, 10); }, txt("106")},
        {"a zero quantity", [&] { return store.updateInvoiceItem(teaLine, 0, 10); }, txt("106")},
        {"a zero price", [&] { return store.updateInvoiceItem(teaLine, 2, 0); }, txt("106")},
        {"a negative price on a new line",
         [&] { return store.addItemToInvoice({}, id, QString::number(cup), "كوب", "حبة", 0, 1, -3, -3); }, txt("106")},
        {"a negative quantity on a new line",
         [&] { return store.addItemToInvoice({}, id, QString::number(cup), "كوب", "حبة", 0, -2, -6, 3); }, txt("106")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so a write by one case is reported under its own name and does
        // not spill into the next.
        const StoreSnapshot before = storeSnapshot();
        const QVariantMap totals = invoiceTotals(id);
        const QVariantMap r = c.edit();
        EXPECT_EQ(r.value("status").toString(), "error");
        EXPECT_EQ(r.value("message").toString(), c.message);
        EXPECT_EQ(storeSnapshot(), before);
        EXPECT_EQ(invoiceTotals(id), totals);
    }
}

TEST_F(SalesEditsTest, AChangedQuantityMovesStockAndUnitsByTheDifference) {
    struct Case {
        double from, to;
        // What goes back to stock: from minus to. Raising 2 to 5 takes 3 more boxes (-3), lowering
        // 5 to 2 returns 3.
        double stockMove;  // 0: no move logged
        qint64 unitsAfter;
    };
    // The unit quantity starts at 50 and the sale takes its part first: 50 - 2 = 48, then 45 after
    // the raise to 5. In the last case the stock moves by the full 1.5, while the unit quantity is
    // expected as a whole number, 46.
    const QList<Case> cases = {{2, 5, -3, 45}, {5, 2, 3, 48}, {2, 2, 0, 48}, {2, 3.5, -1.5, 46}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // Both records of the quantity go back to 50 in each round, since the rounds before sold
        // from the same item.
        run("UPDATE stock SET quantity = 50 WHERE items_id = ? AND unit_name = 'علبة'", {tea});
        run("UPDATE items_units SET quantity = 50 WHERE items_id = ? AND unit_name_ar = 'علبة'", {tea});
        const qint64 id = sellOk({line(tea, "شاي", c.from, 10, "علبة"), line(cup, "كوب", 1, 3, "حبة")});
        const double stockBefore = stockOf(tea, "علبة");
        const qint64 movesBefore = count("stock_adjustments");
        // The price changes as well, from 10 to 12, in every case. So 2 -> 2 is a change of price
        // alone: the line's total becomes 24, but no stock moves and no adjustment is logged.
        const QVariantMap r = store.updateInvoiceItem(firstLineOf(id), c.to, 12);
        ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        EXPECT_EQ(r.value("message").toString(), txt("706"));
        EXPECT_DOUBLE_EQ(stockOf(tea, "علبة"), stockBefore + c.stockMove);
        EXPECT_EQ(unitQuantity(tea, "علبة"), c.unitsAfter);
        if (c.stockMove == 0) {
            EXPECT_EQ(count("stock_adjustments"), movesBefore);
        } else {
            // The newest adjustment is the edit's own; it carries the signed difference and names
            // the invoice in its notes.
            QSqlQuery m = run("SELECT reason, difference, notes FROM stock_adjustments ORDER BY id DESC LIMIT 1");
            ASSERT_TRUE(m.next());
            EXPECT_EQ(m.value(0).toString(), "sale_edit");
            EXPECT_DOUBLE_EQ(m.value(1).toDouble(), c.stockMove);
            EXPECT_EQ(m.value(2).toString(), QStringLiteral("تعديل فاتورة مبيعات رقم: %1").arg(id));
        }
        EXPECT_DOUBLE_EQ(scalar("SELECT total_price FROM sales_invoice_details WHERE id = ?", {firstLineOf(id)}).toDouble(),
                         c.to * 12);
    }
}

TEST_F(SalesEditsTest, AChangeThatWouldTakeTheUnitQuantityBelowZeroChangesNothing) {
    const qint64 id = sellOk({line(tea, "شاي", 2, 10, "علبة"), line(cup, "كوب", 1, 3, "حبة")});
    // Lowered after the sale and only in items_units, so this quantity is what stops the edit:
    // going from 2 to 4 needs 2 more boxes and 1 is left, which would make -1.
    run("UPDATE items_units SET quantity = 1 WHERE items_id = ? AND unit_name_ar = 'علبة'", {tea});
    const StoreSnapshot before = storeSnapshot();
    const QVariantMap totals = invoiceTotals(id);
    const QVariantMap r = store.updateInvoiceItem(firstLineOf(id), 4, 10);
    EXPECT_EQ(r.value("status").toString(), "error");
    EXPECT_EQ(r.value("message").toString(), txt("705"));
    EXPECT_EQ(storeSnapshot(), before);
    EXPECT_EQ(invoiceTotals(id), totals);
    // The line itself keeps its old quantity, so the refusal does not leave a changed line beside
    // unchanged stock.
    EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM sales_invoice_details WHERE id = ?", {firstLineOf(id)}).toDouble(), 2);
}

TEST_F(SalesEditsTest, StoredTotalsAreSummedFromTheLines) {
    struct Case {
        const char* name;
        int taxInclusive;
        double tax;
        QVariant discountPercent;
        double total, taxAmount, discount, finalAmount;
    };
    // After the edit the lines sum to 100 + 15 = 115. With 15 % included, 115 / 1.15 gives a total
    // of 100 and a tax of 15, and the discount is 10 % of 115, so 115 - 11.5 = 103.5. With the tax
    // on top, 115 + 17.25 = 132.25, and 132.25 - 13.23 = 119.02. A discount percent outside the
    // valid range, or one that is not a number, takes nothing off.
    const QList<Case> cases = {
        {"prices with 15 % included and 10 % off", 1, 15, 10.0, 100, 15, 11.5, 103.5},
        // 10 % of 132.25 is 13.225: 13.23 in halalas.
        {"15 % on top and 10 % off", 0, 15, 10.0, 115, 17.25, 13.23, 119.02},
        {"a stored discount of 150 counts as none", 0, 15, 150.0, 115, 17.25, 0, 132.25},
        {"a stored discount of -5 counts as none", 0, 15, -5.0, 115, 17.25, 0, 132.25},
        {"a stored discount that is no number counts as none", 0, 15, QString("abc"), 115, 17.25, 0, 132.25},
        {"an included rate of 0 leaves the sum", 1, 0, 0.0, 115, 0, 0, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit moves the lines' sum (90 to 100): an edit that leaves it
        // leaves the stored figures as they are.
        const qint64 id = sellOk({line(tea, "شاي", 1, 90, "علبة"), line(cup, "كوب", 1, 15, "حبة")});
        // Written straight to the row, so that values such as 150, -5 or "abc" are in place when
        // the edit reads them back.
        run("UPDATE sales_invoices SET tax_inclusive = ?, tax_percent = ?, discount_percent = ? WHERE id = ?",
            {c.taxInclusive, c.tax, c.discountPercent, id});
        ASSERT_EQ(store.updateInvoiceItem(firstLineOf(id), 1, 100).value("status").toString(), "success");
        const QVariantMap t = invoiceTotals(id);
        // The tolerance only allows for floating-point noise. An unrounded discount of 13.225
        // would miss 13.23 by far more.
        EXPECT_NEAR(t.value("total").toDouble(), c.total, 1e-9);
        EXPECT_NEAR(t.value("tax").toDouble(), c.taxAmount, 1e-9);
        EXPECT_NEAR(t.value("discount").toDouble(), c.discount, 1e-9);
        EXPECT_NEAR(t.value("final").toDouble(), c.finalAmount, 1e-9);
    }
}

TEST_F(SalesEditsTest, ACreditInvoiceMovesTheCustomersBalanceByTheChangeOfItsFinal) {
    for (const QString method : {"deferred", "cash"}) {
        SCOPED_TRACE(method.toStdString());
        const qint64 customer = addCustomer(1000);
        const qint64 id = sellOk({line(tea, "شاي", 1, 60, "علبة"), line(cup, "كوب", 1, 40, "حبة")}, method,
                                 QString::number(customer));
        const double afterSale = customerBalance(customer);
        // The sale comes to 60 + 40 = 100. On credit it raises the balance from 1000 to 1100; paid
        // in cash it leaves it at 1000.
        EXPECT_DOUBLE_EQ(afterSale, method == "deferred" ? 1100 : 1000);
        ASSERT_EQ(store.updateInvoiceItem(firstLineOf(id), 1, 90).value("status").toString(), "success");
        EXPECT_DOUBLE_EQ(invoiceTotals(id).value("final").toDouble(), 130);
        // The tea goes from 60 to 90, so the final goes from 100 to 130 and only the 30 of
        // difference is added to what the customer owes, not the whole new final.
        EXPECT_DOUBLE_EQ(customerBalance(customer), method == "deferred" ? afterSale + 30 : afterSale);
        ASSERT_EQ(store.deleteInvoiceItem(firstLineOf(id)).value("status").toString(), "success");
        // Removing the tea takes its 90 off again. What stays on the balance is the cup's 40, so
        // the credit customer ends at 1040.
        EXPECT_DOUBLE_EQ(customerBalance(customer), method == "deferred" ? 1000 + 40 : 1000);
    }
}

TEST_F(SalesEditsTest, AddingAndRemovingLinesMoveStockUnitsAndTotals) {
    const qint64 id = twoLineInvoice();
    // The add-ons make 2 x 1 + 1 x 3 = 5, and the line makes 2 cartons x 100 + 5 = 205. The call
    // passes these sums in ready made, and the stored line is checked against them.
    const QVariantMap added = store.addItemToInvoice({addon("حليب", 2, 1), addon("سكر", 1, 3)}, id,
                                                     QString::number(tea), "شاي", "كرتون", 5, 2, 205, 100);
    ASSERT_EQ(added.value("status").toString(), "success") << added.value("message").toString().toStdString();
    EXPECT_EQ(added.value("message").toString(), txt("702"));
    // The line just added has the highest id on the invoice; the reply is not used to find it.
    const qint64 newLine = scalar("SELECT MAX(id) FROM sales_invoice_details WHERE invoice_id = ?", {id}).toLongLong();
    QSqlQuery l = run("SELECT product_id, product_name, quantity, unit_price, addons_price, total_price, unit "
                      "FROM sales_invoice_details WHERE id = ?",
                      {newLine});
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toString(), QString::number(tea));
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), 5);
    EXPECT_DOUBLE_EQ(l.value(5).toDouble(), 205);
    EXPECT_EQ(l.value(6).toString(), "كرتون");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoice_addons WHERE invoice_detail_id = ?", {newLine}).toInt(), 2);
    // The two cartons are taken from both records, the stock row and the unit's quantity, which
    // fall from 5 to 3 together.
    EXPECT_DOUBLE_EQ(stockOf(tea, "كرتون"), 3);
    EXPECT_EQ(unitQuantity(tea, "carton"), 3);
    // An added line is logged with the reason "sale", like a sale itself, so its notes are what
    // tie it to an edited invoice.
    EXPECT_EQ(scalar("SELECT notes FROM stock_adjustments WHERE reason = 'sale' ORDER BY id DESC LIMIT 1").toString(),
              QStringLiteral("إضافة منتج لفاتورة مبيعات رقم: %1 - شاي").arg(id));
    EXPECT_DOUBLE_EQ(invoiceTotals(id).value("final").toDouble(), 22 + 3 + 205);

    const QVariantMap removed = store.deleteInvoiceItem(newLine);
    ASSERT_EQ(removed.value("status").toString(), "success") << removed.value("message").toString().toStdString();
    // The add-ons hang on the line by its id, so they must go with it; otherwise they would point
    // to a line that no longer exists.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoice_addons WHERE invoice_detail_id = ?", {newLine}).toInt(), 0);
    EXPECT_DOUBLE_EQ(stockOf(tea, "كرتون"), 5);
    EXPECT_EQ(unitQuantity(tea, "carton"), 5);
    QSqlQuery m = run("SELECT reason, difference, notes FROM stock_adjustments ORDER BY id DESC LIMIT 1");
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.value(0).toString(), "sale_delete");
    // Positive, since a removed line gives its 2 cartons back. The final returns to 22 + 3 = 25.
    EXPECT_DOUBLE_EQ(m.value(1).toDouble(), 2);
    EXPECT_EQ(m.value(2).toString(), QStringLiteral("حذف من فاتورة مبيعات رقم: %1 - شاي").arg(id));
    EXPECT_DOUBLE_EQ(invoiceTotals(id).value("final").toDouble(), 25);
}

TEST_F(SalesEditsTest, ANewLineTheStockRoutineRefusesLeavesTheInvoiceAsItWas) {
    const qint64 id = twoLineInvoice();
    // Emptied after the sale, so the invoice already holds its one cup and only the new line runs
    // short.
    run("UPDATE items_units SET quantity = 0 WHERE items_id = ?", {cup});
    run("UPDATE stock SET quantity = 0 WHERE items_id = ?", {cup});
    const StoreSnapshot before = storeSnapshot();
    const QVariantMap totals = invoiceTotals(id);
    const QVariantMap r = store.addItemToInvoice({addon("سكر", 1, 1)}, id, QString::number(cup), "كوب", "حبة", 1, 2, 7, 3);
    EXPECT_EQ(r.value("status").toString(), "error");
    // The reply joins two texts: the general one for a failed add, then the stock routine's own
    // reason, which names the item.
    EXPECT_EQ(r.value("message").toString(), followedBy(txt("703"), "لا يوجد مخزون كافٍ من الصنف: كوب"));
    EXPECT_EQ(storeSnapshot(), before);
    EXPECT_EQ(invoiceTotals(id), totals);
}

TEST_F(SalesEditsTest, WithNegativeStockAllowedEditsMoveNoStockButTotalsFollow) {
    // Set before the sale, so the invoice is sold and edited under the same setting.
    prefs().setBool("allow_negative_stock", true);
    const qint64 id = twoLineInvoice();
    // Read after the sale, so only the three edits are measured. They ask for 40 boxes of tea and
    // 100 cups and then drop the tea, and neither sum may move.
    const double stockTotal = storeSnapshot().stockTotal;
    const double unitsTotal = storeSnapshot().unitsTotal;
    ASSERT_EQ(store.updateInvoiceItem(firstLineOf(id), 40, 10).value("status").toString(), "success");
    ASSERT_EQ(store.addItemToInvoice({}, id, QString::number(cup), "كوب", "حبة", 0, 100, 300, 3).value("status"),
              "success");
    ASSERT_EQ(store.deleteInvoiceItem(firstLineOf(id)).value("status").toString(), "success");
    EXPECT_DOUBLE_EQ(storeSnapshot().stockTotal, stockTotal);
    EXPECT_DOUBLE_EQ(storeSnapshot().unitsTotal, unitsTotal);
    // The tea line is gone, so the final is the first cup's 3 and the hundred cups' 300.
    EXPECT_DOUBLE_EQ(invoiceTotals(id).value("final").toDouble(), 3 + 300);
}

TEST_F(SalesEditsTest, AChangedLineKeepsItsAddOnsAndItsDifferenceEntryCountsThem) {
    addTreasury(std::nullopt, 0, true, true);
    const qint64 id = twoLineInvoice();
    // The invoice has to be marked as posted; an edit of one that is not yet posted writes no
    // difference entry.
    ASSERT_EQ(store.markJournalPosted(id).value("status").toString(), "success");
    const qint64 teaLine = firstLineOf(id);
    const qint64 entriesBefore = count("journal_entries");
    const QVariantMap r = store.updateInvoiceItem(teaLine, 3, 10);
    ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
    EXPECT_FALSE(r.contains("warning"));
    // 3 boxes x 10 plus the add-ons' 2. Leaving the add-ons out would store 30 and make the
    // difference 8 instead of 10.
    EXPECT_DOUBLE_EQ(scalar("SELECT total_price FROM sales_invoice_details WHERE id = ?", {teaLine}).toDouble(), 32);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoice_addons WHERE invoice_detail_id = ?", {teaLine}).toInt(), 1);
    EXPECT_DOUBLE_EQ(invoiceTotals(id).value("final").toDouble(), 35);
    ASSERT_EQ(count("journal_entries"), entriesBefore + 1);
    const QList<PostedLine> lines = linesOf(lastEntryId());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).code, "1111");
    // The final went from 25 to 35, so the entry carries only the 10 of difference, with the same
    // amount on the debit and the credit side.
    EXPECT_DOUBLE_EQ(lines.at(0).debit, 10);
    EXPECT_EQ(lines.at(1).code, "4100");
    EXPECT_DOUBLE_EQ(lines.at(1).credit, 10);
}

TEST_F(SalesEditsTest, DifferenceEntriesFollowThePostedMarkAndTheSwitch) {
    addTreasury(std::nullopt, 0, true, true);
    struct Case {
        const char* name;
        bool posted;
        bool switchOn;
        bool entry;
    };
    // An entry needs both the posted mark and the sales switch; the other two cases each take one
    // of them away.
    const QList<Case> cases = {{"posted, switch on", true, true, true},
                               {"left to the closure", false, true, false},
                               {"posted, sales switch off", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setBool("journal_auto_sales", c.switchOn);
        const qint64 id = twoLineInvoice();
        if (c.posted) store.markJournalPosted(id);
        // Counted after the sale and the mark, so only entries made by the edits below are in the
        // difference.
        const qint64 before = count("journal_entries");
        // Each edit changes the final, so each has something to post: the tea goes from 22 to 42,
        // a cup adds 3, and removing the tea takes 42 off. The deletion comes last, because the
        // update before it needs the tea line.
        const QList<std::function<QVariantMap()>> edits = {
            [&] { return store.updateInvoiceItem(firstLineOf(id), 4, 10); },
            [&] { return store.addItemToInvoice({}, id, QString::number(cup), "كوب", "حبة", 0, 1, 3, 3); },
            [&] { return store.deleteInvoiceItem(firstLineOf(id)); },
        };
        for (const auto& e : edits) ASSERT_EQ(e().value("status").toString(), "success");
        EXPECT_EQ(count("journal_entries"), before + (c.entry ? 3 : 0));
    }
}

TEST_F(SalesEditsTest, AFailedDifferenceEntryLeavesTheEditStandingWithAWarning) {
    addTreasury(std::nullopt, 0, true, true);
    // Makes each insert into treasury_transactions fail with a known text, which can then be
    // looked for in the warning.
    run("CREATE TRIGGER refuse_edit_movement BEFORE INSERT ON treasury_transactions "
        "BEGIN SELECT RAISE(ABORT, 'movement refused'); END");
    const qint64 id = twoLineInvoice();
    store.markJournalPosted(id);
    const qint64 entriesBefore = count("journal_entries");
    const QVariantMap r = store.updateInvoiceItem(firstLineOf(id), 5, 10);
    ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
    // The status stays "success" because the edit itself was stored; the failed entry is reported
    // beside it in a separate field, with the database's own words.
    EXPECT_TRUE(r.value("warning").toString().contains("movement refused")) << r.value("warning").toString().toStdString();
    // No entry is left behind without its treasury movement.
    EXPECT_EQ(count("journal_entries"), entriesBefore);
    EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM sales_invoice_details WHERE id = ?", {firstLineOf(id)}).toDouble(), 5);
    // The edit stands in full: 5 x 10 + 2 = 52 for the tea, plus 3 for the cup.
    EXPECT_DOUBLE_EQ(invoiceTotals(id).value("final").toDouble(), 52 + 3);
    // The failure is also kept in the error log under the invoice's number, so it can be found
    // after the warning has gone.
    EXPECT_FALSE(errorLogEntryWith(QStringLiteral("sales_invoices #%1").arg(id)).isEmpty());
}
