// The closures history's table and totals card in the program's window:
// the rows of the loaded closures, their totals, and a row's print action.
#include "cashier_closure/closure_fixture.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "core/services/service_registry.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "screen/local_screen/cashier_closure/local_closures_history_view.h"
#include "support/app_window.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/cashier_closure/closures_history_page.h"
#include "widget/general/custom_data_table.h"
#include "core/functions/money.h"

#include <QLabel>

namespace {

// Runs the closures history page in a real window on closures made by closing real shifts, and
// checks what the page shows and prints. A test writes a sale, closes the shift over it, opens the
// history route and waits until the controller has loaded before it reads labels and cells. Rows
// can also be handed straight to the controller with setLoaded, which lets a test fix the rows it
// shows. A print ends in the recorder that SetUp registers as the print output, so the fixture
// keeps that pointer beside the window.
class ClosureHistoryTest : public ClosureTest {
protected:
    void SetUp() override {
        ClosureTest::SetUp();
        if (HasFatalFailure()) return;
        // The cast back is sound because the object registered here is the recorder just made. The
        // fixture keeps a plain pointer and never deletes it.
        recorder = static_cast<ClosureShareRecorder*>(Services::put<PrintOutput>(new ClosureShareRecorder, true));
    }
    void TearDown() override {
        // The window goes first, so its pages are destroyed while what the base fixture set up
        // still exists.
        window.reset();
        ClosureTest::TearDown();
    }
    QString label(const char* name) const {
        // A label that is not found yields a text no expectation uses, so the test fails with a
        // readable value instead of dereferencing null.
        auto* l = window->page()->findChild<QLabel*>(QLatin1String(name));
        return l ? l->text() : QStringLiteral("(missing)");
    }
    std::unique_ptr<AppWindow> window;
    ClosureShareRecorder* recorder = nullptr;
};

TEST_F(ClosureHistoryTest, TableAndTotalsOfLoadedClosuresAndPrintFromARow) {
    QList<QVariantMap> rows;
    for (const auto& [amount, counted] : QList<std::pair<double, QString>>{{10, "10"}, {20, "19.5"}, {30, "30"}}) {
        // One sale is closed before the next is written, so a closure holds a single sale. With
        // opening balance 0 the differences are 10 - 10 = 0, 19.5 - 20 = -0.5 and 30 - 30 = 0.
        // Prepending puts the newest first: rows[0] is the 30, rows[1] the 20 and rows[2] the 10.
        sale({.amount = amount});
        rows.prepend(closureRow(LocalCashierClosureData().closeCashierAccount(request("0", counted))));
    }
    // Without a name the row must still be listed, with "-" in its cashier cell (row 1, column 1
    // below).
    rows[1].remove("cashier_name");
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/localClosuresHistoryView"));
    auto* view = window->page<LocalClosuresHistoryView>();
    ASSERT_TRUE(view);
    auto* c = Services::find<ClosuresHistoryController>();
    ASSERT_TRUE(c);
    // Before any filter: the closures there are.
    ASSERT_TRUE(waitFor([c] { return c->status == StatusRequest::success && !c->isLoadPending(); }, 5000));
    // The controller's status changes before the widgets are sure to have followed; handling the
    // pending events lets the page redraw before visibility is read.
    QApplication::processEvents();
    EXPECT_EQ(c->closures.size(), 3);
    EXPECT_TRUE(window->page()->findChild<QWidget*>("closuresTableCard")->isVisible());
    EXPECT_TRUE(window->page()->findChild<QWidget*>("closuresTotals")->isVisible());

    // An empty list swaps the table for the empty card and also hides the totals, so no row of
    // zeros is shown.
    c->setLoaded({}, true);
    QApplication::processEvents();
    EXPECT_TRUE(window->page()->findChild<QWidget*>("closuresEmpty")->isVisible());
    EXPECT_EQ(label("closuresEmptyText"), txt("1485"));
    EXPECT_FALSE(window->page()->findChild<QWidget*>("closuresTotals")->isVisible());

    c->setLoaded(rows, true);
    QApplication::processEvents();
    CustomDataTable* table = view->page()->table();
    // An assertion rather than an expectation, since the cell reads below need the three rows.
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(label("closuresTableTitle"), "Closings (3)");
    EXPECT_EQ(table->cellText(0, 0), "1");
    EXPECT_EQ(table->cellText(2, 0), "3");
    EXPECT_EQ(table->cellText(1, 1), "-");
    EXPECT_EQ(table->cellText(0, 3), rows[0].value("id").toString());  // a number, not an amount
    EXPECT_EQ(table->cellText(1, 4), "-0.50");
    EXPECT_EQ(table->cellText(0, 4), "0.00");
    // Totals over the three rows: 10 + 20 + 30 = 60 expected, 10 + 19.5 + 30 = 59.5 counted, and
    // -0.5 between them.
    EXPECT_EQ(label("totalCash"), "60.00");
    EXPECT_EQ(label("totalActual"), "59.50");
    EXPECT_EQ(label("totalDifference"), "-0.50");

    // The print action of the second row prints that row's closure.
    WindowInput::scrollTo(table);
    // Rows count from 0, so row 1 is the closure of 20 that was counted at 19.5.
    WindowInput::clickAction(table, 1, 5, 1);
    QApplication::processEvents();
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000));
    // The id in the name and the 19.50 in the text both belong to the second row alone, so
    // printing a neighbouring row would fail here.
    EXPECT_EQ(recorder->shares.last().fileName,
              QStringLiteral("Cashier_Closing_Report_%1.pdf").arg(rows[1].value("id").toLongLong()));
    EXPECT_TRUE(PdfText::text(recorder->shares.last().pdf).contains("19.50"));
}

