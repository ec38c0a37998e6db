// Administration > Closing Record the day after a shift was closed.
#include "shop_meets_reports_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "screen/local_screen/cashier_closure/local_closures_history_view.h"
#include "support/app_window.h"
#include "support/window_input.h"
#include "widget/cashier_closure/closures_history_page.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QPushButton>

// Makes a real sale and closure through the fixture, moves the closure to yesterday in the
// database, then opens the page and reprints the closure from its row.
TEST_F(WhatTheShopMeets, TheClosingRecordShowsYesterdaysClosureWhenItOpens) {
    sell("cash", "cash_payment", "0", "0", std::nullopt, "100");
    closeShift("100");
    // A fatal assertion inside a helper ends only that helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    // Closed yesterday.
    const QString yesterday = AppClock::today().addDays(-1).toString("yyyy-MM-dd") + "T21:30:00.000";
    // The update has no WHERE clause and touches every closure; the count that follows confirms
    // there is just one. Both dates move together, while the shift's start stays as it was.
    run("UPDATE cashier_closures SET shift_end_date = ?, created_at = ?", {yesterday, yesterday});
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM cashier_closures").toInt(), 1);
    prefs().setString("id", "7");

    AppWindow window(QSize(1280, 720));
    setLanguage("en");
    window.open(QStringLiteral("/localClosuresHistoryView"));
    auto* c = Services::find<ClosuresHistoryController>();
    ASSERT_TRUE(c);
    // Success alone is not enough: a load still pending could change the rows while they are being
    // read.
    ASSERT_TRUE(waitFor([c] { return c->status == StatusRequest::success && !c->isLoadPending(); }, 5000));
    QApplication::processEvents();
    auto* page = window.page<LocalClosuresHistoryView>()->page();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->findChild<QWidget*>("closuresTableCard")->isVisible());
    ASSERT_EQ(page->table()->rowCount(), 1);
    EXPECT_EQ(page->table()->cellText(0, 1), "Cashier");
    EXPECT_TRUE(page->findChild<QWidget*>("closuresTotals")->isVisible());
    EXPECT_TRUE(page->findChild<QPushButton*>("closuresPrintButton")->isEnabled());

    // Printed again from its row on the roll: the history copy, dated by the
    // closing itself, without the closing's employee line and signatures.
    prefs().setString("paper_size", QStringLiteral("حراري"));
    // Counted before the click, so that only a paper added by this reprint ends the wait.
    const qsizetype before = paper->papers.size();
    WindowInput::clickAction(page->table(), 0, 5, 1);
    ASSERT_TRUE(waitFor([&] { return paper->papers.size() > before && !c->isPrinting(); }, 8000));
    QString text = PdfText::text(paper->papers.last());
    // These are Unicode's invisible direction isolates; one left between the characters of the
    // date and time would break the plain text search.
    for (const QChar mark : {QChar(0x2066), QChar(0x2067), QChar(0x2068), QChar(0x2069)}) text.remove(mark);
    // The first ten characters are the date, so a stored 2026-03-04T21:30:00.000 is looked for as
    // "2026-03-04 21:30".
    EXPECT_TRUE(text.contains(yesterday.left(10) + " 21:30")) << text.toStdString();
    // Trimmed because spaces around a label may not survive in the PDF's text. A label that came
    // out empty would fail the check, since every string contains the empty one.
    for (const char* key : {"1464", "1465", "472"})
        EXPECT_FALSE(text.contains(txt(key).trimmed())) << key << " " << text.toStdString();
}

// A user's first closure covers the 30 days before it closed.
TEST_F(WhatTheShopMeets, AFirstClosureCoversTheThirtyDaysBeforeIt) {
    sell("cash", "cash_payment", "0", "0", std::nullopt, "100");
    closeShift("100");
    if (HasFatalFailure()) return;
    const QDateTime start = QDateTime::fromString(scalar("SELECT shift_start_date FROM cashier_closures").toString(), Qt::ISODateWithMs);
    const QDateTime end = QDateTime::fromString(scalar("SELECT shift_end_date FROM cashier_closures").toString(), Qt::ISODateWithMs);
    // Checked before the subtraction, as secsTo gives 0 when either date is invalid.
    ASSERT_TRUE(start.isValid() && end.isValid());
    // 30 days are 2,592,000 seconds, and the start must lie exactly that far before the end.
    EXPECT_EQ(start.secsTo(end), 30LL * 24 * 3600);
}
