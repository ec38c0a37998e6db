// The quotation line's edit dialog (the panel's pencil) and the barcode
// mode of the local quotation screen, through the window on the real file:
// "Tea" has the units box (10) and carton (100) and the add-on Sugar (3).
#include "quote_cart/quote_cart_fixture.h"
#include "support/addon_cards.h"

#include "routes/app_routes.h"
#include "screen/local_screen/local_quote_invoice/local_screen_quote_invoice_add.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/barcode_cart/barcode_lines_model.h"
#include "widget/general/kit_palette.h"
#include "widget/quote_cart/quote_cart_barcode_mode.h"
#include "widget/quote_cart/quote_cart_summary.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

class QuoteLineEditTest : public QuoteCartTest {
protected:
    void SetUp() override {
        QuoteCartTest::SetUp();
        if (HasFatalFailure()) return;
        run("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price, quantity) VALUES "
            "(?, 'سكر', 'Sugar', 3, 0)",
            {tea});
        prefs().remove(LocalQuoteCartStore::kCartKey);
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
    }
    void TearDown() override {
        screens.reset();
        QuoteCartTest::TearDown();
    }
    LocalScreenQuoteInvoiceAdd* open() {
        screens->nav()->offAllNamed("/local_quote-invoice-add");
        RealScreens::settle();
        page = qobject_cast<LocalScreenQuoteInvoiceAdd*>(screens->nav()->currentPage());
        if (page) WindowInput::ready(page);
        RealScreens::settle();
        return page;
    }
    QuoteCartController& cart() const { return *page->cart(); }
    ItemsModel item(qint64 id, const QString& ar, const QString& en, const QString& barcode = {}) const {
        ItemsModel m;
        m.itemsId = QString::number(id);
        m.itemsNameAr = ar;
        m.itemsNameEn = en;
        if (!barcode.isEmpty()) m.itemsBarcode = barcode;
        return m;
    }
    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        WindowInput::click(w);
        RealScreens::settle();
    }
    void pencil(int row) {
        QListView* lines = page->summary()->lines();
        const QRect tile = lines->visualRect(lines->model()->index(row, 0));
        const QRect pen = LocalCustomSalesCartItemsTile::buttonRect(tile, lines->layoutDirection(),
                                                                    LocalCustomSalesCartItemsTile::Button::Edit);
        WindowInput::click(lines->viewport(), pen.center());
        RealScreens::settle();
    }
    CartLineDialog* dialog() const { return page->cartDialog(); }
    template <typename T = QPushButton> T* part(const QString& name) const {
        T* w = dialog() ? dialog()->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void tap(const QString& name) {
        QWidget* w = part<QWidget>(name);
        // A check box answers a press on its box or its text only.
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            o.initFrom(box);
            WindowInput::click(box, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, box).center());
            RealScreens::settle();
            return;
        }
        click(w);
    }
    void keys(const QString& sequence) {
        for (const QChar ch : sequence) tap(QStringLiteral("cartDialogKey_") + (ch == u'<' ? QStringLiteral("⌫") : QString(ch)));
    }
    QString quantityText() const { return part<QLineEdit>("cartDialogQuantity")->text(); }
    QString totalText() const { return part<QLabel>("cartDialogTotal")->text(); }

    std::unique_ptr<RealScreens> screens;
    LocalScreenQuoteInvoiceAdd* page = nullptr;
};

