// The closure and report screens in the program's window: the load button,
// the counted cash typed, the close confirmed, the report shown and printed.
#include "cashier_closure/closure_fixture.h"

#include "core/services/service_registry.h"
#include "controller/cashier_closure/cashier_closure_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "screen/local_screen/cashier_closure/local_cashier_closure.h"
#include "screen/local_screen/cashier_closure/local_cashier_closure_report.h"
#include "support/app_window.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/cashier_closure/closure_form_page.h"
#include "widget/cashier_closure/closure_report_page.h"
#include "widget/general/custom_text_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Drives the closure and report screens as a cashier would, with clicks and keystrokes in a real
// AppWindow, then compares labels, dialogs and database rows. A test writes its shift first, opens
// a route, and reaches widgets by object name on whichever page is showing. Closing moves the
// window from the form to the report, so the tests wait for the new page before reading it.
// Dialogs are recorded and answered automatically unless a test turns that off, and printed
// reports end up in the recorder. The list of dialogs grows until it is cleared, so a test clears
// it before a step whose messages it checks.
class ClosureWindowTest : public ClosureTest {
protected:
    void SetUp() override {
        ClosureTest::SetUp();
        if (HasFatalFailure()) return;
        // Accepts confirmations by default; otherwise a close would stay waiting at its question.
        dialogs->setAutoAnswer(true);
        recorder = static_cast<ClosureShareRecorder*>(Services::put<PrintOutput>(new ClosureShareRecorder, true));
    }
    void TearDown() override {
        // As a member, the window would otherwise live until the fixture is destroyed, after the
        // base TearDown, and its pages would outlast what the base takes down.
        window.reset();
        ClosureTest::TearDown();
    }
    template <class W = QWidget>
    W* find(const char* name) const {
        // Searches the page showing at the time of the call, so the same name must be looked up
        // again after a change of route. The result is null when the name or the type does not
        // match.
        return window->page()->findChild<W*>(QLatin1String(name));
    }
    QString label(const char* name) const {
        auto* l = find<QLabel>(name);
        // A missing label turns into readable text, so a comparison fails with the widget's name
        // instead of crashing on a null pointer.
        return l ? l->text() : QStringLiteral("(missing %1)").arg(QLatin1String(name));
    }
    // A previous closure that leaves a closing balance of 200 (before every sale).
    static void previousClosure(double balance) {
        // The form offers this closing balance as the next shift's opening balance, which is how
        // the opening 200.00 gets there without being typed.
        run("INSERT INTO cashier_closures (cashier_name, user_id, shift_start_date, shift_end_date, "
            "cashier_closing_balance, created_at, updated_at) VALUES ('Cashier', 7, ?, ?, ?, ?, ?)",
            {ago(900), ago(800), balance, ago(800), ago(800)});
    }
    bool dialogWith(const QString& text) const {
        // Looks for part of the message in every dialog since the last clear, in whatever order
        // they came.
        for (const auto& s : dialogs->shown())
            if (s.request.message.contains(text)) return true;
        return false;
    }

    std::unique_ptr<AppWindow> window;
    ClosureShareRecorder* recorder = nullptr;
};

