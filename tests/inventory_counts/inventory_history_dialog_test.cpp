/*
 * Works the dialog of stored counts: choosing one, searching its lines, printing it and deleting
 * it. showInventoryHistoryDialog gets the reports, a loader that hands lines to a callback, and a
 * delete function. The tests pass the controller's own, or a loader that waits or throws.
 * bodyState() tells how far the dialog is: "choose" before a selection, "loading" while the lines
 * are on their way, then "table" or "empty". A count has to be selected and its lines loaded
 * before it can be printed, and the PDFs end in the CountPrintRecorder.
 */
#include "../warehouse/warehouse_fixture.h"
#include "count_print_recorder.h"

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_store.h"
#include "core/localization/my_translation.h"
#include "support/pdf_text.h"
#include "widget/general/custom_data_table.h"
#include "widget/warehouse/inventory_history_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <stdexcept>

namespace {

// Gives the codes of the visible rows only, so a search shortens the list. As with the count
// dialog, the cast relies on table() being a CustomDataTable.
QStringList tableCodes(InventoryHistoryDialog* d) {
    auto* t = static_cast<CustomDataTable*>(d->table());
    QStringList codes;
    for (int r = 0; r < t->rowCount(); ++r) codes.append(t->cellText(r, 1));
    return codes;
}

class InventoryHistoryDialogTest : public WarehouseTest {
protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        MyTranslation::setCurrentLanguage("en");
        // Registered before a dialog is opened, so prints are recorded here instead of reaching
        // the share step.
        out = static_cast<CountPrintRecorder*>(Services::put<PrintOutput>(new CountPrintRecorder, true));
        host = std::make_unique<QWidget>();
        host->resize(1200, 800);
        host->show();
    }
    void TearDown() override {
        // Destroys the dialog along with its host while the base fixture is still standing.
        host.reset();
        WarehouseTest::TearDown();
    }
    // A stored count whose header need not agree with its lines.
    static qint64 storedCount(const QString& date, const QString& notes, QList<int> totals,
                              const QList<std::tuple<QString, QString, double>>& lines) {
        // The totals are total, in stock, low and out, in that order. They are read by index
        // without a check, so the list needs four entries. The date also fills created_at.
        const qint64 id = run("INSERT INTO warehouse_inventory_reports (report_date, notes, total_items, in_stock, "
                              "low_stock, out_of_stock, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
                              {date, notes, totals[0], totals[1], totals[2], totals[3], date})
                              .lastInsertId()
                              .toLongLong();
        // The one name is stored for both languages, so a line can be found whichever language is
        // shown. The item id is 1 throughout, as the lines are told apart by their codes.
        for (const auto& [code, name, stock] : lines)
            run("INSERT INTO warehouse_inventory_report_items (report_id, item_id, code, name_ar, name_en, "
                "category_name_ar, category_name_en, stock_at_report) VALUES (?, 1, ?, ?, ?, 'بقالة', 'Grocery', ?)",
                {id, code, name, name, stock});
        return id;
    }
    // Both functions hold the controller by reference, so it has to stay alive for as long as the
    // dialog is in use.
    InventoryHistoryDialog* open(WarehouseController& c) {
        showInventoryHistoryDialog(
            c.inventoryReports(),
            [&c](qint64 id, auto done) { c.loadReportItems(id, std::move(done)); },
            [&c](qint64 id) { c.deleteInventoryReport(id); }, host.get());
        auto* d = host->findChild<InventoryHistoryDialog*>();
        EXPECT_NE(d, nullptr);
        return d;
    }
    const InventoryReportModel& reportDated(InventoryHistoryDialog* d, const QString& date) {
        for (const auto& r : d->reports())
            if (r.reportDate == date) return r;
        // A missing date is recorded as a failure, and the first report stands in so that the
        // function can return. The list must therefore not be empty.
        ADD_FAILURE() << "no count dated " << date.toStdString();
        return d->reports().first();
    }
    // The bin is reached by its place in the row: a square of 28 starting 40 left of the row's
    // right edge, centred in height. In a row with right edge 299, top 0 and height 56, it starts
    // at (259, 14). In a right-to-left list visualRect() mirrors it to the other side. The numbers
    // have to match the place where the dialog takes a click for the bin.
    static void clickBin(QListView* list, int row) {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        const QRect bin = QStyle::visualRect(list->layoutDirection(), r,
                                             QRect(r.right() - 40, r.top() + (r.height() - 28) / 2, 28, 28));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bin.center());
    }

    CountPrintRecorder* out = nullptr;
    std::unique_ptr<QWidget> host;
};

