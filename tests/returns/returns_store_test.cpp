/*
 * Calls the sales and purchase stores directly and reads the database after each return: lines,
 * stock, party balances, journal entry and cash box. A test makes an invoice, builds a request
 * from the line ids the fixture keeps for the newest invoice, and passes it to processReturn. The
 * second argument carries the amounts for the journal entry, and {} passes none. For a refusal, a
 * snapshot from returnsState() taken before must equal the one taken after, which shows that the
 * whole return was rolled back and not just its last step.
 */
#include "returns_fixture.h"

#include "data/data_source/local/returns/local_returns_purchases_invoice_data.h"
#include "data/data_source/local/returns/local_returns_sales_invoice_data.h"

#include <QFile>

#include <functional>
#include <utility>

// What one return stores, caps, moves and refuses, with its entry inside
// the same commit.
class ReturnsStoreTest : public ReturnsTest {
protected:
    LocalReturnsSalesInvoiceData sales;
    LocalReturnsPurchasesInvoiceData purchases;

    // The gross amount is worked out from the other two, so the three always agree: amounts(100,
    // 15) gives 100, 15 and 115.
    static ReturnEntryInput amounts(double net, double tax) { return {net, tax, net + tax, "7", std::nullopt}; }
    // Status and message in one text, shown when a check on the answer fails.
    static QString statusOf(const QVariantMap& r) {
        return r.value("status").toString() + " " + r.value("message").toString();
    }
};

// One return per invoice, as the returns pages say; inside it each line is
// capped at what was sold.
TEST_F(ReturnsStoreTest, AnInvoiceIsReturnedOnceAndEachLineAtMostWhatWasSold) {
    const qint64 invoice = saleInvoice({{tea, "شاي", 5, 10, "علبة"}});
    // Kept aside because lineIds is filled anew by the next invoice made in this test.
    const qint64 line = lineIds[0];
    const QString before = returnsState();
    // Six are asked for and five were sold. The message names the item and the 5.0 still
    // available.
    const QVariantMap tooMany = sales.processReturn(request(invoice, {item(line, "شاي", 6, 10)}, 60), {});
    EXPECT_EQ(tooMany.value("message").toString(),
              QString("الكمية المرتجعة تتجاوز المتبقّي للصنف: شاي (المتاح: 5.0)"));
    EXPECT_EQ(returnsState(), before);
    ASSERT_EQ(sales.processReturn(request(invoice, {item(line, "شاي", 3, 10)}, 30), {}).value("status"), "success");
    const QString after3 = returnsState();
    // The item starts at 50 boxes and 3 come back. The invoice made by the fixture does not move
    // the stock itself.
    EXPECT_DOUBLE_EQ(stockOf(tea, "علبة"), 53);
    EXPECT_EQ(scalar("SELECT has_returns FROM sales_invoices WHERE id = ?", {invoice}).toInt(), 1);

    // A second return of the same invoice, even of what is left, is refused whole.
    const QVariantMap second = sales.processReturn(request(invoice, {item(line, "شاي", 2, 10)}, 20), {});
    // 3 + 2 = 5 would stay within the cap, so the refusal comes from the invoice already having a
    // return and not from the quantity.
    EXPECT_EQ(second.value("status"), "error");
    EXPECT_EQ(second.value("message").toString(), txt("576"));
    EXPECT_EQ(returnsState(), after3);
    // The search says so before anything is picked.
    const QVariantMap found = sales.searchInvoice(QString::number(invoice));
    EXPECT_EQ(found.value("status"), "error");
    EXPECT_EQ(found.value("message").toString(), txt("576"));
    // The purchase side keeps the same rule: one return of 1 out of 4 closes the invoice for the
    // search and for a further return.
    const qint64 bought = purchaseInvoice({{tea, "شاي", 4, 8, "علبة"}});
    ASSERT_EQ(purchases.processReturn(request(bought, {item(lineIds[0], "شاي", 1, 8)}, 8), {}).value("status"), "success");
    EXPECT_EQ(purchases.searchInvoice(QString::number(bought)).value("message").toString(), txt("576"));
    EXPECT_EQ(purchases.processReturn(request(bought, {item(lineIds[0], "شاي", 1, 8)}, 8), {}).value("message").toString(),
              txt("576"));

    // Up to a thousandth above what is left passes.
    struct Case {
        double quantity;
        bool passes;
    };
    // Five were sold: 5.0005 is 0.0005 above and passes, 5.002 is 0.002 above and is refused. Each
    // case gets an invoice of its own, as a returned one would be refused whatever the quantity.
    for (const Case c : {Case{5.0005, true}, Case{5.002, false}}) {
        SCOPED_TRACE(c.quantity);
        const qint64 other = saleInvoice({{cup, "كوب", 5, 3, "حبة"}});
        const QVariantMap r = sales.processReturn(request(other, {item(lineIds[0], "كوب", c.quantity, 3)}, 15), {});
        EXPECT_EQ(r.value("status").toString() == "success", c.passes) << statusOf(r).toStdString();
    }
}

