/*
 * Works the period page through its real window, clicking buttons and row chips and then reading
 * the cells, cards, dialogs and printed PDF. open() picks local or online mode, builds the screens
 * and returns the page; the local tests run on a database filled by post(), the online one on the
 * fake server. The dialogs recorder answers the yes or no questions, while the reason, summary and
 * log dialogs are real widgets found by object name. RealScreens::settle() has to follow an action
 * before its result is read.
 */
#include "controller/period_closing/period_closing_controller.h"
#include "core/services/service_registry.h"
#include "documents/print/print_output.h"
#include "online_periods_fixture.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_period_closing/local_period_closing_view.h"
#include "screen/online_screen/online_period_closing/online_period_closing_view.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/period_closing/period_closing_page.h"
#include "widget/period_closing/period_toolbar.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// The shared report PDFs, kept for reading back.
class PeriodShareRecorder : public PrintOutput {
public:
    // Keeps the PDF and reports completion at once, so the print path finishes without any outside
    // program.
    void share(const QByteArray& pdf, const QString&, Done done) override {
        pdfs.append(pdf);
        if (done) done({});
    }
    // The other routes end in cancel or failure, so a report sent the wrong way records no PDF and
    // the test fails.
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        if (done) done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override {
        if (done) done(PrintOutcome::failure(QStringLiteral("no printer")));
    }
    QList<QByteArray> pdfs;
};

// The order must match the page's table, since these are used as column indexes.
enum Column { PeriodCol, FromCol, ToCol, StatusCol, ActionsCol };

class PeriodScreenTest : public OnlinePeriodsTest {
protected:
    // The widgets and their controller go first, while the database and the server they use still
    // exist.
    void TearDown() override {
        screens.reset();
        OnlinePeriodsTest::TearDown();
    }
    // The mode is written before the screens are built, so they start in it. Returns null when the
    // route leads to neither of the two views, which is why callers assert the result.
    PeriodClosingPage* open(bool online) {
        prefs().setString(QStringLiteral("mode"), online ? QStringLiteral("online") : QStringLiteral("local"));
        screens = std::make_unique<RealScreens>(appRoutes());
        screens->nav()->offAllNamed(online ? QStringLiteral("/online-period-closing-view") : QStringLiteral("/local-period-closing-view"));
        RealScreens::settle();
        QWidget* page = screens->nav()->currentPage();
        if (auto* l = qobject_cast<LocalPeriodClosingView*>(page)) return l->page();
        if (auto* o = qobject_cast<OnlinePeriodClosingView*>(page)) return o->page();
        return nullptr;
    }
    // The year 2026 on screen, picked through the drop-down when it offers it.
    void show2026(PeriodClosingPage* p) {
        // The fallback calls the controller directly when 2026 is not among the years offered, so
        // the tests do not depend on the current date.
        if (!WindowInput::pick(p->yearBox(), 2026)) Services::find<PeriodClosingControllerImp>()->changeYear(2026);
        RealScreens::settle();
    }
    // Looks among top-level windows and their children, and skips hidden ones, because a dialog
    // that was closed may still exist as an object.
    template <class W = QDialog> static W* shownDialog(const QString& name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name && top->isVisible()) return qobject_cast<W*>(top);
            for (W* d : top->findChildren<W*>(name))
                if (d->isVisible()) return d;
        }
        return nullptr;
    }
    // "(none)" tells a missing label from one whose text is empty.
    static QString labelText(QWidget* in, const char* name) {
        auto* l = in ? in->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
        return l ? l->text() : QStringLiteral("(none)");
    }
    // Accepts null, so a dialog that was never found does not crash the clean-up.
    static void closeDialog(QDialog* d) {
        if (d) d->reject();
        RealScreens::settle();
    }
    std::unique_ptr<RealScreens> screens;
};

