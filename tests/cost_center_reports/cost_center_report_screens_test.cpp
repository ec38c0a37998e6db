/*
 * Tests the performance list and the report of one cost center, mainly through the real local
 * screens. The fixture opens a screen by route, finds its controller and waits for the load; the
 * tests then click, type and pick dates, and compare the page, the controller and the printed PDF.
 * A thread through them is the difference between the dates in the boxes and the period last
 * loaded, which is the one that gets printed. Two tests leave the window out and give a controller
 * a store whose answers they send by hand, to control the order of arrival.
 */
#include "data/data_source/local/cost_centers/local_cost_centers_store.h"
#include "controller/cost_centers/cost_center_report_controller.h"
#include "controller/cost_centers/cost_centers_performance_controller.h"
#include "core/services/sqlite/sql_runner.h"
#include "cost_center_reports_fixture.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_cost_centers/local_cost_center_report_view.h"
#include "screen/local_screen/local_cost_centers/local_cost_centers_performance_view.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/cost_center/cost_center_performance_card.h"
#include "widget/cost_center/cost_center_report_page.h"
#include "widget/cost_center/cost_center_report_widget.h"
#include "widget/cost_center/cost_centers_performance_page.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/report_look.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

// Removes the Unicode isolate marks U+2066 to U+2069, which are invisible but would make a
// comparison with a plain text fail.
QString plain(QString s) {
    for (QChar c : {QChar(0x2066), QChar(0x2067), QChar(0x2068), QChar(0x2069)}) s.remove(c);
    return s;
}

// The tolerance applies to the sum of the three channel differences, not to each channel. With 40,
// a pixel that is off by 10 on every channel (30) counts and one that is off by 20 (60) does not.
// The rectangle must lie inside the image.
int pixelsNearColour(const QImage& img, const QRect& r, const QColor& c, int tol = 40) {
    int n = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence <= in both
    // loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= tol) ++n;
        }
    return n;
}