TEST_F(ClosureWindowTest, CashierClosesShiftAndPrintsReportThroughTheWindow) {
    workedExample();
    previousClosure(200);
    // Without the cashier's row the summary cannot load, which leaves the load button visible and
    // the cash card hidden. The row is put back further down, before the button is pressed.
    run("DELETE FROM myadmin WHERE id = 7");  // the first load fails
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/localCashierClosure"));
    ASSERT_TRUE(window->page<LocalCashierClosure>());
    EXPECT_TRUE(dialogWith(txt("693")));
    auto* load = find<QPushButton>("closureLoadButton");
    ASSERT_TRUE(load);
    ASSERT_TRUE(load->isVisible());
    EXPECT_FALSE(find<QWidget>("closureCashCard")->isVisible());

    // "639": the summary loads once the cashier is known.
    run("INSERT INTO myadmin (id, user_name, name, password) VALUES (7, 'cashier', 'Cashier', 'h')");
    WindowInput::click(load);
    ASSERT_TRUE(waitFor([&] { return find<QWidget>("closureCashCard")->isVisible(); }, 3000));
    ClosureFormPage* form = window->page<LocalCashierClosure>()->page();
    EXPECT_TRUE(form->isWide());  // 1366 wide, summary loaded
    EXPECT_EQ(label("closureStatAmount_cash_sales"), "100.00");
    EXPECT_EQ(label("closureStatAmount_exchange_sales"), "20.00");
    EXPECT_EQ(label("closureReturnsAmount"), "15.00");
    EXPECT_EQ(find<CustomTextForm>("closureOpeningBalance")->text(), "200.00");
    // 200 opening + 100 cash + 20 exchange - 15 returned; the card and deferred sales stay out of
    // the drawer.
    EXPECT_EQ(label("closureExpected"), "305.00");
    // The shift's dates read as dates, each kept left to right.
    const QString period = label("closurePeriod");
    // A backslash would mean that an escape sequence was shown as plain text. Each date must stand
    // between U+2066 and U+2069, the marks that isolate left-to-right text inside a right-to-left
    // line.
    EXPECT_FALSE(period.contains(QLatin1Char('\\'))) << period.toStdString();
    EXPECT_TRUE(period.contains(QRegularExpression(QStringLiteral("\\x{2066}\\d{4}-\\d{2}-\\d{2}\\x{2069}"))))
        << period.toStdString();

    // The counted cash, typed key by key: each keystroke moves the figures.
    auto* actual = find<CustomTextForm>("closureActualCash");
    // The field may lie outside the visible part of the form, so it is scrolled into view before
    // real input is sent to it.
    WindowInput::scrollTo(actual->lineEdit());
    WindowInput::typeInto(actual->lineEdit(), "300");
    EXPECT_EQ(label("closureActualShown"), "300.00");
    EXPECT_EQ(label("closureDifference"), "-5.00");
    EXPECT_TRUE(find<QLabel>("closureDifference")->property("shortage").toBool());

    // "658", then "661" in the confirmation.
    dialogs->clear();
    auto* close = find<QPushButton>("closureCloseButton");
    WindowInput::scrollTo(close);
    WindowInput::click(close);
    ASSERT_TRUE(waitFor([&] { return window->page<LocalCashierClosureReport>() != nullptr; }, 5000));
    ASSERT_GE(dialogs->count(), 2);
    EXPECT_EQ(dialogs->shown().at(0).request.confirmText, txt("661"));
    EXPECT_TRUE(dialogWith(txt("628")));
    // The earlier closure is in the same table, so the highest id is the one just created.
    const qint64 id = scalar("SELECT MAX(id) FROM cashier_closures").toLongLong();

    // The report: the closure's figures, the shortage with its minus in red.
    ASSERT_TRUE(window->page<LocalCashierClosureReport>()->page()->isWide());
    EXPECT_EQ(label("closureReportNumber"), QString::number(id));
    EXPECT_EQ(label("reportTotalSales"), "200.00");
    EXPECT_EQ(label("reportNetCashNetwork"), "155.00");
    EXPECT_EQ(label("reportNetAll"), "185.00");
    EXPECT_EQ(label("reportDifference"), "-5.00");
    EXPECT_TRUE(find<QLabel>("reportDifference")->property("shortage").toBool());
    EXPECT_EQ(label("reportClosingBalance"), "305.00");
    EXPECT_EQ(label("reportExpected"), "305.00");
    EXPECT_EQ(label("reportSalesCount"), "4");

    // "682": the report goes out as a PDF.
    dialogs->clear();
    auto* print = find<QPushButton>("closureReportPrint");
    WindowInput::scrollTo(print);
    WindowInput::click(print);
    ASSERT_TRUE(waitFor([&] { return !recorder->shares.isEmpty(); }, 8000));
    EXPECT_EQ(recorder->shares.last().fileName, QStringLiteral("Cashier_Closing_Report_%1.pdf").arg(id));
    const QString text = PdfText::text(recorder->shares.last().pdf);
    EXPECT_TRUE(text.contains("185.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("-5.00")) << text.toStdString();
    EXPECT_TRUE(dialogWith(txt("685")));
    // A disabled button would ignore the next click, so the first print has to be fully over
    // before the second begins.
    EXPECT_TRUE(waitFor([&] { return find<QPushButton>("closureReportPrint")->isEnabled(); }, 3000));

    // While a print runs the button reads "505" and takes no press.
    recorder->holdShares = true;
    WindowInput::click(print);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 2; }, 8000));
    EXPECT_FALSE(print->isEnabled());
    EXPECT_EQ(print->text(), txt("505"));
    WindowInput::click(print);
    // Lets any work queued by the extra click run, so a second print would have its chance to show
    // before the count is taken.
    QApplication::processEvents();
    EXPECT_EQ(recorder->shares.size(), 2);
    recorder->releaseShares();
    EXPECT_TRUE(waitFor([&] { return print->isEnabled(); }, 3000));
    EXPECT_EQ(print->text(), txt("682"));
}

