/*
 * Checks what saving a sale, voiding it and marking it as posted do to the database. A sale
 * touches several tables at once (invoice, lines, add-ons, stock, unit quantities, movement log,
 * customer balance), so many tests take a storeSnapshot before and after and compare the two: a
 * refused or rolled back sale must leave them equal, and a void must return to the start apart
 * from its log entries. Other tests pin single figures, such as rounding or the half-cent
 * tolerance on exchanges. Failures are forced with triggers, missing rows or low stock.
 */
#include "sales_store_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/sqlite/unit_of_work.h"

#include <functional>

TEST_F(SalesStoreTest, ACreditSaleWritesItsRowsStockUnitsAndBalanceInOneGo) {
    const qint64 customer = addCustomer(500);
    const QVariantList lines = {line(tea, "شاي", 2, 10, "علبة", {addon("سكر", 1, 2)}), line(cup, "كوب", 1, 3, "piece")};
    // The figures are total, tax percent, discount percent, tax amount, discount amount and final
    // amount: 37 + 5 - 2 = 40. They are stored as given, not recomputed from the lines, which add
    // up to only 22 + 3 = 25.
    SaleToStore sale = saleOf(lines, {37, 15, 5, 5, 2, 40}, "deferred", "network_payment", QString::number(customer));
    sale.deliveryNumber = "D-1";
    sale.notes = "ملاحظة";
    sale.taxInclusive = true;
    const QVariantMap r = saleStoreReply(store.saveSale(sale));
    ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
    EXPECT_EQ(r.value("message").toString(), txt("700"));
    const qint64 id = r.value("invoice_id").toLongLong();
    ASSERT_GT(id, 0);

    QSqlQuery inv = run("SELECT customer_id, delivery_number, total_amount, tax_percent, discount_percent, tax_amount, "
                        "discount_amount, final_amount, selected_payment_method, selected_network_or_cash_payment, "
                        "notes, exchange_amount, user_id, tax_inclusive, journal_posted, has_returns, closure_id, "
                        "created_at FROM sales_invoices WHERE id = ?",
                        {id});
    ASSERT_TRUE(inv.next());
    // These sixteen values line up with the first sixteen selected columns, so the two lists must
    // change together. The last two columns, closure_id and created_at, are checked on their own
    // below.
    const QVariantList expected = {QString::number(customer), "D-1", 37.0, 15.0, 5.0, 5.0, 2.0, 40.0, "deferred",
                                   "network_payment", "ملاحظة", 0.0, 7, 1, 0, 0};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(inv.value(i).toString(), expected.at(i).toString()) << "column " << i;
    // A new invoice belongs to no closure yet, which is stored as NULL and not as 0.
    EXPECT_TRUE(inv.value(16).isNull());
    const QDateTime created = QDateTime::fromString(inv.value(17).toString(), Qt::ISODateWithMs);
    ASSERT_TRUE(created.isValid()) << inv.value(17).toString().toStdString();
    // A minute of slack allows for a slow run. Both times come down to the same clock, so the
    // check also catches a created_at written in another time zone.
    EXPECT_LT(qAbs(created.secsTo(AppClock::now())), 60);

    QSqlQuery details = run("SELECT product_id, product_name, quantity, unit_price, addons_price, total_price, unit, id "
                            "FROM sales_invoice_details WHERE invoice_id = ? ORDER BY id",
                            {id});
    ASSERT_TRUE(details.next());
    EXPECT_EQ(details.value(0).toString(), QString::number(tea));
    EXPECT_EQ(details.value(1).toString(), "شاي");
    EXPECT_DOUBLE_EQ(details.value(4).toDouble(), 2);
    // Add-ons are charged once per line, not once per unit sold: 2 * 10 for the tea plus 1 * 2 for
    // the sugar gives 22.
    EXPECT_DOUBLE_EQ(details.value(5).toDouble(), 22);
    EXPECT_EQ(details.value(6).toString(), "علبة");
    const qint64 teaLine = details.value(7).toLongLong();
    ASSERT_TRUE(details.next());
    EXPECT_DOUBLE_EQ(details.value(4).toDouble(), 0) << "a line without add-ons stores 0";
    EXPECT_FALSE(details.next());
    QSqlQuery addons = run("SELECT invoice_detail_id, addons_name, addons_price, addons_quantity FROM sales_invoice_addons");
    ASSERT_TRUE(addons.next());
    // The add-on must point at the tea line's own id; pointing at the invoice or at the cup line
    // would show it under the wrong product.
    EXPECT_EQ(addons.value(0).toLongLong(), teaLine);
    EXPECT_EQ(addons.value(1).toString(), "سكر");
    EXPECT_DOUBLE_EQ(addons.value(3).toDouble(), 2);
    EXPECT_FALSE(addons.next());

    EXPECT_DOUBLE_EQ(stockOf(tea, "علبة"), 48);
    EXPECT_DOUBLE_EQ(stockOf(cup, "حبة"), 19) << "the English unit name finds the Arabic stock row";
    EXPECT_EQ(unitQuantity(tea, "علبة"), 48);
    EXPECT_EQ(unitQuantity(cup, "حبة"), 19);
    // Only the unit that was sold goes down; the same item's other unit keeps its 5.
    EXPECT_EQ(unitQuantity(tea, "كرتون"), 5);
    QSqlQuery moves = run("SELECT reason, notes, difference, user_id FROM stock_adjustments ORDER BY id");
    ASSERT_TRUE(moves.next());
    EXPECT_EQ(moves.value(0).toString(), "sale");
    EXPECT_EQ(moves.value(1).toString(), QStringLiteral("فاتورة مبيعات رقم: %1 - شاي").arg(id));
    // The log stores the signed change, so a sale of 2 is written as -2. Reading in id order puts
    // the tea first because its line was saved first.
    EXPECT_DOUBLE_EQ(moves.value(2).toDouble(), -2);
    EXPECT_EQ(moves.value(3).toInt(), 7);
    EXPECT_DOUBLE_EQ(customerBalance(customer), 540) << "what the customer owes rises by the sale";
}

