// The local quotation cart screen as the seller meets it: through the
// window, on the real file, with its items, the add dialog and its pad, the
// panel, the customer picker and the bottom bar.
#include "quote_cart/quote_cart_fixture.h"

#include "controller/sales/sales_invoice_add_controller.h"
#include "core/functions/money.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_quote_invoice/local_screen_quote_invoice_add.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/main_layout.h"
#include "widget/quote_cart/quote_cart_bottom_bar.h"
#include "widget/quote_cart/quote_cart_summary.h"
#include "widget/quote_cart/quote_customer_dialog.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/local_custom_sales_invoice_categories_list.h"
#include "widget/sales/pos/custom_sales_invoice_items_list.h"
#include "widget/sales/pos/modern_table_view.h"
#include "widget/sales/pos/pos_categories_bar.h"
#include "widget/sales/pos/pos_items_grid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>

namespace {

// The fixture owns the screens, while page is a plain pointer into them, set by open(). The
// helpers below dereference it without a check, so a test asserts that open() gave a page first,
// and drops the pointer before it destroys the screens.
class QuoteCartPageTest : public QuoteCartTest {
protected:
    // A fatal assertion in the base set-up returns from that function alone, hence the check
    // before going on. The stored cart is removed before the screens are built, so lines kept by
    // an earlier run cannot show up on the page.
    void SetUp() override {
        QuoteCartTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().remove(LocalQuoteCartStore::kCartKey);
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
    }
    // The screens go before the base tears down, so no page outlives what the base set up for it.
    void TearDown() override {
        screens.reset();
        QuoteCartTest::TearDown();
    }
    // Gives null when the route ends on a page of another type, which is why callers wrap it in
    // ASSERT_NE. Calling it again navigates afresh and sets page anew, so pointers taken from the
    // former page must not be used after it.
    LocalScreenQuoteInvoiceAdd* open() {
        screens->nav()->offAllNamed("/local_quote-invoice-add");
        RealScreens::settle();
        page = qobject_cast<LocalScreenQuoteInvoiceAdd*>(screens->nav()->currentPage());
        if (page) WindowInput::ready(page);
        RealScreens::settle();
        return page;
    }
    QuoteCartController& cart() const { return *page->cart(); }
    // A failed ASSERT returns from this helper alone: the failure is recorded, but the calling
    // test runs on. The visibility check keeps a test from passing on a button the seller could
    // not reach.
    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        WindowInput::click(w);
        RealScreens::settle();
    }
    // Reads the grid's model whichever view is showing, so the names can be listed in table mode
    // too.
    QStringList shownItems() const {
        QStringList out;
        QAbstractItemModel* m = page->grid()->model();
        for (int r = 0; r < m->rowCount(); ++r) out.append(m->index(r, 0).data().toString());
        return out;
    }
    // The row is found in the grid's model and then used in the view that is showing, so this
    // relies on grid and table listing the items in the same order.
    void tapItem(const QString& name) {
        const int row = shownItems().indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        QListView* v = page->isTableView() ? static_cast<QListView*>(page->table()) : page->grid();
        // The index comes from the view's own model, as an index belongs to the model that made it
        // and the table need not share the grid's.
        const QModelIndex index = v->model()->index(row, 0);
        // An item scrolled out of sight has its rectangle outside the viewport, where a click
        // would miss it. The position is therefore read after the scroll has settled.
        v->scrollTo(index);
        RealScreens::settle();
        WindowInput::click(v->viewport(), v->visualRect(index).center());
        RealScreens::settle();
    }
    CartLineDialog* dialog() const { return page->cartDialog(); }
    // A missing dialog or part is recorded as a failure but still returned as null, because a
    // function with a return value cannot use ASSERT. Callers that read from the result need the
    // dialog open.
    template <typename T = QPushButton> T* part(const QString& name) const {
        T* w = dialog() ? dialog()->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void tap(const QString& name) { click(part<QWidget>(name)); }
    // One tap on the pad per character, with '<' standing for the ⌫ key: "<<7" taps ⌫ twice and
    // then 7. The taps go through click(), so a hidden key is a failure.
    void keys(const QString& sequence) {
        for (const QChar ch : sequence) tap(QStringLiteral("cartDialogKey_") + (ch == u'<' ? QStringLiteral("⌫") : QString(ch)));
    }
    QString quantityText() const { return part<QLineEdit>("cartDialogQuantity")->text(); }
    // Selecting the whole text and pressing Backspace empties the field by real key presses, so
    // the field's own handlers run. An empty text therefore leaves the field cleared instead of
    // unchanged.
    void typeField(QLineEdit* field, const QString& text) {
        WindowInput::click(field);
        field->selectAll();
        WindowInput::key(field, Qt::Key_Backspace);
        if (!text.isEmpty()) WindowInput::type(field, text);
        RealScreens::settle();
    }

    std::unique_ptr<RealScreens> screens;
    LocalScreenQuoteInvoiceAdd* page = nullptr;
};

TEST_F(QuoteCartPageTest, TheItemsAreSearchedByCategoryAndShownAsGridOrTable) {
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(page->frame()->findChild<QLabel*>() != nullptr);
    bool titled = false;
    for (QLabel* l : page->frame()->titleBar()->findChildren<QLabel*>()) titled |= l->text() == "Quote Invoice";
    EXPECT_TRUE(titled);
    // Tea and Cup come from the sale seed, Lamp and Water from the fixture.
    EXPECT_EQ(shownItems().size(), 4);
    EXPECT_EQ(page->content(), QuoteCartPage::Content::Grid);
    // Pictures are read as files: a missing file draws the placeholder.
    EXPECT_FALSE(page->grid()->cards()->pictures().isRemote());

    // Of the four names only "Tea" contains "ea"; "Water" has both letters, but apart.
    WindowInput::typeInto(page->searchField(), "ea");
    // Searched once typing pauses.
    EXPECT_TRUE(waitFor([&] { return shownItems() == QStringList{"Tea"}; }));
    // "All" with a search: only the matches.
    click(page->categories()->allChip());
    EXPECT_TRUE(waitFor([&] { return shownItems() == QStringList{"Tea"}; }));
    // A category shows its items whatever the text.
    ASSERT_EQ(page->categories()->chips().size(), 1);
    // The search text is not cleared by the test before this click, so the four items show that
    // choosing a category sets the search aside.
    click(page->categories()->chips().first());
    EXPECT_EQ(shownItems().size(), 4);

    EXPECT_EQ(page->viewToggle()->text(), "Table");
    click(page->viewToggle());
    EXPECT_EQ(page->content(), QuoteCartPage::Content::Table);
    EXPECT_EQ(page->viewToggle()->text(), "Grid");

    typeField(page->searchField(), "zzz");
    // The page was left in table mode, so this also shows that the empty state takes the place of
    // the table and not just of the grid.
    EXPECT_TRUE(waitFor([&] { return page->content() == QuoteCartPage::Content::Empty; }));
    EXPECT_TRUE(page->findChild<QLabel*>("noItems")->isVisible());
    EXPECT_EQ(page->findChild<QLabel*>("noItems")->text(), "No items found");
}

TEST_F(QuoteCartPageTest, TheAddDialogTakesAQuantityOnItsPadAndAddsTheLine) {
    ASSERT_NE(open(), nullptr);
    click(page->viewToggle());  // the table's rows open the dialog too
    tapItem("Tea");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->titleLabel()->text(), "Add to quote");
    EXPECT_EQ(dialog()->findChild<QPushButton*>("cartDialogAddonsHeader"), nullptr);
    // The untouched quantity and total are kept here to be compared with the dialog when it opens
    // for the second time.
    const QString freshQuantity = quantityText();
    const QString freshTotal = part<QLabel>("cartDialogTotal")->text();
    // Nothing was entered yet, so the submit is refused with a message and the dialog stays open
    // for the steps that follow.
    tap("cartDialogSubmit");
    EXPECT_EQ(dialogs->lastRequest().message, txt("225"));
    ASSERT_NE(dialog(), nullptr);
    // Fixed prices (unset): no Next/Save under the pad.
    EXPECT_EQ(dialog()->findChild<QPushButton*>("cartDialogNextOrSave"), nullptr);

