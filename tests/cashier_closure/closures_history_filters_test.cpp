// The closures history on the real file: the filtered query and its totals,
// the page's filters, details dialog and printed history through the window.
#include "core/functions/app_clock.h"
#include "core/functions/money.h"
#include "cashier_closure/closure_fixture.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/cashier_closure/local_closures_history_data.h"
#include "documents/closure_print/closures_history_report.h"
#include "screen/local_screen/cashier_closure/local_closures_history_view.h"
#include "support/app_window.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/cashier_closure/closure_details_dialog.h"
#include "widget/cashier_closure/closures_history_filters.h"
#include "widget/cashier_closure/closures_history_page.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Seeds six closures with odd names, amounts and dates, then checks the history at three depths:
// the filtered query with its totals, the controller's loads, and the page, dialog and printed PDF
// driven by clicks and keys. A Seed becomes one row through seed(), and seedSix() fixes the set
// from which the expected ids and sums are worked out. Tests that load through the page change a
// filter or preference and wait for the load to end before they look at rows or widgets. Printed
// output lands in the recorder, where its PDF is read back.
struct Seed {
    qint64 id;
    QVariant cashier;
    int user;
    QString end;
    QVariant cash = 0;
    QVariant difference = 0;
    QVariant start = QStringLiteral("2025-03-01T08:00:00.000");
};

