/*
 * Follows a return from the page to its stored row, journal entry, cash box and printed paper, in
 * Arabic and English, and checks the refusals a user meets on the way. Page tests load an invoice
 * with loadReturn, confirm it, and wait for the success message or an error. Paper tests save
 * through LocalReturnsStore without a page and read the text of the PDF that KeptPapers caught in
 * place of the printer. The rounds of a test share one database, so balances, counts and states
 * are compared with values taken in the same round.
 */
#include "shop_meets_fixture.h"

#include "support/sales_carts.h"
#include "core/services/sqlite/sql_runner.h"
#include "controller/returns/return_invoice_print_step.h"
#include "data/data_source/local/returns/local_saved_return.h"
#include "documents/returns_print/returns_print.h"
#include "screen/local_screen/treasury/local_treasury_add.h"
#include "widget/general/form_screen.h"
#include "support/pdf_text.h"
#include "widget/returns/return_instructions_dialog.h"

#include <QApplication>
#include <QLabel>

namespace {

// The label that tells a failing round from the others in the test output, such as "en
// /localReturnsSalesInvoiceAdd".
QString pageLanguageCase(const QString& lang, const QString& route) { return lang + " " + route; }

}  // namespace

// Whatever the interface language, a return shows its choices by their names
// and stores the value its posting and the shift closure understand; the
// entry is posted with it.
TEST_F(WhatTheShopMeets, AReturnShowsItsChoicesInTheInterfaceLanguageAndStoresTheValueItPosts) {
    const qint64 box = linkedBox(500);
    const qint64 supplier = addSupplier(1000);
    struct Case {
        const char* lang;
        const char* route;
        bool purchases;
        // Compared as a list, so the order counts as well as the words. Only the third entry
        // differs between the sides: the customer's credit for sales, the supplier's for
        // purchases.
        QStringList refunds;  // as the drop-down shows them
        QString firstReason;
    };
    const QList<Case> cases{
        {"en", "/localReturnsSalesInvoiceAdd", false, {"Cash", "Bank transfer", "Customer credit", "Exchange"}, "Defective product"},
        {"ar", "/localReturnsSalesInvoiceAdd", false, {"نقدي", "تحويل بنكي", "رصيد عميل", "إستبدال"}, "منتج معيب"},
        {"en", "/localReturnsPurchasesInvoiceAdd", true, {"Cash", "Bank transfer", "Supplier credit", "Exchange"}, "Defective product"},
        {"ar", "/localReturnsPurchasesInvoiceAdd", true, {"نقدي", "تحويل بنكي", "رصيد المورد", "إستبدال"}, "منتج معيب"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pageLanguageCase(c.lang, c.route).toStdString());
        // The purchase needs its supplier as party; the sale is made without a customer.
        const qint64 invoice = c.purchases ? purchaseInvoice({{tea, "شاي", 1, 100, "علبة"}}, {.party = supplier})
                                           : saleInvoice({{tea, "شاي", 1, 100, "علبة"}});
        ReturnEntryPage* p = loadReturn(c.lang, c.route, invoice);
        ASSERT_NE(p, nullptr);
        window->shot(QStringLiteral("return_choices_%1_%2").arg(c.lang).arg(c.purchases ? "purchases" : "sales"));
        EXPECT_EQ(shownEntries(p->refundBox()), c.refunds);
        EXPECT_EQ(p->reasonBox()->currentText(), c.firstReason);
        // The cash refund and the third reason, picked from the lists as a user does.
        ASSERT_TRUE(WindowInput::pick(p->refundBox(), QStringLiteral("نقدي")));
        ASSERT_TRUE(WindowInput::pick(p->reasonBox(), QStringLiteral("تغيير في الطلب")));
        // Taken after the invoice was made, so the difference below is the return's alone.
        const double boxBefore = treasuryBalance(box);
        dialogs->clear();
        confirmReturn(p);
        ASSERT_TRUE(waitFor([this] { return messagesShown().contains(txt("493")); })) << messagesShown().join(" | ").toStdString();
        const char* table = c.purchases ? "returns_purchases_invoices" : "returns_sales_invoices";
        // Both columns are joined so that one comparison covers them. In SQLite a NULL in either
        // makes the whole text NULL, so a value that was not stored fails here too.
        EXPECT_EQ(scalar(QStringLiteral("SELECT refund_method || '|' || return_reason FROM %1 ORDER BY id DESC LIMIT 1")
                             .arg(table))
                      .toString(),
                  "نقدي|تغيير في الطلب");
        const qint64 returnId = scalar(QStringLiteral("SELECT MAX(id) FROM %1").arg(table)).toLongLong();
        // The number alone is not enough: sales and purchase returns are kept in separate tables,
        // so both can have a return 1. The type tells their entries apart, and exactly one entry
        // must exist.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries WHERE reference_id = ? AND reference_type = ?",
                         {returnId, c.purchases ? "purchase_return" : "sales_return"})
                      .toInt(),
                  1);
        // The money moves in opposite directions: with 500 in the box, a purchase return of 100
        // brings it to 600, a sales return to 400.
        EXPECT_DOUBLE_EQ(treasuryBalance(box), boxBefore + (c.purchases ? 100 : -100));
    }
}

