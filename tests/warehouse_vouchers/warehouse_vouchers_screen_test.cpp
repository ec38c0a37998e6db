/*
 * Drives the vouchers tab and its dialogs as a user would and checks three things after each
 * action: what the dialog recorder was asked to show, what the table and fields display, and what
 * the database holds. Most tests prepare rows first and open the tab afterwards, so the page loads
 * them as it starts. Saving and closing may finish later in the event loop, hence the waits, while
 * refusals are expected as soon as the click returns. Queued work is run before checking that a
 * dialog stayed open.
 */
#include "support/quiet_wait.h"
#include "voucher_screen_fixture.h"
#include "core/functions/app_clock.h"
#include "core/localization/locale_controller.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/local_seeds.h"

#include "core/localization/my_translation.h"
#include "voucher_print_stand_in.h"
#include "widget/warehouse/warehouse_voucher_details_dialog.h"

#include "widget/general/widget_dialog_presenter.h"
#include "widget/warehouse/warehouse_quick_action.h"

#include <QDialog>
#include <QLabel>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QToolButton>

namespace {

// The out part builds on the in part: Sugar goes from 2.5 to 4.5 with the first voucher, and the
// second asks for 5.5.
TEST_F(VoucherScreenTest, InVoucherFromTheTabThenOutAboveStockKeepsTheDialogOpen) {
    department();
    const qint64 rice = storeItem("ABC-0001", "Rice", 4);
    const qint64 sugar = storeItem("ABC-0002", "Sugar", 2.5);
    ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
    EXPECT_TRUE(page()->vouchersTab()->isShowingEmptyState());

    click("warehouseVouchersIn");
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    EXPECT_EQ(find<QLineEdit>("warehouseVoucherNumber")->text(), QString("IN-0001"));
    EXPECT_FALSE(find<QAbstractButton>("warehouseVoucherRemove_0")->isEnabled());  // the only line stays
    click("warehouseVoucherAddLine");
    ASSERT_NE(find<QComboBox>("warehouseVoucherItem_1"), nullptr);
    EXPECT_TRUE(find<QAbstractButton>("warehouseVoucherRemove_0")->isEnabled());
    EXPECT_TRUE(find<QAbstractButton>("warehouseVoucherRemove_1")->isEnabled());
    // Position 0 in the picker is Rice and position 1 is Sugar, so stocks become 4 + 3 = 7 and 2.5
    // + 2 = 4.5.
    fillLine(0, 0, "3");
    fillLine(1, 1, "2");
    click("warehouseDialogSave");
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("139"); }))
        << dialogs->lastRequest().message.toStdString();
    // The success message and the closing of the dialog are waited for separately, as the one does
    // not prove the other.
    ASSERT_TRUE(waitFor([&] { return dialog() == nullptr; }));
    EXPECT_DOUBLE_EQ(stockOf(rice), 7);
    EXPECT_DOUBLE_EQ(stockOf(sugar), 4.5);
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_FALSE(page()->vouchersTab()->isShowingEmptyState());
    EXPECT_EQ(cell(0, 0), QString("1"));
    EXPECT_EQ(cell(0, 2), QString("IN-0001"));
    // The column is asked of the model, so the check does not depend on a fixed position.
    const int pill = page()->vouchersTab()->model()->linesColumn();
    EXPECT_EQ(cell(0, pill), QString("2 ") + txt("584"));
    const QModelIndex pillIndex = table()->model()->index(0, pill);
    // The tooltip writes whole quantities with a decimal, 3.0, unlike the form's formatQuantity,
    // which gives 3.
    EXPECT_EQ(pillIndex.data(Qt::ToolTipRole).toString(), QString("Rice: 3.0\nSugar: 2.0"));

    // Out, one unit more than the stock: the amber alert over the still open dialog.
    const int shownBefore = dialogs->count();
    click("warehouseVouchersOut");
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    // The stored IN-0001 does not count towards out numbers, so this type starts at 0001.
    EXPECT_EQ(find<QLineEdit>("warehouseVoucherNumber")->text(), QString("OUT-0001"));
    fillLine(0, 1, "5.5");
    ASSERT_NE(find<QWidget>("warehouseVoucherStock_0"), nullptr);
    // 4.5 in stock: amber, with the warning icon.
    auto* stockIcon = find<QLabel>("warehouseVoucherStockIcon_0");
    ASSERT_NE(stockIcon, nullptr);
    // The icon's name is read from a property, since a pixmap alone does not tell which icon it
    // shows.
    EXPECT_EQ(stockIcon->property("glyph").toString(), QString("warning"));
    EXPECT_FALSE(stockIcon->pixmap().isNull());
    EXPECT_EQ(stockIcon->parentWidget()->objectName(), QString("warehouseVoucherStockBadge_0"));
    {
        // Each entry of the item picker wears its code in a navy tag.
        auto* picker = find<QComboBox>("warehouseVoucherItem_0");
        ASSERT_NE(picker, nullptr);
        // The delegate paints straight into an image, so the list need not be opened on the
        // screen.
        QImage shot(320, 40, QImage::Format_ARGB32);
        shot.fill(Qt::white);
        QPainter p(&shot);
        QStyleOptionViewItem option;
        // Takes palette and state from the real list view; the rectangle and font are then set by
        // hand for the image.
        option.initFrom(picker->view());
        option.rect = shot.rect();
        option.font = picker->font();
        option.fontMetrics = QFontMetrics(picker->font());
        picker->itemDelegate()->paint(&p, option, picker->model()->index(0, 0));
        // Painting must be finished before the pixels are read.
        p.end();
        // Counts exact matches only, so the blended pixels at the edges of tag and letters add
        // nothing.
        int navy = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) navy += shot.pixelColor(x, y) == QColor(0x1F, 0x3A, 0x6E);
        EXPECT_GT(navy, 100);
    }
    click("warehouseDialogSave");
    // No wait here: the alert has to be requested before the click returns, and exactly once.
    ASSERT_EQ(dialogs->count(), shownBefore + 1);
    const DialogPresenter::Request alert = dialogs->lastRequest();
    EXPECT_EQ(alert.kind, DialogPresenter::Kind::Warning);
    EXPECT_EQ(alert.title, txt("1573"));
    // The request sets no button texts of its own, which marks it as a notice and not a question.
    EXPECT_TRUE(alert.confirmText.isEmpty() && alert.cancelText.isEmpty());
    EXPECT_EQ(alert.message.split('\n'),
              (QStringList{txt("188") + ": Sugar", txt("1574") + ": 5.5", txt("1380") + ": 4.5", txt("1575")}));
    // Gives a close that was merely queued the chance to happen, so the dialog found below has
    // really stayed.
    runQueuedWork();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(find<QLineEdit>("warehouseVoucherQty_0")->text(), QString("5.5"));
    EXPECT_DOUBLE_EQ(stockOf(sugar), 4.5);
    // The one row is the in voucher from the first part.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse_transactions").toInt(), 1);
}