// Adds a window and a print recorder to the closure fixture. The window is created by openPage(),
// so tests that only query the data run without one; page() and find() need it and must come after
// openPage().
class ClosuresHistoryTest : public ClosureTest {
protected:
    void SetUp() override {
        ClosureTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // asked for here before anything is built on a half-made fixture.
        if (HasFatalFailure()) return;
        // Put into the registry as the PrintOutput, so a print ends in this object's list of
        // shares. The cast back is valid because the object handed over is a ClosureShareRecorder.
        recorder = static_cast<ClosureShareRecorder*>(Services::put<PrintOutput>(new ClosureShareRecorder, true));
    }
    void TearDown() override {
        // The window goes first, while what the base fixture set up is still there for its pages
        // and controllers to use as they close.
        window.reset();
        ClosureTest::TearDown();
    }
    // Fills one closed shift. The end date also serves as created_at, and the fixed 100 of actual
    // cash in each row lets a test expect a total of 100 times the number of rows.
    static void seed(const Seed& s) {
        run("INSERT INTO cashier_closures (id, cashier_name, user_id, shift_start_date, shift_end_date, "
            "total_cash_sales, cash_difference, actual_cash, expected_cash, total_returns, status, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 100, 100, 5, 'closed', ?)",
            {s.id, s.cashier, s.user, s.start, s.end, s.cash, s.difference, s.end});
    }
    // The history of the seeded rows: 1, 2, 10, 12, 21, 30 over three days.
    static void seedSix() {
        // The amounts mix numbers, numeric text and plain text on purpose: 10, "12.5", "abc",
        // 1234.5, 3 and 4 add up to 1264, with "abc" counting 0.
        seed({1, "Ali", 7, "2025-03-05T21:07:33.123", 10});
        seed({2, "Omar", 7, "2025-03-05T09:00:00.000", "12.5"});
        seed({10, "Ali", 8, "2025-03-06T10:00:00.000", "abc"});
        // One minute before midnight, with closure 30 at exactly 00:00 of the next day, so the two
        // stand on either side of a day's edge. The empty cashier name is the case shown as "-".
        seed({12, "", 7, "2025-03-06T23:59:00.000", 1234.5, -1234.5});
        seed({21, "Sara Ali", 9, "05/03/2025", 3});  // a deleted user, an unreadable date
        seed({30, "sara", 7, "2025-03-07T00:00:00.000", 4});
    }
    // The rows the filter keeps, read as the page reads them.
    static QList<QVariantMap> rowsOf(const ClosuresHistoryFilter& f) {
        // Uses the same query, record reader and key function as the history's paged list, so a
        // filter is tested on the SQL that feeds the rows and not on a copy of it.
        SqlPagedRows<QVariantMap> rows;
        rows.setQuery(SqliteService::db(), LocalClosuresHistoryData::historyRows(f), LocalClosuresHistoryData::recordReader(),
                      &ClosuresHistoryController::closureKey);
        return rows.all();
    }
    // Sorted by id so that a comparison tests which closures were kept, whatever order the query
    // returns them in.
    static QList<qint64> ids(const QList<QVariantMap>& rows) {
        QList<qint64> out;
        for (const QVariantMap& r : rows) out.append(r.value("id").toLongLong());
        std::sort(out.begin(), out.end());
        return out;
    }
    // The test's own sum of a column over the raw rows of ids (text parsed, else 0).
    static double rawSum(const char* column, const QList<qint64>& of) {
        // Independent of the SQL sum under test: each value is fetched by id and parsed here. For
        // ids 1, 2 and 10 the cash comes to 10 + 12.5 + 0 = 22.5.
        double total = 0;
        for (qint64 id : of) {
            // A column name cannot be bound as a parameter, so it is put into the text with arg();
            // the id is bound. The column names come from literals in the tests.
            const QVariant v = scalar(QStringLiteral("SELECT %1 FROM cashier_closures WHERE id = ?").arg(column), {id});
            bool ok = false;
            const double d = v.toString().toDouble(&ok);
            total += ok ? d : 0;
        }
        return total;
    }
    // The language is set before the route opens, so the page is built with its texts. The
    // controller is looked up after opening, and callers assert that it is not null before using
    // it.
    ClosuresHistoryController* openPage(const QString& language = QStringLiteral("ar")) {
        window = std::make_unique<AppWindow>();
        setLanguage(language);
        window->open(QStringLiteral("/localClosuresHistoryView"));
        return Services::find<ClosuresHistoryController>();
    }
    // Applies the filters and waits for the rows read on a worker.
    static bool applyAndWait(ClosuresHistoryController* c) {
        // Starts the load from the controller's current fields, then polls for up to 5000 ms. A
        // true result says that the load ended, not that it succeeded, so tests check status or
        // rows themselves.
        c->applyFilters();
        return waitFor([c] { return !c->isLoadPending(); }, 5000);
    }
    // Looks a widget up by object name and type below the current page. An unknown name or a wrong
    // type gives null, and most callers use the result directly, so renaming a widget means
    // changing its name here too.
    template <class W> W* find(const char* name) const { return window->page()->findChild<W*>(QLatin1String(name)); }
    ClosuresHistoryPage* page() const { return window->page<LocalClosuresHistoryView>()->page(); }
    static ClosureDetailsDialog* openDialog() {
        // Searches the whole application because a dialog need not be a child of the page. The
        // visibility test skips a dialog that is closed but not yet deleted.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<ClosureDetailsDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    std::unique_ptr<AppWindow> window;
    ClosureShareRecorder* recorder = nullptr;
};

TEST_F(ClosuresHistoryTest, FiltersSelectRowsAndSqlTotalsEqualRawSums) {
    seedSix();
    using O = std::optional<QString>;
    // The optional fields tell "no filter" from a filter holding text: an unset cashier keeps all
    // names, while a single blank is searched for as it stands. The user is a plain string, and
    // empty means no limit by user.
    struct Case {
        const char* name;
        O cashier, number, from, to;
        QString user;
        QList<qint64> expected;
    };
    const QList<Case> cases = {
        {"number is a substring", {}, O("1"), {}, {}, "", {1, 10, 12, 21}},
        {"one day", {}, {}, O("2025-03-05"), O("2025-03-05"), "", {1, 2}},
        {"to before from", {}, {}, O("2025-03-06"), O("2025-03-05"), "", {}},
        {"a blank is a filter", O(" "), {}, {}, {}, "", {21}},
        {"name part, any case", O("SARA"), {}, {}, {}, "", {21, 30}},
        {"own closures", {}, {}, {}, {}, "7", {1, 2, 12, 30}},
        {"everything", {}, {}, {}, {}, "", {1, 2, 10, 12, 21, 30}},
    };
    for (const Case& c : cases) {
        // Filled by position: cashier, number, from, to, user. The first four have the same type,
        // so swapping two of them would still compile and search the wrong column.
        const ClosuresHistoryFilter f{c.cashier, c.number, c.from, c.to, c.user};
        const QVariantMap reply = LocalClosuresHistoryData().getClosuresHistory(f);
        ASSERT_EQ(reply.value("status").toString(), "success") << c.name;
        const QList<QVariantMap> rows = rowsOf(f);
        // The rows and the totals come from separate queries over one filter; checking both
        // against the same expected ids shows that they agree. For "SARA" that is 21 and 30, with
        // cash 3 + 4 = 7.
        EXPECT_EQ(ids(rows), c.expected) << c.name;
        const QVariantMap totals = reply.value("totals").toMap();
        EXPECT_EQ(totals.value("count").toInt(), c.expected.size()) << c.name;
        EXPECT_DOUBLE_EQ(totals.value("total_cash_sales").toDouble(), rawSum("total_cash_sales", c.expected)) << c.name;
        EXPECT_DOUBLE_EQ(totals.value("total_cash_difference").toDouble(), rawSum("cash_difference", c.expected))
            << c.name;
        EXPECT_DOUBLE_EQ(totals.value("total_actual_cash").toDouble(), 100.0 * c.expected.size()) << c.name;
        // The same totals as the program's own reading of the rows.
        EXPECT_EQ(LocalClosuresHistoryData::_calculateTotals(rows), totals) << c.name;
    }
    // "12.5" stored as text adds 12.5, "abc" adds 0.
    const QVariantMap two = LocalClosuresHistoryData().getClosuresHistory({.closureId = O("10")});
    // "10" is a substring of one seeded number alone, so the total is that of the "abc" row by
    // itself and must be 0 rather than an error.
    EXPECT_DOUBLE_EQ(two.value("totals").toMap().value("total_cash_sales").toDouble(), 0);
    const QVariantMap omar = LocalClosuresHistoryData().getClosuresHistory({.cashierName = O("Omar")});
    EXPECT_DOUBLE_EQ(omar.value("totals").toMap().value("total_cash_sales").toDouble(), 12.5);
    // The deleted user's row comes without a user name; the others with theirs.
    const QList<QVariantMap> all = rowsOf({.closureId = O("21")});
    ASSERT_EQ(all.size(), 1);
    // User 9 has no user record to join, yet the closure must still be listed, with a null user
    // name in place of a dropped row.
    EXPECT_TRUE(all.first().value("user_name").isNull());

    // A broken table: the Arabic message, nothing read.
    run("ALTER TABLE cashier_closures RENAME TO cashier_closures_gone");
    const QVariantMap broken = LocalClosuresHistoryData().getClosuresHistory({.cashierName = O("a")});
    EXPECT_EQ(broken.value("status").toString(), "error");
    EXPECT_TRUE(broken.value("message").toString().startsWith(QStringLiteral("خطأ في استرجاع البيانات: ")));
    EXPECT_TRUE(broken.value("totals").toMap().isEmpty());
    // The paged rows report a failed query differently from the reply map: the list is empty and
    // lastError() holds the reason, so an empty list alone does not tell failure from no match.
    SqlPagedRows<QVariantMap> gone;
    gone.setQuery(SqliteService::db(), LocalClosuresHistoryData::historyRows({}), LocalClosuresHistoryData::recordReader(),
                  &ClosuresHistoryController::closureKey);
    EXPECT_TRUE(gone.all().isEmpty());
    EXPECT_FALSE(gone.lastError().isEmpty());
    run("ALTER TABLE cashier_closures_gone RENAME TO cashier_closures");
}

TEST_F(ClosuresHistoryTest, AdministratorsSeeEveryClosureOthersTheirOwn) {
    seedSix();
    auto* c = openPage();
    ASSERT_TRUE(c);
    // Earlier than all the readable end dates, so this filter removes just closure 21, whose
    // "05/03/2025" cannot be compared as a date.
    c->fromDate = QDate(2025, 3, 1);
    ASSERT_TRUE(applyAndWait(c));
    QList<qint64> seen;
    for (const QVariantMap& r : c->closures) seen.append(r.value("id").toLongLong());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (QList<qint64>{1, 2, 12, 30}));  // the signed-in cashier 7
    // The user type is read again at each load, so the same open page widens from the user's own
    // four closures to five without being reopened.
    prefs().setString("userType", "admin");
    ASSERT_TRUE(applyAndWait(c));
    EXPECT_EQ(c->closures.size(), 5);  // 21's date does not read as one
    // No user in the preferences: "1489", nothing loaded.
    prefs().setString("id", "");
    ASSERT_TRUE(applyAndWait(c));
    EXPECT_EQ(c->status, StatusRequest::failure);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1489"));
    // The refused load leaves the rows of the previous one in place instead of emptying the list.
    EXPECT_EQ(c->closures.size(), 5);
}

