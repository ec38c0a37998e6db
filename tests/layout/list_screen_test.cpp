/*
 * The tests cover the parts of a list page: the search box, the add button, the table, the empty
 * state, the large button and the overlay that blocks a form. They build the widgets directly and
 * fill them through the same options and setters a page would use. Sizes and colours are read
 * after the widget is shown and pending events have run, because the layout is not settled before
 * that. Table colours are taken from a picture of the rendered widget and compared with computed
 * tints.
 */
#include "layout_fixture.h"

#include "core/localization/my_translation.h"
#include "widget/general/custom_button.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/printing_overlay.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Takes the fixture's set-up and tear-down unchanged and gives these tests a suite name of their
// own.
class ListScreenTest : public LayoutTest {};

// The search callback gets the full text after every edit, not the typed character, and nothing is
// trimmed or held back.
TEST_F(ListScreenTest, SearchReportsTheWholeTextAtEveryChange) {
    QStringList calls;
    CustomTableViewScreen list({.onSearch = [&](const QString& t) { calls.append(t); },
                                .showSearch = true,
                                .columns = {"a"}});
    list.show();
    QLineEdit* search = list.searchField();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->placeholderText(), txt("60"));
    // Keys are sent one at a time, so two letters give two calls. The two deletions below give "a"
    // and then an empty text, so a page is also told when the search is cleared.
    QTest::keyClicks(search, "ab");
    EXPECT_EQ(calls, (QStringList{"a", "ab"}));
    QTest::keyClick(search, Qt::Key_Backspace);
    QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_EQ(calls, (QStringList{"a", "ab", "a", ""}));
    QTest::keyClicks(search, " x ");
    EXPECT_EQ(calls.last(), " x ");  // untrimmed
    // New rows from the page keep the search text.
    list.setRows({TableRow{1, {"1"}}});
    EXPECT_EQ(search->text(), " x ");
}

