/*
 * Runs the printer dialog of the category list end to end, once over the server and once over the
 * local database. Each test fills its data source, opens the list through the real routes, edits a
 * row's printer in the dialog and then checks the badge in that row together with what was sent or
 * stored. Dialog messages go through the fixture's recorder and are counted across a whole test,
 * so each one has to be answered in turn. The Bluetooth search runs over a loopback transport that
 * the test can make fail.
 */
#include "online_items_fixture.h"

#include "app/app_navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/categories/local_categories_data.h"
#include "routes/app_routes.h"
#include "screen/local_screen/categories/local_categories_view.h"
#include "screen/online_screen/online_categories/online_categories_view.h"
#include "settings_panels/loopback_printer_fixture.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/category_printer/category_printer_sitting.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Both category lists as the program opens them, with a loopback receipt
// printer whose paired devices the dialog's search finds.
class CategoryPrinterScreensTest : public OnlineItemsTest {
protected:
    // The sink comes first because the transport needs its port. The raw pointer is taken before
    // the move, since the printer owns the transport afterwards and the test still has to script
    // its errors.
    void SetUp() override {
        OnlineItemsTest::SetUp();
        sink = std::make_unique<RecordingPrinterSink>();
        auto t = std::make_unique<LoopbackPrinterTransport>(
            QList<BluetoothDevice>{{"Kitchen", "AA:BB:CC:00:00:01", 1664, false}, {QString(), "AA:BB:CC:00:00:02", 1664, false}},
            sink->port());
        transport = t.get();
        Services::put(new BluetoothReceiptPrinter(std::move(t), std::make_unique<ScriptedBluetoothPermissions>()), true);
    }
    // The pages go first, while the services they were built on are still in place. The sink goes
    // last because the transport was given its port.
    void TearDown() override {
        screens.reset();
        OnlineItemsTest::TearDown();
        sink.reset();
    }
    // The mode is stored before the screens are built, so pages that read it on creation already
    // see the right one.
    void open(const QString& mode, const QString& route) {
        prefs().setString("mode", mode);
        screens = std::make_unique<RealScreens>(appRoutes());
        screens->nav()->to(route);
    }
    // Null while neither list is the current page, for instance during navigation, which is why
    // the waits test table() before they ask for rows.
    CustomDataTable* table() const {
        if (auto* p = qobject_cast<OnlineCategoriesView*>(screens->nav()->currentPage())) return p->list()->table();
        if (auto* p = qobject_cast<LocalCategoriesView*>(screens->nav()->currentPage())) return p->list()->table();
        return nullptr;
    }
    // Reads the first action of the printer cell. The online list's column number serves the local
    // list too, so both must keep that column in the same place. The row must exist, as nothing
    // here checks it.
    QString badge(int row) const { return table()->rowAt(row)->cells[OnlineCategoriesView::PrinterColumn].actions[0].text; }
    // The second action in the printer cell opens the dialog. It is looked up from the window
    // because it lies inside that window as a child, and the result is null when nothing opened,
    // so callers check it first.
    CategoryPrinterSitting* openDialog(int row) {
        RealScreens::clickAction(table(), row, OnlineCategoriesView::PrinterColumn, 1);
        return screens->stack()->window()->findChild<CategoryPrinterSitting*>();
    }

    std::unique_ptr<RecordingPrinterSink> sink;
    // Not owned: it points into the printer handed to Services and is valid only while that
    // printer lives.
    LoopbackPrinterTransport* transport = nullptr;
    std::unique_ptr<RealScreens> screens;
};