TEST_F(InventoryHistoryDialogTest, StoredTotalsShownAndPrintedWhateverTheFilter) {
    // The header claims 40 items over three lines. Counting the lines would give 3, 1, 1 and 1, so
    // header and lines cannot be mistaken for each other. The lines are also stored out of order
    // by code.
    storedCount("2024-03-05", "shelf 4", {40, 21, 12, 7},
                {{"C-2", "Oil", 7.9}, {"C-1", "Rice", 12}, {"C-3", "Olive", -2.5}});
    storedCount("2024-04-01", "", {1, 0, 1, 0}, {{"D-1", "Tea", 3}});
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    ASSERT_EQ(c.inventoryReports().size(), 2);
    auto* d = open(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->bodyState(), QString("choose"));
    EXPECT_EQ(d->titleLabel()->text(), QString("Select a report from the list"));

    d->_selectReport(reportDated(d, "2024-03-05"));
    // The lines reach the dialog through a callback, so the table is waited for and not taken for
    // granted.
    ASSERT_TRUE(waitFor([&] { return d->bodyState() == "table"; }));
    EXPECT_TRUE(d->titleLabel()->text().contains("2024-03-05"));
    EXPECT_EQ(d->notesLabel()->text(), QString("shelf 4"));
    EXPECT_EQ(QStringList({d->chipValue(0), d->chipValue(1), d->chipValue(2), d->chipValue(3)}),
              QStringList({"40", "21", "12", "7"}));
    EXPECT_EQ(tableCodes(d), QStringList({"C-1", "C-2", "C-3"}));  // as loaded: by code
    d->searchField()->setText("O");  // Oil and Olive; Grocery (the department) is not searched
    EXPECT_EQ(tableCodes(d), QStringList({"C-2", "C-3"}));
    EXPECT_EQ(d->countLine()->text(), QString("Showing 2 of 3 items"));
    EXPECT_EQ(d->chipValue(0), QString("40"));
    // The word is only in the department, so no row is left. The search stays in place for the
    // print that follows.
    d->searchField()->setText("grocery");
    EXPECT_EQ(d->bodyState(), QString("empty"));
    EXPECT_EQ(d->countLine()->text(), QString("Showing 0 of 3 items"));
    ASSERT_TRUE(d->printButton()->isEnabled());

    // The table is empty at this moment, yet the paper has to carry all three lines, because
    // printing takes the loaded lines and not the filtered ones.
    d->printButton()->click();
    ASSERT_EQ(out->shared.size(), 1);
    EXPECT_EQ(out->shared.first().fileName, QString("inventory_2024-03-05.pdf"));
    const QString text = PdfText::text(out->shared.first().pdf);
    QString why;
    EXPECT_TRUE(PdfText::inOrder(text, {"2024-03-05", "C-1", "C-2", "C-3", "shelf 4"}, &why)) << why.toStdString();
    EXPECT_EQ(PdfText::lineWith(text, "21").simplified(), QString("40 21 12 7"));
    EXPECT_TRUE(PdfText::lineWith(text, "C-2").contains("7.9"));

    // Another count: its search starts empty and the notes line goes.
    d->_selectReport(reportDated(d, "2024-04-01"));
    // The body showed "empty" before this selection, so "table" can only come from the lines of
    // the new count.
    ASSERT_TRUE(waitFor([&] { return d->bodyState() == "table"; }));
    EXPECT_TRUE(d->searchField()->text().isEmpty());
    EXPECT_EQ(tableCodes(d), QStringList({"D-1"}));
    EXPECT_TRUE(d->notesLabel()->isHidden());
    d->printButton()->click();
    ASSERT_EQ(out->shared.size(), 2);
    EXPECT_FALSE(PdfText::text(out->shared.last().pdf).contains("Notes"));
}

