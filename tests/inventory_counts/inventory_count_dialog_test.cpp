/*
 * Opens the inventory count dialog on a host widget, works it by typing and clicking, and checks
 * the widgets, the stored rows and the printed PDF. The items and a save function go in through
 * showInventoryReportDialog. Where a real save is wanted, that function leads to a
 * WarehouseController over a local or an online store, and the result comes back through the done
 * callback. Messages to the user are read from the fixture's dialogs, and prints from the
 * CountPrintRecorder, which has to be registered before the print button is pressed.
 */
#include "../warehouse/warehouse_fixture.h"
#include "count_print_recorder.h"
#include "online_count_fixture.h"

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_store.h"
#include "data/data_source/remote/warehouse/online_warehouse_store.h"
#include "core/localization/my_translation.h"
#include "support/pdf_text.h"
#include "widget/general/custom_data_table.h"
#include "widget/warehouse/inventory_count_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

// Reads the code column from top to bottom, so the result reflects the table's sorting and the
// current search. The cast is unchecked and holds only as long as table() returns a
// CustomDataTable.
QStringList shownCodes(InventoryCountDialog* d) {
    auto* t = static_cast<CustomDataTable*>(d->table());
    QStringList codes;
    for (int r = 0; r < t->rowCount(); ++r) codes.append(t->cellText(r, 1));
    return codes;
}

// The chips stand in the order total, in stock, low, out, the same order in which the saved header
// is read back below.
QStringList figures(InventoryCountDialog* d) {
    return {d->chipValue(0), d->chipValue(1), d->chipValue(2), d->chipValue(3)};
}

class InventoryCountDialogTest : public WarehouseTest {
protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        MyTranslation::setCurrentLanguage("en");
        // The recorder is registered under its base type, and the cast gets back the pointer that
        // gives access to its lists. The fixture does not delete it.
        out = static_cast<CountPrintRecorder*>(Services::put<PrintOutput>(new CountPrintRecorder, true));
        host = std::make_unique<QWidget>();
        host->resize(1200, 800);
        host->show();
    }
    void TearDown() override {
        // The dialog is a child of the host and goes with it, so it is gone before the base
        // fixture takes its own parts down.
        host.reset();
        WarehouseTest::TearDown();
    }
    // findChild returns one match, so a dialog left over from an earlier call could be found in
    // place of the new one. A missing dialog is recorded here and null is returned, so callers
    // assert on the result before they use it.
    InventoryCountDialog* open(const QList<WarehouseItemModel>& items, InventoryCountState::SaveFn save) {
        showInventoryReportDialog(items, std::move(save), host.get());
        auto* d = host->findChild<InventoryCountDialog*>();
        EXPECT_NE(d, nullptr);
        return d;
    }
    static qint64 reportRows() { return scalar("SELECT COUNT(*) FROM warehouse_inventory_reports").toLongLong(); }

    CountPrintRecorder* out = nullptr;
    std::unique_ptr<QWidget> host;
};