    struct Step {
        QString action;
        QString expected;
    };
    // The steps build on one another, so their order matters. The second point of "5.." is
    // dropped, and two ⌫ empty "5.". Plus and minus move by one and rewrite the text with two
    // decimals, 2.5 to "3.50" and back to "2.50", so four ⌫ are then needed to clear it.
    for (const Step& s : QList<Step>{{"5..", "5."}, {"<<", ""}, {"2.5", "2.5"}, {"+", "3.50"}, {"-", "2.50"},
                                     {"<<<<", ""}, {"1.5", "1.5"}}) {
        SCOPED_TRACE(s.action.toStdString());
        if (s.action == "+") tap("cartDialogPlus");
        else if (s.action == "-") tap("cartDialogMinus");
        else keys(s.action);
        EXPECT_EQ(quantityText(), s.expected);
    }
    // 1.5 boxes at 10 each make 15.00.
    EXPECT_EQ(part<QLabel>("cartDialogTotal")->text(), txt("103") + "15.00");
    tap("cartDialogSubmit");
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_EQ(cart().cartItems.size(), 1);
    EXPECT_EQ(cart().cartItems.first().quantity, 1.5);
    EXPECT_EQ(cart().cartItems.first().price, 10);
    EXPECT_EQ(cart().cartItems.first().unit, "box");  // the English name in English
    // The line is in the stored cart as soon as the dialog is submitted, with no save of the
    // quotation in between.
    EXPECT_TRUE(stored().contains("\"quantity\":1.5"));