TEST_F(SalesStoreTest, ASaleWithoutCustomerOrOnCashMovesNoBalance) {
    const qint64 customer = addCustomer(100);
    // Both sales are paid in cash, one without a customer and one with. Neither may raise the 100
    // already owed, though both invoices are written.
    sellOk({line(tea, "شاي", 1, 10, "علبة")}, "cash");
    sellOk({line(tea, "شاي", 1, 10, "علبة")}, "cash", QString::number(customer));
    EXPECT_DOUBLE_EQ(customerBalance(customer), 100);
    EXPECT_EQ(count("sales_invoices"), 2);
}

TEST_F(SalesStoreTest, ARefusedSaleLeavesNothingBehind) {
    const qint64 customer = addCustomer(0);
    const qint64 otherCustomer = addCustomer(0);
    const qint64 original = sellOk({line(tea, "شاي", 1, 10, "علبة")}, "cash", QString::number(otherCustomer));
    // Builds a return of the given credit against the other customer's invoice and hands back its
    // id as text, the form in which a sale takes it. Passing 1 for processed marks the credit as
    // already spent.
    const auto addReturn = [&](double credit, int processed) {
        return QString::number(run("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                                   "tax_return_percent, final_return_amount, is_exchange_processed) VALUES (?, ?, 0, ?, ?)",
                                   {original, credit, credit, processed})
                                   .lastInsertId()
                                   .toLongLong());
    };
    const QString failed = txt("701");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<QVariantMap()> sale;
        // A case fills either message, for an exact match, or contains, where the database's own
        // wording surrounds the part that matters.
        QString message;  // empty: checked by contains below
        QString contains;
    };
    const QString usedReturn = addReturn(50, 1);
    const QString otherReturn = addReturn(50, 0);
    const QList<Case> cases = {
        {"no company row", [] { run("DELETE FROM company_info"); },
         [&] { return sell({line(tea, "شاي", 1, 10, "علبة")}); },
         QStringLiteral("يجب إدخال معلومات الشركة قبل إنشاء الفواتير"), {}},
        {"the stock routine refuses the second line",
         [&] {
             // One cup is left and five are asked for. The tea line comes first and could be
             // served, so its stock move has to be undone when the cup line is refused.
             run("UPDATE items_units SET quantity = 0 WHERE items_id = ?", {cup});
             run("UPDATE stock SET quantity = 1 WHERE items_id = ?", {cup});
         },
         [&] {
             return sell({line(tea, "شاي", 2, 10, "علبة"), line(cup, "كوب", 5, 3, "حبة")}, "deferred",
                         QString::number(customer));
         },
         followedBy(failed, QStringLiteral("لا يوجد مخزون كافٍ من الصنف: كوب")), {}},
        {"an add-on row is refused",
         [] {
             // The trigger makes SQLite itself reject the add-on, a failure that arrives late: by
             // then the invoice and a first line without add-ons have been accepted.
             run("CREATE TRIGGER refuse_sale_addon BEFORE INSERT ON sales_invoice_addons "
                 "BEGIN SELECT RAISE(ABORT, 'addon refused'); END");
         },
         [&] {
             return sell({line(tea, "شاي", 1, 10, "علبة"), line(tea, "شاي", 1, 10, "علبة", {addon("سكر", 1, 1)})},
                         "deferred", QString::number(customer));
         },
         {}, "addon refused"},
        {"an exchange against a missing return", [] {},
         [&] { return sell({line(tea, "شاي", 1, 10, "علبة")}, "cash", {}, "exchange_payment", 5, "9999"); },
         failed + QStringLiteral("فاتورة المرتجع غير موجودة"), {}},
        {"an exchange against a used return", [] {},
         [&] { return sell({line(tea, "شاي", 1, 10, "علبة")}, "cash", {}, "exchange_payment", 5, usedReturn); },
         failed + QStringLiteral("تم استخدام رصيد هذا المرتجع مسبقاً"), {}},
        {"an exchange against another customer's return", [] {},
         [&] {
             // The return hangs on an invoice of otherCustomer, so naming a different customer
             // here must be refused even though 5 is well within its credit of 50.
             return sell({line(tea, "شاي", 1, 10, "علبة")}, "cash", QString::number(customer), "exchange_payment", 5,
                         otherReturn);
         },
         failed + QStringLiteral("المرتجع لا يخصّ هذا العميل"), {}},
        {"an exchange 0.006 over the return's credit", [] {},
         [&] { return sell({line(tea, "شاي", 1, 10, "علبة")}, "cash", {}, "exchange_payment", 50.006, otherReturn); },
         failed + QStringLiteral("قيمة الاستبدال تتجاوز رصيد المرتجع المتاح"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // The snapshot is taken after arrange, so the rows a case changes to set itself up do not
        // count as traces of the sale.
        const StoreSnapshot before = storeSnapshot();
        const QVariantMap r = c.sale();
        EXPECT_EQ(r.value("status").toString(), "error");
        if (!c.message.isEmpty()) {
            EXPECT_EQ(r.value("message").toString(), c.message);
        }
        if (!c.contains.isEmpty()) {
            EXPECT_TRUE(r.value("message").toString().startsWith(failed));
            EXPECT_TRUE(r.value("message").toString().contains(c.contains)) << r.value("message").toString().toStdString();
        }
        // The flag lets a caller tell missing company details from the other refusals without
        // comparing translated text.
        EXPECT_EQ(r.value("company_info_missing").toBool(), QString(c.name) == "no company row");
        EXPECT_EQ(storeSnapshot(), before);
        // The cases share one database, so the trigger and the missing company row are put right
        // before the next one. Without a company row, the later cases would be refused for that
        // reason instead of their own.
        run("DROP TRIGGER IF EXISTS refuse_sale_addon");
        if (count("company_info") == 0)
            run("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                "gmail_email, logo) VALUES ('شركة', 'Co', '', '', '', '', '', '', '')");
    }
}

// A cashier on the English interface reads why a sale was refused in English.
TEST_F(SalesStoreTest, ARefusalReadsInTheInterfacesLanguage) {
    setLanguage("en");
    run("UPDATE items_units SET quantity = 0 WHERE items_id = ?", {cup});
    run("UPDATE stock SET quantity = 1 WHERE items_id = ?", {cup});
    const QVariantMap noStock = sell({line(cup, "Cup", 5, 3, "حبة")});
    // The whole message is compared, so the opening and the reason must both be in English;
    // checking only one half would let a mixed message through.
    EXPECT_EQ(noStock.value("message").toString(), "Error creating invoice: Not enough stock of the item: Cup");
    const QVariantMap noReturn = sell({line(tea, "Tea", 1, 10, "علبة")}, "cash", {}, "exchange_payment", 5, "9999");
    EXPECT_EQ(noReturn.value("message").toString(), "Error creating invoice: The return invoice does not exist");
}

TEST_F(SalesStoreTest, AnExchangeSpendsTheReturnWithinHalfACent) {
    const qint64 original = sellOk({line(tea, "شاي", 1, 10, "علبة")});
    const qint64 ret = run("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                           "tax_return_percent, final_return_amount) VALUES (?, 20, 0, 20)",
                           {original})
                           .lastInsertId()
                           .toLongLong();
    // No return id: the check is skipped and no return is marked.
    EXPECT_EQ(sell({line(tea, "شاي", 1, 10, "علبة")}, "cash", {}, "exchange_payment", 500).value("status"), "success");
    // With no return named, there is no credit to measure 500 against, and the return prepared
    // above must stay unspent.
    EXPECT_EQ(scalar("SELECT is_exchange_processed FROM returns_sales_invoices WHERE id = ?", {ret}).toInt(), 0);
    // The return's invoice has no customer: any customer may spend it.
    const QVariantMap r = sell({line(tea, "شاي", 1, 10, "علبة")}, "cash", QString::number(addCustomer(0)),
                               "exchange_payment", 20.004, QString::number(ret));
    ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
    // 20.004 is 0.004 over the credit of 20 and passes, while the 0.006 excess in the refusal
    // cases does not. Once accepted, the return is marked so that it cannot be spent twice.
    EXPECT_EQ(scalar("SELECT is_exchange_processed FROM returns_sales_invoices WHERE id = ?", {ret}).toInt(), 1);
    // The invoice keeps the amount as entered, neither rounded nor cut down to the credit of 20.
    EXPECT_DOUBLE_EQ(scalar("SELECT exchange_amount FROM sales_invoices WHERE id = ?", {r.value("invoice_id")}).toDouble(),
                     20.004);
}