// Each case fills the dialog and names the refusal that must come first.
TEST_F(VoucherScreenTest, TheDialogChecksInOrderAndStaysOpen) {
    department();
    storeItem("ABC-0001", "Rice", 4);
    ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
    struct Case {
        const char* name;
        const char* type;
        const char* number;  // nullptr: the proposal
        int item;            // -1: none chosen
        const char* quantity;
        const char* titleKey;
        const char* messageKey;  // nullptr: the stock alert
    };
    // The first case also has an empty line, which alone would give 1572, so getting 1567 shows
    // that the number is checked first. The last asks for 4.1 of 4 and must reach the stock check.
    const Case cases[] = {
        {"empty number before an empty line", "out", "", -1, "", "105", "1567"},
        {"line without item", "in", nullptr, -1, "2", "105", "1572"},
        {"line without quantity", "in", nullptr, 0, "", "105", "1572"},
        {"quantity not a number", "in", nullptr, 0, "abc", "105", "1572"},
        {"quantity zero", "in", nullptr, 0, "0", "105", "1572"},
        {"quantity below zero", "out", nullptr, 0, "-1", "105", "1572"},
        {"out above the stock", "out", nullptr, 0, "4.1", "1573", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.type == QLatin1String("in") ? "warehouseVouchersIn" : "warehouseVouchersOut");
        ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
        // A null number keeps the proposal, whereas an empty one is typed and wipes it.
        if (c.number) typeInto("warehouseVoucherNumber", c.number);
        fillLine(0, c.item, c.quantity);
        // Cleared after the fields are filled, so the count of one below belongs to the save
        // alone.
        dialogs->clear();
        click("warehouseDialogSave");
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt(c.titleKey));
        if (c.messageKey) {
            EXPECT_EQ(dialogs->lastRequest().message, txt(c.messageKey));
        } else {
            EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
        }
        runQueuedWork();
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse_transactions").toInt(), 0);
        // Closed between cases, so the next one starts from a new dialog and not from this one's
        // entries.
        dialog()->reject();
        ASSERT_TRUE(waitFor([&] { return dialog() == nullptr; }));
    }
}