TEST_F(QuoteLineEditTest, ThePencilOpensTheLineAndSaveChangesStoresItAtOnce) {
    ASSERT_NE(open(), nullptr);
    cart().addToCart(item(tea, "شاي", "Tea"), {}, "box", 2, 10);
    RealScreens::settle();
    pencil(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->titleLabel()->text(), txt("112"));
    EXPECT_EQ(quantityText(), "2.0");
    EXPECT_EQ(part<QLabel>("cartDialogPriceBadge")->text(), "10.00");
    // A fixed price says what it is: the coin stands before it.
    ASSERT_NE(part<QLabel>("cartDialogPriceCoin"), nullptr);
    EXPECT_TRUE(part<QLabel>("cartDialogPriceCoin")->isVisible());
    EXPECT_FALSE(part<QLabel>("cartDialogPriceCoin")->pixmap().isNull());

    struct Step {
        QString action;
        QString expected;
    };
    for (const Step& s : QList<Step>{{".", "2.0"}, {"5", "2.05"}, {"<<", "2."}, {"5", "2.5"}, {"<<<", ""},
                                     {"1", "1"}, {"-", "0.5"}, {"-", "0.5"}, {"+", "1.0"}, {"<<<", ""},
                                     {".", "."}, {"+", "0.5"}, {"+", "1.0"}, {"+", "1.5"}, {"<<<", ""}}) {
        SCOPED_TRACE(s.action.toStdString());
        if (s.action == "+") tap("cartDialogPlus");
        else if (s.action == "-") tap("cartDialogMinus");
        else keys(s.action);
        EXPECT_EQ(quantityText(), s.expected);
    }
    // An empty quantity counts once in the total, but cannot be applied.
    EXPECT_EQ(totalText(), txt("103") + "10.00");
    tap("cartDialogSubmit");
    EXPECT_EQ(dialogs->lastRequest().message, txt("106"));
    EXPECT_EQ(cart().cartItems.first().quantity, 2);

    // Add-ons: Sugar at 3, ticked and raised twice: 3 of them, 9 more.
    pencil(0);
    ASSERT_NE(dialog(), nullptr);
    tap("cartDialogAddonsHeader");
    EXPECT_TRUE(AddonCards::tap(dialog(), 0, AddonCards::Tick));
    EXPECT_TRUE(AddonCards::tap(dialog(), 0, AddonCards::Plus));
    EXPECT_TRUE(AddonCards::tap(dialog(), 0, AddonCards::Plus));
    EXPECT_EQ(AddonCards::text(dialog(), 0, CartAddonsModel::QuantityRole), "3");
    EXPECT_EQ(AddonCards::text(dialog(), 0, CartAddonsModel::AmountRole), "9.00");
    EXPECT_EQ(totalText(), txt("103") + "29.00");
    EXPECT_TRUE(AddonCards::tap(dialog(), 0, AddonCards::Tick));
    EXPECT_EQ(totalText(), txt("103") + "20.00");
    EXPECT_TRUE(AddonCards::tap(dialog(), 0, AddonCards::Tick));
    EXPECT_TRUE(AddonCards::tap(dialog(), 0, AddonCards::Plus));
    keys("<<<5");
    dialogs->clear();
    tap("cartDialogSubmit");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(messages(), QStringList{txt("113") + " | " + txt("538")});
    const CartItemsModel& line = cart().cartItems.first();
    EXPECT_EQ(line.quantity, 5);
    EXPECT_EQ(line.addonsTotal, 6);
    ASSERT_EQ(line.selectedAddons.size(), 1);
    EXPECT_EQ(line.selectedAddons.first().addonsQuantity, 2);
    // Stored at once: a restart brings the edit back.
    EXPECT_TRUE(stored().contains("\"quantity\":5")) << stored().toStdString();
    EXPECT_TRUE(stored().contains("\"addons_total\":6")) << stored().toStdString();
    // The edited line takes no new addition: the addition has no add-ons.
    cart().addToCart(item(tea, "شاي", "Tea"), {}, "box", 1, 10);
    EXPECT_EQ(cart().cartItems.size(), 2);
}