// A return whose entry cannot be made (the default cash box has no account)
// is not stored: the user reads why, and the form keeps what was picked.
TEST_F(WhatTheShopMeets, AReturnWhoseEntryCannotBeMadeIsNotStoredAndSaysWhy) {
    addTreasury(std::nullopt, 500, true, true);
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        const qint64 invoice = saleInvoice({{tea, "شاي", 1, 100, "علبة"}});
        // Taken after the sale is made and before the return is tried, so only the refused return
        // could change it.
        const QString before = returnsState();
        ReturnEntryPage* p = loadReturn(lang, "/localReturnsSalesInvoiceAdd", invoice);
        ASSERT_NE(p, nullptr);
        dialogs->clear();
        confirmReturn(p);
        ASSERT_TRUE(waitFor([this] { return !errorsShown().isEmpty(); })) << messagesShown().join(" | ").toStdString();
        EXPECT_FALSE(messagesShown().contains(txt("493"))) << "no success";
        const QString why = errorsShown().last();
        // The message has to name the box as well as what it lacks, in the language of the page.
        EXPECT_TRUE(why.contains(lang == "ar" ? "خزنة" : "Box")) << why.toStdString();
        EXPECT_TRUE(why.contains(lang == "ar" ? "ليس لها حساب" : "has no account")) << why.toStdString();
        // The refusal comes from the entry, yet the return itself must be gone with it: nothing
        // half stored.
        EXPECT_EQ(returnsState(), before);
        EXPECT_TRUE(p->bottomSection()->isVisible()) << "the picked lines stay for another try";
    }
}

// After a successful return the form is empty (no invoice, no ticked line,
// no confirm button) while the print is offered, so nothing can be returned
// twice from it.
TEST_F(WhatTheShopMeets, TheReturnFormIsClearedOnceTheReturnIsSaved) {
    linkedBox(500);
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        const qint64 invoice = saleInvoice({{tea, "شاي", 1, 100, "علبة"}, {cup, "كوب", 1, 3, "حبة"}});
        ReturnEntryPage* p = loadReturn(lang, "/localReturnsSalesInvoiceAdd", invoice);
        ASSERT_NE(p, nullptr);
        dialogs->clear();
        confirmReturn(p);
        ASSERT_TRUE(waitFor([this] { return messagesShown().contains(txt("493")); })) << messagesShown().join(" | ").toStdString();
        // Lets the window work off its pending events, so the visibility read below is that of the
        // cleared form.
        RealWindow::settle();
        EXPECT_FALSE(p->invoiceCard()->isVisible());
        EXPECT_FALSE(p->bottomSection()->isVisible());
        EXPECT_FALSE(p->confirmButton()->isVisible());
        EXPECT_TRUE(p->emptyState()->isVisible());
        // The rows of the first round stay, so the count is 1 after Arabic and 2 after English.
        // This relies on languages() giving Arabic first.
        EXPECT_EQ(count("returns_sales_invoices"), lang == "ar" ? 1 : 2);
    }
}

// The purchase side speaks of the supplier and of goods leaving the stock.
TEST_F(WhatTheShopMeets, ThePurchaseReturnRulesSayTheGoodsLeaveTheStock) {
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        for (const char* side : {"Purchases", "Sales"}) {
            SCOPED_TRACE(side);
            // The side is put into the route: "Purchases" gives
            // "/localReturnsPurchasesInvoiceView".
            openWindow(lang, QStringLiteral("/localReturns%1InvoiceView").arg(side));
            // Found by its object name, which does not change with the interface language.
            auto* add = window->page()->findChild<QPushButton*>("returnsNewInvoice");
            ASSERT_NE(add, nullptr);
            ASSERT_TRUE(window->click(add));
            RealWindow::settle();
            QDialog* rules = shownDialog("returnInstructionsDialog");
            ASSERT_NE(rules, nullptr);
            QStringList texts;
            // All the labels are gathered, so the check does not depend on where in the dialog a
            // rule stands.
            for (QLabel* l : rules->findChildren<QLabel*>()) texts << l->text();
            const bool purchases = QLatin1String(side) == QLatin1String("Purchases");
            // Each line checks presence and absence at once: a purchase return must show text 7200
            // and not 579, a sales return 579 and not 7200.
            EXPECT_EQ(texts.contains(txt("579")), !purchases) << texts.join(" | ").toStdString();
            EXPECT_EQ(texts.contains(txt("7200")), purchases) << texts.join(" | ").toStdString();
            // Closed before the next round opens its window, so that shownDialog cannot find this
            // one again.
            rules->reject();
            RealWindow::settle();
        }
    }
}