TEST_F(InventoryHistoryDialogTest, NoCountsAndACountWithoutLines) {
    {
        // The inner block ends the life of this controller, so the dialog that refers to it has to
        // be gone by then. close() alone leaves the deletion to a posted event, which
        // sendPostedEvents() runs at once.
        WarehouseController c{std::make_unique<LocalWarehouseStore>()};
        c.onInit();
        auto* d = open(c);
        ASSERT_NE(d, nullptr);
        auto* none = d->findChild<QLabel*>("inventoryHistoryNoRecords");
        ASSERT_NE(none, nullptr);
        EXPECT_TRUE(none->isVisible());
        EXPECT_EQ(d->bodyState(), QString("choose"));
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    storedCount("2024-05-01", "", {0, 0, 0, 0}, {});
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    // Makes sure that the dialog opened next is the only one, since findChild() would otherwise be
    // free to return the old one.
    ASSERT_TRUE(host->findChildren<InventoryHistoryDialog*>().isEmpty());
    auto* d = open(c);
    ASSERT_NE(d, nullptr);
    d->_selectReport(d->reports().first());
    ASSERT_TRUE(waitFor([&] { return d->bodyState() == "empty"; }));
    EXPECT_EQ(d->countLine()->text(), QString("Showing 0 of 0 items"));
    EXPECT_FALSE(d->printButton()->isEnabled());
    // Called directly because the disabled button would swallow a click. With no lines the method
    // itself has to refuse.
    d->_printReport();
    EXPECT_TRUE(out->shared.isEmpty());
    // Unlike a count being taken, the history goes with a click beside it.
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(InventoryHistoryDialogTest, LinesForACountNoLongerChosenAreDropped) {
    InventoryReportModel first;
    first.id = 1;
    first.reportDate = "2024-01-01";
    InventoryReportModel second;
    second.id = 2;
    second.reportDate = "2024-02-01";
    // Keeps the callback of each load under its report id, so the test can answer late and in the
    // order it chooses.
    QMap<qint64, std::function<void(QList<InventoryReportItemModel>)>> waiting;
    showInventoryHistoryDialog({first, second}, [&](qint64 id, auto done) { waiting[id] = std::move(done); }, {},
                               host.get());
    auto* d = host->findChild<InventoryHistoryDialog*>();
    ASSERT_NE(d, nullptr);
    d->_selectReport(first);
    // The second choice comes before the first load has answered, so two loads are open at once.
    d->_selectReport(second);
    InventoryReportItemModel stale;
    stale.code = "OLD-1";
    // Answers for count 1 while count 2 is chosen. The dialog has to drop the line and go on
    // loading: showing it would put one count's lines under another's heading.
    waiting.take(1)({stale});
    EXPECT_EQ(d->bodyState(), QString("loading"));
    EXPECT_TRUE(d->shownLines().isEmpty());
    EXPECT_FALSE(d->printButton()->isEnabled());
    InventoryReportItemModel fresh;
    fresh.code = "NEW-1";
    waiting.take(2)({fresh});
    EXPECT_EQ(tableCodes(d), QStringList({"NEW-1"}));
}

TEST_F(InventoryHistoryDialogTest, UnreadableLinesShowAsACountWithoutLines) {
    InventoryReportModel r;
    r.id = 3;
    r.reportDate = "2024-01-01";
    // The loader throws and never calls its callback, so the dialog has to end the loading itself
    // or it would stay on "loading".
    showInventoryHistoryDialog({r}, [](qint64, auto) { throw std::runtime_error("database is locked"); }, {},
                               host.get());
    auto* d = host->findChild<InventoryHistoryDialog*>();
    ASSERT_NE(d, nullptr);
    d->_selectReport(r);
    EXPECT_EQ(d->bodyState(), QString("empty"));
    EXPECT_FALSE(d->printButton()->isEnabled());
}

TEST_F(InventoryHistoryDialogTest, DeleteAsksThenClosesTheDialogBeforeTheCountGoes) {
    storedCount("2024-03-05", "", {1, 1, 0, 0}, {{"C-1", "Rice", 12}});
    storedCount("2024-04-01", "", {1, 1, 0, 0}, {{"C-9", "Tea", 12}});
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    // Starts as true so that the check further down also fails if the delete function is never
    // called.
    bool openWhenDeleted = true;
    showInventoryHistoryDialog(
        c.inventoryReports(), [&c](qint64 id, auto done) { c.loadReportItems(id, std::move(done)); },
        [&](qint64 id) {
            auto* d = host->findChild<InventoryHistoryDialog*>();
            // Deleted or only hidden, the dialog counts as closed. It has to be closed by now,
            // because the next line takes away a report from the list it was showing.
            openWhenDeleted = d && d->isVisible();
            c.deleteInventoryReport(id);
        },
        host.get());
    auto* d = host->findChild<InventoryHistoryDialog*>();
    ASSERT_NE(d, nullptr);
    int target = -1;
    // The order of the reports is not assumed: the row to click is looked up by its date.
    for (int i = 0; i < d->reports().size(); ++i)
        if (d->reports().at(i).reportDate == "2024-04-01") target = i;
    ASSERT_GE(target, 0);

    // Cancel: nothing happens, and the bin does not choose the count.
    clickBin(d->reportList(), target);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, QString("Delete Report"));
    EXPECT_EQ(dialogs->lastRequest().message, QString("Are you sure you want to delete this report?"));
    // A click on the bin must not also select the row, which would start loading a count that may
    // be about to go.
    EXPECT_EQ(d->bodyState(), QString("choose"));
    ASSERT_TRUE(dialogs->answer(false));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(count("warehouse_inventory_reports"), 2);

    // The first question was answered with no, so the bin has to ask again. After the yes the
    // dialog closes, and d is not used again.
    clickBin(d->reportList(), target);
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_FALSE(openWhenDeleted);
    EXPECT_EQ(count("warehouse_inventory_reports"), 1);
    EXPECT_EQ(scalar("SELECT report_date FROM warehouse_inventory_reports").toString(), QString("2024-03-05"));
    // The line of the deleted count went with it. The one left belongs to the count of 5 March.
    EXPECT_EQ(count("warehouse_inventory_report_items"), 1);
    ASSERT_EQ(c.inventoryReports().size(), 1);
}

}  // namespace