TEST_F(VoucherScreenTest, TypeFilterRenumbersRowsAndResetClearsEveryFilter) {
    department();
    storeItem("ABC-0001", "Rice", 4);
    // The line counts 1, 3 and 2 differ, so a row can also be recognised by the length of its
    // tooltip.
    storedVoucher("in", "IN-0001", "2024-03-05T10:00:00", 1);
    storedVoucher("out", "OUT-0001", "2024-03-06T10:00:00", 3);
    storedVoucher("in", "IN-0002", "2024-03-07T10:00:00", 2);
    ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
    ASSERT_EQ(table()->rowCount(), 3);
    auto* type = find<QComboBox>("warehouseVouchersTypeFilter");
    auto* controller = &page()->vouchers()->screen();

    choose(type, 2);  // Out
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), QString("1"));  // counted among the shown rows
    EXPECT_EQ(cell(0, 1), QString("↑ ") + txt("1604"));
    EXPECT_EQ(cell(0, 2), QString("OUT-0001"));
    // The stored ISO date is shown day first and without leading zeros.
    EXPECT_EQ(cell(0, 3), QString("6/3/2024"));
    // One tooltip line per voucher line; OUT-0001 was stored with three.
    EXPECT_EQ(table()->model()->index(0, 4).data(Qt::ToolTipRole).toString().split('\n').size(), 3);

    choose(type, 1);  // In
    ASSERT_EQ(table()->rowCount(), 2);
    // The In rows are numbered 1 and 2 afresh, although an out voucher lies between them by date.
    EXPECT_EQ((QStringList{cell(0, 0), cell(1, 0)}), (QStringList{"1", "2"}));

    // Reset in this tab also clears the items tab's department filter and the search.
    controller->searchController.setText("Ri");
    controller->search("Ri");
    controller->filterByCategory(QString("Dept"));
    click("warehouseVouchersReset");
    // The drop-down, the rows and the controller's own selections are checked apart, since a
    // control can look reset while its filter still applies.
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(controller->searchController.text(), QString());
    EXPECT_FALSE(controller->selectedCategory().has_value());
    EXPECT_FALSE(controller->selectedTransactionType().has_value());

    // A filter matching nothing shows the empty state, without a button.
    run("DELETE FROM warehouse_transactions WHERE type = 'out'");
    // The rows were deleted behind the controller's back, so it has to load again before the
    // filter can find nothing.
    controller->loadAllData();
    choose(type, 2);
    EXPECT_TRUE(page()->vouchersTab()->isShowingEmptyState());
    EXPECT_TRUE(find<QWidget>("warehouseVouchersEmpty")->findChildren<QAbstractButton*>().isEmpty());
}