TEST_F(ReturnsStoreTest, ARefusedStepLeavesNothingOfTheReturn) {
    const qint64 customer = addCustomer(0);
    const qint64 invoice = saleInvoice({{tea, "شاي", 2, 10, "علبة"}, {cup, "كوب", 1, 3, "حبة"}},
                                       {.method = "deferred", .party = customer});
    // A copy, so that both lines stay at hand whatever lineIds holds later.
    const QList<qint64> lines = lineIds;
    const QString before = returnsState();
    // The second line asks more than was sold.
    QVariantMap r = sales.processReturn(request(invoice, {item(lines[0], "شاي", 1, 10), item(lines[1], "كوب", 2, 3)}, 16),
                                        amounts(16, 0));
    // The first line, 1 out of 2, would pass by itself. The equal snapshot shows that it is not
    // stored without the second.
    EXPECT_EQ(r.value("status"), "error");
    EXPECT_EQ(returnsState(), before);
    // A refused stock log row reaches the store as the stock routine's "no".
    const QList<std::pair<const char*, QString>> refusals{
        {"returns_sales_invoice_details", "refused by test"},
        {"stock_adjustments", "فشل في تحديث المخزون للمنتج: شاي"}};
    for (const auto& [table, message] : refusals) {
        SCOPED_TRACE(table);
        refuseInserts(table);
        // The same invoice can be tried again in each round because a failed attempt leaves no
        // return behind that would block it.
        r = sales.processReturn(request(invoice, {item(lines[0], "شاي", 1, 10)}, 10), amounts(10, 0));
        EXPECT_EQ(r.value("status"), "error");
        EXPECT_TRUE(r.value("message").toString().contains(message)) << statusOf(r).toStdString();
        EXPECT_EQ(returnsState(), before);
        // A trigger left in place could stop the next round at the wrong table, and the message
        // would then not be the expected one.
        run(QStringLiteral("DROP TRIGGER temp.refuse_%1").arg(table));
    }
}