TEST_F(SalesStoreTest, UnitQuantitiesRoundHalvesAwayAndStopAtZeroWhileVoidingAddsThemBack) {
    struct Case {
        double stored, sold;
        qint64 afterSale, afterVoid;
    };
    // The sold quantity is rounded first, then subtracted: 2.5 becomes 3 and 10 - 3 = 7, whereas
    // rounding the result 7.5 would give 8. In the first case 4.5 becomes 5 and 3 - 5 stops at 0;
    // the void then adds the full 5, so the count ends at 5 and not at the 3 it began with.
    const QList<Case> cases = {{3, 4.5, 0, 5}, {10, 2.5, 7, 10}, {10, 2.4, 8, 10}, {10, 0.5, 9, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " sold " << c.sold);
        // Only the unit quantity is reset for each case. The stock row is left alone and covers
        // every sale here, since each void gives back what its sale took.
        run("UPDATE items_units SET quantity = ? WHERE items_id = ?", {c.stored, cup});
        const qint64 id = sellOk({line(cup, "كوب", c.sold, 3, "حبة")});
        EXPECT_EQ(unitQuantity(cup, "حبة"), c.afterSale);
        EXPECT_EQ(store.voidInvoice(QString::number(id)).value("status").toString(), "success");
        EXPECT_EQ(unitQuantity(cup, "حبة"), c.afterVoid);
    }
}