// Refused fields stop at the form; the report route reopened without
// arguments shows the last closure of the run.
TEST_F(ClosureWindowTest, FormRefusesBadCashAndReportRemembersLastClosure) {
    sale({.amount = 10});
    // Narrow enough for the single-column form and report; the first test uses the default window
    // for the wide layout.
    window = std::make_unique<AppWindow>(QSize(760, 700));
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/localCashierClosure"));
    // The card may not exist yet while the page loads, so it is checked for null before its
    // visibility is asked.
    ASSERT_TRUE(waitFor([&] { return find<QWidget>("closureCashCard") && find<QWidget>("closureCashCard")->isVisible(); },
                        3000));
    EXPECT_FALSE(window->page<LocalCashierClosure>()->page()->isWide());
    auto* actual = find<CustomTextForm>("closureActualCash");
    WindowInput::scrollTo(actual->lineEdit());
    // A space inside the number makes it unreadable as an amount: the shown figure stays at 0.00,
    // and closing stops at the field's error, before any dialog or database row.
    WindowInput::typeInto(actual->lineEdit(), "1 2");
    EXPECT_EQ(label("closureActualShown"), "0.00");
    dialogs->clear();
    auto* close = find<QPushButton>("closureCloseButton");
    WindowInput::scrollTo(close);
    WindowInput::click(close);
    QApplication::processEvents();
    EXPECT_EQ(actual->errorText(), txt("632"));
    EXPECT_EQ(dialogs->count(), 0);
    EXPECT_EQ(count("cashier_closures"), 0);

    // Typing adds to what the field holds, so the refused text has to go first.
    actual->lineEdit()->clear();
    WindowInput::typeInto(actual->lineEdit(), "10");
    // Cancel in the confirmation leaves everything as it was.
    dialogs->setAutoAnswer(std::nullopt);
    WindowInput::scrollTo(close);
    WindowInput::click(close);
    QApplication::processEvents();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Confirm);
    dialogs->answer(false);
    QApplication::processEvents();
    EXPECT_EQ(count("cashier_closures"), 0);
    EXPECT_EQ(actual->text(), "10");
    dialogs->setAutoAnswer(true);
    WindowInput::scrollTo(close);
    WindowInput::click(close);
    ASSERT_TRUE(waitFor([&] { return window->page<LocalCashierClosureReport>() != nullptr; }, 5000));
    EXPECT_FALSE(window->page<LocalCashierClosureReport>()->page()->isWide());  // under 900
    // Kept as text before leaving, because the report page will be opened anew.
    const QString number = label("closureReportNumber");
    // Going to another page first means the report is really reopened, and not just left on the
    // screen.
    window->open(QStringLiteral("/localHome"));
    window->open(QStringLiteral("/localCashierClosureReport"));
    ASSERT_TRUE(window->page<LocalCashierClosureReport>());
    EXPECT_EQ(label("closureReportNumber"), number);
    EXPECT_EQ(label("reportCash"), "10.00");
    EXPECT_EQ(label("reportDifference"), "0.00");
    EXPECT_FALSE(find<QLabel>("reportDifference")->property("shortage").toBool());  // green
}