    // The same item and unit again: one line. The screen's closed dialog
    // takes the item afresh, nothing of the last entry left in it.
    tapItem("Tea");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(quantityText(), freshQuantity);
    EXPECT_EQ(part<QLabel>("cartDialogTotal")->text(), freshTotal);
    // The new quantity is added to the line and does not replace it: 1.5 + 2 = 3.5. Both values
    // are exact in binary, so comparing them with EXPECT_EQ is sound.
    keys("2");
    tap("cartDialogSubmit");
    ASSERT_EQ(cart().cartItems.size(), 1);
    EXPECT_EQ(cart().cartItems.first().quantity, 3.5);

    // A first unit without a price: nothing to save.
    tapItem("Lamp");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(part<QLabel>("cartDialogItemName")->text(), "Lamp");
    // With a quantity given, the missing price is the one thing left to refuse.
    keys("1");
    tap("cartDialogSubmit");
    EXPECT_EQ(dialogs->lastRequest().message, txt("225"));
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(QuoteCartPageTest, AnotherUnitReplacesATypedPrice) {
    // Set before the page opens. With prices not fixed, the dialog has a price field and the
    // Next/Save button that the fixed-price dialog lacks.
    prefs().setBool("use_fixed_price", false);
    ASSERT_NE(open(), nullptr);
    tapItem("Tea");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_NE(dialog()->findChild<QPushButton*>("cartDialogNextOrSave"), nullptr);
    keys("2");
    // The first press moves the pad from the quantity to the price, so the next keys clear the
    // price and type 7 there.
    tap("cartDialogNextOrSave");
    keys("<<<<<7");
    EXPECT_EQ(part<QLineEdit>("cartDialogPrice")->text(), "7");
    // Unit 1 is the carton. Its price of 100 takes the place of the typed 7, and the text is
    // compared as a number so that its decimals do not matter.
    tap("cartDialogUnit_1");
    EXPECT_EQ(CartLineForm::numberOf(part<QLineEdit>("cartDialogPrice")->text()), 100);
    // The pad is on the price by now, so the same button saves the line instead of moving on.
    tap("cartDialogNextOrSave");
    ASSERT_EQ(cart().cartItems.size(), 1);
    EXPECT_EQ(cart().cartItems.first().unit, "carton");
    EXPECT_EQ(cart().cartItems.first().price, 100);
}

TEST_F(QuoteCartPageTest, ThePanelShowsNetPricesWhilePricesIncludeTaxAndClearsAll) {
    ASSERT_NE(open(), nullptr);
    QuoteCartSummary* panel = page->summary();
    EXPECT_TRUE(panel->showsEmptyState());
    EXPECT_FALSE(panel->deleteAllChip()->isVisible());
    click(panel->taxInclusiveChip());
    EXPECT_FALSE(panel->taxNote()->isVisible());  // no lines, no note

    ItemsModel teaItem;
    teaItem.itemsId = QString::number(tea);
    teaItem.itemsNameAr = "شاي";
    teaItem.itemsNameEn = "Tea";
    // The price is chosen to divide evenly by the tax: 11.50 / 1.15 = 10.00 net, so two boxes read
    // 20.00 while prices include tax. With the mode off the same line reads 11.50 and 23.00 again.
    cart().addToCart(teaItem, {}, "box", 2, 11.5);
    RealScreens::settle();
    EXPECT_FALSE(panel->showsEmptyState());
    EXPECT_EQ(panel->lineCount()->text(), "1");
    ASSERT_TRUE(panel->taxNote()->isVisible());
    EXPECT_EQ(panel->taxNote()->text(), "Prices include 15% tax - tax extracted from total");
    LocalCustomSalesCartItemsTile::Texts t = panel->tiles()->textsFor(cart(), 0);
    EXPECT_EQ(t.title, QString("شاي | ") + txt("158") + " box");  // the Arabic name first
    EXPECT_EQ(t.details, txt("131") + " 2.0 | " + txt("132") + " 10.00 (incl.)");
    EXPECT_EQ(t.total, "20.00");
    click(panel->taxInclusiveChip());
    t = panel->tiles()->textsFor(cart(), 0);
    EXPECT_EQ(t.details, txt("131") + " 2.0 | " + txt("132") + " 11.50");
    EXPECT_EQ(t.total, "23.00");

    // The bin of a line removes every line of its item.
    cart().addToCart(teaItem, {}, "carton", 1, 100);
    RealScreens::settle();
    QListView* lines = panel->lines();
    const QRect tile = lines->visualRect(lines->model()->index(1, 0));
    // The bin is reached by its rectangle inside the tile, which depends on the layout direction.
    // The row just added must be laid out first, hence the settle before it. Clicking the carton's
    // bin takes the box line too, as both belong to Tea.
    const QRect bin = LocalCustomSalesCartItemsTile::buttonRect(tile, lines->layoutDirection(),
                                                                LocalCustomSalesCartItemsTile::Button::Delete);
    WindowInput::click(lines->viewport(), bin.center());
    RealScreens::settle();
    EXPECT_TRUE(cart().cartItems.isEmpty());

    cart().addToCart(teaItem, {}, "box", 1, 10);
    cart().deliveryNumberController.setText("55");
    RealScreens::settle();
    // Forgets the earlier messages, so the comparison below sees those of this click alone.
    dialogs->clear();
    click(panel->deleteAllChip());
    EXPECT_TRUE(cart().cartItems.isEmpty());
    EXPECT_TRUE(panel->deliveryField()->text().isEmpty());
    EXPECT_EQ(messages(), QStringList{txt("127") + " | " + txt("128")});
    EXPECT_TRUE(panel->showsEmptyState());
}

TEST_F(QuoteCartPageTest, TheCustomerPickerFindsByNameOrPhone) {
    ASSERT_NE(open(), nullptr);
    click(page->summary()->customerField());
    // A guarded pointer, because the picker may be deleted once a customer is chosen; it then
    // reads as null instead of dangling.
    QPointer<QuoteCustomerDialog> picker = page->window()->findChild<QuoteCustomerDialog*>();
    ASSERT_FALSE(picker.isNull());
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->searchField()->placeholderText(), "Search by name or phone...");
    struct Case {
        const char* typed;
        QStringList names;
    };
    // "RICE" shows that case is ignored, and "9998" is found in the middle of Omar's number
    // 0509998887. "0" occurs in both numbers, so both customers are listed.
    for (const Case& c : QList<Case>{{"RICE", {"Rice Trading"}}, {"9998", {"Omar"}}, {"0", {"Omar", "Rice Trading"}},
                                     {"zz", {}}}) {
        SCOPED_TRACE(c.typed);
        picker->searchField()->clear();
        WindowInput::typeInto(picker->searchField(), c.typed);
        RealScreens::settle();
        QStringList names;
        for (int r = 0; r < picker->model()->rowCount(); ++r) names.append(picker->model()->shownAt(r).name.value_or(""));
        // Sorted because the cases check which customers are found, not their order.
        names.sort();
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(picker->showsNoResults(), c.names.isEmpty());
    }
    picker->searchField()->clear();
    RealScreens::settle();
    WindowInput::typeInto(picker->searchField(), "rice");
    RealScreens::settle();
    QListView* list = picker->list();
    WindowInput::click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    RealScreens::settle();
    EXPECT_TRUE(picker.isNull() || !picker->isVisible());  // closed (and let go)
    EXPECT_EQ(page->summary()->customerField()->text(), "Rice Trading");
    ASSERT_TRUE(cart().selectedCustomer.has_value());