TEST_F(VoucherScreenTest, EveryPrintButtonIsBusyWhileOneVoucherPrints) {
    auto* out = static_cast<VoucherPrintStandIn*>(Services::put<PrintOutput>(new VoucherPrintStandIn, true));
    department();
    storeItem("ABC-0001", "Rice", 4);
    storedVoucher("in", "IN-0001", "2024-03-05T10:00:00", 1);
    storedVoucher("in", "IN-0002", "2024-03-06T10:00:00", 1);
    ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
    ASSERT_EQ(table()->rowCount(), 2);
    // The actions sit in the last column, in the order view, print, delete.
    const int actions = table()->model()->columnCount() - 1;
    // Fetches the row anew on each call, so it reports the current state and not one kept from
    // before the print started.
    const auto printEnabled = [&](int row) { return table()->rowAt(row)->cells[actions].actions[1].enabled; };
    // Row 1 is the older voucher, IN-0001. The action's callback is called directly with the row's
    // key, without a mouse click on the cell.
    table()->rowAt(1)->cells[actions].actions[1].onTriggered(table()->rowAt(1)->key);
    ASSERT_EQ(out->shared.size(), 1);
    EXPECT_EQ(out->shared[0].fileName, QString("transaction_IN-0001.pdf"));  // newest first
    // Row 0 did not start the print, yet its button is disabled too, because one print blocks them
    // all.
    EXPECT_FALSE(printEnabled(0));
    EXPECT_FALSE(printEnabled(1));
    EXPECT_TRUE(table()->rowAt(0)->cells[actions].actions[0].enabled);  // view and delete stay
    EXPECT_TRUE(table()->rowAt(0)->cells[actions].actions[2].enabled);
    // Until this release the share is unanswered, and that span is the busy period checked above.
    ASSERT_TRUE(out->release(PrintOutcome{}));
    EXPECT_TRUE(printEnabled(0));
    EXPECT_TRUE(printEnabled(1));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1586"));
}

}  // namespace

namespace {

TEST_F(VoucherScreenTest, QuickActionsOpenTheVoucherAndCountDialogs) {
    department();
    storeItem("ABC-0001", "Rice", 4);
    ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
    // openVouchersTab ends on tab 2, so the test goes back to the first tab before using the quick
    // actions.
    page()->findChild<QTabBar*>("warehouseTabs")->setCurrentIndex(0);
    struct Case {
        int action;
        const char* dialogClass;
        const char* number;  // the voucher dialog's proposal
    };
    // The numbers are positions in quickActions(). Only the two voucher dialogs have a number to
    // check; nothing is saved between them, so both types start at 0001.
    for (const Case& c : {Case{2, "WarehouseVoucherDialog", "IN-0001"}, Case{3, "WarehouseVoucherDialog", "OUT-0001"},
                          Case{4, "InventoryCountDialog", nullptr}, Case{5, "InventoryHistoryDialog", nullptr}}) {
        SCOPED_TRACE(c.dialogClass);
        page()->quickActions()[c.action]->click();
        QDialog* open = nullptr;
        ASSERT_TRUE(waitFor([&] {
            // Compares the class by name, which spares the test the headers of the inventory
            // dialogs, and skips dialogs that are not visible.
            for (QDialog* d : app->findChildren<QDialog*>())
                if (d->isVisible() && d->inherits(c.dialogClass)) open = d;
            return open != nullptr;
        }));
        if (c.number) {
            EXPECT_EQ(find<QLineEdit>("warehouseVoucherNumber")->text(), QString(c.number));
        }
        open->reject();
        ASSERT_TRUE(waitFor([&] { return !app->findChild<QDialog*>() || !open->isVisible(); }));
        // Lets queued work from the closed dialog finish before the next action opens another.
        runQueuedWork();
    }
}

TEST_F(VoucherScreenTest, DeleteFromTheRowAsksThenReversesTheStock) {
    department();
    const qint64 rice = storeItem("ABC-0001", "Rice", 4);
    ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
    click("warehouseVouchersIn");
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    fillLine(0, 0, "2.5");
    click("warehouseDialogSave");
    // Waits for the new row instead of the message, because the delete action below needs that
    // row.
    ASSERT_TRUE(waitFor([&] { return table()->rowCount() == 1; }));
    // 4 in stock plus 2.5 from the voucher; deleting it must bring back exactly 4.
    EXPECT_DOUBLE_EQ(stockOf(rice), 6.5);
    const int actions = table()->model()->columnCount() - 1;
    dialogs->clear();
    table()->rowAt(0)->cells[actions].actions[2].onTriggered(table()->rowAt(0)->key);
    // Nothing is deleted yet: the action only asks, and the deletion follows the answer given
    // below.
    ASSERT_EQ(dialogs->lastRequest().message, txt("1580"));
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("1581"); }));
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_TRUE(page()->vouchersTab()->isShowingEmptyState());
    EXPECT_DOUBLE_EQ(stockOf(rice), 4);
}