// The English return paper names the refund method and the reason in
// English, for a return saved now and for rows stored earlier as Arabic or
// English labels; the purchase paper speaks of the supplier.
TEST_F(WhatTheShopMeets, TheReturnPaperNamesItsChoicesInThePapersLanguage) {
    setLanguage("en");
    // Takes the printer's place. The pointer is kept because the papers are read from it after
    // each print.
    auto* out = new KeptPapers;
    Services::replaceNamed(QStringLiteral("PrintOutput"), out);
    const qint64 supplier = addSupplier(1000);
    struct Case {
        bool purchases;
        const char* refund;  // as stored
        const char* reason;
        QStringList shown;
        QStringList notShown;
    };
    // The third case is the telling one: a purchase return stored as "Customer credit" has to
    // print "Supplier credit", so the side decides the wording and not the stored label alone.
    const QList<Case> cases{
        {false, "نقدي", "منتج معيب", {"Cash", "Defective product"}, {"نقدي", "منتج معيب"}},
        {false, "رصيد عميل", "Invoice error", {"Customer credit", "Invoice error"}, {"رصيد عميل"}},
        {true, "Customer credit", "تغيير في الطلب", {"Supplier credit", "Change in order"}, {"Customer credit", "تغيير في الطلب"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refund);
        const qint64 invoice = c.purchases ? purchaseInvoice({{tea, "Tea", 1, 10, "box"}}, {.party = supplier})
                                           : saleInvoice({{tea, "Tea", 1, 10, "box"}}, {.party = addCustomer(0)});
        // Neither a refund method nor a reason is given; the UPDATE below sets both to the words
        // of the case.
        ReturnRequest r = request(invoice, {item(lineIds[0], "Tea", 1, 10)}, 10);
        const QVariantMap saved = LocalReturnsStore(c.purchases ? ReturnSide::Purchases : ReturnSide::Sales).processReturn(r, std::nullopt);
        ASSERT_EQ(saved.value("status").toString(), "success") << saved.value("message").toString().toStdString();
        const QString id = saved.value("return_invoice_id").toString();
        // As a row of an older version kept it.
        run(QStringLiteral("UPDATE %1 SET refund_method = ?, return_reason = ? WHERE id = ?")
                .arg(c.purchases ? "returns_purchases_invoices" : "returns_sales_invoices"),
            {c.refund, c.reason, id});
        // Papers of earlier rounds stay in the list, so the new one is known by the count growing
        // by one and is then the last.
        const int before = out->papers.size();
        // An empty text means that the print went through; otherwise it says what failed, and the
        // ASSERT shows it.
        ASSERT_EQ(ReturnInvoicePrintStep::printStored(c.purchases ? ReturnSide::Purchases : ReturnSide::Sales, id), "");
        ASSERT_EQ(out->papers.size(), before + 1);
        const QString text = PdfText::text(out->papers.last());
        for (const QString& s : c.shown) EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        // The stored word must be absent too, or a paper that printed both wordings would pass.
        for (const QString& s : c.notShown) EXPECT_FALSE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    }
}

// A cash box is made with its account: the add form refuses a box without
// one, saying why, and the typed form stays.
TEST_F(WhatTheShopMeets, ACashBoxWithoutItsAccountIsRefusedWhereItIsMade) {
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        // Counted anew in each round, just before the form is opened.
        const int boxes = count("treasuries");
        openWindow(lang, "/local-treasury-add");
        auto* page = qobject_cast<LocalTreasuryAdd*>(window->page());
        ASSERT_NE(page, nullptr);
        // The fields are told apart by their order alone: the Arabic name first, the English one
        // second. A form that put another field before them would break this, and the size check
        // only keeps the two indexes valid.
        const QList<QLineEdit*> fields = page->form()->findChildren<QLineEdit*>();
        ASSERT_GE(fields.size(), 2);
        WindowInput::typeInto(fields[0], "الدرج");
        WindowInput::typeInto(fields[1], "Drawer");
        dialogs->clear();
        // The button may lie below the visible part of the form, where a click would not reach it.
        WindowInput::scrollTo(page->form()->submitButton());
        WindowInput::click(page->form()->submitButton());
        RealWindow::settle();
        ASSERT_TRUE(waitFor([this] { return !errorsShown().isEmpty(); })) << messagesShown().join(" | ").toStdString();
        EXPECT_TRUE(errorsShown().last().contains(lang == "ar" ? "الحساب المحاسبي للخزنة" : "cash box's account"))
            << errorsShown().last().toStdString();
        EXPECT_EQ(count("treasuries"), boxes);
        // Reads the same field object as before, so it also relies on the page staying open after
        // the refusal.
        EXPECT_EQ(fields[1]->text(), "Drawer");
    }
}