TEST_F(ReturnsStoreTest, LinesMoveStockUnderTheirUnitOrDefaultAndPurchasesNeedStock) {
    // The empty unit is the point of this invoice: the line names no row of items_units.
    const qint64 invoice = saleInvoice({{tea, "شاي", 2, 10, ""}});
    const double stockBefore = scalar("SELECT TOTAL(quantity) FROM stock").toDouble();
    const double unitsBefore = scalar("SELECT TOTAL(quantity) FROM items_units").toDouble();
    ASSERT_EQ(sales.processReturn(request(invoice, {item(lineIds[0], "شاي", 2, 10)}, 20), {}).value("status"), "success");
    // The 2 pieces go back to the general stock, while the quantities per unit stay as they were.
    // The totals run over the whole tables, so a change booked to another item would show up as
    // well.
    EXPECT_DOUBLE_EQ(scalar("SELECT TOTAL(quantity) FROM stock").toDouble(), stockBefore + 2);
    EXPECT_DOUBLE_EQ(scalar("SELECT TOTAL(quantity) FROM items_units").toDouble(), unitsBefore);
    EXPECT_EQ(scalar("SELECT unit FROM returns_sales_invoice_details").toString(), "");
    EXPECT_EQ(scalar("SELECT product_id FROM returns_sales_invoice_details").toLongLong(), tea);

    // A purchase return takes stock out again, logged under the signed-in user.
    const qint64 teaBought = purchaseInvoice({{tea, "شاي", 3, 10, "علبة"}});
    ASSERT_EQ(purchases.processReturn(request(teaBought, {item(lineIds[0], "شاي", 1, 10)}, 10), {}).value("status"),
              "success");
    // The newest row by id is the one this return wrote. Reason and user are joined to check both
    // with one query.
    EXPECT_EQ(scalar("SELECT reason || '/' || user_id FROM stock_adjustments ORDER BY id DESC LIMIT 1").toString(),
              "return_purchase/7");
    // 50 - 1 = 49. The sales return without a unit above did not touch this count.
    EXPECT_EQ(unitQuantity(tea, "علبة"), 49);

    // The line cap would allow 4 out of the 5 bought, but only 2 are in stock. The refusal
    // therefore comes from the stock and not from the invoice.
    run("UPDATE items_units SET quantity = 0 WHERE items_id = ?", {cup});
    run("UPDATE stock SET quantity = 2 WHERE items_id = ?", {cup});
    const qint64 bought = purchaseInvoice({{cup, "كوب", 5, 3, "حبة"}});
    const QString before = returnsState();
    const QVariantMap r = purchases.processReturn(request(bought, {item(lineIds[0], "كوب", 4, 3)}, 12), {});
    EXPECT_EQ(r.value("message").toString(), QString("الكمية غير كافية للصنف: كوب"));
    EXPECT_EQ(returnsState(), before);
}

TEST_F(ReturnsStoreTest, ThePartysStoredBalanceMovesForACreditInvoiceOrARefundToTheAccount) {
    struct Case {
        const char* side;
        const char* method;
        const char* refund;
        double change;
    };
    // On the sales side a credit invoice or a refund to the account lowers the balance by the
    // refunded 115, and only the cash sale refunded in cash leaves it alone. On the purchase side
    // the refund method decides: both cases refunded in cash leave the balance, the others lower
    // it. The methods are given in Arabic and in English because both spellings have to be
    // understood.
    for (const Case c : {Case{"sales", "cash", "نقدي", 0}, Case{"sales", "cash", "رصيد عميل", -115},
                         Case{"sales", "deferred", "نقدي", -115},
                         // A paid purchase refunded by transfer settles against the supplier, as 2110 posts it.
                         Case{"purchases", "cash", "Bank transfer", -115},
                         Case{"purchases", "cash", "Customer credit", -115},
                         Case{"purchases", "cash", "رصيد المورد", -115},
                         // Paid back in cash: what the shop owes for the credit purchase stays.
                         Case{"purchases", "deferred", "Cash", 0}, Case{"purchases", "deferred", "Exchange", -115}}) {
        SCOPED_TRACE(std::string(c.side) + " " + c.method + " " + c.refund);
        const bool isSale = QLatin1String(c.side) == QLatin1String("sales");
        // A new party for each case, starting at 500, so the changes do not add up from one case
        // to the next.
        const qint64 party = isSale ? addCustomer(500) : addSupplier(500);
        const InvoiceOptions o{.method = c.method, .party = party};
        const qint64 invoice = isSale ? saleInvoice({{tea, "شاي", 10, 10, "علبة"}}, o)
                                      : purchaseInvoice({{tea, "شاي", 10, 10, "علبة"}}, o);
        // The items come to 10 x 10 = 100 but the request says 115. The balance moves by the
        // amount of the request, not by the sum of the lines.
        const ReturnRequest r = request(invoice, {item(lineIds[0], "شاي", 10, 10)}, 115, c.refund);
        const QVariantMap answer = isSale ? sales.processReturn(r, {}) : purchases.processReturn(r, {});
        ASSERT_EQ(answer.value("status"), "success") << statusOf(answer).toStdString();
        EXPECT_DOUBLE_EQ(isSale ? customerBalance(party) : supplierBalance(party), 500 + c.change);
    }
}

