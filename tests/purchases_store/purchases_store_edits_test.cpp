/*
 * Exercises corrections to stored purchases directly on the local store, without a cart: adding,
 * changing and deleting a line, and voiding an invoice. storeOk() writes the invoice, an edit
 * follows, and the status and message of the result are checked together with the database. A
 * refused edit must leave the purchase snapshot unchanged; an accepted one moves stock, invoice
 * amounts and supplier balance by the difference. storeOk() writes no accounting entry, so new
 * entries counted here come from the edits.
 */
#include "purchases_store_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/error_log_service.h"

#include <functional>

namespace {

enum class PurchaseEdit { Add, Update, Delete };

}  // namespace

class PurchasesEditsTest : public PurchasesStoreTest {
protected:
    // Two bags of rice at 10 and one salt at 3 on credit.
    qint64 twoLines() { return storeOk({line(rice, "أرز", 2, 10, "كيس"), line(salt, "ملح", 1, 3, "")}); }
    // Runs one kind of edit with fixed values so that the window test can treat the three alike.
    // The invoice needs a second line, or Delete would be refused for removing the last one.
    QVariantMap edit(PurchaseEdit kind, qint64 invoice) {
        switch (kind) {
        case PurchaseEdit::Add: {
            QVariantMap l = line(salt, "ملح", 1, 3, "");
            l.insert("invoice_id", invoice);
            return store.addInvoiceDetail(l);
        }
        case PurchaseEdit::Update:
            return store.updateInvoiceDetail(firstLineOf(invoice), 3, 10);
        case PurchaseEdit::Delete:
            return store.deleteInvoiceDetail(firstLineOf(invoice));
        }
        return {};
    }
    static QString refusal(const char* key) { return txt(key); }
    static void expectRefused(const QVariantMap& r, const QString& message) {
        EXPECT_EQ(r.value("status").toString(), "error");
        EXPECT_EQ(r.value("message").toString(), message);
    }
};

TEST_F(PurchasesEditsTest, TheEditWindowClosesAtTwentyFourHoursOrAnUnreadableDate) {
    // The date is written just before each edit, so the ages hold to the second.
    struct Case {
        const char* name;
        std::function<QString()> createdAt;
        bool closed;
    };
    // A negative number of seconds gives a date in the future, which counts as still open.
    const auto aged = [](qint64 secs) { return AppClock::now().addSecs(-secs).toString(Qt::ISODateWithMs); };
    // The limit itself is closed: an age of 86400 seconds is refused, 86399 is accepted. A date
    // that is empty or cannot be read closes the invoice rather than leaving it open.
    const QList<Case> cases = {
        {"23:59:59 old", [&] { return aged(24 * 3600 - 1); }, false},
        {"24:00:00 old", [&] { return aged(24 * 3600); }, true},
        {"written with microseconds an hour ago", [&] { return aged(3600) + "456"; }, false},
        {"in the future", [&] { return aged(-3600); }, false},
        {"no date", [] { return QString("yesterday"); }, true},
        {"empty", [] { return QString(); }, true},
    };
    const QList<std::pair<const char*, PurchaseEdit>> kinds = {
        {"add", PurchaseEdit::Add}, {"update", PurchaseEdit::Update}, {"delete", PurchaseEdit::Delete}};
    for (const Case& c : cases) {
        for (const auto& [kindName, kind] : kinds) {
            SCOPED_TRACE(testing::Message() << c.name << " / " << kindName);
            // A new invoice on each pass, because an accepted edit changes the one it ran on.
            const qint64 id = twoLines();
            setCreatedAt(id, c.createdAt());
            EXPECT_EQ(store.isInvoiceExpired(id), c.closed);
            const PurchaseSnapshot before = purchaseSnapshot();
            const QVariantMap r = edit(kind, id);
            if (c.closed) {
                expectRefused(r, refusal("244"));
                EXPECT_EQ(purchaseSnapshot(), before);
            } else {
                EXPECT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
            }
        }
    }
    // An invoice that does not exist counts as expired.
    EXPECT_TRUE(store.isInvoiceExpired(999999));
}