// What a user reads starts with what went wrong, never with a programmer's
// word: the cashier's stock refusal, and a second return of an invoice.
TEST_F(WhatTheShopMeets, NoMessageStartsWithAProgrammersWord) {
    prefs().setString("id", "7");
    // With negative stock not allowed, the 100 cups asked for below must be refused; the test
    // relies on the stock holding fewer.
    prefs().setBool("allow_negative_stock", false);
    std::unique_ptr<SalesCartController> cartOwned = SalesCarts::local();
    SalesCartController& cart = *cartOwned;
    cart.onInit();
    ItemsModel cupItem;
    cupItem.itemsId = QString::number(cup);
    cupItem.itemsNameAr = QStringLiteral("كوب");
    cart.addToCart(cupItem, QStringLiteral("حبة"), 100, 3);
    cart.paymentKind = "cash_payment";
    // 100 cups at 3 come to 300, so the 1000 received covers the sale and a lack of money cannot
    // be what stops it.
    cart.receivedAmountController.setText("1000");
    dialogs->clear();
    cart.saveInvoice();
    // There is no wait here: the refusal has to be shown by the time saveInvoice returns.
    ASSERT_FALSE(errorsShown().isEmpty()) << messagesShown().join(" | ").toStdString();
    EXPECT_TRUE(errorsShown().last().contains("كوب")) << errorsShown().last().toStdString();
    EXPECT_EQ(count("sales_invoices"), 0);

    const qint64 invoice = saleInvoice({{tea, "شاي", 1, 10, "علبة"}});
    // The same request is used twice. It takes back the one piece that was sold, so the second
    // time nothing is left to return.
    const ReturnRequest once = request(invoice, {item(lineIds[0], "شاي", 1, 10)}, 10);
    ASSERT_EQ(LocalReturnsStore(ReturnSide::Sales).processReturn(once, std::nullopt).value("status"), "success");
    const QVariantMap twice = LocalReturnsStore(ReturnSide::Sales).processReturn(once, std::nullopt);
    EXPECT_EQ(twice.value("message").toString(), txt("576"));

    // The second refusal came back as a value and not as a dialog, so it is added by hand to the
    // errors that were shown.
    QStringList all = errorsShown();
    all << twice.value("message").toString();
    for (const QString& m : all) {
        SCOPED_TRACE(m.toStdString());
        // Looks through the whole message and not just its start, so the word is not let through
        // further on either.
        EXPECT_FALSE(m.contains("Exception"));
    }
}

// The return's details paper names the stored choices in its language too.
TEST_F(WhatTheShopMeets, TheReturnDetailsPaperNamesItsChoicesInThePapersLanguage) {
    setLanguage("en");
    auto* out = new KeptPapers;
    Services::replaceNamed(QStringLiteral("PrintOutput"), out);
    const qint64 invoice = saleInvoice({{tea, "Tea", 1, 10, "box"}}, {.party = addCustomer(0)});
    // The request names no refund method and no reason, so the paper has to show what the store
    // takes by default: cash and a defective product.
    const QVariantMap saved =
        LocalReturnsStore(ReturnSide::Sales).processReturn(request(invoice, {item(lineIds[0], "Tea", 1, 10)}, 10), std::nullopt);
    ASSERT_EQ(saved.value("status").toString(), "success");
    // Loaded back from the database, so the paper is made from the stored row and not from the
    // request.
    const std::optional<SavedReturn> stored =
        LocalSavedReturn::load(ReturnSide::Sales, saved.value("return_invoice_id").toString());
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(ReturnsPrint::printReturnDetails(*stored), "");
    ASSERT_FALSE(out->papers.isEmpty());
    const QString text = PdfText::text(out->papers.last());
    EXPECT_TRUE(text.contains("Cash")) << text.toStdString();
    EXPECT_TRUE(text.contains("Defective product")) << text.toStdString();
    // The Arabic word for cash may not appear beside the English one.
    EXPECT_FALSE(text.contains("نقدي")) << text.toStdString();
}