TEST_F(InventoryCountDialogTest, SortedTableSearchLeavesFiguresSaveOnceThenPrintCallerOrder) {
    const qint64 dry = department("DRY", "بقالة", "Grocery");
    // The codes are stored out of order, so the sorted table below cannot come from the order of
    // storing. The stocks cover the borders: 10.5 is in stock, while 10 itself still counts as
    // low.
    storeItem("DRY-0003", dry, 10, "أرز", "Rice");
    storeItem("DRY-0001", dry, 10.5, "سكر", "Sugar");
    storeItem("ABC-0002", dry, 0, "ملح", "Salt");
    storeItem("ABC-0001", dry, 7.9, "زيت", "Oil");
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    ASSERT_EQ(c.items().size(), 4);
    // The save function holds the controller by reference, and the dialog lives on until TearDown,
    // after the controller is gone. It must therefore not be called once the test body has ended.
    auto* d = open(c.items(), [&c](const QList<WarehouseItemModel>& items, const QString& notes, auto done) {
        c.saveInventoryReport(items, notes, std::move(done));
    });
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());

    EXPECT_EQ(shownCodes(d), QStringList({"ABC-0001", "ABC-0002", "DRY-0001", "DRY-0003"}));
    EXPECT_EQ(figures(d), QStringList({"4", "1", "2", "1"}));  // 10.5 in stock; 10 and 7.9 low; 0 out
    // The codes are in capitals and the search is in small letters, so this also shows that case
    // does not matter. The figures stay those of the whole count while the table shrinks to two
    // rows.
    d->searchField()->setText("abc");
    EXPECT_EQ(shownCodes(d), QStringList({"ABC-0001", "ABC-0002"}));
    EXPECT_EQ(figures(d), QStringList({"4", "1", "2", "1"}));
    EXPECT_EQ(d->countLine()->text(), QString("Showing 2 of 4 items"));
    d->searchField()->setText("zzz");
    EXPECT_TRUE(d->showsNoResults());
    EXPECT_EQ(d->countLine()->text(), QString("Showing 0 of 4 items"));
    d->searchField()->clear();
    EXPECT_EQ(shownCodes(d).size(), 4);

    d->notesField()->setPlainText("shelf 4");
    d->saveButton()->click();
    // No wait is needed: with the local store the row is written by the time click() returns.
    ASSERT_EQ(reportRows(), 1);
    EXPECT_EQ(scalar("SELECT notes || '/' || total_items || '/' || in_stock || '/' || low_stock || '/' || out_of_stock "
                     "FROM warehouse_inventory_reports")
                  .toString(),
              QString("shelf 4/4/1/2/1"));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().title, QString("Inventory Saved"));
    EXPECT_EQ(d->saveButton()->text(), QString("Saved"));
    EXPECT_FALSE(d->saveButton()->isEnabled());
    EXPECT_FALSE(d->savedBadge()->isHidden());
    // Once saved, it stays saved: new notes do not bring the button back.
    d->notesField()->setPlainText("again");
    // click() does nothing on a disabled button, so the count of reports stays at one.
    d->saveButton()->click();
    EXPECT_FALSE(d->saveButton()->isEnabled());
    EXPECT_EQ(reportRows(), 1);
    EXPECT_TRUE(d->isVisible());

    // The report lists the items as handed over, not as the table sorts them.
    d->printButton()->click();
    ASSERT_EQ(out->shared.size(), 1);
    EXPECT_TRUE(out->shared.first().fileName.startsWith("inventory_"));
    EXPECT_TRUE(out->shared.first().fileName.endsWith(".pdf"));
    QStringList callerOrder;
    for (const auto& i : c.items()) callerOrder.append(i.code);
    const QString text = PdfText::text(out->shared.first().pdf);
    QString why;
    // The expected order is taken from the controller's list, because that is the list the dialog
    // was given.
    EXPECT_TRUE(PdfText::inOrder(text, callerOrder, &why)) << why.toStdString();
    EXPECT_TRUE(PdfText::lineWith(text, "ABC-0001").contains("7.9"));
    EXPECT_TRUE(text.contains("Notes")) << "the notes typed at print time";
    EXPECT_TRUE(d->printButton()->isEnabled());
}

TEST_F(InventoryCountDialogTest, EmptyListShowsZerosAndSavesAHeaderOfZeros) {
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    auto* d = open({}, [&c](const QList<WarehouseItemModel>& items, const QString& notes, auto done) {
        c.saveInventoryReport(items, notes, std::move(done));
    });
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(figures(d), QStringList({"0", "0", "0", "0"}));
    EXPECT_TRUE(d->showsNoResults());
    EXPECT_EQ(d->countLine()->text(), QString("Showing 0 of 0 items"));
    // An empty count is still a count: it stores a header with four zeros and no lines, and its
    // paper still carries the heading row.
    d->saveButton()->click();
    ASSERT_EQ(reportRows(), 1);
    EXPECT_EQ(scalar("SELECT total_items + in_stock + low_stock + out_of_stock FROM warehouse_inventory_reports").toInt(), 0);
    EXPECT_EQ(count("warehouse_inventory_report_items"), 0);
    d->printButton()->click();
    ASSERT_EQ(out->shared.size(), 1);
    EXPECT_TRUE(PdfText::text(out->shared.first().pdf).contains("Category"));
}