// Runs all four combinations of the two flags. With neither set there is no tool bar at all, and
// an unwanted control is null, not hidden.
TEST_F(ListScreenTest, ToolBarShowsWhatTheFlagsAsk) {
    struct Case {
        bool search, add;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        int added = 0;
        CustomTableViewScreen list({.onAdd = [&] { ++added; },
                                    .addButtonText = "Add it",
                                    .showSearch = c.search,
                                    .showAddButton = c.add,
                                    .columns = {"a", "b"}});
        list.resize(900, 500);
        list.show();
        QApplication::processEvents();
        EXPECT_EQ(list.toolBar() != nullptr, c.search || c.add);
        EXPECT_EQ(list.searchField() != nullptr, c.search);
        EXPECT_EQ(list.addButton() != nullptr, c.add);
        // The checks below use the add button, which is null in the cases skipped here.
        if (!c.add) continue;
        EXPECT_EQ(list.addButton()->text(), "Add it");
        EXPECT_EQ(list.addButton()->height(), CustomTableViewScreen::kAddButtonHeight);
        QTest::mouseClick(list.addButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(added, 1);
        // Measured inside the bar's frame and margins, since that is the room the controls share.
        const int bar = list.toolBar()->contentsRect().width();
        if (!c.search) {
            EXPECT_GE(list.addButton()->width(), bar - 30);  // a single control fills the bar
        } else {
            const int searchW = list.findChild<QWidget*>("searchBox")->width();
            // Search box and button share the bar 5 to 2: 700 px against 280 px gives 2.5. The
            // cast keeps the fraction, which an integer division would drop, and the tolerance
            // allows for spacing and rounding.
            EXPECT_NEAR(double(searchW) / list.addButton()->width(), 5.0 / 2.0, 0.15);
        }
    }
}

// The colour a 5 % tint leaves on white.
QColor onWhite(const QColor& c, double a) {
    // Each channel is mixed by weight, and adding 0.5 makes the cut to int round to nearest. A
    // channel of 100 at 0.05 gives 242.25 + 5 + 0.5 = 247.75, so 247.
    return QColor(int(255 * (1 - a) + c.red() * a + 0.5), int(255 * (1 - a) + c.green() * a + 0.5),
                  int(255 * (1 - a) + c.blue() * a + 0.5));
}

// Allows 2 steps per channel for rounding in painting: 240 matches 242 but not 243. Alpha is not
// compared.
bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// Checks sizes first, then colours from a picture, then the behaviour in a width too small for the
// texts.
TEST_F(ListScreenTest, TableLooksAsTheKitSays) {
    CustomDataTable table({"#", "Name", ""},
                          {TableRow{1, {"1", "A fairly long customer name", TableAction{.id = "open", .text = "Open"}}},
                           TableRow{22, {"22", "B", ""}},
                           TableRow{23, {"23", "C", ""}}});
    table.resize(1200, 400);
    table.show();
    QApplication::processEvents();
    EXPECT_EQ(table.horizontalHeader()->height(), CustomDataTable::kHeaderHeight);
    // Rows and columns count from 0, so this is the first cell of the second row.
    EXPECT_EQ(table.cellText(1, 0), "22");
    EXPECT_EQ(table.selectionMode(), QAbstractItemView::NoSelection);
    int total = 0;
    for (int c = 0; c < 3; ++c) total += table.columnWidth(c);
    // The columns together fill the viewport, within 3 px of rounding, and the long name gets more
    // of it than the number.
    EXPECT_NEAR(total, table.viewport()->width(), 3);
    EXPECT_GT(table.columnWidth(1), table.columnWidth(0));

    // Navy header; rows tinted navy, gold, navy by position (read just inside
    // each row's first cell, away from its text). The table has the focus
    // here, as a page's only control would: no cell shows a keyboard ring
    // until the keyboard is used.
    const QImage shot = table.grab().toImage();
    // Saved only when the NAVO_SHOTS variable is set and not empty. The result of saving is
    // ignored, so a missing folder does not fail the test.
    if (!qEnvironmentVariableIsEmpty("NAVO_SHOTS")) shot.save("/tmp/kit_shots/table.png");
    // The picture covers the whole table while the header has its own coordinates, so the point is
    // mapped first. The cells below need the same mapping, from the viewport.
    const QPoint header = table.horizontalHeader()->mapTo(&table, table.horizontalHeader()->rect().center());
    EXPECT_TRUE(near(shot.pixelColor(header.x() + 200, header.y()), KitPalette::navy));
    const QColor expected[] = {onWhite(KitPalette::navy, 0.05), onWhite(KitPalette::gold, 0.05),
                               onWhite(KitPalette::navy, 0.05)};
    for (int r = 0; r < 3; ++r) {
        const QRect cell = table.visualRect(table.model()->index(r, 0));
        // Six pixels in from the cell's left edge, at mid height.
        const QPoint at = table.viewport()->mapTo(&table, QPoint(cell.left() + 6, cell.center().y()));
        EXPECT_TRUE(near(shot.pixelColor(at), expected[r])) << "row " << r << " " << shot.pixelColor(at).name().toStdString();
    }

    // Narrow: text columns give up room, down to their heading (at least
    // 80 px), and their texts elide.
    table.resize(160, 400);
    QApplication::processEvents();
    QFont cellFont = table.font();
    cellFont.setPixelSize(13);
    // The column is now narrower than the name measured at 13 px, so the text cannot fit in full,
    // yet it keeps at least 80 px.
    EXPECT_LT(table.columnWidth(1), QFontMetrics(cellFont).horizontalAdvance("A fairly long customer name"));
    EXPECT_GE(table.columnWidth(1), 80);
}

// A list that loses its rows keeps its header and search box, so a search without results can
// still be changed.
TEST_F(ListScreenTest, AListWithNoRowsShowsItsHeaderUnderTheNoDataState) {
    auto* list = new CustomTableViewScreen({.showSearch = true, .columns = {"#", "Name"}});
    // Starts with one row, so that the later call really has something to remove.
    list->setRows({TableRow{1, {"1", "A"}}});
    HandlingDataView view(list);
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
    list->setRows({});
    view.setStatusRequest(StatusRequest::empty);
    QApplication::processEvents();
    EXPECT_EQ(view.layer(), HandlingDataView::Layer::Empty);
    EXPECT_TRUE(view.findChild<QWidget*>("statusEmpty")->isVisible());
    EXPECT_EQ(list->table()->rowCount(), 0);
    // isVisible() tells that the header is not hidden; it says nothing about a widget lying on top
    // of it.
    EXPECT_TRUE(list->table()->horizontalHeader()->isVisible());
    EXPECT_TRUE(list->searchField()->isVisible());
}

// Covers the button's minimum height and action, then an overlay that has to follow the form's
// size and keep clicks and keys away from it.
TEST_F(ListScreenTest, CustomButtonAndPrintingOverlay) {
    int pressed = 0;
    CustomButton button(txt("145"), AppIcon::Plus, [&] { ++pressed; });
    button.resize(500, 80);
    button.show();
    EXPECT_GE(button.button()->height(), 50);
    EXPECT_EQ(button.button()->text(), txt("145"));
    QTest::mouseClick(button.button(), Qt::LeftButton);
    settle();
    EXPECT_EQ(pressed, 1);

    QWidget form;
    form.resize(600, 400);
    auto* field = new QLineEdit(&form);
    int clicks = 0;
    auto* save = new QPushButton("save", &form);
    save->move(0, 100);
    QObject::connect(save, &QPushButton::clicked, [&] { ++clicks; });
    form.show();
    QApplication::setActiveWindow(&form);
    // The field needs the focus before the overlay appears, or there would be nothing to give back
    // at the end.
    field->setFocus();
    auto* overlay = new PrintingOverlay(&form);
    overlay->show();
    settle();
    EXPECT_EQ(overlay->geometry(), form.rect());
    form.resize(700, 500);
    settle();
    EXPECT_EQ(overlay->geometry(), form.rect());
    // The overlay starts at the form's top left corner, so the button's centre needs no mapping.
    // The click goes to the overlay, which must not pass it on.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, save->geometry().center());
    // Typing goes to whatever has the focus now; the field stays empty only if the overlay took
    // the focus from it.
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(field->text().isEmpty());
    overlay->hide();
    // No settle() comes between, so the focus has to be back by the time hide() returns.
    EXPECT_TRUE(field->hasFocus());
}

}  // namespace