// The two local screens opened by route, as the tree's buttons open them.
class CostCenterScreensTest : public CostCenterReportsTest {
protected:
    void SetUp() override {
        CostCenterReportsTest::SetUp();
        // The mode is set before the screens are built. The language stays as the base fixture
        // leaves it, and the tests below expect Arabic labels.
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        screens.reset();
        CostCenterReportsTest::TearDown();
    }
    // Also sets perf for the test to use. Null means that another page is current or that no
    // controller was found; a load that does not finish still gives the page, so tests check the
    // status themselves.
    CostCentersPerformancePage* openPerformance() {
        screens->nav()->to(QStringLiteral("/local-cost-center-performance"));
        RealScreens::settle();
        auto* view = qobject_cast<LocalCostCentersPerformanceView*>(screens->nav()->currentPage());
        perf = Services::find<CostCentersPerformanceControllerImp>();
        if (!view || !perf) return nullptr;
        waitFor([this] { return perf->statusRequest() != StatusRequest::loading; });
        RealScreens::settle();
        return view->page();
    }
    // An invalid variant opens the route with no arguments at all, which is how a report without a
    // center is tested. Sets report in the same way as openPerformance sets perf.
    CostCenterReportPage* openReport(const QVariant& center) {
        screens->nav()->to(QStringLiteral("/local-cost-center-report"),
                           center.isValid() ? QVariant(QVariantMap{{QStringLiteral("costCenter"), center}}) : QVariant());
        RealScreens::settle();
        auto* view = qobject_cast<LocalCostCenterReportView*>(screens->nav()->currentPage());
        report = Services::find<CostCenterReportControllerImp>();
        if (!view || !report) return nullptr;
        waitFor([this] { return report->statusRequest() != StatusRequest::loading; });
        RealScreens::settle();
        return view->page();
    }
    // For an unknown id this gives an empty map. As a variant that is still valid, so openReport
    // would pass it on as a center.
    static QVariantMap centerArg(qint64 id) {
        QSqlQuery q = run(QStringLiteral("SELECT * FROM cost_centers WHERE id = ?"), {id});
        if (!q.next()) return {};
        return CostCenterModel::fromJson(SqlRunner::row(q)).toJson();
    }
    // Picks the date through the box's picker, as a user would.
    bool pick(QWidget* box, const QDate& date) {
        WindowInput::click(box);
        // The pointer turns null by itself if the dialog is deleted, so the last wait can treat a
        // deleted and a hidden dialog alike.
        QPointer<QDialog> dlg;
        waitFor([&] {
            // The click does not hand back the dialog, so it is searched by name among all
            // widgets. The check for visibility passes over a dialog that was closed earlier and
            // still exists.
            for (QWidget* w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String("datePickerDialog") && w->isVisible()) dlg = qobject_cast<QDialog*>(w);
            return dlg != nullptr;
        });
        if (!dlg) return false;
        dlg->findChild<QCalendarWidget*>(QStringLiteral("datePickerCalendar"))->setSelectedDate(date);
        WindowInput::click(dlg->findChild<QPushButton*>(QStringLiteral("datePickerOk")));
        return waitFor([&] { return !dlg || !dlg->isVisible(); });
    }
    // Read from the page's model, so the codes come in the order and with the filter that the list
    // has at this moment.
    QStringList shownCodes(CostCentersPerformancePage* p) const {
        QStringList out;
        for (int r = 0; r < p->model()->rowCount(); ++r)
            out << p->model()->index(r).data(CostCenterPerformanceModel::RowRole).toMap().value(QStringLiteral("code")).toString();
        return out;
    }
    // Gives -1 when the code is not listed.
    int rowOfCode(CostCentersPerformancePage* p, const QString& code) const { return int(shownCodes(p).indexOf(code)); }
    // The list as drawn with the row scrolled into view, and that row's card.
    static std::pair<QImage, QRect> cardShot(CostCentersPerformancePage* p, int row) {
        const QModelIndex index = p->model()->index(row);
        // Scroll first, then grab: the picture and visualRect() both use the viewport's
        // coordinates, so they fit together only if the list does not move between them.
        p->list()->scrollTo(index);
        RealScreens::settle();
        return {p->list()->viewport()->grab().toImage(), CostCenterPerformanceCard::cardRect(p->list()->visualRect(index))};
    }

    std::unique_ptr<RealScreens> screens;
    // Neither controller is owned here. Each is null until its screen is opened and is looked up
    // again at every opening.
    CostCentersPerformanceControllerImp* perf = nullptr;
    CostCenterReportControllerImp* report = nullptr;
};

TEST_F(CostCenterScreensTest, PerformanceWithoutPostingsShowsEveryActiveCenterAtPlusZero) {
    addChain();
    CostCentersPerformancePage* p = openPerformance();
    ASSERT_TRUE(p);
    ASSERT_EQ(perf->statusRequest(), StatusRequest::success);
    EXPECT_EQ(perf->startDate(), firstOfMonth());
    EXPECT_EQ(perf->endDate(), today());
    // Counted from the database and not written as a number, so the check holds whatever centers
    // exist besides the chain.
    const int active = scalar(QStringLiteral("SELECT COUNT(*) FROM cost_centers WHERE is_active = 1")).toInt();
    ASSERT_EQ(p->model()->rowCount(), active);
    const QImage shot = p->list()->viewport()->grab().toImage();
    for (int r = 0; r < p->model()->rowCount(); ++r) {
        const QVariantMap row = p->model()->index(r).data(CostCenterPerformanceModel::RowRole).toMap();
        EXPECT_EQ(PerformanceLook::netChipText(row.value(QStringLiteral("net_income")).toDouble()), QStringLiteral("+0.00"));
        const QRect item = p->list()->visualRect(p->model()->index(r));
        // A row outside the viewport has no pixels in the picture, so only its text is checked.
        if (!item.intersects(p->list()->viewport()->rect())) continue;
        const QRect bar = CostCenterPerformanceCard::barRect(CostCenterPerformanceCard::cardRect(item));
        // Neither the navy nor the pale colour may show where the bar would be. The pale one is
        // matched with a tolerance of 8, since light shades lie close to one another.
        EXPECT_EQ(pixelsNearColour(shot, bar, ReportLook::navy) + pixelsNearColour(shot, bar, QColor(0xE8, 0xF5, 0xE0), 8), 0)
            << "no bar on row " << r;
    }
    EXPECT_EQ(plain(p->summary()->valueLabel(2)->text()), QStringLiteral("0.00"));
    // A net of zero is not a loss, so the figure keeps the navy colour and does not turn red.
    EXPECT_EQ(p->summary()->netColour(), ReportLook::navy);
}