TEST_F(InventoryCountDialogTest, ASaveThatIsNotKeptShowsAnErrorAndCanBeTriedAgain) {
    const qint64 dry = department("DRY");
    storeItem("DRY-0001", dry, 3);
    struct Case {
        const char* name;
        std::function<void(WarehouseController&, const QList<WarehouseItemModel>&, const QString&,
                           std::function<void(bool)>)>
            save;
    };
    // Three ways to fail: the save answers false, it throws and never answers, or the store breaks
    // on the lines. The dialog has to treat them alike and leave the button ready for another try.
    // The last case destroys a table, so nothing that needs it can come after.
    const QList<Case> cases{
        {"answers false", [](auto&, const auto&, const auto&, auto done) { done(false); }},
        {"throws", [](auto&, const auto&, const auto&, auto) { throw std::runtime_error("disk gone"); }},
        {"database refuses the lines",
         [this](WarehouseController& c, const auto& items, const auto& notes, auto done) {
             // The table is dropped only once the save is asked for, so the controller still
             // starts on a complete database.
             run("DROP TABLE IF EXISTS warehouse_inventory_report_items");
             c.saveInventoryReport(items, notes, std::move(done));
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WarehouseController c{std::make_unique<LocalWarehouseStore>()};
        c.onInit();
        // Without this the error of the case before would still be the last request, and the
        // checks below could pass on it.
        dialogs->clear();
        auto* d = open(c.items(), [&c, &k](const auto& items, const QString& notes, auto done) {
            k.save(c, items, notes, std::move(done));
        });
        ASSERT_NE(d, nullptr);
        d->saveButton()->click();
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        EXPECT_TRUE(d->saveButton()->isEnabled());
        EXPECT_EQ(d->saveButton()->text(), QString("Save Inventory"));
        EXPECT_TRUE(d->savedBadge()->isHidden());
        d->close();
        // Closing leaves the deletion to a posted event. Running it now keeps the next open() from
        // finding this dialog, and removes its save function before the controller that function
        // refers to goes out of scope.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class OnlineInventoryCountDialogTest : public OnlineCountTest {};

TEST_F(OnlineInventoryCountDialogTest, ServerRefusalShowsTheErrorAndAcceptedCountIsSentOnce) {
    signIn("admin");
    WarehouseController c{std::make_unique<OnlineWarehouseStore>()};
    c.onInit();
    // The first wait makes sure that the loading has begun. Without it the second could pass at
    // once, before a request was on its way. After both, the controller is idle and the only
    // traffic that follows is the save.
    ASSERT_TRUE(waitFor([&] { return server->count("/warehouse/view_inventory_reports.php") > 0; }));
    ASSERT_TRUE(waitFor([&] { return !c.isLoadingReports() && c.statusRequest() != StatusRequest::loading; }));
    // Declared after the controller and so destroyed before it, which means the dialog never
    // outlives what its save function refers to.
    QWidget host;
    host.resize(1200, 800);
    host.show();
    WarehouseItemModel item;
    item.id = "9";
    item.code = "FRT-0009";
    item.nameEn = "Apple";
    item.currentStock = 2.5;
    showInventoryReportDialog({item}, [&c](const auto& items, const QString& notes, auto done) {
        c.saveInventoryReport(items, notes, std::move(done));
    }, &host);
    auto* d = host.findChild<InventoryCountDialog*>();
    ASSERT_NE(d, nullptr);

    server->replyJson("/warehouse/save_inventory.php", {{"status", "failure"}});
    dialogs->clear();
    d->saveButton()->click();
    // The server's answer arrives through the event loop, so unlike with the local store the
    // result is not there when click() returns.
    ASSERT_TRUE(waitFor([&] { return !d->state()->saving(); }));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    ASSERT_TRUE(d->saveButton()->isEnabled());

    server->replyJson("/warehouse/save_inventory.php", {{"status", "success"}});
    d->saveButton()->click();
    ASSERT_TRUE(waitFor([&] { return d->state()->saved(); }));
    EXPECT_FALSE(d->saveButton()->isEnabled());
    const auto sent = requestsTo("/warehouse/save_inventory.php");
    // The refused try and the accepted one make two requests. A third would mean that a saved
    // count was sent again.
    ASSERT_EQ(sent.size(), 2);
    // The lines travel as JSON text inside one form field, so that field has to be parsed on its
    // own.
    const QJsonArray lines = QJsonDocument::fromJson(sent.last().form.value("items").toUtf8()).array();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().toObject().value("code").toString(), QString("FRT-0009"));
}

}  // namespace

namespace {

class CountDialogEdgesTest : public InventoryCountDialogTest {};

TEST_F(CountDialogEdgesTest, ClickBesideThePanelKeepsTheCountAndAFailedPrintSaysError) {
    WarehouseItemModel item;
    item.code = "A-1";
    item.currentStock = 3;
    auto* d = open({item}, {});
    ASSERT_NE(d, nullptr);
    // The corner at (3, 3) belongs to the dialog but lies beside its panel. A click there must not
    // throw away a count that is being taken.
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(d->isVisible());

    // No way out for the document: the error names why, and printing can be tried again.
    Services::remove<PrintOutput>(true);
    dialogs->clear();
    d->printButton()->click();
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(dialogs->lastRequest().title, QString("Error"));
    EXPECT_FALSE(dialogs->lastRequest().message.isEmpty());
    EXPECT_TRUE(d->printButton()->isEnabled());
}

TEST_F(CountDialogEdgesTest, PrintButtonWaitsForTheOutputToAnswer) {
    // The recorder now keeps the callback instead of calling it, so the print stays under way
    // until release() is called.
    out->holdAnswers = true;
    WarehouseItemModel item;
    item.code = "A-1";
    auto* d = open({item}, {});
    ASSERT_NE(d, nullptr);
    d->printButton()->click();
    EXPECT_FALSE(d->printButton()->isEnabled());
    // The disabled button would swallow a click, so the method is called directly to reach its own
    // check.
    d->_print();  // a second print while one is on its way is ignored
    EXPECT_EQ(out->shared.size(), 1);
    // release() returns false when no callback is waiting, so this also shows that the dialog is
    // still owed its answer.
    ASSERT_TRUE(out->release(PrintOutcome::cancel()));
    EXPECT_TRUE(d->printButton()->isEnabled());
    EXPECT_TRUE(dialogs->shown().isEmpty());  // a cancelled share reports nothing
}

}  // namespace