    click(page->summary()->customerField());
    picker.clear();
    // The first picker may still be a child of the window though hidden, so the visible one is
    // looked for.
    for (QuoteCustomerDialog* d : page->window()->findChildren<QuoteCustomerDialog*>())
        if (d->isVisible()) picker = d;
    ASSERT_FALSE(picker.isNull());
    click(picker->noCustomerButton());
    EXPECT_TRUE(page->summary()->customerField()->text().isEmpty());
    EXPECT_FALSE(cart().selectedCustomer.has_value());
}

// The kept quotation comes back with its customer after a restart, as the
// till and the purchase cart come back with their party: picked through the
// window, the program started again, the same customer is on the cart.
TEST_F(QuoteCartPageTest, TheKeptQuotationComesBackWithItsCustomerAfterARestart) {
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        // The lines, the terms and the customer are kept under separate keys. Removing the three
        // of them keeps the Arabic pass from feeding the English one.
        prefs().removeAll({LocalQuoteCartStore::kCartKey, LocalQuoteCartStore::kCartKey + QStringLiteral("_terms"),
                           LocalQuoteCartStore::kCartKey + QStringLiteral("_customer")});
        setLanguage(QString::fromLatin1(language));
        screens = std::make_unique<RealScreens>(appRoutes());
        ASSERT_NE(open(), nullptr);
        click(page->viewToggle());
        tapItem(QLatin1String(language) == QLatin1String("ar") ? QStringLiteral("شاي") : QStringLiteral("Tea"));
        ASSERT_NE(dialog(), nullptr);
        keys("2");
        tap("cartDialogSubmit");
        ASSERT_EQ(cart().cartItems.size(), 1);
        click(page->summary()->customerField());
        QPointer<QuoteCustomerDialog> picker;
        for (QuoteCustomerDialog* d : page->window()->findChildren<QuoteCustomerDialog*>())
            if (d->isVisible()) picker = d;
        ASSERT_FALSE(picker.isNull());
        WindowInput::typeInto(picker->searchField(), "rice");
        ASSERT_TRUE(waitFor([&] { return picker->model()->rowCount() == 1; }));
        QListView* list = picker->list();
        WindowInput::click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
        ASSERT_TRUE(waitFor([&] { return page->summary()->customerField()->text() == QLatin1String("Rice Trading"); }));
        // Taken before the restart, as the cart that computes it goes away with the screens.
        const double final = cart().finalAmount();

        // The program ends and starts again.
        page = nullptr;
        // The old screens are gone before new ones are made, so the new page cannot borrow a
        // living cart and has to rebuild it from what was stored.
        screens.reset();
        screens = std::make_unique<RealScreens>(appRoutes());
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(page->summary()->customerField()->text(), QStringLiteral("Rice Trading"));
        ASSERT_TRUE(cart().selectedCustomer.has_value());
        // The id is compared as well as the shown name, so a restored caption without the right
        // customer behind it would fail.
        EXPECT_EQ(cart().selectedCustomer->id.value_or(QString()), QString::number(rice));
        EXPECT_EQ(cart().cartItems.size(), 1);
        EXPECT_EQ(Money::text(cart().finalAmount()), Money::text(final));

        // Emptied, the cart forgets the customer with its lines.
        cart().clearCart();
        page = nullptr;
        screens.reset();
        screens = std::make_unique<RealScreens>(appRoutes());
        ASSERT_NE(open(), nullptr);
        EXPECT_TRUE(page->summary()->customerField()->text().isEmpty());
        EXPECT_FALSE(cart().selectedCustomer.has_value());
    }
}