TEST_F(ReturnsStoreTest, SearchFindsTheInvoiceWithItsLinesAndAddOnsOrSaysWhichWasMissing) {
    const qint64 invoice = saleInvoice({{tea, "شاي", 2, 10, "علبة"}, {cup, "كوب", 1, 3, "حبة"}});
    // The add-on belongs to one line of the invoice, not to the invoice as a whole, so it must
    // come back under the first item and leave the second with an empty list.
    run("INSERT INTO sales_invoice_addons (invoice_detail_id, addons_name, addons_price, addons_quantity) "
        "VALUES (?, 'سكر', 1, 2)",
        {lineIds[0]});
    const QVariantMap found = sales.searchInvoice(QString::number(invoice));
    ASSERT_EQ(found.value("status"), "success");
    const QVariantList items = found.value("items").toList();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toMap().value("addons").toList().size(), 1);
    EXPECT_TRUE(items[1].toMap().value("addons").toList().isEmpty());
    EXPECT_EQ(found.value("has_previous_return"), false);
    // The sales message ends with the number searched for; the purchase message is a fixed text.
    EXPECT_EQ(sales.searchInvoice("999").value("message").toString(), txt("696") + "999");
    EXPECT_EQ(purchases.searchInvoice("999").value("message").toString(), txt("487"));
}

TEST_F(ReturnsStoreTest, ASalesReturnPostsItsEntryAndMovesTheCashBoxInTheSameCommit) {
    const qint64 box = linkedBox(500);
    const qint64 customer = addCustomer(0);
    struct Case {
        const char* refund;
        QList<PostedLine> lines;
        double boxAfter;
    };
    // An expected line gives account, debit, credit, text and position. In both cases the debits
    // 100 + 15 equal the credit of 115, and only the credited account changes with the refund
    // method. The box is shared by the cases: cash takes it from 500 to 385, and the refund to the
    // account leaves it there.
    for (const Case& c :
         {Case{"نقدي",
               {{"4110", 100, 0, "مردودات مبيعات", 1, 0}, {"2120", 15, 0, "ضريبة مرتجع مبيعات", 2, 0},
                {"1119", 0, 115, "استرداد مبلغ المرتجع", 3, 0}},
               385},
          Case{"رصيد عميل",
               {{"4110", 100, 0, "مردودات مبيعات", 1, 0}, {"2120", 15, 0, "ضريبة مرتجع مبيعات", 2, 0},
                {"1120", 0, 115, "استرداد مبلغ المرتجع", 3, 0}},
               385}}) {
        SCOPED_TRACE(c.refund);
        const qint64 invoice =
            saleInvoice({{tea, "شاي", 10, 10, "علبة"}}, {.party = customer, .taxPercent = 15, .taxAmount = 15});
        const QVariantMap r =
            sales.processReturn(request(invoice, {item(lineIds[0], "شاي", 10, 10)}, 115, c.refund), amounts(100, 15));
        ASSERT_EQ(r.value("status"), "success") << statusOf(r).toStdString();
        EXPECT_FALSE(r.contains("warning"));
        EXPECT_EQ(returnEntryLines("sales_return"), c.lines);
        EXPECT_DOUBLE_EQ(treasuryBalance(box), c.boxAfter);
        // The stored return is marked as posted too, looked up by the id that processReturn gave
        // back.
        EXPECT_EQ(scalar("SELECT journal_posted FROM returns_sales_invoices WHERE id = ?",
                         {r.value("return_invoice_id")})
                      .toInt(),
                  1);
    }
    const QList<PostedMovement> moves = movements("treasury_transactions");
    // Two returns but one movement, as only the cash refund goes through the box.
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].direction, "out");
    EXPECT_EQ(moves[0].referenceType, "receipt_voucher");
    EXPECT_DOUBLE_EQ(moves[0].before, 500);
    EXPECT_DOUBLE_EQ(moves[0].after, 385);
    // The cash refund leaves the customer's balance; the refund to the account
    // lowers it, as it credits 1120.
    EXPECT_DOUBLE_EQ(customerBalance(customer), -115) << "only the refund to the account is in the customer's balance";
}