// A journal that fails after the closing: "628", then the warning.
TEST_F(ClosureWindowTest, FailedJournalStillClosesAndWarns) {
    // These three steps set up a shift that can be closed but whose journal cannot be written. The
    // sale of 115 includes 15 percent tax: 100 + 15.
    deferredPosting();
    linkedBox(0);
    dropAccount("2120");
    sale({.amount = 115, .taxPercent = 15});
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/localCashierClosure"));
    ASSERT_TRUE(waitFor([&] { return find<QWidget>("closureCashCard") && find<QWidget>("closureCashCard")->isVisible(); },
                        3000));
    auto* actual = find<CustomTextForm>("closureActualCash");
    WindowInput::scrollTo(actual->lineEdit());
    WindowInput::typeInto(actual->lineEdit(), "115");
    dialogs->clear();
    auto* close = find<QPushButton>("closureCloseButton");
    WindowInput::scrollTo(close);
    WindowInput::click(close);
    ASSERT_TRUE(waitFor([&] { return window->page<LocalCashierClosureReport>() != nullptr; }, 5000));
    // -1 stands for "not shown". Since success must be 0 or more and warning greater than it, the
    // checks prove both that the two dialogs appeared and that they came in this order.
    int success = -1, warning = -1;
    for (int i = 0; i < dialogs->count(); ++i) {
        if (dialogs->shown().at(i).request.message == txt("628")) success = i;
        if (dialogs->shown().at(i).request.kind == DialogPresenter::Kind::Warning) warning = i;
    }
    EXPECT_GE(success, 0);
    EXPECT_GT(warning, success);
    // The closure stays even though its journal failed: one closure row and no entry.
    EXPECT_EQ(count("cashier_closures"), 1);
    EXPECT_EQ(count("journal_entries"), 0);
}

}  // namespace

namespace {

// A long shift: the close button gives way to the progress indicator before
// the transaction runs, and the whole shift is closed.
TEST_F(ClosureWindowTest, LongShiftClosesUnderProgressIndicator) {
    // One transaction around the 20000 sales, since separate commits would make the set-up very
    // slow.
    db().transaction();
    for (int i = 0; i < 20000; ++i) sale({.amount = 1, .minutesAgo = 60});
    db().commit();
    window = std::make_unique<AppWindow>();
    window->open(QStringLiteral("/localCashierClosure"));
    ASSERT_TRUE(waitFor([&] { return find<QWidget>("closureCashCard") && find<QWidget>("closureCashCard")->isVisible(); },
                        5000));
    EXPECT_EQ(label("closureStatAmount_cash_sales"), "20000.00");
    auto* actual = find<CustomTextForm>("closureActualCash");
    WindowInput::scrollTo(actual->lineEdit());
    WindowInput::typeInto(actual->lineEdit(), "20000");
    // When the close starts, the page shows the indicator before anything is written.
    auto* controller = Services::find<CashierClosureController>();
    ASSERT_TRUE(controller);
    QWidget* page = window->page();
    auto* closing = find<QWidget>("closureClosing");
    auto* close = find<QPushButton>("closureCloseButton");
    bool indicatorFirst = false;
    bool sawLoading = false;
    // Runs inside the signal, at the moment the status turns to loading, and looks at the page as
    // it is then. Only the first such change counts; a later one could come after rows were
    // written and spoil the result. Using the page as context ends the connection when the page is
    // destroyed.
    QObject::connect(controller, &Controller::changed, page, [&] {
        if (controller->closeStatus != StatusRequest::loading || sawLoading) return;
        sawLoading = true;
        // isVisibleTo asks whether the widget would show if the page did, so the answer depends
        // only on the page's own layout.
        indicatorFirst = closing->isVisibleTo(page) && !close->isVisibleTo(page) && count("cashier_closures") == 0;
    });
    // The window keeps turning its event loop while the shift closes.
    int turnsWhileClosing = 0;
    // The controller may be deleted when the report replaces the form while the timer is still
    // running; the guarded pointer then turns null and the count simply stops.
    QPointer<CashierClosureController> watched(controller);
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (watched && watched->closeStatus == StatusRequest::loading) ++turnsWhileClosing;
    });
    // A zero interval fires each time the event loop comes round, so the counter measures how
    // often the close gives control back. A close that blocked until its end would stay near zero.
    turn.start(0);
    WindowInput::scrollTo(close);
    WindowInput::click(close);
    ASSERT_TRUE(waitFor([&] { return window->page<LocalCashierClosureReport>() != nullptr; }, 10000));
    turn.stop();
    EXPECT_TRUE(sawLoading);
    EXPECT_TRUE(indicatorFirst);
    EXPECT_GT(turnsWhileClosing, 5);
    // No sale of the shift may be left open, which would show a close that handled only part of
    // the rows.
    EXPECT_EQ(openCount("sales_invoices"), 0);
    EXPECT_EQ(label("reportCash"), "20000.00");
}

}  // namespace
