/*
 * Checks the item area of the register: how many columns it has, which view it shows, how a card
 * reacts to the pointer and when pictures are decoded. Three tests build the layout directly over
 * a browser and a cart, so that they can choose its size; the one about switching views opens the
 * whole page, as it needs the toolbar and the dialog. Items and picture paths are written to the
 * database before the browser's onInit, so that it loads them. Layouts are settled before
 * rectangles are read or clicked.
 */
#include "pos_screen_fixture.h"
#include "controller/items/local_item_pages.h"

#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/local_custom_sales_invoice_categories_list.h"
#include "widget/sales/pos/custom_sales_invoice_items_list.h"
#include "widget/sales/pos/modern_table_view.h"
#include "widget/sales/pos/pos_categories_bar.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/cart_dialogs/cart_line_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <set>

namespace {

class PosItemsTest : public PosScreenTest {
protected:
    void addShelfOfItems(int n) {
        for (int i = 0; i < n; ++i) addItem(QString("صنف %1").arg(i), QString("Thing %1").arg(i), QString("9%1").arg(i));
    }
    // How many cards the grid lays out on its first row.
    static int firstRowCards(PosItemsGrid* grid) {
        // Cards with the same top as the first card form its row, and their different left edges
        // are counted. The layout must be settled and the model must hold at least one item.
        std::set<int> lefts;
        const int top = grid->visualRect(grid->model()->index(0, 0)).top();
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QRect cell = grid->visualRect(grid->model()->index(r, 0));
            if (cell.top() == top) lefts.insert(cell.left());
        }
        return int(lefts.size());
    }
};

// The columns follow the whole body's width (the cart's 400 included), and the
// grid really lays its cards out in that many columns.
TEST_F(PosItemsTest, TheBodyWidthChoosesTheColumnsOfTheGrid) {
    // With the fixture's two items this makes 14, more than the 8 columns of the widest case, so a
    // first row can always be filled.
    addShelfOfItems(12);
    SalesInvoiceAddControllerImp browser{std::make_unique<LocalItemPages>()};
    browser.onInit();
    SalesCartController& c = makeCart();
    // The layout keeps pointers to the browser and the cart. It is declared after the browser, so
    // it is destroyed first.
    InvoiceItemsLayout layout(&browser, &c, {});
    layout.show();
    // Pairs such as 499 and 500, 899 and 900, or 1199 and 1200 stand on both sides of a step: the
    // lower width still gets the smaller count. 1600 and 1900 both give 8, where the count stops
    // growing.
    const struct {
        int width, columns;
    } cases[] = {{499, 1}, {500, 2}, {699, 3}, {899, 4}, {900, 5}, {1199, 6}, {1200, 7}, {1600, 8}, {1900, 8}};
    for (const auto& w : cases) {
        // The rule itself is a plain function, so it is checked for all widths, including those
        // too narrow to lay out.
        EXPECT_EQ(PosItemsGrid::columnsFor(w.width), w.columns) << w.width;
        // Narrower bodies than the cart and a few cards cannot be laid out.
        if (w.width < 899) continue;
        layout.resize(w.width, 700);
        RealScreens::settle();
        // A minimum size could refuse the resize, and the column checks below would then be about
        // another width.
        ASSERT_EQ(layout.width(), w.width);
        EXPECT_EQ(layout.grid()->columns(), w.columns) << w.width;
        // Counted from the cards' rectangles, so a grid that reports the right number but wraps
        // differently still fails.
        EXPECT_EQ(firstRowCards(layout.grid()), w.columns) << w.width;
    }
}