TEST_F(ClosuresHistoryTest, PageFiltersDetailsAndClearThroughTheWindow) {
    seedSix();
    prefs().setString("userType", "admin");
    auto* c = openPage(QStringLiteral("en"));
    ASSERT_TRUE(c);
    // Opened: every closure listed with its totals, no filter applied.
    ASSERT_TRUE(waitFor([c] { return c->status == StatusRequest::success && !c->isLoadPending(); }, 5000));
    QApplication::processEvents();
    // Six here against five under a from date: without a date filter, closure 21 with its
    // unreadable date is listed too.
    EXPECT_EQ(c->closures.size(), 6);
    EXPECT_TRUE(find<QWidget>("closuresTableCard")->isVisible());
    EXPECT_FALSE(find<QWidget>("closuresEmpty")->isVisible());
    EXPECT_TRUE(find<QWidget>("closuresTotals")->isVisible());
    EXPECT_EQ(find<QLabel>("closuresFiltersPill")->text(), txt("724"));
    EXPECT_TRUE(find<QPushButton>("closuresPrintButton")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("closuresClearFilters")->isVisible());

    // Typing "1" in the closing number lists 1, 10, 12 and 21.
    auto* number = find<QLineEdit>("closuresIdSearch");
    ASSERT_TRUE(number && number->isVisible());
    // The keystroke itself starts the load, with no call to applyFilters(). The wait below relies
    // on isLoadPending() being true from the key press on; otherwise it would end before the rows
    // change.
    WindowInput::typeInto(number, "1");
    ASSERT_TRUE(waitFor([c] { return !c->isLoadPending(); }, 5000));
    QApplication::processEvents();
    CustomDataTable* table = page()->table();
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(find<QLabel>("closuresFiltersPill")->text(), txt("723"));
    EXPECT_TRUE(find<QPushButton>("closuresPrintButton")->isEnabled());
    EXPECT_TRUE(find<QWidget>("closuresTotals")->isVisible());
    EXPECT_EQ(find<QLabel>("totalCash")->text(), "1247.50");  // 10 + 0 ("abc") + 1234.5 + 3
    // Finds the row by the closing number in column 3, so the test does not depend on the table's
    // sort order. The index stays good for the later click as long as nothing reloads the table.
    int row12 = -1;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->cellText(r, 3) == "12") row12 = r;
    ASSERT_GE(row12, 0);
    EXPECT_EQ(table->cellText(row12, 1), "-");
    EXPECT_EQ(table->cellText(row12, 2), "2025-03-06 23:59");
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->cellText(r, 3) == "21") {
            // A date that cannot be read is shown as stored instead of as "-" or an empty cell.
            EXPECT_EQ(table->cellText(r, 2), "05/03/2025");
        }
    }

    // The eye opens the details of closure 12.
    WindowInput::scrollTo(table);
    // Column 5 holds the row's actions, and 0 picks the first of them. The table is scrolled into
    // view beforehand because the click goes to a place on the screen.
    WindowInput::clickAction(table, row12, 5, 0);
    QApplication::processEvents();
    ClosureDetailsDialog* d = openDialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->titleLabel()->text(), "Closing Details #12");
    // The dialog groups thousands, while the page's total above shows 1247.50 without a separator;
    // the two formats differ by design of this check.
    EXPECT_EQ(d->findChild<QLabel*>("detailsCash")->text(), "1,234.50");
    EXPECT_EQ(d->findChild<QLabel*>("detailsDifference")->text(), "-1,234.50");
    EXPECT_EQ(d->findChild<QLabel*>("detailsCashier")->text(), "-");
    EXPECT_EQ(d->findChild<QLabel*>("detailsEnd")->text(), "2025-03-06 23:59");
    // The seeded row names no sales count, and the dialog shows that as "0" rather than leaving
    // the label blank.
    EXPECT_EQ(d->findChild<QLabel*>("detailsSalesCount")->text(), "0");
    WindowInput::click(d->findChild<QPushButton*>("detailsClose"));
    QApplication::processEvents();
    EXPECT_FALSE(openDialog());
    // Closure 1: no difference, green "0.00".
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->cellText(r, 3) != "1") continue;
        WindowInput::clickAction(table, r, 5, 0);
        QApplication::processEvents();
        ASSERT_TRUE(openDialog());
        EXPECT_EQ(openDialog()->findChild<QLabel*>("detailsDifference")->text(), "0.00");
        EXPECT_TRUE(openDialog()->findChild<QLabel*>("detailsDifference")->styleSheet().contains("#3d6b2a"));
        // Stored as 21:07:33.123: seconds and milliseconds are cut off, not rounded.
        EXPECT_EQ(openDialog()->findChild<QLabel*>("detailsEnd")->text(), "2025-03-05 21:07");
        WindowInput::click(openDialog()->findChild<QPushButton*>("detailsClose"));
        QApplication::processEvents();
    }
    // A closure removed meanwhile: the Arabic message, whatever the language.
    run("DELETE FROM cashier_closures WHERE id = 12");
    // The table has not been reloaded, so the deleted closure still has its row. The click must
    // look the closure up in the database again to notice that it is gone.
    WindowInput::clickAction(table, row12, 5, 0);
    QApplication::processEvents();
    EXPECT_FALSE(openDialog());
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("الإقفال غير موجود"));

    // Emptying the last filter reloads unfiltered: every closure again.
    WindowInput::click(number);
    // End places the cursor behind the "1", so that Backspace removes it and leaves the field
    // empty whatever spot the click hit.
    WindowInput::key(number, Qt::Key_End);
    WindowInput::key(number, Qt::Key_Backspace);
    ASSERT_TRUE(waitFor([c] { return !c->isLoadPending(); }, 5000));
    QApplication::processEvents();
    EXPECT_FALSE(c->filtersApplied);
    EXPECT_EQ(c->status, StatusRequest::success);
    // Five of the six seeded closures, because 12 was deleted above.
    EXPECT_EQ(c->closures.size(), 5);
    EXPECT_TRUE(find<QWidget>("closuresTableCard")->isVisible());
    EXPECT_TRUE(find<QWidget>("closuresTotals")->isVisible());
    EXPECT_TRUE(find<QPushButton>("closuresPrintButton")->isEnabled());

    // Both dates on one day through the picker: that day's shift ends.
    const auto pick = [&](const char* box, const QDate& day) {
        auto* b = find<HistoryDateBox>(box);
        ASSERT_TRUE(b);
        WindowInput::click(b);
        QApplication::processEvents();
        QDialog* picker = nullptr;
        // The picker is found by object name among all widgets, since it is a window of its own.
        // The visibility check passes over pickers left from earlier calls.
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == "datePickerDialog" && w->isVisible()) picker = qobject_cast<QDialog*>(w);
        ASSERT_TRUE(picker);
        picker->findChild<QCalendarWidget*>("datePickerCalendar")->setSelectedDate(day);
        WindowInput::click(picker->findChild<QPushButton*>("datePickerOk"));
        ASSERT_TRUE(waitFor([c] { return !c->isLoadPending(); }, 5000));
        QApplication::processEvents();
    };
    pick("closuresFromDate", QDate(2025, 3, 5));
    pick("closuresToDate", QDate(2025, 3, 5));
    EXPECT_EQ(find<HistoryDateBox>("closuresFromDate")->shownText(), "2025-03-05");
    // Closures 1 and 2, at 21:07 and 09:00: an end date without a time takes in the whole day.
    // Closure 21 stays out, as "05/03/2025" is not understood as 5 March.
    EXPECT_EQ(table->rowCount(), 2);
    // To before from: the empty state, no totals card.
    pick("closuresToDate", QDate(2025, 3, 4));
    EXPECT_TRUE(find<QWidget>("closuresEmpty")->isVisible());
    EXPECT_EQ(find<QLabel>("closuresEmptyText")->text(), txt("1485"));
    EXPECT_FALSE(find<QWidget>("closuresTotals")->isVisible());
    // Printing nothing: "1473".
    WindowInput::click(find<QPushButton>("closuresPrintButton"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1473"));
    // The message comes instead of a document: an empty list stops the print before anything
    // reaches the recorder.
    EXPECT_TRUE(recorder->shares.isEmpty());

    // "318" goes back to the opened look: the filters cleared, every closure.
    pick("closuresToDate", QDate(2025, 3, 6));
    ASSERT_FALSE(c->closures.isEmpty());
    auto* clear = find<QPushButton>("closuresClearFilters");
    ASSERT_TRUE(clear->isVisible());
    WindowInput::click(clear);
    ASSERT_TRUE(waitFor([c] { return !c->isLoadPending(); }, 5000));
    QApplication::processEvents();
    EXPECT_FALSE(c->filtersApplied);
    EXPECT_EQ(c->closures.size(), 5);
    // Both dates are optionals, and the condition asks whether either is set; clearing must unset
    // them, not just change the text in the boxes.
    EXPECT_FALSE(c->fromDate || c->toDate);
    EXPECT_EQ(find<QLabel>("closuresFiltersPill")->text(), txt("724"));
    EXPECT_TRUE(find<QWidget>("closuresTotals")->isVisible());
    EXPECT_EQ(find<HistoryDateBox>("closuresFromDate")->shownText(), txt("1313"));
}

TEST_F(ClosuresHistoryTest, FiltersCardFollowsItsWidth) {
    prefs().setString("userType", "admin");
    openPage();
    auto* f = page()->filters();
    struct Case {
        int width;
        bool topStacked, datesStacked;
    };
    // The steps are not in one direction: at 850 the top part is stacked, at 700 it is side by
    // side again, and at 600 both parts are stacked. A single width limit for topStacked() would
    // not meet this table.
    for (const Case& c : QList<Case>{{1300, false, false}, {1000, false, false}, {850, true, false},
                                     {700, false, false}, {600, true, true}}) {
        // Just the width changes. The two flags are read straight after, without running the event
        // loop, so the card has to choose its arrangement during the resize.
        f->resize(c.width, f->height());
        EXPECT_EQ(f->topStacked(), c.topStacked) << c.width;
        EXPECT_EQ(f->datesStacked(), c.datesStacked) << c.width;
    }
}

TEST_F(ClosuresHistoryTest, PrintedHistoryA4AndRoll) {
    seedSix();
    prefs().setString("userType", "admin");
    auto* c = openPage(QStringLiteral("en"));
    ASSERT_TRUE(c);
    // Sets the text through the controller, not by typing, and then loads explicitly. "Ali" is
    // matched as part of a name, which adds "Sara Ali" (21) to closures 1 and 10.
    c->cashierFilterController->setText("Ali");
    ASSERT_TRUE(applyAndWait(c));
    ASSERT_EQ(c->closures.size(), 3);  // 1, 10, 21
    WindowInput::click(find<QPushButton>("closuresPrintButton"));
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000));
    // Refers to an element inside the recorder's list, so it is used only until the next print
    // adds another share.
    const auto& shared = recorder->shares.last();
    // Today comes from AppClock, as the app's own clock may differ from the system's in a test.
    EXPECT_EQ(shared.fileName,
              QStringLiteral("Closings_Report") + AppClock::today().toString("yyyyMMdd") + QStringLiteral(".pdf"));
    const QSizeF size = PdfText::pageSizePoints(shared.pdf);
    // A4 on its side: 297 mm is 297 / 25.4 * 72 = 841.89 points, and 210 mm is 595.28.
    EXPECT_NEAR(size.width(), 841.89, 0.5);
    EXPECT_NEAR(size.height(), 595.28, 0.5);
    const QString text = PdfText::text(shared.pdf);
    EXPECT_TRUE(text.contains("Applied Filters")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ali"));
    // The default start of a Seed, 2025-03-01T08:00, printed without its year.
    EXPECT_TRUE(text.contains("03-01 08:00")) << text.toStdString();
    // The totals box: 10 + 0 + 3 and the differences 0.
    EXPECT_TRUE(text.contains("13.00")) << text.toStdString();
    // The English "#" stands left of the difference on the row of each closure.
    const QRectF hash = PdfText::boxOf(shared.pdf, "#");
    ASSERT_FALSE(hash.isNull());
    EXPECT_LT(hash.right(), 56.69 + 40);
    // Compares places on the page because extracted text does not show the column order: "#" must
    // end before the first start date begins.
    EXPECT_GT(PdfText::boxOf(shared.pdf, "03-01").left(), hash.right());
    EXPECT_EQ(dialogs->lastRequest().message, txt("685"));

    // The roll: 58 mm wide, one box per closure.
    prefs().setString("paper_size", QStringLiteral("حراري"));
    WindowInput::click(find<QPushButton>("closuresPrintButton"));
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 2; }, 8000));
    EXPECT_NEAR(PdfText::pageSizePoints(recorder->shares.last().pdf).width(), 164.41, 0.5);
    EXPECT_TRUE(PdfText::text(recorder->shares.last().pdf).contains("Closings (3)"));

    // A failed read of the company: "686" once the indicator is gone.
    prefs().setString("paper_size", "A4");
    run("ALTER TABLE company_info RENAME TO company_info_gone");
    WindowInput::click(find<QPushButton>("closuresPrintButton"));
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message.startsWith(txt("686")); }, 8000));
    // A failure must also end the printing state, and the count of shares stays at 2 because no
    // document was sent.
    EXPECT_FALSE(c->isPrinting());
    EXPECT_EQ(recorder->shares.size(), 2);
    run("ALTER TABLE company_info_gone RENAME TO company_info");
}