TEST_F(QuoteCartPageTest, TheBarFollowsEachKeystrokeAndItsButtonsSave) {
    ASSERT_NE(open(), nullptr);
    QuoteCartBottomBar* bar = page->bottomBar();
    // The tax box follows the rate and not the amount: at 15% it shows even with 0.00, while a
    // rate of 0 or below leaves it out.
    EXPECT_EQ(bar->shownBoxes(), (QStringList{"Subtotal=0.00", "Tax =0.00", "Net=0.00"}));
    ItemsModel teaItem;
    teaItem.itemsId = QString::number(tea);
    teaItem.itemsNameAr = "شاي";
    teaItem.itemsNameEn = "Tea";
    cart().addToCart(teaItem, {}, "box", 2, 100);
    RealScreens::settle();
    EXPECT_EQ(bar->shownBoxes(), (QStringList{"Subtotal=200.00", "Tax =30.00", "Net=230.00"}));
    typeField(bar->discountField(), "10");
    // The discount is a percentage of the total with tax: 10% of 230 is 23, where 10% of the
    // subtotal would be 20.
    EXPECT_EQ(bar->shownBoxes(), (QStringList{"Subtotal=200.00", "Tax =30.00", "Discount=23.00", "Net=207.00"}));
    typeField(bar->taxField(), "-5");
    // A negative rate still counts though its box is gone: 200 less 5% is 190, the 10% discount is
    // 19, and 171 remains.
    EXPECT_EQ(bar->shownBoxes(), (QStringList{"Subtotal=200.00", "Discount=19.00", "Net=171.00"}));
    // A discount of 150 percent counts as none: its box disappears and the net is the full 230
    // once the tax is back at 15.
    typeField(bar->discountField(), "150");
    typeField(bar->taxField(), "15");
    EXPECT_EQ(bar->shownBoxes(), (QStringList{"Subtotal=200.00", "Tax =30.00", "Net=230.00"}));
    EXPECT_FALSE(bar->taxInclusiveTag()->isVisible());
    click(page->summary()->taxInclusiveChip());
    EXPECT_TRUE(bar->taxInclusiveTag()->isVisible());
    click(page->summary()->taxInclusiveChip());

    dialogs->clear();
    click(bar->savePrintButton());
    ASSERT_EQ(printer->dialogPrints.size(), 1);
    const QString text = PdfText::text(printer->dialogPrints.first().pdf);
    EXPECT_TRUE(text.contains("Tea")) << text.toStdString();
    EXPECT_TRUE(text.contains("230.00")) << text.toStdString();
    ASSERT_GE(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("7701"));
    EXPECT_TRUE(dialogs->lastRequest().message.endsWith(txt("103") + "230.00"));
    EXPECT_TRUE(page->summary()->showsEmptyState());
    // Saving puts the fields back to their starting values; the discount field still held the
    // refused 150 before.
    EXPECT_EQ(bar->discountField()->text(), "0");
    EXPECT_EQ(bar->taxField()->text(), "15");
    EXPECT_TRUE(bar->saveButton()->isEnabled());
    // The button stays enabled on an empty cart, so the refusal comes as a message.
    click(bar->saveButton());
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("No items in the quotation"));
}