TEST_F(SalesStoreTest, VoidingTakesBackEverythingTheSaleMoved) {
    const qint64 customer = addCustomer(300);
    const StoreSnapshot start = storeSnapshot();
    const qint64 id = sellOk({line(tea, "شاي", 2, 10, "علبة", {addon("سكر", 1, 2)}), line(cup, "كوب", 3, 3, "حبة"),
                              line(tea, "شاي", 1, 10, "كرتون")},
                             "deferred", QString::number(customer));
    // A return hanging on the invoice must go with it, or it would be left pointing at an invoice
    // that no longer exists.
    run("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
        "final_return_amount) VALUES (?, 1, 0, 1)",
        {id});
    // The three lines come to 22 + 9 + 10 = 41: two teas with 2 of add-ons, three cups at 3 and
    // one carton at 10.
    ASSERT_DOUBLE_EQ(customerBalance(customer), 300 + 41);

    const QVariantMap r = store.voidInvoice(QString::number(id));
    ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
    StoreSnapshot after = storeSnapshot();
    EXPECT_GT(after.adjustments, start.adjustments) << "the void logs its moves";
    // The movement log grows on a void instead of being wound back, so its figure is evened out
    // here and everything else in the snapshot must match exactly.
    after.adjustments = start.adjustments;
    EXPECT_EQ(after, start);
    EXPECT_EQ(count("returns_sales_invoices"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM stock_adjustments WHERE reason = 'sale_delete' AND notes = ?",
                     {QStringLiteral("إلغاء فاتورة مبيعات رقم: %1 - كوب").arg(id)})
                  .toInt(),
              1);

    // Voiding an id that does not exist counts as success and changes nothing, so a caller cannot
    // tell from the status whether an invoice was there.
    const StoreSnapshot untouched = storeSnapshot();
    EXPECT_EQ(store.voidInvoice("424242").value("status").toString(), "success");
    EXPECT_EQ(storeSnapshot(), untouched);

    // A credit sale of nothing due keeps the balance through save and void.
    const QVariantMap zero = saleStoreReply(store.saveSale(
        saleOf({line(tea, "شاي", 1, 0.5, "علبة")}, {0.5, 0, 100, 0, 0.5, 0}, "deferred", "cash_payment", QString::number(customer))));
    // A 100 percent discount brings 0.5 down to a final amount of 0, so this deferred sale adds
    // nothing to the debt and its void has nothing to take off.
    ASSERT_EQ(zero.value("status").toString(), "success");
    EXPECT_EQ(store.voidInvoice(zero.value("invoice_id").toString()).value("status").toString(), "success");
    EXPECT_DOUBLE_EQ(customerBalance(customer), 300);
}