TEST_F(ClosuresHistoryTest, MoneyAndDatesOfTheHistory) {
    EXPECT_EQ(ClosuresHistoryController::_formatMoney(1234.5), "1234.50");
    EXPECT_EQ(ClosuresHistoryController::_formatMoney("12.5"), "12.50");
    // Rounds to zero and must lose its minus sign, giving "0.00" and not "-0.00". Text that is no
    // number, and a null value, give the same "0.00".
    EXPECT_EQ(ClosuresHistoryController::_formatMoney(-0.001), "0.00");
    EXPECT_EQ(ClosuresHistoryController::_formatMoney(-20), "-20.00");
    EXPECT_EQ(ClosuresHistoryController::_formatMoney("abc"), "0.00");
    EXPECT_EQ(ClosuresHistoryController::_formatMoney(QVariant()), "0.00");
    EXPECT_EQ(ClosuresHistoryReport::_formatDateRange("2025-03-05T08:00:00.000", "2025-03-05T21:07:33.123"),
              "03-05 08:00\n03-05 21:07");
    EXPECT_EQ(ClosuresHistoryReport::_formatDateRange(QVariant(), "2025-03-05T21:07:33.123"), "-");
    // One unreadable end of the range turns the whole text into "-", although the other date is
    // good.
    EXPECT_EQ(ClosuresHistoryReport::_formatDateRange("05/03/2025", "2025-03-05T21:07:33.123"), "-");
}