// A search that finds nothing shows the no-results state; an empty category
// shows the (empty) grid; "show_images" off shows the compact list, whose
// tap opens the same unit choice as a card's.
TEST_F(PosItemsTest, TheItemAreaShowsGridListOrNoResultsAndATapOpensTheUnitChoice) {
    setLanguage("en");
    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    InvoiceItemsLayout* items = page->items();
    EXPECT_EQ(items->content(), InvoiceItemsLayout::Content::Grid);
    EXPECT_EQ(items->grid()->model()->rowCount(), 2);
    EXPECT_EQ(page->toolbar()->countLabel()->text(), "2 " + txt("1010"));
    EXPECT_TRUE(items->categories()->allChip()->isChosen());

    QLineEdit* search = page->toolbar()->searchField();
    search->setFocus();
    QTest::keyClicks(search, "zzz");
    // Searched once typing pauses.
    EXPECT_TRUE(waitFor([&] { return items->content() == InvoiceItemsLayout::Content::Empty; }));
    search->clear();
    // The query is also cleared on the browser itself, so the way back to the grid does not depend
    // on the typing pause alone.
    page->browser()->setSearchQuery(QString());
    EXPECT_TRUE(waitFor([&] { return items->content() == InvoiceItemsLayout::Content::Grid; }));

    const qint64 emptyCategory = run("INSERT INTO categories (name_ar, name_en) VALUES ('فارغ', 'Empty')").lastInsertId().toLongLong();
    // The position decides which chip is marked and the id which items are shown. That is why the
    // first chip is expected to be chosen below, although the category was added after the page
    // had opened.
    page->browser()->changeCategories(0, QString::number(emptyCategory));
    EXPECT_EQ(items->content(), InvoiceItemsLayout::Content::Grid);
    EXPECT_EQ(items->grid()->model()->rowCount(), 0);
    EXPECT_FALSE(items->categories()->allChip()->isChosen());
    ASSERT_FALSE(items->categories()->chips().isEmpty());
    EXPECT_TRUE(items->categories()->chips().first()->isChosen());
    QTest::mouseClick(items->categories()->allChip(), Qt::LeftButton);
    EXPECT_EQ(items->grid()->model()->rowCount(), 2);

    QTest::mouseClick(page->toolbar()->listToggle(), Qt::LeftButton);
    // The fallback is true, so a false here shows that the click really stored the setting.
    EXPECT_FALSE(prefs().getBool("show_images", true));
    EXPECT_EQ(items->content(), InvoiceItemsLayout::Content::List);
    EXPECT_TRUE(page->toolbar()->listToggle()->isChecked());
    EXPECT_FALSE(page->toolbar()->gridToggle()->isChecked());
    // The list has just replaced the grid and needs its layout before the rectangle of a row means
    // anything.
    RealScreens::settle();
    ModernTableView* list = items->table();
    const QRect second = list->visualRect(list->model()->index(1, 0));
    ASSERT_TRUE(second.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    ASSERT_NE(page->cartDialog(), nullptr);
    // The dialog must be the one for a new line, not for editing a line already in the cart.
    EXPECT_EQ(page->cartDialog()->form().kind(), CartLineForm::Kind::Add);

    QTest::mouseClick(page->toolbar()->gridToggle(), Qt::LeftButton);
    EXPECT_EQ(items->content(), InvoiceItemsLayout::Content::Grid);
    RealScreens::settle();
    const QRect first = items->grid()->visualRect(items->grid()->model()->index(0, 0));
    QTest::mouseClick(items->grid()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    ASSERT_NE(page->cartDialog(), nullptr);
    page->cartDialog()->pressKey(QStringLiteral("1"));
    QTest::mouseClick(page->cartDialog()->findChild<QPushButton*>(QStringLiteral("cartDialogSubmit")), Qt::LeftButton);
    // Both taps led to a dialog but submit was pressed once, so there is one line.
    EXPECT_EQ(page->cart()->cartItems.size(), 1);
}

// The card under the pointer grows to 1.03 over 150 ms and back when left;
// a card whose picture is missing or undecodable still paints (placeholder).
TEST_F(PosItemsTest, TheHoveredCardGrowsAndBadPicturesFallBackToThePlaceholder) {
    // Three kinds of picture are set up: a file that exists but is no image, a real image, and
    // further down a path where no file was ever written.
    const QString broken = (tempPath() + "/broken.png");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    const QString good = (tempPath() + "/good.png");
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(good));
    run("UPDATE items SET image = ? WHERE id = ?", {broken, tea});
    run("UPDATE items SET image = ? WHERE id = ?", {good, cup});
    addItem("محذوف", "Gone", "333");
    run("UPDATE items SET image = ? WHERE name_en = 'Gone'", {(tempPath() + "/deleted.png")});

    SalesInvoiceAddControllerImp browser{std::make_unique<LocalItemPages>()};
    browser.onInit();
    SalesCartController& c = makeCart();
    InvoiceItemsLayout layout(&browser, &c, {});
    layout.resize(1366, 700);
    layout.show();
    RealScreens::settle();
    PosItemsGrid* grid = layout.grid();
    // Grabbing the viewport makes the cards paint, and painting is what asks for their pictures,
    // so the decode count is read after it.
    const QImage shot = grid->viewport()->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(grid->cards()->pictures().decodes(), 2) << "the good and the broken file; the deleted one is not read";

    const QModelIndex card = grid->model()->index(0, 0);
    // From another card: a move to where the pointer already is sends nothing.
    QTest::mouseMove(grid->viewport(), grid->visualRect(grid->model()->index(1, 0)).center());
    QTest::mouseMove(grid->viewport(), grid->visualRect(card).center());
    EXPECT_EQ(grid->cards()->hovered(), card);
    // The growth is animated, so the scale is waited for; it can be compared exactly because the
    // animation ends on the constant itself.
    ASSERT_TRUE(waitFor([&] { return grid->cards()->scaleOf(card) == CustomSalesInvoiceItemsList::kHoverScale; },
                        2000));
    // Sent by hand, straight to the grid, so the test does not depend on the real pointer leaving
    // the window.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    EXPECT_FALSE(grid->cards()->hovered().isValid());
    // This has to follow the event at once: any wait here would let the animation finish and the
    // scale reach 1.0.
    EXPECT_GT(grid->cards()->scaleOf(card), 1.0) << "shrinks back over the animation";
    ASSERT_TRUE(waitFor([&] { return grid->cards()->scaleOf(card) == 1.0; }, 2000));
}

// Pictures are decoded only for the cards in view; scrolling decodes the
// cards that come into view.
TEST_F(PosItemsTest, OnlyTheCardsInViewHaveTheirPicturesDecoded) {
    QImage blue(48, 48, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Each card gets a file of its own, so a picture decoded for one card cannot serve another and
    // lower the count. With the fixture's two items there are 82 cards.
    for (int i = 0; i < 80; ++i) {
        const QString file = tempPath() + QString("/p%1.png").arg(i);
        ASSERT_TRUE(blue.save(file));
        const qint64 id = addItem(QString("صورة %1").arg(i), QString("Picture %1").arg(i), QString("7%1").arg(i));
        run("UPDATE items SET image = ? WHERE id = ?", {file, id});
    }
    SalesInvoiceAddControllerImp browser{std::make_unique<LocalItemPages>()};
    browser.onInit();
    SalesCartController& c = makeCart();
    InvoiceItemsLayout layout(&browser, &c, {});
    // The low height keeps most of the rows below the visible part.
    layout.resize(1366, 420);
    layout.show();
    RealScreens::settle();
    PosItemsGrid* grid = layout.grid();
    // Counts cards that touch the viewport, even those cut off at its edge, since these are
    // painted too. It reads the current scroll position, so it must be called before scrolling to
    // judge the first count.
    auto inView = [grid] {
        int n = 0;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->viewport()->rect().intersects(grid->visualRect(grid->model()->index(r, 0)))) ++n;
        return n;
    };
    grid->viewport()->grab();
    const int first = grid->cards()->pictures().decodes();
    EXPECT_GT(first, 0);
    // An upper bound and not an exact number, since a card without a picture is in view but
    // decodes nothing.
    EXPECT_LE(first, inView());
    EXPECT_LT(first, 40) << "most of the 82 cards are out of view";
    grid->scrollToBottom();
    // A second paint is needed for the cards now in view to ask for their pictures.
    grid->viewport()->grab();
    EXPECT_GT(grid->cards()->pictures().decodes(), first);
    // Jumping to the bottom passes over the rows between, so even both views together stay below
    // the 82 cards.
    EXPECT_LT(grid->cards()->pictures().decodes(), 82);
}

}  // namespace