TEST_F(CostCenterScreensTest, PerformanceCardsBarsRanksSortAndPrint) {
    addCenter(621, QStringLiteral("X1"), QStringLiteral("ربح"), 0, 0);
    addCenter(622, QStringLiteral("X2"), QStringLiteral("خسارة"), 0, 0);
    addCenter(623, QStringLiteral("X3"), QStringLiteral("مصروف فقط"), 0, 0);
    const QString day = firstOfMonth();
    // The nets are 1000 - 250 = 750 for X1, 100 - 300 = -200 for X2 and 0 - 50 = -50 for X3, which
    // makes 500 in all. The sums, the bars and the printed order below rest on these numbers.
    revenue(day, 1000, 621);
    expense(day, 250, 621);
    revenue(day, 100, 622);
    expense(day, 300, 622);
    expense(day, 50, 623);
    CostCentersPerformancePage* p = openPerformance();
    ASSERT_TRUE(p);
    ASSERT_EQ(perf->statusRequest(), StatusRequest::success);
    EXPECT_EQ(rowOfCode(p, QStringLiteral("X1")), 0);
    EXPECT_EQ(plain(p->summary()->valueLabel(2)->text()), QStringLiteral("500.00"));

    // The bars: a quarter of the track navy for X1; full red for X2 and X3.
    const auto barShare = [&](const QString& code, const QColor& colour) {
        // The row is looked up by its code each time, as its position depends on the sort order.
        const auto [shot, card] = cardShot(p, rowOfCode(p, code));
        const QRect bar = CostCenterPerformanceCard::barRect(card);
        return double(pixelsNearColour(shot, bar, colour)) / (bar.width() * bar.height());
    };
    // 250 of expenses against 1000 of revenue fill a quarter of the track. X2 spends three times
    // its revenue and the bar stops at full; X3 has no revenue to divide by and is shown full as
    // well. The margins leave room for the drawn edges.
    EXPECT_NEAR(barShare(QStringLiteral("X1"), ReportLook::navy), 0.25, 0.05);
    EXPECT_GT(barShare(QStringLiteral("X2"), ReportLook::red), 0.85);
    EXPECT_GT(barShare(QStringLiteral("X3"), ReportLook::red), 0.85);
    // Rank badges: gold, silver, bronze, then blue.
    const QColor ranks[] = {QColor(0xD4, 0xA0, 0x17), QColor(0x8A, 0x9B, 0xB5), QColor(0x8B, 0x69, 0x14), QColor(0x2D, 0x5A, 0xA0)};
    // The fourth badge needs a fourth row, so the list must hold at least one center besides the
    // three added here.
    for (int r = 0; r < 4; ++r) {
        const auto [shot, card] = cardShot(p, r);
        // The badge's place depends on the layout direction, so the direction is passed in. A
        // third of its area is enough, because other things such as the number cover part of it.
        const QRect badge = CostCenterPerformanceCard::badgeRect(card, p->list()->layoutDirection());
        EXPECT_GT(pixelsNearColour(shot, badge, ranks[r], 12), badge.width() * badge.height() / 3) << "rank " << r + 1;
    }

    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) p->window()->grab().save(QStringLiteral("/tmp/kit_shots/cost_centers_performance.png"));
    // "Revenues" twice: highest first, then lowest first; "Code": from last to first.
    WindowInput::click(p->filterBar()->sortButton(QStringLiteral("revenue")));
    EXPECT_EQ(rowOfCode(p, QStringLiteral("X1")), 0);
    WindowInput::click(p->filterBar()->sortButton(QStringLiteral("revenue")));
    EXPECT_EQ(rowOfCode(p, QStringLiteral("X1")), p->model()->rowCount() - 1);
    EXPECT_TRUE(perf->sortAscending());
    // The list is ascending at this point. Choosing another column starts again with descending
    // and does not carry the direction over.
    WindowInput::click(p->filterBar()->sortButton(QStringLiteral("code")));
    EXPECT_FALSE(perf->sortAscending());
    QStringList codes = shownCodes(p);
    QStringList sorted = codes;
    std::sort(sorted.begin(), sorted.end(), std::greater<QString>());
    EXPECT_EQ(codes, sorted);

    // Search narrows the list, never the totals.
    WindowInput::typeInto(p->filterBar()->searchField(), QStringLiteral("x2"));
    RealScreens::settle();
    // The search was typed in lower case and still finds "X2", so case does not matter.
    EXPECT_EQ(shownCodes(p), QStringList{QStringLiteral("X2")});
    EXPECT_EQ(plain(p->summary()->valueLabel(2)->text()), QStringLiteral("500.00"));

    // A date picked without "Apply" is not the printed period; the list prints whole, by net income.
    ASSERT_TRUE(pick(p->filterBar()->fromBox(), QDate(2020, 1, 1)));
    // Picking a date changes startDate() at once, while loadedStart() moves only when a load is
    // done.
    EXPECT_EQ(perf->startDate(), QStringLiteral("2020-01-01"));
    WindowInput::click(p->filterBar()->printControl()->button());
    // Waits for the shared file and for the end of printing, so that the next click does not meet
    // a controller that is still busy.
    ASSERT_TRUE(waitFor([this] { return !recorder->shares.isEmpty() && !perf->isPrinting(); }, 8000));
    const QString text = PdfText::text(recorder->shares.last().pdf);
    EXPECT_EQ(recorder->shares.last().fileName, QStringLiteral("cost_centers_") + today() + QStringLiteral(".pdf"));
    EXPECT_TRUE(text.contains(firstOfMonth()));
    EXPECT_FALSE(text.contains(QStringLiteral("2020-01-01")));
    QString why;
    // The search for "x2" is still in the field and the list is sorted by code, yet all three are
    // printed by net: 750, -50, -200.
    EXPECT_TRUE(PdfText::inOrder(text, {QStringLiteral("X1"), QStringLiteral("X3"), QStringLiteral("X2")}, &why)) << why.toStdString();

    // Apply loads the picked period.
    WindowInput::click(p->filterBar()->applyButton());
    // The status is already success from the first load, so the loaded date has to be part of the
    // condition; otherwise the wait could end before the new load begins.
    ASSERT_TRUE(waitFor([this] { return perf->statusRequest() == StatusRequest::success && perf->loadedStart() == QStringLiteral("2020-01-01"); }));
}