TEST_F(PurchasesEditsTest, RefusedCorrectionsMoveNothing) {
    // 8 bags bought: the bag row goes 2 -> 10; then the shelf is counted at 2.
    const qint64 id = storeOk({line(rice, "أرز", 8, 10, "كيس"), line(salt, "ملح", 1, 3, "")});
    // Lowers the unit row and leaves the stock table alone, so fewer bags are on hand than the
    // invoice brought in.
    run("UPDATE items_units SET quantity = 2 WHERE items_id = ? AND unit_name_ar = 'كيس'", {rice});
    const qint64 single = storeOk({line(salt, "ملح", 1, 3, "")});
    struct Case {
        const char* name;
        std::function<QVariantMap()> act;
        QString message;
    };
    // Going from 8 to 5 takes 3 out of a row holding 2, and deleting the line takes 8, so both are
    // refused. That invoice also has a salt line, which keeps the last-line rule out of play; the
    // single-line invoice is there to meet that rule.
    const QList<Case> cases = {
        {"lowering 8 to 5 past the unit row", [&] { return store.updateInvoiceDetail(firstLineOf(id), 5, 10); },
         refusal("326")},
        {"deleting more than the unit row holds", [&] { return store.deleteInvoiceDetail(firstLineOf(id)); },
         refusal("325")},
        {"deleting the last line", [&] { return store.deleteInvoiceDetail(firstLineOf(single)); }, refusal("266")},
        {"a missing line", [&] { return store.updateInvoiceDetail(999999, 1, 1); }, refusal("324")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PurchaseSnapshot before = purchaseSnapshot();
        expectRefused(c.act(), c.message);
        EXPECT_EQ(purchaseSnapshot(), before);
    }
}

TEST_F(PurchasesEditsTest, ACorrectionRecomputesTheStoredAmounts) {
    const qint64 id = storeOk({line(rice, "أرز", 1, 115, "كيس"), line(salt, "ملح", 1, 100, "")}, "deferred", 15, 10,
                              true);
    // Relies on the two lines having consecutive ids, so + 1 is the salt line. The prices include
    // tax, so the new gross of 115 + 230 = 345 gives 345 / 1.15 = 300 net, 45 tax, 10 % of 345 =
    // 34.50 discount and 310.50 to pay.
    ASSERT_EQ(store.updateInvoiceDetail(firstLineOf(id) + 1, 1, 230).value("status").toString(), "success");
    QSqlQuery q = run("SELECT total_amount, tax_amount, discount_amount, final_amount FROM purchases_invoices "
                      "WHERE id = ?",
                      {id});
    ASSERT_TRUE(q.next());
    EXPECT_NEAR(q.value(0).toDouble(), 300, 1e-9);
    EXPECT_NEAR(q.value(1).toDouble(), 45, 1e-9);
    EXPECT_NEAR(q.value(2).toDouble(), 34.50, 1e-9);
    EXPECT_NEAR(q.value(3).toDouble(), 310.50, 1e-9);
}

TEST_F(PurchasesEditsTest, ACreditCorrectionMovesTheSupplierByTheChangeOnce) {
    for (const bool journal : {true, false}) {
        SCOPED_TRACE(journal ? "journal on" : "journal off");
        prefs().setBool("journal_auto_purchases", journal);
        // Clears what the previous pass left, so both passes start from 0.
        run("UPDATE supplier SET balance = 0");
        const qint64 id = storeOk({line(rice, "أرز", 5, 100, "كيس"), line(salt, "ملح", 1, 0, "")});
        ASSERT_NEAR(supplierBalance(supplier), 500, 1e-9);
        const qint64 entries = count("journal_entries");
        const double stockBefore = stockOf(rice, "كيس");
        // 5 x 90 = 450 replaces 500, so the supplier falls by 50 in both passes. With the journal
        // on, the difference entry must not move the balance a second time, which would give 400.
        const QVariantMap r = store.updateInvoiceDetail(firstLineOf(id), 5, 90);
        ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        EXPECT_NEAR(supplierBalance(supplier), 450, 1e-9);
        EXPECT_EQ(count("journal_entries"), entries + (journal ? 1 : 0));
        EXPECT_DOUBLE_EQ(stockOf(rice, "كيس"), stockBefore);  // same quantity: no stock move
    }
}

TEST_F(PurchasesEditsTest, AChangedLineKeepsWhatItsTotalHeldBeyondQuantityTimesPrice) {
    QVariantMap withAddons = line(rice, "أرز", 2, 10, "كيس");
    // The line total is 25 against 2 x 10 = 20. The extra 5 must survive the change: 3 x 10 + 5 =
    // 35.
    withAddons["total_price"] = 25.0;
    const qint64 id = storeOk({withAddons, line(salt, "ملح", 1, 3, "")});
    ASSERT_EQ(store.updateInvoiceDetail(firstLineOf(id), 3, 10).value("status").toString(), "success");
    EXPECT_DOUBLE_EQ(scalar("SELECT total_price FROM purchases_invoice_details WHERE id = ?", {firstLineOf(id)}).toDouble(),
                     35);
    // The change adds the difference of one bag: 2 in the fixture, 2 bought, 1 more, and not
    // another full 3.
    EXPECT_DOUBLE_EQ(unitQuantity(rice, "كيس"), 2 + 3);
    EXPECT_DOUBLE_EQ(stockOf(rice, "كيس"), 2 + 3);
}

TEST_F(PurchasesEditsTest, AFailedDifferenceEntryLeavesTheCorrectionStandingWithAWarning) {
    const qint64 id = twoLines();
    // The trigger refuses the entry's lines, not its header, so the unchanged count below also
    // means that no header is left without lines. Unlike an entry that fails during a cart's save,
    // this one does not undo the work: the result is a success with a warning, and the invoice id
    // can be found in the error log.
    run("CREATE TRIGGER refuse_entry_lines BEFORE INSERT ON journal_entry_lines BEGIN SELECT RAISE(ABORT, 'no'); END");
    const qint64 entries = count("journal_entries");
    const QVariantMap r = store.updateInvoiceDetail(firstLineOf(id), 4, 10);
    ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
    EXPECT_FALSE(r.value("warning").toString().isEmpty());
    EXPECT_EQ(count("journal_entries"), entries);
    EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM purchases_invoice_details WHERE id = ?", {firstLineOf(id)}).toDouble(), 4);
    EXPECT_FALSE(errorLogEntryWith(QString::number(id)).isEmpty());
}

TEST_F(PurchasesEditsTest, AVoidTakesBackEverythingTheSaveDid) {
    const PurchaseSnapshot before = purchaseSnapshot();
    const qint64 id = storeOk({line(rice, "أرز", 3, 10, "كيس"), line(salt, "ملح", 1, 3, "")});
    EXPECT_EQ(store.voidInvoice(QString::number(id)).value("status").toString(), "success");
    // The stock log and entry counts are not compared; the check covers invoice rows, quantities
    // and the supplier's balance.
    const PurchaseSnapshot after = purchaseSnapshot();
    EXPECT_EQ(after.invoices, before.invoices);
    EXPECT_EQ(after.lines, before.lines);
    EXPECT_NEAR(after.stockTotal, before.stockTotal, 1e-9);
    EXPECT_NEAR(after.unitsTotal, before.unitsTotal, 1e-9);
    EXPECT_NEAR(after.supplierBalances, before.supplierBalances, 1e-9);

    // A unit row that holds less than the line floors at 0.
    const qint64 again = storeOk({line(rice, "أرز", 3, 10, "كيس")});
    // Taking 3 from a row of 1 must give 0, not -2.
    run("UPDATE items_units SET quantity = 1 WHERE items_id = ? AND unit_name_ar = 'كيس'", {rice});
    EXPECT_EQ(store.voidInvoice(QString::number(again)).value("status").toString(), "success");
    EXPECT_DOUBLE_EQ(unitQuantity(rice, "كيس"), 0);

    const PurchaseSnapshot untouched = purchaseSnapshot();
    // Voiding an unknown invoice reports success and changes nothing.
    EXPECT_EQ(store.voidInvoice("999999").value("status").toString(), "success");
    EXPECT_EQ(purchaseSnapshot(), untouched);
}