// The page shows one dialog again for each line: nothing of the line shown
// before is left in it.
TEST_F(QuoteLineEditTest, EachLineOpensWithOnlyItsOwnAddonsAndTexts) {
    ASSERT_NE(open(), nullptr);
    cart().addToCart(item(tea, "شاي", "Tea"), {}, "box", 2, 10);
    cart().addToCart(item(cup, "كوب", "Cup"), {}, "piece", 1, 3);
    RealScreens::settle();
    pencil(0);
    ASSERT_NE(dialog(), nullptr);
    tap("cartDialogAddonsHeader");
    EXPECT_TRUE(AddonCards::tap(dialog(), 0, AddonCards::Tick));
    keys("<<<7");
    EXPECT_EQ(totalText(), txt("103") + "73.00");
    tap("cartDialogCancel");
    EXPECT_EQ(dialog(), nullptr);

    pencil(1);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(part<QLabel>("cartDialogItemName")->text(), "Cup");
    EXPECT_EQ(dialog()->findChild<QPushButton*>("cartDialogAddonsHeader"), nullptr);
    EXPECT_EQ(dialog()->findChild<QPushButton*>("cartDialogUnit_1"), nullptr);
    EXPECT_EQ(quantityText(), "1.0");
    EXPECT_EQ(totalText(), txt("103") + "3.00");
    tap("cartDialogCancel");

    // Tea again: its add-on is back, unticked and folded, as the line has none.
    pencil(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(part<QLabel>("cartDialogItemName")->text(), "Tea");
    ASSERT_NE(dialog()->addonsList(), nullptr);
    EXPECT_FALSE(dialog()->addonsList()->isVisible());
    EXPECT_FALSE(AddonCards::ticked(dialog(), 0));
    EXPECT_EQ(quantityText(), "2.0");
    EXPECT_EQ(totalText(), txt("103") + "20.00");
    tap("cartDialogSubmit");
    EXPECT_EQ(cart().cartItems.at(0).addonsTotal, 0);
    EXPECT_TRUE(cart().cartItems.at(0).selectedAddons.isEmpty());
}

TEST_F(QuoteLineEditTest, UnitsOfTheLineDecideTheStartingUnitAndPrice) {
    prefs().setBool("use_fixed_price", false);
    ASSERT_NE(open(), nullptr);
    cart().addToCart(item(tea, "شاي", "Tea"), {}, std::nullopt, 1, 7);   // no unit
    cart().addToCart(item(cup, "كوب", "Cup"), {}, QString(""), 1, 7);    // read back without one
    cart().addToCart(item(lamp, "مصباح", "Lamp"), {}, "حبة", 1, 7);      // the other language's name
    RealScreens::settle();
    struct Case {
        int row;
        QString price;
        int checkedUnit;  // -1: none
    };
    for (const Case& c : QList<Case>{{0, "10", 0}, {1, "7", -1}, {2, "7", -1}}) {
        SCOPED_TRACE(c.row);
        pencil(c.row);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(CartLineForm::numberOf(part<QLineEdit>("cartDialogPrice")->text()), c.price.toDouble());
        int checked = -1;
        for (int u = 0; u < 2; ++u)
            if (auto* b = dialog()->findChild<QPushButton*>(QStringLiteral("cartDialogUnit_%1").arg(u)); b && b->isChecked())
                checked = u;
        EXPECT_EQ(checked, c.checkedUnit);
        tap("cartDialogSubmit");
    }
    EXPECT_EQ(cart().cartItems.at(0).unit, "box");
    EXPECT_EQ(cart().cartItems.at(1).unit, QString(""));
    EXPECT_EQ(cart().cartItems.at(2).unit, "حبة");

    // The pad's Save applies with the dialog open; Cancel then undoes nothing.
    pencil(0);
    keys("<<<<3");
    tap("cartDialogNextOrSave");
    keys("<<<<<<12");
    dialogs->clear();
    tap("cartDialogNextOrSave");
    EXPECT_NE(dialog(), nullptr);
    EXPECT_EQ(messages(), QStringList{txt("113") + " | " + txt("538")});
    tap("cartDialogCancel");
    EXPECT_EQ(cart().cartItems.at(0).quantity, 3);
    EXPECT_EQ(cart().cartItems.at(0).price, 12);
    // A unit priced 0: the price goes with it and the change is refused.
    pencil(2);
    tap("cartDialogUnit_0");
    tap("cartDialogSubmit");
    EXPECT_EQ(dialogs->lastRequest().message, txt("106"));
    EXPECT_EQ(cart().cartItems.at(2).price, 7);
}

class QuoteBarcodeModeTest : public QuoteLineEditTest {
protected:
    QuoteCartBarcodeMode* mode() const { return page->barcodeMode(); }
    void key(Qt::Key k) { WindowInput::key(page, k); }
    int selected() const { return mode()->state().selected(); }
    QPushButton* button(const char* name) const { return mode()->findChild<QPushButton*>(QStringLiteral("quoteBarcode") + name); }
    void fillThree() {
        cart().addToCart(item(tea, "شاي", "Tea"), {}, "box", 1, 10);
        cart().addToCart(item(cup, "كوب", "Cup"), {}, "piece", 2, 3);
        cart().addToCart(item(water, "ماء", "Water"), {}, std::nullopt, 4, 1);
        RealScreens::settle();
    }
};

TEST_F(QuoteBarcodeModeTest, TheKeysWalkTheLinesAndTypeAQuantity) {
    ASSERT_NE(open(), nullptr);
    click(page->modeToggle());
    ASSERT_TRUE(mode()->isVisible());
    EXPECT_EQ(page->modeToggle()->text(), "Display Mode");
    EXPECT_FALSE(page->viewToggle()->isVisible());
    EXPECT_TRUE(mode()->codeField()->placeholderText().isEmpty());
    // An empty cart: the empty text, and keys that find nothing to do.
    EXPECT_TRUE(mode()->showsEmptyCart());
    EXPECT_EQ(mode()->emptyLabel()->text(), txt("130"));
    key(Qt::Key_Down);
    key(Qt::Key_F11);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(mode()->state().mode(), BarcodeLineEditor::EditMode::None);

    fillThree();
    EXPECT_FALSE(mode()->showsEmptyCart());
    key(Qt::Key_Down);
    EXPECT_EQ(selected(), 0);
    key(Qt::Key_Up);
    EXPECT_EQ(selected(), 2);
    key(Qt::Key_Down);
    EXPECT_EQ(selected(), 0);
    key(Qt::Key_Escape);
    key(Qt::Key_Up);
    EXPECT_EQ(selected(), 2);

    struct Entry {
        QList<Qt::Key> keys;
        QString shown;  // the quantity cell while typing
        double after;
    };
    for (const Entry& e : QList<Entry>{{{Qt::Key_2, Qt::Key_Period, Qt::Key_5}, "2.5", 2.5},
                                       {{Qt::Key_Period, Qt::Key_Period, Qt::Key_5}, ".5", 0.5},
                                       {{Qt::Key_0}, "0", 0.5}}) {
        SCOPED_TRACE(e.shown.toStdString());
        key(Qt::Key_F11);
        EXPECT_EQ(mode()->state().mode(), BarcodeLineEditor::EditMode::Quantity);
        for (Qt::Key k : e.keys) key(k);
        EXPECT_EQ(mode()->quantityCell(2), e.shown);
        EXPECT_TRUE(mode()->codeField()->text().isEmpty());  // the code field took none of it
        key(Qt::Key_Enter);
        EXPECT_EQ(mode()->state().mode(), BarcodeLineEditor::EditMode::None);
        EXPECT_EQ(cart().cartItems.at(2).quantity, e.after);
        // The line's own quantity, decimals kept.
        EXPECT_EQ(mode()->quantityCell(2), BarcodeLinesModel::quantityText(e.after));
    }
    // Stored at once.
    EXPECT_TRUE(stored().contains("\"quantity\":0.5")) << stored().toStdString();

    // "0" and the Enter button: still typing, the 0 in gold.
    key(Qt::Key_F11);
    click(mode()->findChild<QPushButton*>("quoteBarcodeKey_0"));
    click(button("Save"));
    EXPECT_EQ(mode()->state().mode(), BarcodeLineEditor::EditMode::Quantity);
    const QModelIndex cell = mode()->model()->index(2, mode()->model()->columnOf(BarcodeLinesModel::Column::Quantity));
    EXPECT_EQ(cell.data().toString(), "0");
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QBrush>().color(), KitPalette::gold);
    // While typing the arrow, Delete and F11 keys do nothing; the buttons act.
    key(Qt::Key_Up);
    key(Qt::Key_Delete);
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(cart().cartItems.size(), 3);
    click(button("Up"));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(mode()->state().typed(), "0");
    key(Qt::Key_Escape);
    EXPECT_EQ(mode()->quantityCell(1), "2.0");

    // Delete takes every line of the item; the selection stays in the cart.
    cart().addToCart(item(cup, "كوب", "Cup"), {}, "box", 1, 30);
    RealScreens::settle();
    key(Qt::Key_Down);
    ASSERT_EQ(selected(), 2) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    key(Qt::Key_Up);
    key(Qt::Key_Delete);
    EXPECT_EQ(cart().cartItems.size(), 2);
    EXPECT_EQ(selected(), 1);

    // A row tapped while a quantity is typed takes the typed digits.
    key(Qt::Key_F11);
    key(Qt::Key_7);
    QTableView* table = mode()->table();
    WindowInput::click(table->viewport(), table->visualRect(table->model()->index(0, 1)).center());
    RealScreens::settle();
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(mode()->quantityCell(0), "7");
    key(Qt::Key_Enter);
    EXPECT_EQ(cart().cartItems.at(0).quantity, 7);

    // With the panels hidden the table takes the width and the keys still act.
    click(mode()->panelToggle());
    EXPECT_FALSE(mode()->panels()->isVisible());
    key(Qt::Key_Down);
    EXPECT_EQ(selected(), 1);
}