// A store whose loads the test answers by hand, in any order.
class HandStore : public LocalCostCentersStore {
public:
    // Replies are kept in the order of the calls, so the index is the number of the load. Nothing
    // is answered until a test calls one of them, and the arguments of the call are ignored.
    QList<StoreReply<CostCentersPerformance>> performances;
    QList<StoreReply<CostCenterReport>> reports;
    void performance(const std::optional<QString>&, const QString&, const QString&,
                     StoreReply<CostCentersPerformance> reply) override {
        performances << reply;
    }
    void report(qint64, const QString&, const QString&, StoreReply<CostCenterReport> reply) override { reports << reply; }
};

TEST_F(CostCenterScreensTest, AnEarlierLoadAnsweringLastIsDropped) {
    auto store = std::make_unique<HandStore>();
    // The plain pointer is taken before the store is moved into the controller, and is used only
    // while the controller lives.
    HandStore* hand = store.get();
    CostCentersPerformanceControllerImp c{std::move(store)};
    const auto answer = [hand](int load, double revenue, const QString& code) {
        hand->performances.at(load)(
            StoreAnswer<CostCentersPerformance>::done({{QVariantMap{{QStringLiteral("code"), code}}}, revenue, 0, revenue}));
    };
    c.startDateCtrl.setText(QStringLiteral("2025-01-01"));
    c.fetchData();
    c.startDateCtrl.setText(QStringLiteral("2025-02-01"));
    c.fetchData();
    // The second load answers first with 200, then the first one with 100. The late answer must
    // change neither the figures nor the loaded date, or the page would show January's numbers
    // under February's dates.
    answer(1, 200, QStringLiteral("2025-02-01"));
    answer(0, 100, QStringLiteral("2025-01-01"));
    EXPECT_DOUBLE_EQ(c.totalRevenue(), 200);
    EXPECT_EQ(c.loadedStart(), QStringLiteral("2025-02-01"));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
}