TEST_F(CategoryPrinterScreensTest, OnlineSavesTheSevenFieldsAndTheRowShowsTheSavedPrinter) {
    signIn("1", "admin", 3);
    BranchesModel b;
    b.id = "3";
    BranchManager::setSelectedBranch(b);
    // One id is a number and the other a string, and the second category has no printer fields, so
    // the list has to cope with both forms and with absent values.
    server->replyJson("/categories/viewcategories.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 4}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"},
                                                       {"printer_name", "Bar"}, {"printer_ip", "192.168.1.100"},
                                                       {"printer_type", "network"}, {"enable_printing", 1}},
                                           QJsonObject{{"id", "9"}, {"name_ar", "حلويات"}, {"name_en", "Sweets"}}}}});
    open("online", "/onlineCategoriesView");
    ASSERT_TRUE(waitFor([&] { return table() && table()->rowCount() == 2; }, 5000));
    EXPECT_EQ(badge(0), QString("Bar · 192.168.1.100"));
    EXPECT_EQ(badge(1), txt("1516"));

    // A category that never had a printer opens switched off, on the network, empty.
    QPointer<CategoryPrinterSitting> d = openDialog(1);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->enableSwitch()->isChecked());
    EXPECT_TRUE(d->networkChoice()->isChecked());
    EXPECT_TRUE(d->nameField()->text().isEmpty());

    // The page is dimmed under the card; ticking "Enable" grows the card
    // with its fields instead of squeezing them into a small scroll box.
    QWidget* window = d->parentWidget();
    ASSERT_TRUE(window);
    EXPECT_FALSE(d->isWindow());
    {
        // The style tells where the tick box itself lies, so the click lands on the box and not on
        // empty space elsewhere in the widget.
        QStyleOptionButton box;
        box.initFrom(d->enableSwitch());
        const QRect tick = d->enableSwitch()->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, d->enableSwitch());
        WindowInput::click(d->enableSwitch(), tick.center());
    }
    RealScreens::settle();
    ASSERT_TRUE(d->enableSwitch()->isChecked());
    auto* scroll = d->findChild<QScrollArea*>(QStringLiteral("printerSittingScroll"));
    ASSERT_TRUE(scroll);
    // The fields must show in full unless the window is too low for them, with 2 pixels of
    // tolerance. With content 500 high in a window of 768, min(500, 548) - 2 asks for at least
    // 498.
    EXPECT_GE(scroll->viewport()->height(), qMin(scroll->widget()->sizeHint().height(), window->height() - 220) - 2);
    EXPECT_GT(scroll->viewport()->height(), 200);
    {
        // The grab starts at (2, 2), so its pixel (10, 10) is about (12, 12) in the window, well
        // away from the card. Lightness runs from 0 to 255, and an undimmed light page would stay
        // above the limit.
        const QImage shot = window->grab(QRect(2, 2, 20, 20)).toImage();
        const QColor corner = shot.pixelColor(10, 10);
        EXPECT_LT(corner.lightness(), 200) << "the page beside the card is dimmed";
    }
    // The blanks on both sides are there to be trimmed: the request below carries "Pastry".
    d->nameField()->setText("  Pastry  ");
    d->bluetoothChoice()->setChecked(true);
    // A failing search says why and keeps the (empty) list; the next one lists the paired printers.
    transport->listingError = "adapter off";
    d->searchButton()->click();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1517") + " : adapter off");
    dialogs->answer(true);
    transport->listingError.clear();
    d->searchButton()->click();
    ASSERT_TRUE(waitFor([&] { return d->deviceRows().size() == 2; }));
    // The second paired device has no name, so its row must begin with the fallback text.
    EXPECT_TRUE(d->deviceRows()[1]->text().startsWith(txt("457")));
    d->deviceRows()[0]->setChecked(true);

    // The reply has to be in place before the click, which sends the request.
    server->replyJson("/categories/update_printer.php", {{"status", "success"}});
    d->saveButton()->click();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }, 5000));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1514"));
    const auto sent = requestsTo("/categories/update_printer.php");
    ASSERT_EQ(sent.size(), 1);
    // The whole map is compared, so an extra field fails as surely as a missing one. With
    // Bluetooth chosen the address is filled and the IP goes out empty, not left out.
    EXPECT_EQ(sent.first().form, (QMap<QString, QString>{{"id", "9"},
                                                           {"printer_ip", ""},
                                                           {"printer_name", "Pastry"},
                                                           {"printer_mac_address", "AA:BB:CC:00:00:01"},
                                                           {"printer_type", "bluetooth"},
                                                           {"enable_printing", "1"},
                                                           {"branch_id", "3"}}));
    // The badge shortens the 17-character address to its first 15 characters plus three dots.
    EXPECT_EQ(badge(1), QString("Pastry · AA:BB:CC:00:00:..."));
    dialogs->answer(true);

    // A refusal changes nothing in the row.
    server->replyJson("/categories/update_printer.php", {{"status", "failure"}});
    d = openDialog(0);
    ASSERT_TRUE(d);
    d->enableSwitch()->setChecked(false);
    d->saveButton()->click();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 3; }, 5000));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1515"));
    // last() is the refused save; the first entry in the list is still the Bluetooth save from
    // above.
    EXPECT_EQ(requestsTo("/categories/update_printer.php").last().form.value("enable_printing"), QString("0"));
    EXPECT_EQ(badge(0), QString("Bar · 192.168.1.100"));
}

TEST_F(CategoryPrinterScreensTest, LocalStoresThePrinterAsSavedAndTheNextLoadReadsItBack) {
    ASSERT_TRUE(SqliteService::db().isOpen());
    prefs().setString("userType", "admin");
    LocalCategoriesData data;
    const qint64 id = data.addData({{"name_ar", "مشروبات"}, {"name_en", "Drinks"}, {"printer_name", "Bar"},
                                    {"printer_ip", "10.0.0.9"}, {"printer_type", "network"}, {"enable_printing", 1}});
    ASSERT_GT(id, 0);
    open("local", "/localCategoriesView");
    ASSERT_TRUE(waitFor([&] { return table() && table()->rowCount() == 1; }, 5000));
    EXPECT_EQ(badge(0), QString("Bar · 10.0.0.9"));

    QPointer<CategoryPrinterSitting> d = openDialog(0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ipField()->text(), QString("10.0.0.9"));
    // An empty name is allowed here: the badge falls back to a general text, while the stored name
    // has to stay empty and not take over that text.
    d->nameField()->clear();
    d->ipField()->setText("10.0.0.7");
    d->saveButton()->click();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1514"));
    EXPECT_EQ(badge(0), txt("457") + " · 10.0.0.7");

    // The cleared name stays cleared when the list reads the table again.
    CategoriesModel stored;
    for (const QVariant& row : data.getData())
        if (row.toMap().value("id").toLongLong() == id) stored = CategoriesModel::fromJson(row.toMap());
    // The "?" tells an unset name from an empty one: a missing value would give "?" and fail, and
    // only a stored empty string gives "".
    EXPECT_EQ(stored.printerName.value_or("?"), QString(""));
    EXPECT_EQ(stored.printerIp.value_or(""), QString("10.0.0.7"));
    EXPECT_TRUE(stored.enablePrinting.value_or(false));
}

}  // namespace