TEST_F(SalesStoreTest, WithNegativeStockAllowedSaleAndVoidLeaveStockAlone) {
    prefs().setBool("allow_negative_stock", true);
    const StoreSnapshot before = storeSnapshot();
    const qint64 id = sellOk({line(cup, "كوب", 50, 3, "حبة")});
    // Fifty are sold from twenty, and neither count moves: the setting turns off the stock
    // bookkeeping as well as the refusal.
    EXPECT_DOUBLE_EQ(stockOf(cup, "حبة"), 20);
    EXPECT_EQ(unitQuantity(cup, "حبة"), 20);
    EXPECT_EQ(store.voidInvoice(QString::number(id)).value("status").toString(), "success");
    // The void must skip stock too. Adding back 50 that were never taken would leave 70, and a
    // logged move would also show up in this comparison.
    EXPECT_EQ(storeSnapshot(), before);
}

TEST_F(SalesStoreTest, TheSaleAndItsPostedMarkJoinTheCallersTransaction) {
    // The rolled back round runs first, so the committed round starts again from 50 teas and must
    // end at 48.
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "committed" : "rolled back");
        const StoreSnapshot before = storeSnapshot();
        // The caller's transaction is already open when the sale begins. If saveSale or
        // markJournalPosted committed by itself, the rollback below could no longer undo its rows.
        UnitOfWork caller(db());
        ASSERT_TRUE(caller.isOpen());
        const qint64 id = sellOk({line(tea, "شاي", 2, 10, "علبة")});
        EXPECT_EQ(store.markJournalPosted(id).value("status").toString(), "success");
        if (keep) {
            ASSERT_TRUE(caller.commit());
            EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices WHERE id = ?", {id}).toInt(), 1);
            EXPECT_DOUBLE_EQ(stockOf(tea, "علبة"), 48);
        } else {
            caller.rollback();
            EXPECT_EQ(storeSnapshot(), before);
        }
    }
}

TEST_F(SalesStoreTest, AnUnwrittenPostedMarkIsReportedAndLogged) {
    const qint64 id = sellOk({line(tea, "شاي", 1, 10, "علبة")});
    // No invoice has this id, so no row gets the mark; that must be reported, not passed over as a
    // success.
    const QVariantMap missing = store.markJournalPosted(id + 100);
    EXPECT_EQ(missing.value("status").toString(), "error");
    EXPECT_EQ(missing.value("message").toString(), txt("323"));

    // The trigger fires only for updates that set journal_posted, so it blocks the mark and
    // nothing else on the invoice.
    run("CREATE TRIGGER refuse_posted_mark BEFORE UPDATE OF journal_posted ON sales_invoices "
        "BEGIN SELECT RAISE(ABORT, 'mark refused'); END");
    const QVariantMap refused = store.markJournalPosted(id);
    EXPECT_EQ(refused.value("status").toString(), "error");
    EXPECT_TRUE(refused.value("message").toString().contains("mark refused"));
    // The refused mark leaves the invoice unposted, and the log entry names its id so the invoice
    // can be found later.
    EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices WHERE id = ?", {id}).toInt(), 0);
    EXPECT_FALSE(errorLogEntryWith(QStringLiteral("markJournalPosted #%1").arg(id)).isEmpty());
}