TEST_F(CostCenterScreensTest, ReportKeepsTheNewestLoadAndAsksNothingWithoutACenter) {
    auto store = std::make_unique<HandStore>();
    HandStore* hand = store.get();
    CostCenterReportControllerImp c{std::move(store)};
    const auto answer = [hand](int load, double revenue, const QString& code) {
        // The answer goes through read() with most keys left out, so the lists and totals that are
        // not named here must be optional.
        hand->reports.at(load)(StoreAnswer<CostCenterReport>::done(CostCenterReport::read(
            {{QStringLiteral("revenues"), QVariantList{QVariantMap{{QStringLiteral("code"), code}}}},
             {QStringLiteral("total_revenue"), revenue}})));
    };
    // Without a center the controller fails at once and the store is not asked, so no reply is
    // waiting.
    c.fetchReport();
    EXPECT_TRUE(hand->reports.isEmpty());
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
    c.costCenter = CostCenterModel{};
    c.fetchReport();  // a center without an id
    EXPECT_TRUE(hand->reports.isEmpty());
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);

    // Any id will do, as the store ignores it; what counts is that one is set.
    c.costCenter->id = 5;
    c.startDateCtrl.setText(QStringLiteral("2025-01-01"));
    c.fetchReport();
    c.startDateCtrl.setText(QStringLiteral("2025-02-01"));
    c.fetchReport();
    answer(1, 80, QStringLiteral("2025-02-01"));
    answer(0, 10, QStringLiteral("2025-01-01"));
    EXPECT_DOUBLE_EQ(c.totalRevenue(), 80);
    EXPECT_EQ(c.loadedStart(), QStringLiteral("2025-02-01"));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    // The first day of a month is its own first of month and does not slip to the month before.
    EXPECT_EQ(CostCenterReportController::firstOfMonth(QDate(2025, 3, 1)), QStringLiteral("2025-03-01"));
}