// Takes March through its whole life: closed, reopened, closed again and locked, with the cards
// and the log checked against the steps.
TEST_F(PeriodScreenTest, LocalCardsChipsCloseReopenAndLockThroughTheWindow) {
    // March gets revenue 10000 and expense 7500, so its close must report 10000 - 7500 = 2500.
    post("2026-03-01", {{"1111", 10000, 0}, {"4100", 0, 10000}});
    post("2026-03-31", {{"5300", 7500, 0}, {"1111", 0, 7500}});
    PeriodClosingPage* p = open(false);
    ASSERT_TRUE(p);
    show2026(p);
    CustomDataTable* t = p->table();
    ASSERT_EQ(t->rowCount(), 12);
    EXPECT_EQ(p->cardCount("open"), QStringLiteral("12"));
    EXPECT_EQ(p->cardCount("total"), QStringLiteral("12"));
    EXPECT_EQ(labelText(p, "statLabel_closed"), QStringLiteral("مقفلة"));
    EXPECT_EQ(labelText(p, "statLabel_locked"), QStringLiteral("مقفلة نهائياً"));
    EXPECT_EQ(labelText(p, "statLabel_total"), QStringLiteral("الإجمالي"));
    // Rows are counted from 0, so row 2 is March.
    EXPECT_EQ(t->cellText(2, ToCol), QStringLiteral("2026-03-31"));

    // Close March from its row.
    dialogs->clear();
    // A chip's index depends on the row's status: index 0 closes an open row and reopens a closed
    // one, and index 1 on a closed row locks it.
    RealScreens::clickAction(t, 2, ActionsCol, 0);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, QStringLiteral("confirmPeriodClose"));
    ASSERT_TRUE(dialogs->answer(true));
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("إيرادات: 10000.00\nمصروفات: 7500.00\nصافي الدخل: 2500.00"));
    EXPECT_EQ(t->cellText(2, StatusCol), QStringLiteral("مقفلة"));
    // One period moved from open to closed, so 12 open becomes 11 and 1.
    EXPECT_EQ(p->cardCount("closed"), QStringLiteral("1"));
    EXPECT_EQ(p->cardCount("open"), QStringLiteral("11"));

    // Reopen: a blank reason keeps the dialog open.
    dialogs->clear();
    RealScreens::clickAction(t, 2, ActionsCol, 0);
    auto* reason = shownDialog("reopenReasonDialog");
    ASSERT_TRUE(reason);
    auto* field = reason->findChild<QPlainTextEdit*>(QStringLiteral("reopenReason"));
    WindowInput::click(field);
    // Three blanks are typed to show that the check is on the trimmed text and not on the field
    // being empty.
    WindowInput::type(field, QStringLiteral("   "));
    WindowInput::click(reason->findChild<QPushButton*>(QStringLiteral("reopenConfirm")));
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("يرجى إدخال سبب إعادة الفتح"));
    // The dialog has to survive the refusal, so the user can type a reason without starting over.
    EXPECT_TRUE(shownDialog("reopenReasonDialog"));
    WindowInput::click(field);
    WindowInput::type(field, QStringLiteral("fix"));
    WindowInput::click(reason->findChild<QPushButton*>(QStringLiteral("reopenConfirm")));
    RealScreens::settle();
    EXPECT_FALSE(shownDialog("reopenReasonDialog"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم إعادة فتح الفترة بنجاح"));
    EXPECT_EQ(t->cellText(2, StatusCol), QStringLiteral("مفتوحة"));

    // Close again and lock: the locked chip does nothing.
    dialogs->clear();
    RealScreens::clickAction(t, 2, ActionsCol, 0);
    ASSERT_TRUE(dialogs->answer(true));
    RealScreens::settle();
    dialogs->clear();
    // March is closed again here, so index 1 is its lock chip.
    RealScreens::clickAction(t, 2, ActionsCol, 1);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, QStringLiteral("confirmPeriodLock"));
    ASSERT_TRUE(dialogs->answer(true));
    RealScreens::settle();
    EXPECT_EQ(t->cellText(2, StatusCol), QStringLiteral("مقفلة نهائياً"));
    EXPECT_EQ(p->cardCount("locked"), QStringLiteral("1"));
    dialogs->clear();
    RealScreens::clickAction(t, 2, ActionsCol, 0);
    // Neither a question nor the reason dialog may appear, so both are checked.
    EXPECT_EQ(dialogs->count(), 0);
    EXPECT_FALSE(shownDialog("reopenReasonDialog"));
    // Close, reopen, close and lock make four rows; the blank reason and the click on the locked
    // row add none.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM period_closing_log WHERE period_id = ?"), {periodId(2026, 3)}), 4);
}