TEST_F(ReturnsStoreTest, AnInvoiceWhoseOwnEntryIsPendingGetsNoReturnEntryAndNoWarning) {
    linkedBox(500);
    // The sale itself is not in the journal yet, so an entry for its return would stand against
    // nothing.
    const qint64 invoice = saleInvoice({{tea, "شاي", 1, 100, "علبة"}}, {.journalPosted = false});
    const QVariantMap r = sales.processReturn(request(invoice, {item(lineIds[0], "شاي", 1, 100)}, 100), amounts(100, 0));
    ASSERT_EQ(r.value("status"), "success");
    EXPECT_FALSE(r.contains("warning"));
    // Entry amounts were passed, and still neither the journal nor the cash box is touched. The
    // return is stored all the same, with journal_posted at 0.
    EXPECT_EQ(count("journal_entries"), 0);
    EXPECT_EQ(count("treasury_transactions"), 0);
    EXPECT_EQ(scalar("SELECT journal_posted FROM returns_sales_invoices").toInt(), 0);
}

// A refund in cash comes into the cash box whether the purchase was paid or
// on credit; any other method settles against the supplier's account, his
// stored balance with the journal's 2110.
TEST_F(ReturnsStoreTest, PurchaseReturnsBookSuppliersUnlessRefundedInCash) {
    const qint64 box = linkedBox(1000);
    struct Case {
        const char* method;
        const char* refund;
        const char* counter;
        double boxAfter;
        double supplierChange;
    };
    // boxAfter runs on from case to case, as all four share one box: 1000, then 1115 and 1230
    // after the two cash refunds, then unchanged. supplierChange stands for one case alone, since
    // each has a new supplier at 500.
    for (const Case c : {Case{"cash", "Bank transfer", "2110", 1000, -115}, Case{"cash", "Cash", "1119", 1115, 0},
                         Case{"deferred", "Cash", "1119", 1230, 0}, Case{"deferred", "Bank transfer", "2110", 1230, -115}}) {
        SCOPED_TRACE(std::string(c.method) + " " + c.refund);
        const qint64 supplier = addSupplier(500);
        const qint64 invoice = purchaseInvoice({{tea, "شاي", 10, 10, "علبة"}},
                                               {.method = c.method, .party = supplier, .taxPercent = 15, .taxAmount = 15});
        const QVariantMap r = purchases.processReturn(request(invoice, {item(lineIds[0], "شاي", 10, 10)}, 115, c.refund),
                                                      amounts(100, 15));
        ASSERT_EQ(r.value("status"), "success") << statusOf(r).toStdString();
        // Here the counter account is debited with the full 115 and comes first, against credits
        // of 100 and 15. On the sales side the counter account is credited and comes last.
        const QList<PostedLine> expected{{c.counter, 115, 0, "استرداد مبلغ مرتجع المشتريات", 1, 0},
                                         {"5110", 0, 100, "مردودات مشتريات", 2, 0},
                                         {"2120", 0, 15, "ضريبة مرتجع مشتريات", 3, 0}};
        EXPECT_EQ(returnEntryLines("purchase_return"), expected);
        EXPECT_DOUBLE_EQ(treasuryBalance(box), c.boxAfter);
        EXPECT_DOUBLE_EQ(supplierBalance(supplier), 500 + c.supplierChange);
    }
    const QList<PostedMovement> moves = movements("treasury_transactions");
    // Two of the four refunds were in cash, and only those moved the box.
    ASSERT_EQ(moves.size(), 2);
    for (const PostedMovement& m : moves) {
        EXPECT_EQ(m.direction, "in");
        EXPECT_EQ(m.referenceType, "payment_voucher");
    }
}