// Between two keystrokes a line may change: the next keystroke counts it.
// Amounts on and around half a cent read as the printed quotation writes
// them.
TEST_F(QuoteCartPageTest, TheBarCountsLinesChangedBetweenKeystrokesAndRoundsAsThePrintedQuotation) {
    ASSERT_NE(open(), nullptr);
    QuoteCartBottomBar* bar = page->bottomBar();
    ItemsModel teaItem;
    teaItem.itemsId = QString::number(tea);
    teaItem.itemsNameEn = "Tea";
    cart().addToCart(teaItem, {}, "box", 2, 100);
    RealScreens::settle();
    typeField(bar->taxField(), "10");
    EXPECT_EQ(bar->shownBoxes(), (QStringList{"Subtotal=200.00", "Tax =20.00", "Net=220.00"}));
    // The line is changed in place, so lineChanged has to tell the cart. The bar is not given time
    // to settle before the next typing, which must already count 3 × 100 = 300 with 45 tax.
    cart().cartItems.first().quantity = 3;
    cart().lineChanged(0);
    typeField(bar->taxField(), "15");
    EXPECT_EQ(bar->shownBoxes(), (QStringList{"Subtotal=300.00", "Tax =45.00", "Net=345.00"}));
    click(page->summary()->taxInclusiveChip());
    typeField(bar->taxField(), "20");
    // The 300 now contains the tax: 300 / 1.20 = 250, leaving 50 as tax and the net unchanged.
    EXPECT_EQ(bar->shownBoxes(), (QStringList{"Subtotal=250.00", "Tax =50.00", "Net=300.00"}));
    click(page->summary()->taxInclusiveChip());
    // Without tax, and with a quantity of 1 below, subtotal and net both equal the price, so
    // rounding is the one thing compared.
    typeField(bar->taxField(), "0");

    // Many of these lie on half a cent as written but not in binary: 1.005 is held as slightly
    // less, so rounding the raw double would give 1.00. Others, such as 0.125, are exact halves,
    // and the large ones leave few digits for the cents.
    for (double price : {1.005, 2.675, 0.125, 1.115, 10.235, 0.1 + 0.2, 1234567.895, 99999999.994999, 123456789.125,
                         4.35, 0.0049, 1e15 + 0.5}) {
        SCOPED_TRACE(QString::number(price, 'g', 17).toStdString());
        cart().cartItems.first().quantity = 1;
        cart().cartItems.first().price = price;
        cart().lineChanged(0);
        RealScreens::settle();
        // The line is kept in halalas, half away from zero as the price reads.
        const QString written = Money::text(price);
        EXPECT_EQ(bar->shownBoxes(), (QStringList{"Subtotal=" + written, "Net=" + written}));
    }
}

}  // namespace