TEST_F(VoucherScreenTest, DetailsShowQuantitiesWithADecimalAndNotesOnlyWhenPresent) {
    // Only a window to serve as parent is needed, as the dialog is built directly from a voucher
    // and not from a table row.
    openApp();
    struct Case {
        const char* name;
        std::optional<QString> notes;
        std::optional<QString> branch;
        QStringList values;  // the detail rows' values, in order
    };
    // Null and empty notes give no row, while two spaces count as notes and are shown unchanged.
    // The branch comes between date and notes.
    const QList<Case> cases = {
        {"no notes, no branch", std::nullopt, std::nullopt, {"5/3/2024"}},
        {"empty notes", QString(""), std::nullopt, {"5/3/2024"}},
        {"blank notes count", QString("  "), std::nullopt, {"5/3/2024", "  "}},
        {"branch then notes", QString("shelf 2"), QString("First"), {"5/3/2024", "First", "shelf 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarehouseTransactionModel v;
        v.type = "out";
        v.invoiceNumber = "OUT-0007";
        v.date = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
        v.notes = c.notes;
        TransactionItemModel a;
        // Both names are equal, so the current language makes no difference to the line.
        a.itemNameAr = a.itemNameEn = "Rice";
        a.quantity = 5;
        TransactionItemModel b = a;
        b.quantity = 2.5;
        v.items = {a, b};
        auto* d = new WarehouseVoucherDetailsDialog(v, c.branch, app.get());
        d->open();
        QStringList values;
        for (QLabel* l : d->findChildren<QLabel*>("warehouseDetailValue")) values.append(l->text());
        EXPECT_EQ(values, c.values);
        QStringList quantities;
        for (QLabel* l : d->findChildren<QLabel*>("warehouseDetailQuantity")) quantities.append(l->text());
        // Whole quantities carry a decimal here, 5.0, although the printed voucher writes 5.
        EXPECT_EQ(quantities, (QStringList{"5.0", "2.5"}));
        EXPECT_EQ(d->findChild<QLabel*>("warehouseDetailsTitle")->text(), txt("282") + " OUT-0007");
        d->reject();
        runQueuedWork();
    }
}

}  // namespace

namespace {

// The stock alert as the program shows it: a layer above the voucher
// dialog; closing it leaves the voucher dialog as it was.
TEST_F(VoucherScreenTest, TheStockAlertLiesOverTheOpenVoucherDialog) {
    department();
    storeItem("ABC-0001", "Rice", 2.5);
    ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
    click("warehouseVouchersOut");
    // Also waits for visibility, since the stacking of the two dialogs is compared later.
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr && dialog()->isVisible(); }));
    // 2.7 against a stock of 2.5 triggers the stock alert.
    fillLine(0, 0, "2.7");
    click("warehouseDialogSave");
    ASSERT_EQ(dialogs->lastRequest().title, txt("1573"));
    // What the controller asked for, shown by the program's own presenter.
    WidgetDialogPresenter program(app.get());
    WidgetDialogPresenter* real = &program;
    real->show(dialogs->lastRequest());
    QDialog* alert = nullptr;
    // The pointer is picked up inside the condition, as current() may still be null on the first
    // tries.
    ASSERT_TRUE(waitFor([&] { return (alert = real->current()) != nullptr && alert->isVisible(); }));
    EXPECT_EQ(alert->objectName(), QString("warehouseInsufficientQuantity"));
    EXPECT_EQ(alert->windowTitle(), txt("1573"));
    const QObjectList layers = app->children();
    EXPECT_GT(layers.indexOf(alert), layers.indexOf(dialog()));  // painted after, so above
    EXPECT_TRUE(dialog()->isVisible());
    alert->reject();
    // Waits until the presenter has let go of the alert, so the checks below see the voucher
    // dialog on its own.
    ASSERT_TRUE(waitFor([&] { return real->current() == nullptr; }));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(find<QLineEdit>("warehouseVoucherQty_0")->text(), QString("2.7"));
    // A click beside the voucher dialog closes it and saves nothing.
    QTest::mouseClick(dialog(), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(waitFor([&] { return dialog() == nullptr; }));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse_transactions").toInt(), 0);
}

}  // namespace