TEST_F(ReturnsStoreTest, AFailedEntryStoresNoReturnAndSaysWhy) {
    struct Case {
        const char* name;
        // Breaks one thing the posting needs. It runs after the invoice has been made, so that
        // only the return meets the fault.
        std::function<void()> arrange;
        // Looked for in the message of the error answer; a part is enough, as some messages go on
        // with details such as the invoice number.
        QString warningPart;
    };
    // The first two cases make the database refuse a row, the other two take away an account.
    // Without 2120 the 15 of tax cannot be booked: a debit of 100 would face a credit of 115, and
    // the entry is refused as unbalanced.
    const QList<Case> cases{
        {"entry line refused", [] { refuseInserts("journal_entry_lines"); }, "refused by test"},
        {"movement refused", [] { refuseInserts("treasury_transactions"); }, "refused by test"},
        {"box without account", [] { run("UPDATE treasuries SET account_id = NULL"); }, "ليس لها حساب محاسبي"},
        {"tax account missing", [] { dropAccount("2120"); }, "قيد مرتجع مبيعات غير متوازن (فاتورة: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new database file, as the broken accounts and triggers of the
        // one before must not carry over. The connection has to be closed before the file is
        // removed; db() then sets up a new one.
        SqliteService::close();
        ASSERT_TRUE(QFile::remove(SqliteService::databasePath()));
        ASSERT_TRUE(db().isOpen());
        run("INSERT INTO categories (name_ar, name_en) VALUES ('x', 'x')");
        // The goods made by the fixture went with the old file, so their ids must not be used
        // here.
        const qint64 goods = addItem("شاي", "Tea", "111");
        addUnit(goods, "علبة", "box", 10, 50);
        const qint64 box = linkedBox(500);
        const qint64 invoice = saleInvoice({{goods, "شاي", 1, 100, "علبة"}}, {.taxPercent = 15, .taxAmount = 15});
        c.arrange();
        // Taken after the fault is in place and right before the return, so a difference can only
        // come from the return.
        const double stockBefore = scalar("SELECT TOTAL(quantity) FROM stock").toDouble();
        const QVariantMap r =
            sales.processReturn(request(invoice, {item(lineIds[0], "شاي", 1, 100)}, 115), amounts(100, 15));
        ASSERT_EQ(r.value("status"), "error") << statusOf(r).toStdString();
        EXPECT_TRUE(r.value("message").toString().contains(c.warningPart)) << r.value("message").toString().toStdString();
        EXPECT_EQ(count("returns_sales_invoices"), 0);
        EXPECT_EQ(count("returns_sales_invoice_details"), 0);
        EXPECT_DOUBLE_EQ(scalar("SELECT TOTAL(quantity) FROM stock").toDouble(), stockBefore);
        EXPECT_EQ(count("journal_entries"), 0);
        EXPECT_EQ(count("journal_entry_lines"), 0);
        EXPECT_EQ(count("treasury_transactions"), 0);
        EXPECT_DOUBLE_EQ(treasuryBalance(box), 500);
        // Absolute values, so that a debit left on one account cannot be cancelled out by a credit
        // left on another.
        EXPECT_DOUBLE_EQ(scalar("SELECT TOTAL(ABS(current_balance)) FROM accounts").toDouble(), 0);
        // The reason also goes to the error log, under the invoice number, besides being given to
        // the caller.
        EXPECT_FALSE(errorLogEntryWith("invoice " + QString::number(invoice) + ": ").isEmpty());
    }
}

TEST_F(ReturnsStoreTest, ALineRecordWritesItsAmountAtTheMomentItIsAskedFor) {
    ReturnSalesInvoiceItemModel m;
    m.originalItemId = m.productId = 12;
    m.productName = "شاي";
    m.originalQuantity = 5;
    m.quantity = 3;
    m.unitPrice = 2.5;
    QVariantMap json = m.toJson();
    // QVariantMap keeps its keys sorted, so the list has a fixed order. The original quantity is
    // held by the model but is not written.
    EXPECT_EQ(json.keys(), (QStringList{"original_item_id", "product_id", "product_name", "return_amount",
                                        "return_quantity", "unit", "unit_price"}));
    // 3 x 2.5 = 7.5, taken from the returned quantity and not from the original 5.
    EXPECT_DOUBLE_EQ(json.value("return_amount").toDouble(), 7.5);
    // A unit that was never set is written as null, but its key is still there.
    EXPECT_TRUE(json.value("unit").isNull());
    // Changed after the first call, so an amount worked out once and kept would still read 7.5.
    // The new one is 4 x 2.5 = 10.
    m.quantity = 4;
    m.unit = "علبة";
    json = m.toJson();
    EXPECT_DOUBLE_EQ(json.value("return_amount").toDouble(), 10);
    EXPECT_EQ(json.value("unit").toString(), "علبة");
}