TEST_F(CostCenterScreensTest, ReportTabsSummaryShowAndPrint) {
    addChain();
    const QString day = firstOfMonth();
    revenue(day, 200, 603);
    // The entry balances at 250, but only the 5300 line names the center. That line's own
    // description is given as an empty text, which the checks on the screen and in print rely on.
    post(day, {{QStringLiteral("5300"), 250, 0, 603, QStringLiteral("")}, {QStringLiteral("3100"), 0, 250}}, true, QStringLiteral("إيجار الشهر"));
    CostCenterReportPage* p = openReport(centerArg(603));
    ASSERT_TRUE(p);
    ASSERT_EQ(report->statusRequest(), StatusRequest::success);
    EXPECT_TRUE(p->summaryCards()->isVisible());
    // 200 - 250 = -50, and -50 of 200 is the margin of -25.0 % checked below.
    EXPECT_EQ(plain(p->summaryCards()->valueLabel(2)->text()), QStringLiteral("-50.00"));
    EXPECT_EQ(p->summaryCards()->netColour(), ReportLook::red);
    EXPECT_EQ(plain(p->summaryTab()->marginLabel()->text()), QStringLiteral("هامش الربح: -25.0%"));
    EXPECT_EQ(p->summaryTab()->bannerLabel()->text(), QStringLiteral("المركز يُسجّل خسارة"));
    // Two journal lines belong to the center, one of revenue and one of expense; the 3100 line
    // names no center and is not counted.
    EXPECT_EQ(p->summaryTab()->countLabel(2)->text(), QStringLiteral("2"));

    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) p->window()->grab().save(QStringLiteral("/tmp/kit_shots/cost_center_report_summary.png"));
    WindowInput::click(p->tabBar()->tab(1));
    EXPECT_EQ(report->selectedTab(), 1);
    EXPECT_EQ(p->tabContent()->currentWidget(), p->revenuesTable());
    EXPECT_EQ(p->revenuesTable()->model()->rowCount(), 1);
    WindowInput::click(p->tabBar()->tab(3));
    EXPECT_EQ(p->tabContent()->currentWidget(), p->transactionsTable());
    // An assertion that stops the test, since the loop below reads exactly two rows.
    ASSERT_EQ(p->transactionsTable()->model()->rowCount(), 2);
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) p->window()->grab().save(QStringLiteral("/tmp/kit_shots/cost_center_report_journal.png"));
    // The expense line's own description is empty: an empty line, not the entry's text.
    int expenseRow = -1;
    // The order of the two lines is not taken for granted; the expense line is found by its
    // account.
    for (int r = 0; r < 2; ++r)
        if (p->transactionsTable()->model()->index(r).data(ReportRowsModel::RowRole).toMap().value(QStringLiteral("account_code")) == QStringLiteral("5300"))
            expenseRow = r;
    ASSERT_GE(expenseRow, 0);
    const QVariantMap expenseLine = p->transactionsTable()->model()->index(expenseRow).data(ReportRowsModel::RowRole).toMap();
    EXPECT_EQ(CostCenterReportLook::descriptionLine(expenseLine), std::optional<QString>(QString()));

    // Dates picked but not shown are not the printed period.
    ASSERT_TRUE(pick(p->filterBar()->fromBox(), QDate(2021, 5, 1)));
    EXPECT_EQ(report->startDate(), QStringLiteral("2021-05-01"));
    // The picked date is in the box only; the loaded period, its label and the print stay with the
    // first of the month.
    EXPECT_EQ(report->loadedStart(), day);
    EXPECT_TRUE(plain(p->summaryTab()->periodLabel()->text()).contains(day));
    WindowInput::click(p->filterBar()->printControl()->button());
    ASSERT_TRUE(waitFor([this] { return !recorder->shares.isEmpty() && !report->isPrinting(); }, 8000));
    const QString text = PdfText::text(recorder->shares.last().pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("المركز ج")));
    EXPECT_TRUE(text.contains(day));
    EXPECT_FALSE(text.contains(QStringLiteral("2021-05-01")));
    EXPECT_TRUE(text.contains(QStringLiteral("إيجار الشهر")));  // the entry's description in print

    // "Show" loads the picked period; the tab stays.
    WindowInput::click(p->filterBar()->showButton());
    // As success already holds before the click, the new date is what shows that the second load
    // has arrived.
    ASSERT_TRUE(waitFor([this] { return report->loadedStart() == QStringLiteral("2021-05-01") && report->statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(report->selectedTab(), 3);
}

TEST_F(CostCenterScreensTest, ReportStatesByWhatTheCenterCarries) {
    addChain();
    const QString day = firstOfMonth();
    expense(day, 30, 603);
    struct Case {
        QVariant arg;
        StatusRequest status;
        bool cardsShown;
    };
    // centerArg reads the database, so these cases have to be built after addChain. Center 601 has
    // no line of its own here; the 30 posted to 603 is enough to give it a report.
    const Case cases[] = {{centerArg(603), StatusRequest::success, true},  // expense lines only
                          {centerArg(601), StatusRequest::success, true},  // through its descendants
                          {QVariant(), StatusRequest::failure, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.status));
        CostCenterReportPage* p = openReport(k.arg);
        ASSERT_TRUE(p);
        EXPECT_EQ(report->statusRequest(), k.status);
        EXPECT_EQ(p->summaryCards()->isVisible(), k.cardsShown);
        EXPECT_EQ(p->view()->statusRequest(), k.status);
        // Goes back before the next case, so that each report is opened anew. The page of this
        // round is not used after this.
        screens->nav()->back();
        RealScreens::settle();
    }
    // A center without any line: empty, the tables' own empty states under the overlay.
    addCenter(630, QStringLiteral("E"), QStringLiteral("فارغ"), 0, 0);
    CostCenterReportPage* p = openReport(centerArg(630));
    ASSERT_TRUE(p);
    EXPECT_EQ(report->statusRequest(), StatusRequest::empty);
    EXPECT_FALSE(p->summaryCards()->isVisible());
    EXPECT_TRUE(p->revenuesTable()->showsEmpty());
    EXPECT_TRUE(p->transactionsTable()->showsEmpty());
    // The tabs stay in sight for an empty report, while the summary cards are hidden.
    EXPECT_TRUE(p->tabBar()->isVisible());
}

TEST_F(CostCenterScreensTest, ReportRowLooks) {
    struct PillCase {
        QVariantMap row;
        QString text;
        QColor colour;
    };
    // A debit above zero decides the pill even when there is a credit too (5 and 7 give the debit
    // of 5). Otherwise the credit is shown, also at 0.00, and an unreadable debit such as "x"
    // counts as zero.
    const PillCase pills[] = {
        {{{QStringLiteral("debit"), 0}, {QStringLiteral("credit"), 0}}, QStringLiteral("دائن: 0.00"), ReportLook::green},
        {{{QStringLiteral("debit"), 5}, {QStringLiteral("credit"), 7}}, QStringLiteral("مدين: 5.00"), ReportLook::red},
        {{{QStringLiteral("debit"), QStringLiteral("x")}, {QStringLiteral("credit"), QStringLiteral("12.5")}}, QStringLiteral("دائن: 12.50"),
         ReportLook::green}};
    for (const PillCase& k : pills) {
        const CostCenterReportLook::Pill pill = CostCenterReportLook::transactionPill(k.row);
        EXPECT_EQ(plain(pill.text), k.text);
        EXPECT_EQ(pill.colour, k.colour);
    }
    // A null line description falls back to the entry's text, unlike the empty one in the test
    // above, which is kept as it is.
    EXPECT_EQ(CostCenterReportLook::descriptionLine({{QStringLiteral("line_description"), QVariant()}, {QStringLiteral("description"), QStringLiteral("قيد")}}),
              std::optional<QString>(QStringLiteral("قيد")));
    // With neither text there is no description at all, which is not the same as an empty line.
    EXPECT_EQ(CostCenterReportLook::descriptionLine({}), std::nullopt);
    // Revenue of zero or less gives "0.0", so nothing is divided by zero and no odd sign appears.
    // With 200 of revenue and a net of -50 the result is -50 / 200 = -25.0.
    EXPECT_EQ(CostCenterReportLook::margin(0, 40), QStringLiteral("0.0"));
    EXPECT_EQ(CostCenterReportLook::margin(-10, 40), QStringLiteral("0.0"));
    EXPECT_EQ(CostCenterReportLook::margin(200, -50), QStringLiteral("-25.0"));

    // The tab is built alone, without page or controller: the figures passed in are all it needs
    // for the banner and the period.
    ReportSummaryTab tab;
    tab.setFigures(100, 0, 1, 0, 2, QStringLiteral("2025-01-01"), QStringLiteral("2025-01-31"));
    EXPECT_EQ(tab.bannerLabel()->text(), QStringLiteral("المركز محقق للأرباح"));
    EXPECT_EQ(tab.bannerColour(), ReportLook::green);
    EXPECT_EQ(plain(tab.periodLabel()->text()), QStringLiteral("من 2025-01-01 إلى 2025-01-31"));
}

}  // namespace