// What a widget was asked to paint while it is watched.
struct PaintedRegion : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The panel's list paints again what changed and nothing stale: a typed
// quantity repaints its own tile, a turn of the tax mode every tile.
TEST_F(QuoteBarcodeModeTest, APanelTileIsPaintedAgainWhenWhatItShowsChanged) {
    ASSERT_NE(open(), nullptr);
    click(page->modeToggle());
    fillThree();
    QListView* lines = page->summary()->lines();
    PaintedRegion painted;
    lines->viewport()->installEventFilter(&painted);
    const auto tile = [lines](int row) { return lines->visualRect(lines->model()->index(row, 0)); };
    ASSERT_FALSE(tile(2).isEmpty());

    key(Qt::Key_Down);
    key(Qt::Key_Down);
    RealScreens::settle();
    painted.region = QRegion();
    key(Qt::Key_F11);
    key(Qt::Key_3);
    key(Qt::Key_Enter);
    RealScreens::settle();
    EXPECT_EQ(cart().cartItems.at(1).quantity, 3);
    EXPECT_TRUE(painted.region.contains(tile(1)));
    EXPECT_FALSE(painted.region.intersects(tile(0)));
    EXPECT_FALSE(painted.region.intersects(tile(2)));

    painted.region = QRegion();
    cart().toggleTaxInclusive();
    RealScreens::settle();
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(painted.region.contains(tile(row))) << row;
    lines->viewport()->removeEventFilter(&painted);
}