namespace {

TEST_F(VoucherScreenTest, TheVoucherDialogGrowsWithItsLinesWhileTheWindowHasRoom) {
    department();
    storeItem("ABC-0001", "Rice", 4);
    ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
    click("warehouseVouchersIn");
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    // One line is there from the start, so three more make four, the last with index 3.
    for (int i = 0; i < 3; ++i) click("warehouseVoucherAddLine");
    ASSERT_NE(find<QComboBox>("warehouseVoucherItem_3"), nullptr);
    auto* scroll = dialog()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    auto* panel = dialog()->findChild<QWidget*>("warehouseDialogPanel");
    ASSERT_NE(panel, nullptr);
    // The card grows over the next few turns of the event loop, as its
    // layouts hear of the new lines; it settles with the lines in view as far
    // as the window has room.
    const auto wanted = [&] { return qMin(scroll->widget()->sizeHint().height(), 300); };
    EXPECT_TRUE(waitFor([&] { return scroll->viewport()->height() >= wanted(); }, 2000))
        << scroll->viewport()->height() << " < " << wanted();
    // A panel already at its maximum height may scroll, so the check applies only while it is
    // below that.
    if (panel->height() < panel->maximumHeight()) {
        // Everything shows: nothing scrolls while the panel could still grow.
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    }
}

}  // namespace

namespace {

// A voucher dated inside a closed period: the store-room's dialog says the
// period's words (not "Failed to save invoice") and the stock is as it was;
// in both languages at 1366x768.
TEST_F(VoucherScreenTest, AVoucherTheClosedPeriodRefusesSaysThePeriodsWords) {
    // Department and item are stored before the period is closed and the guard installed, so the
    // guard can only concern the voucher.
    department();
    const qint64 rice = storeItem("ABC-0001", "Rice", 4);
    const QDate today = AppClock::today();
    ShopSql::periodsFor(today);
    // Closes whichever period contains today, found by its dates and not by its name.
    run("UPDATE accounting_periods SET status = 'closed' WHERE ? BETWEEN start_date AND end_date", {today.toString(Qt::ISODate)});
    ClosedPeriodGuard::install(SqliteService::db());
    const QString stored = scalar("SELECT period_name FROM accounting_periods WHERE ? BETWEEN start_date AND end_date",
                                  {today.toString(Qt::ISODate)})
                               .toString();
    // Guards the later contains check, which an empty name could make meaningless.
    ASSERT_FALSE(stored.isEmpty());
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        // The old window goes first and the locale controller after it; the new window then starts
        // with the language chosen below.
        app.reset();
        Services::remove<LocaleController>(true);
        setLanguage(QString::fromLatin1(language));
        prefs().setString(QStringLiteral("lang"), QString::fromLatin1(language));
        ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
        app->resize(1366, 768);
        click("warehouseVouchersIn");
        ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
        // The test types no date, so it relies on the dialog dating the voucher within today's
        // period.
        fillLine(0, 0, "3");
        // The recorder is shared by both language runs, so a new dialog is recognised by the count
        // rising above this mark.
        const int shown = dialogs->count();
        click("warehouseDialogSave");
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > shown; }));
        const QString why = dialogs->lastRequest().message;
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
        // The stored name is turned into its displayed form first, since the message shows that
        // one and not the raw database text.
        EXPECT_TRUE(why.contains(LocalSeeds::shownPeriodName(stored))) << why.toStdString();
        EXPECT_NE(why, txt("149"));
        // A refused save must leave both tables alone; the second language run also starts from
        // this stock of 4.
        EXPECT_DOUBLE_EQ(stockOf(rice), 4);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse_transactions").toInt(), 0);
    }
}

}  // namespace