TEST_F(PeriodScreenTest, LocalDialogsShowTheFiguresAndThePrintReadsBack) {
    // Revenue of 1234.56 in March and expense of 1234.5 in April give each month one side, and the
    // year a result of 0.06.
    post("2026-03-01", {{"1111", 1234.56, 0}, {"4100", 0, 1234.56}});
    post("2026-04-02", {{"5300", 1234.5, 0}, {"1111", 0, 1234.5}});
    // Reports print under the company's logo.
    const QString logo = tempPath() + QStringLiteral("/logo.png");
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(QColor(0x1F, 0x3A, 0x6E));
    ASSERT_TRUE(picture.save(logo, "PNG"));
    // Cleared first, so that the row inserted next is the single company record.
    run(QStringLiteral("DELETE FROM company_info"));
    run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                       "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', ?)"),
        {logo});
    PeriodClosingPage* p = open(false);
    // Registered after open(), so the recorder is the output in place when the print button is
    // pressed.
    auto* recorder = static_cast<PeriodShareRecorder*>(Services::put<PrintOutput>(new PeriodShareRecorder, true));
    ASSERT_TRUE(p);
    show2026(p);

    WindowInput::click(p->findChild<QPushButton*>(QStringLiteral("periodsYearSummary")));
    RealScreens::settle();
    QDialog* year = shownDialog("fiscalYearSummaryDialog");
    ASSERT_TRUE(year);
    auto* table = year->findChild<QTableView*>(QStringLiteral("fiscalYearTable"));
    ASSERT_EQ(table->model()->rowCount(), 12);
    // The year table shows whole numbers, so 1234.56 reads as 1235, while the totals below it keep
    // two decimals.
    EXPECT_EQ(table->model()->index(2, 1).data().toString(), QStringLiteral("1235"));
    EXPECT_EQ(table->model()->index(3, 3).data().toString(), QStringLiteral("-1235"));  // -1234.5 away from zero
    EXPECT_EQ(labelText(year, "yearRevenue"), QStringLiteral("1234.56"));
    EXPECT_EQ(labelText(year, "yearResult"), QStringLiteral("0.06"));
    closeDialog(year);

    RealScreens::clickAction(p->table(), 3, ActionsCol, 1);  // April: Close, Summary, Log
    QDialog* summary = shownDialog("periodSummaryDialog");
    ASSERT_TRUE(summary);
    EXPECT_EQ(labelText(summary, "resultLabel"), QStringLiteral("صافي الخسارة"));
    // The label already says loss, so the amount is shown without its minus sign.
    EXPECT_EQ(labelText(summary, "resultAmount"), QStringLiteral("1234.50"));
    EXPECT_EQ(labelText(summary, "summaryEntries"), QStringLiteral("1"));
    closeDialog(summary);

    RealScreens::clickAction(p->table(), 3, ActionsCol, 2);
    QDialog* log = shownDialog("closingLogDialog");
    ASSERT_TRUE(log);
    EXPECT_EQ(labelText(log, "closingLogEmpty"), QStringLiteral("لا توجد سجلات إقفال لهذه الفترة"));
    closeDialog(log);

    WindowInput::click(p->findChild<QPushButton*>(QStringLiteral("periodsPrint")));
    // If no PDF arrives, the failure quotes the last dialog, or says that there was none.
    ASSERT_TRUE(waitFor([&] { return recorder->pdfs.size() == 1; }, 8000))
        << (dialogs->count() ? dialogs->lastRequest().message.toStdString() : std::string("no dialog"));
    const QString text = PdfText::text(recorder->pdfs.first());
    // April's last day and January's first day are looked for, so the text must hold rows from the
    // year and not just a heading.
    EXPECT_TRUE(text.contains(QStringLiteral("2026-04-30"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2026-01-01"))) << text.toStdString();
}

TEST_F(PeriodScreenTest, ToolbarTakesOneRowFrom700Pixels) {
    PeriodClosingPage* p = open(false);
    ASSERT_TRUE(p);
    PeriodToolbar* bar = p->toolbar();
    QWidget* window = screens->stack()->window();
    // What the window needs beyond the toolbar. Adding it to the wanted width makes the bar itself
    // that wide, which the ASSERT in the loop confirms.
    const int besides = window->width() - bar->width();
    auto* summary = bar->findChild<QPushButton*>(QStringLiteral("periodsYearSummary"));
    // 700 is the first wide width and 699 the last narrow one. Going on to 900 and back to 420
    // also checks that the layout changes in both directions.
    for (const auto& [width, wide] : std::vector<std::pair<int, bool>>{{700, true}, {699, false}, {900, true}, {420, false}}) {
        window->resize(width + besides, window->height());
        RealScreens::settle();
        ASSERT_EQ(bar->width(), width);
        EXPECT_EQ(bar->isWide(), wide) << width;
        // The year box's lower edge in the toolbar's coordinates. A button starting above it
        // shares the row; one starting at or below it has wrapped.
        const int yearBottom = p->yearBox()->mapTo(bar, QPoint(0, p->yearBox()->height())).y();
        if (wide) EXPECT_LT(summary->mapTo(bar, QPoint(0, 0)).y(), yearBottom) << width;
        else EXPECT_GE(summary->mapTo(bar, QPoint(0, 0)).y(), yearBottom) << width;
        EXPECT_TRUE(WindowInput::visibleInWindow(summary)) << width;
    }
    // Read at the last width, 420, where the buttons must no longer fit four to a row.
    EXPECT_LT(bar->buttonColumns(), 4);
}

TEST_F(PeriodScreenTest, OnlineBranchFilterPillsAndAnEmptyYear) {
    PeriodClosingPage* p = open(true);
    ASSERT_TRUE(p);
    setLanguage(QStringLiteral("en"));
    auto* c = Services::find<PeriodClosingControllerImp>();
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    c->changeYear(2026);
    // Waits for the rows in the table as well as the status, since the cells are read next.
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success && p->table()->rowCount() == 12; }));
    RealScreens::settle();
    EXPECT_TRUE(p->branchFilter()->isVisible());
    EXPECT_EQ(p->table()->cellText(0, StatusCol), QStringLiteral("Finally Locked"));
    EXPECT_EQ(p->table()->cellText(2, StatusCol), QStringLiteral("Closed"));
    // January and February are the two locked months of the served year.
    EXPECT_EQ(p->cardCount("locked"), QStringLiteral("2"));
    // The locked chip does nothing online either.
    dialogs->clear();
    RealScreens::clickAction(p->table(), 0, ActionsCol, 0);
    EXPECT_EQ(dialogs->count(), 0);

    server->replyJson("/periods/view.php", {{"status", "success"}, {"data", QJsonArray{}}});
    WindowInput::click(p->findChild<QPushButton*>(QStringLiteral("periodsRefresh")));
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    EXPECT_EQ(p->table()->rowCount(), 0);
    // A year without periods is a success with an empty table, so no message layer may cover the
    // page.
    EXPECT_EQ(p->view()->layer(), HandlingDataView::Layer::None);
    EXPECT_EQ(p->cardCount("total"), QStringLiteral("0"));

    // Not an administrator: no branch filter.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("accountant"));
    // The server now lists user 9 as an accountant of branch 4, no longer the administrator of
    // branch 3.
    server->replyJson("/managers/viewmanagers.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", "accountant"},
                                                       {"branch_id", "4"}}}}});
    // Removes the old screens first; the assignment in open() would otherwise build the new ones
    // while the old still stood.
    screens.reset();
    PeriodClosingPage* q = open(true);
    ASSERT_TRUE(q);
    auto* c2 = Services::find<PeriodClosingControllerImp>();
    // The branches must be loaded too, because the filter's visibility and the branch asked for
    // are checked next.
    ASSERT_TRUE(waitFor([&] { return c2->branches().isBranchesLoaded() && c2->statusRequest() != StatusRequest::loading; }));
    RealScreens::settle();
    EXPECT_FALSE(q->branchFilter()->isVisible());
    // The periods asked for are those of the user's own branch, 4, although no filter was there to
    // choose it.
    EXPECT_EQ(requestsTo("/periods/view.php").last().form.value("branch_id"), QStringLiteral("4"));
}