// The local A4 history and the details dialog group thousands ("1,234.50");
// the page and the roll show two decimals alone.
class AfterWeekOne : public ClosuresHistoryTest {};

TEST_F(AfterWeekOne, LocalHistoryPaperGroupsThousandsAndTheRollDoesNot) {
    struct Case {
        double value;
        const char* grouped;
    };
    // The cases sit where rounding and grouping meet: 999.995 rounds up to a fourth digit and so
    // gains a separator, and -0.001 becomes zero without a sign.
    for (const Case& k : {Case{1234.5, "1,234.50"}, Case{-1234567.891, "-1,234,567.89"}, Case{999.995, "1,000.00"},
                          Case{-0.001, "0.00"}, Case{12, "12.00"}, Case{-120, "-120.00"}})
        EXPECT_EQ(Money::grouped(k.value), QLatin1String(k.grouped)) << k.value;

    seedSix();
    prefs().setString("userType", "admin");
    auto* c = openPage(QStringLiteral("en"));
    ASSERT_TRUE(c);
    // "12" is part of just one seeded number, so the paper holds a single closure with 1234.5 in
    // cash and -1234.5 in difference.
    c->closuresIdFilterController->setText("12");
    ASSERT_TRUE(applyAndWait(c));
    ASSERT_EQ(c->closures.size(), 1);
    WindowInput::click(find<QPushButton>("closuresPrintButton"));
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000));
    const QString a4 = PdfText::text(recorder->shares.last().pdf);
    EXPECT_TRUE(a4.contains("1,234.50")) << a4.toStdString();
    EXPECT_TRUE(a4.contains("-1,234.50")) << a4.toStdString();

    prefs().setString("paper_size", QStringLiteral("حراري"));
    WindowInput::click(find<QPushButton>("closuresPrintButton"));
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 2; }, 8000));
    const QString roll = PdfText::text(recorder->shares.last().pdf);
    EXPECT_TRUE(roll.contains("1234.50")) << roll.toStdString();
    // The missing separator is checked as well, since the plain "1234.50" could stand beside a
    // grouped amount elsewhere on the roll.
    EXPECT_FALSE(roll.contains("1,234.50")) << roll.toStdString();
}

}  // namespace