// A shift closed on a page opened over the history shows in it when the
// menu opens the history again.
TEST_F(ClosureHistoryTest, AShiftClosedAboveTheHistoryIsListedWhenTheHistoryOpensAgain) {
    sale({.amount = 10});
    LocalCashierClosureData().closeCashierAccount(request("0", "10"));
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/localClosuresHistoryView"));
    auto* c = Services::find<ClosuresHistoryController>();
    ASSERT_TRUE(c);
    // The first load has to be over before the second shift is closed; a late first answer could
    // otherwise already hold two closures and prove nothing about reopening.
    ASSERT_TRUE(waitFor([c] { return c->status == StatusRequest::success && !c->isLoadPending(); }, 5000));
    ASSERT_EQ(c->closures.size(), 1);

    window->nav()->to(QStringLiteral("/localCashierClosure"));
    QApplication::processEvents();
    sale({.amount = 20});
    // Closed through the data class, not through the page, so the history's controller gets no
    // notice from the screen above it.
    LocalCashierClosureData().closeCashierAccount(request("0", "20"));
    window->nav()->to(QStringLiteral("/localClosuresHistoryView"));
    QApplication::processEvents();
    // The same controller serves the reopened page, so the second closure can appear only if
    // opening the route again makes it reload. It also keeps the captured pointer valid in the
    // wait below.
    ASSERT_EQ(Services::find<ClosuresHistoryController>(), c);
    ASSERT_TRUE(waitFor([c] { return c->closures.size() == 2 && !c->isLoadPending(); }, 5000));
    CustomDataTable* table = window->page<LocalClosuresHistoryView>()->page()->table();
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(label("closuresTableTitle"), "Closings (2)");
}

// A readable date is cut to the minute (18:45:12.123 becomes 18:45), text that is no date is shown
// as it came, and a null value becomes "-".
TEST_F(ClosureHistoryTest, DatesOfTheTable) {
    EXPECT_EQ(ClosuresHistoryPage::_fmtDate(QVariant("2024-05-31T18:45:12.123")), "2024-05-31 18:45");
    EXPECT_EQ(ClosuresHistoryPage::_fmtDate(QVariant("not a date")), "not a date");
    EXPECT_EQ(ClosuresHistoryPage::_fmtDate(QVariant()), "-");
}

}  // namespace