// A typed quantity paints its row's amounts again; the lines table draws
// every cell as the styled cells would (fills, the selected row in bold,
// the typed value in gold, a long name wrapped and cut) in both directions.
TEST_F(QuoteBarcodeModeTest, TheLinesTablePaintsTheTypedAmountsAndDrawsAsStyledCells) {
    ASSERT_NE(open(), nullptr);
    click(page->modeToggle());
    fillThree();
    cart().addToCart(item(cup, "فنجان قهوة عربية كبير مع صحن وملعقة", "A large Arabic coffee cup with saucer and spoon"),
                     {}, "set", 1, 25);
    RealScreens::settle();
    QTableView* table = mode()->table();
    PaintedRegion painted;
    table->viewport()->installEventFilter(&painted);
    const auto cell = [this, table](int row, BarcodeLinesModel::Column c) {
        return table->visualRect(mode()->model()->index(row, mode()->model()->columnOf(c)));
    };
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    RealScreens::settle();
    painted.region = QRegion();
    key(Qt::Key_F11);
    key(Qt::Key_3);
    key(Qt::Key_Enter);
    RealScreens::settle();
    table->viewport()->removeEventFilter(&painted);
    EXPECT_EQ(cart().cartItems.at(1).quantity, 3);
    EXPECT_EQ(mode()->quantityCell(1), "3.0");
    for (BarcodeLinesModel::Column c : {BarcodeLinesModel::Column::Quantity, BarcodeLinesModel::Column::Total})
        EXPECT_TRUE(painted.region.contains(cell(1, c))) << int(c);
    EXPECT_FALSE(painted.region.intersects(cell(0, BarcodeLinesModel::Column::Total)));

    key(Qt::Key_F11);
    key(Qt::Key_5);  // typed, in gold
    RealScreens::settle();
    QStyledItemDelegate styled;
    QAbstractItemDelegate* own = table->itemDelegate();
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(direction));
        table->setLayoutDirection(direction);
        RealScreens::settle();
        const QImage drawn = table->viewport()->grab().toImage();
        table->setItemDelegate(&styled);
        const QImage expected = table->viewport()->grab().toImage();
        table->setItemDelegate(own);
        EXPECT_EQ(drawn, expected);
    }
    key(Qt::Key_Escape);
}