class AfterWeekOne : public PeriodScreenTest {};

// The English screen names the stored periods in English, and a close the
// books refuse says why in English.
TEST_F(AfterWeekOne, TheEnglishScreenNamesThePeriodsAndTheRefusalInEnglish) {
    PeriodClosingPage* p = open(false);
    ASSERT_TRUE(p);
    setLanguage(QStringLiteral("en"));
    show2026(p);
    CustomDataTable* t = p->table();
    ASSERT_EQ(t->rowCount(), 12);
    // The mark before the name is part of the cell's text, so it belongs in the comparison.
    EXPECT_EQ(t->cellText(0, PeriodCol), QStringLiteral("● January 2026"));
    EXPECT_EQ(t->cellText(2, PeriodCol), QStringLiteral("● March 2026"));

    // March has no movements: its close is refused.
    dialogs->clear();
    RealScreens::clickAction(t, 2, ActionsCol, 0);
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 2; }));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("There are no transactions in this period to close"));
}

class SecondWeek : public PeriodScreenTest {};

// A closed month and a locked one: each card that reads as a row's badge
// counts the rows that show that badge.
TEST_F(SecondWeek, ThePeriodCardsCountTheRowsOfTheirOwnBadge) {
    PeriodClosingPage* p = open(false);
    ASSERT_TRUE(p);
    show2026(p);
    // Written straight to the table, past the controller, so the page does not know of it until
    // the refresh below.
    run("UPDATE accounting_periods SET status = 'closed' WHERE fiscal_year = 2026 AND period_number = 12");
    run("UPDATE accounting_periods SET status = 'locked' WHERE fiscal_year = 2026 AND period_number = 1");
    WindowInput::click(p->findChild<QPushButton*>(QStringLiteral("periodsRefresh")));
    RealScreens::settle();
    CustomDataTable* t = p->table();
    ASSERT_EQ(t->rowCount(), 12);
    for (const char* card : {"closed", "locked"}) {
        SCOPED_TRACE(card);
        const QString label = labelText(p, (std::string("statLabel_") + card).c_str());
        int rows = 0;
        // Compares whole texts. The Arabic label for closed is also the beginning of the one for
        // finally locked, so a partial match would count both rows.
        for (int r = 0; r < t->rowCount(); ++r) rows += t->cellText(r, StatusCol) == label ? 1 : 0;
        // Exactly one row each is required, so a card and a count that are both 0 cannot pass as
        // agreeing.
        EXPECT_EQ(rows, 1) << label.toStdString();
        EXPECT_EQ(p->cardCount(QString::fromLatin1(card)), QString::number(rows)) << label.toStdString();
    }
}

}  // namespace
