/*
 * Checks that a table whose cells carry actions runs the right one for the right row, by mouse and
 * by keyboard, and that its widget count does not grow with its rows. rowsWithActions() builds
 * rows whose callbacks append to one list of calls, and the tests compare that list with what they
 * clicked or pressed. The input tests run in Arabic and in English, because the order of the
 * actions and the meaning of the arrows turn with the reading direction.
 */
#include "layout_fixture.h"

#include "widget/general/custom_data_table.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QScrollBar>

namespace {

// One action that ran, with the key of its row; the position in the list gives the order in which
// they ran.
struct Call {
    QString action;
    QVariant key;
};

// Rows keyed 101, 102, ... with a name and two actions (edit, then delete).
QList<TableRow> rowsWithActions(int n, QList<Call>* calls) {
    // The callbacks keep the bare calls pointer, so the list must outlive the table; the tests
    // declare it first, which destroys it last.
    QList<TableRow> rows;
    for (int i = 0; i < n; ++i) {
        TableAction edit{.id = "edit", .text = "Edit", .onTriggered = [calls](const QVariant& k) { calls->append({"edit", k}); }};
        TableAction remove{.id = "delete", .icon = AppIcon::Delete, .toolTip = "Delete", .look = TableAction::Look::Icon,
                           .onTriggered = [calls](const QVariant& k) { calls->append({"delete", k}); }};
        // The disabled action has a callback too, so running it by mistake would leave a trace in
        // the list.
        TableAction locked{.id = "locked", .text = "Locked", .enabled = false,
                           .onTriggered = [calls](const QVariant& k) { calls->append({"locked", k}); }};
        rows.append(TableRow{101 + i, {QString::number(i + 1), QStringLiteral("Item %1").arg(i + 1),
                                       TableCell::withActions({edit, remove, locked})}});
    }
    return rows;
}

class DataTableTest : public LayoutTest {};

TEST_F(DataTableTest, ActionCellsCallBackWithTheirRowKeyInBothReadingDirections) {
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        QList<Call> calls;
        CustomDataTable table({"#", "Name", ""}, rowsWithActions(3, &calls));
        table.resize(700, 400);
        table.show();
        QApplication::processEvents();
        // Row 1 is the second row, with key 102, and column 2 holds the actions.
        const QModelIndex second = table.model()->index(1, 2);
        // The first action sits at the reading start of its cell.
        const QRect edit = table.actionRect(second, 0);
        const QRect remove = table.actionRect(second, 1);
        // One comparison serves both languages: edit must lie to the right of delete in Arabic and
        // not to the right in English.
        EXPECT_EQ(lang == "ar", edit.center().x() > remove.center().x());
        EXPECT_TRUE(table.visualRect(second).contains(remove));

        // Item rectangles are in viewport coordinates, so the clicks go to the viewport. Of the
        // four, delete on row 102 and edit on row 103 count; the disabled action and the name cell
        // must add nothing.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, remove.center());
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.actionRect(table.model()->index(2, 2), 0).center());
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.actionRect(second, 2).center());  // disabled
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(0, 1)).center());
        settle();
        ASSERT_EQ(calls.size(), 2);
        EXPECT_EQ(calls[0].action, "delete");
        EXPECT_EQ(calls[0].key, QVariant(102));
        EXPECT_EQ(calls[1].action, "edit");
        EXPECT_EQ(calls[1].key, QVariant(103));

        // Screen readers read the cells' texts, and the action cells by their actions.
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(&table);
        ASSERT_NE(a11y, nullptr);
        ASSERT_NE(a11y->tableInterface(), nullptr);
        EXPECT_EQ(a11y->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), "Item 2");
        // Delete has an icon and a tool tip but no text, and Locked is disabled, yet both are
        // named.
        EXPECT_EQ(a11y->tableInterface()->cellAt(1, 2)->text(QAccessible::Name), "Edit, Delete, Locked");
    }
}

TEST_F(DataTableTest, EnterAndSpaceActivateTheFocusedActionAndArrowsWalkTheActions) {
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        QList<Call> calls;
        CustomDataTable table({"#", "Name", ""}, rowsWithActions(60, &calls));
        table.resize(700, 400);
        table.show();
        QApplication::setActiveWindow(&table);
        table.setFocus();
        ASSERT_TRUE(waitFor([&] { return table.hasFocus(); }));
        // Making the cell current puts its first action in focus, so Return runs edit. The arrow
        // then moves within the cell, and Space runs delete for the same key, 103.
        table.setCurrentIndex(table.model()->index(2, 2));
        QTest::keyClick(&table, Qt::Key_Return);
        // Towards the reading end: Left in Arabic, Right in English.
        QTest::keyClick(&table, lang == "ar" ? Qt::Key_Left : Qt::Key_Right);
        QTest::keyClick(&table, Qt::Key_Space);
        // A text cell has nothing to run.
        table.setCurrentIndex(table.model()->index(0, 1));
        QTest::keyClick(&table, Qt::Key_Enter);
        settle();
        ASSERT_EQ(calls.size(), 2);
        EXPECT_EQ(calls[0].action, "edit");
        EXPECT_EQ(calls[0].key, QVariant(103));
        EXPECT_EQ(calls[1].action, "delete");
        EXPECT_EQ(calls[1].key, QVariant(103));

        // Walking down past the last shown row brings the cell into view.
        for (int i = 0; i < 20; ++i) QTest::keyClick(&table, Qt::Key_Down);
        // The walk starts from row 0, where the text cell was made current, so twenty steps end on
        // row 20.
        EXPECT_EQ(table.currentIndex().row(), 20);
        EXPECT_TRUE(table.viewport()->rect().contains(table.visualRect(table.currentIndex())));
    }
}

TEST_F(DataTableTest, TheTableHoldsNoWidgetPerRow) {
    QList<Call> calls;
    CustomDataTable small({"#", "Name", ""}, rowsWithActions(10, &calls));
    CustomDataTable large({"#", "Name", ""}, rowsWithActions(5000, &calls));
    for (CustomDataTable* t : {&small, &large}) {
        t->resize(700, 400);
        t->show();
    }
    QApplication::processEvents();
    // The ten-row table sets the measure, and the large one is counted again after scrolling,
    // painting its last rows and filtering, when widgets made on demand would appear.
    const qsizetype widgets = small.findChildren<QWidget*>().size();
    EXPECT_EQ(large.findChildren<QWidget*>().size(), widgets);
    large.verticalScrollBar()->setValue(large.verticalScrollBar()->maximum());
    large.viewport()->repaint();
    large.rowsModel()->filterByText("Item 49");  // 49, 490..499, 4900..4999
    QApplication::processEvents();
    // The text matches anywhere from "Item 49" on, so "Item 149" stays out, and 111 rows remain.
    EXPECT_EQ(large.rowCount(), 1 + 10 + 100);
    EXPECT_EQ(large.cellText(0, 1), "Item 49");
    EXPECT_EQ(large.findChildren<QWidget*>().size(), widgets);
    // An empty text lifts the filter, and all rows are back.
    large.rowsModel()->filterByText("");
    EXPECT_EQ(large.rowCount(), 5000);
}

}  // namespace