TEST_F(QuoteBarcodeModeTest, ACodeOpensTheItemsAddDialogOrSaysItIsUnknown) {
    ASSERT_NE(open(), nullptr);
    click(page->modeToggle());
    QLineEdit* code = mode()->codeField();
    WindowInput::typeInto(code, "  111 ");
    key(Qt::Key_Return);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->titleLabel()->text(), "Add to quote");
    EXPECT_TRUE(code->text().isEmpty());
    EXPECT_EQ(dialog()->findChild<QLabel*>("cartDialogItemName")->text(), "Tea");
    // A second code closes the open dialog first: one dialog shows, the
    // second item's, with nothing of the first left in it.
    const QString fresh = dialog()->form().quantity;
    click(dialog()->findChild<QPushButton*>("cartDialogKey_5"));
    ASSERT_NE(dialog()->form().quantity, fresh);
    mode()->_addByBarcode("222");
    RealScreens::settle();
    ASSERT_NE(dialog(), nullptr);
    int shown = 0;
    for (CartLineDialog* d : dialog()->parentWidget()->findChildren<CartLineDialog*>()) shown += d->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialog()->findChild<QLabel*>("cartDialogItemName")->text(), "Cup");
    EXPECT_EQ(dialog()->form().quantity, fresh);
    // Cup's one unit, none of Tea's two.
    ASSERT_NE(dialog()->findChild<QPushButton*>("cartDialogUnit_0"), nullptr);
    EXPECT_EQ(dialog()->findChild<QPushButton*>("cartDialogUnit_0")->text(), "piece");
    EXPECT_EQ(dialog()->findChild<QPushButton*>("cartDialogUnit_1"), nullptr);
    dialog()->close();
    RealScreens::settle();

    dialogs->clear();
    WindowInput::typeInto(code, "9x");
    key(Qt::Key_Return);
    EXPECT_EQ(messages(), QStringList{txt("105") + " | Barcode 9x not found"});
    EXPECT_TRUE(code->text().isEmpty());
    click(page->modeToggle());
    EXPECT_TRUE(page->viewToggle()->isVisible());
    EXPECT_EQ(page->viewToggle()->text(), "Table");
}

}  // namespace
