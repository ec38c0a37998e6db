/*
 * Drives the local depreciation screen through real clicks, from calculation to printing and
 * posting, and compares the page with the database. The fixture opens the routes in local mode,
 * and the tests then read the page's widgets, the recorded dialogs and the posted rows. Posting
 * runs on another thread, so the tests wait for the controller or a dialog before they look at the
 * outcome. Assets must be added before Calculate is clicked, since the cards come from that
 * calculation.
 */
#include "depreciation/depreciation_fixture.h"
#include "core/functions/kill_points.h"

#include "controller/depreciation/depreciation_calculate_controller.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_depreciation_calculate/local_depreciation_calculate.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/depreciation/depreciation_cards.h"
#include "widget/depreciation/depreciation_page.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_button.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTimer>
#include <QToolButton>

#include <atomic>

namespace {

// Owns the window and its routes for one test; page() is of use only after open().
class DepreciationScreensTest : public DepreciationTest {
protected:
    // The screens go first, while what the base fixture set up for them is still there.
    void TearDown() override {
        screens.reset();
        DepreciationTest::TearDown();
    }
    // The mode is stored before the routes and the page are built, and the language is set before
    // the page opens, so its texts are English from the start.
    void open() {
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));
        screens->nav()->offAllNamed(QStringLiteral("/local-depreciation-calculate"));
        RealScreens::settle();
    }
    // Gives null when another page is current, so callers assert on it before using it.
    DepreciationPage* page() const {
        auto* v = qobject_cast<LocalDepreciationCalculate*>(screens->nav()->currentPage());
        return v ? v->page() : nullptr;
    }
    // Leaves exactly one company row. The logo is saved first because the row holds only its path.
    // A failed assert here ends this helper, not the test that called it.
    void addCompany() {
        const QString logo = tempPath() + QStringLiteral("/logo.png");
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(QColor(0x1F, 0x3A, 0x6E));
        ASSERT_TRUE(img.save(logo, "PNG"));
        run(QStringLiteral("DELETE FROM company_info"));
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                           "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', ?)"),
            {logo});
    }
    // NAVO_SHOTS=1 keeps pictures of the screen in /tmp/kit_shots/.
    static void shot(QWidget* w, const QString& name) {
        // Only the presence of the variable counts, so even the value 0 turns pictures on.
        if (!qEnvironmentVariableIsSet("NAVO_SHOTS") || !w) return;
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        w->window()->grab().save(QStringLiteral("/tmp/kit_shots/depreciation_%1.png").arg(name));
    }
    static QString cardText(QListView* list, int row, int role) { return list->model()->index(row, 0).data(role).toString(); }
    std::unique_ptr<RealScreens> screens;
};

}  // namespace

TEST_F(DepreciationScreensTest, CalculatePostAndPrintThroughTheWindow) {
    // The recorder stands in for the sharing of the PDF, so the test can read the file's name and
    // bytes.
    auto* recorder = recordPrints();
    addCompany();
    const qint64 van = addAsset({"Van", 1200});
    const qint64 desk = addAsset({"Desk", 2400});
    open();
    DepreciationPage* p = page();
    ASSERT_TRUE(p);
    // Before a calculation: the month and Calculate only.
    EXPECT_EQ(p->monthField()->text(), month());
    EXPECT_TRUE(p->monthField()->isReadOnly());
    EXPECT_TRUE(p->calculateButton()->isVisible());
    EXPECT_FALSE(p->postButton()->isVisible());
    EXPECT_FALSE(p->printButton()->isVisible());
    EXPECT_FALSE(p->printingSpinner()->isVisible());
    EXPECT_FALSE(p->summaryCard()->isVisible());

    // From here on dialogs are answered at once; without this the confirmation before posting
    // would stay open.
    dialogs->setAutoAnswer(true);
    WindowInput::click(p->calculateButton());
    RealScreens::settle();
    // An assert, because rows 0 and 1 are read below.
    ASSERT_EQ(p->cards()->rowCount(), 2);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Depreciation calculated for 2 asset(s)"));
    EXPECT_TRUE(p->postButton()->isVisible());
    EXPECT_TRUE(p->summaryCard()->isVisible());
    EXPECT_EQ(p->countValue()->text(), QStringLiteral("2"));
    // Van gives 10 and Desk 20 for the month. Desk's book value is therefore 2400 - 20 = 2380.
    EXPECT_EQ(p->totalValue()->text(), QStringLiteral("30.00"));
    EXPECT_EQ(cardText(p->list(), 0, DepreciationCardsModel::PositionRole), QStringLiteral("1"));
    EXPECT_EQ(cardText(p->list(), 1, DepreciationCardsModel::PositionRole), QStringLiteral("2"));
    EXPECT_EQ(cardText(p->list(), 0, DepreciationCardsModel::SubtitleRole), QStringLiteral("No.: %1").arg(van));
    EXPECT_EQ(cardText(p->list(), 1, DepreciationCardsModel::SubtitleRole), QStringLiteral("No.: %1").arg(desk));
    EXPECT_EQ(cardText(p->list(), 1, DepreciationCardsModel::AmountRole), QStringLiteral("20.00"));
    EXPECT_EQ(cardText(p->list(), 1, DepreciationCardsModel::BookValueRole), QStringLiteral("Book Value: 2380.00"));
    ASSERT_TRUE(p->printButton()->isVisible());
    EXPECT_TRUE(p->printButton()->isEnabled());
    shot(p, QStringLiteral("calculated"));

    WindowInput::click(p->printButton());
    ASSERT_TRUE(waitFor([&] { return !recorder->shares.isEmpty(); }, 15000));
    // The month loses its dash in the file name: 2026-03 gives depreciation_202603.
    EXPECT_TRUE(recorder->shares.first().fileName.startsWith("depreciation_" + QString(month()).remove('-')))
        << recorder->shares.first().fileName.toStdString();
    const QString text = PdfText::text(recorder->shares.first().pdf);
    for (const char* want : {"Desk", "Van", "20.00", "2380.00", "30.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(want))) << want << "\n" << text.toStdString();
    // Waits for the print button to come back before the posting starts.
    ASSERT_TRUE(waitFor([&] { return p->printButton()->isVisible(); }));

    // A failed posting keeps what is left on screen, with print disabled.
    refuseLinesOf(QStringLiteral("Desk"));
    WindowInput::click(p->postButton());
    // Calculate is also enabled before the run begins, so that alone would not show the end; the
    // error dialog is needed as well.
    ASSERT_TRUE(waitFor([&] { return p->calculateButton()->isEnabled() && dialogs->lastRequest().kind == DialogPresenter::Kind::Error; }, 10000));
    RealScreens::settle();
    // Van was posted before Desk was refused and has left the list. Desk moves up, so its position
    // is 1 and no longer 2.
    ASSERT_EQ(p->cards()->rowCount(), 1);
    EXPECT_EQ(cardText(p->list(), 0, DepreciationCardsModel::TitleRole), QStringLiteral("Desk"));
    EXPECT_EQ(cardText(p->list(), 0, DepreciationCardsModel::PositionRole), QStringLiteral("1"));
    EXPECT_TRUE(p->printButton()->isVisible());
    EXPECT_FALSE(p->printButton()->isEnabled());

    dropRefusal();
    WindowInput::click(p->postButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == QStringLiteral("Depreciation entries posted successfully"); }, 10000));
    RealScreens::settle();
    EXPECT_EQ(p->cards()->rowCount(), 0);
    EXPECT_FALSE(p->postButton()->isVisible());
    EXPECT_FALSE(p->summaryCard()->isVisible());
    // One row from each run: the second one did not post Van again.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM depreciation_entries WHERE is_posted = 1"), 2);
    expectBooksBalance();
}

// While a long posting runs the window answers, shows its progress and
// refuses a second Calculate or Post.
TEST_F(DepreciationScreensTest, LongPostingShowsProgressAndDisablesTheActions) {
    // Enough records for the progress to be seen several times during one run.
    for (int i = 0; i < 400; ++i) addAsset({QStringLiteral("A%1").arg(i)});
    open();
    DepreciationPage* p = page();
    ASSERT_TRUE(p);
    dialogs->setAutoAnswer(true);
    WindowInput::click(p->calculateButton());
    RealScreens::settle();
    ASSERT_EQ(p->cards()->rowCount(), 400);
    auto* c = Services::find<DepreciationCalculateControllerImp>();
    // Looked at each time the posting moves on (the page has followed by then).
    bool sawProgress = false;
    // These two start as true and are combined with each look, so a single wrong look stays
    // recorded. With no look at all they would remain true, which is why sawProgress is checked
    // too.
    bool actionsOff = true;
    bool dimmed = true;
    const auto watch = QObject::connect(c, &DepreciationCalculateController::progressChanged, [&] {
        // isVisibleTo asks whether the label would show within the page, whatever the state of the
        // window around it.
        if (!c->isRunning() || !p->progressLabel()->isVisibleTo(p)) return;
        sawProgress = true;
        actionsOff = actionsOff && !p->calculateButton()->isEnabled() && !p->postButton()->isEnabled();
        dimmed = dimmed && p->statusView()->isDimmed();
    });
    WindowInput::click(p->postButton());
    ASSERT_TRUE(waitFor([&] { return !c->isRunning(); }, 60000));
    // The lambda refers to local variables and the controller outlives this step, so the
    // connection is cut by hand.
    QObject::disconnect(watch);
    EXPECT_TRUE(actionsOff);
    EXPECT_TRUE(dimmed);
    EXPECT_TRUE(sawProgress);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM depreciation_entries WHERE is_posted = 1"), 400);
    EXPECT_FALSE(p->progressLabel()->isVisible());
}

// The posting runs off the window's thread: while the third record's
// transaction is held open, the window's own timer fires, the page shows
// the progress with its actions off, and the file read from the window's
// side holds the first two records whole and nothing of the third.
TEST_F(DepreciationScreensTest, WindowAnswersWhileARecordIsBeingPosted) {
    for (int i = 0; i < 5; ++i) addAsset({QStringLiteral("W%1").arg(i)});
    open();
    DepreciationPage* p = page();
    ASSERT_TRUE(p);
    dialogs->setAutoAnswer(true);
    WindowInput::click(p->calculateButton());
    RealScreens::settle();
    ASSERT_EQ(p->cards()->rowCount(), 5);
    auto* c = Services::find<DepreciationCalculateControllerImp>();

    // Set by the posting inside the third record; answered by the window.
    std::atomic<bool> inThird{false};
    // The posting thread and the window's thread both touch these flags, hence the atomics.
    std::atomic<bool> answered{false};
    std::atomic<bool> waitedInVain{false};
    QSemaphore answer;
    // The hook keeps its own share of the counter, so the count lives as long as the hook does.
    auto passes = std::make_shared<std::atomic<int>>(0);
    KillPoints::set(KillPoints::Store::Depreciation, [&, passes](const QString& point) {
        // The counter goes up only at record_row, since the test on the left ends the condition
        // for other points. Passes 1 and 2 return at once and the third one stays.
        if (point != QLatin1String("record_row") || ++*passes != 3) return;
        inThird = true;
        // Blocks the posting thread until the window answers. The limit of ten seconds lets the
        // run finish even if the window is stuck, and waitedInVain then fails the test.
        waitedInVain = !answer.tryAcquire(1, 10000);
    });
    // The hook refers to locals, so it is removed on every way out, a failed assert included.
    // Declared after them, the guard runs before they are destroyed.
    const auto unhook = qScopeGuard([] { KillPoints::set(KillPoints::Store::Depreciation, {}); });

    bool progressShown = false;
    bool actionsOff = false;
    bool dimmed = false;
    // No count can be -1, so a look that never happened cannot pass for a result.
    int postedSeen = -1;
    QTimer windowTimer;
    windowTimer.setInterval(1);
    QObject::connect(&windowTimer, &QTimer::timeout, [&] {
        // Acts once, and only while the third record is held open.
        if (!inThird || answered) return;
        RealScreens::settle();
        progressShown = p->progressLabel()->isVisibleTo(p);
        actionsOff = !p->calculateButton()->isEnabled() && !p->postButton()->isEnabled();
        dimmed = p->statusView()->isDimmed();
        postedSeen = rows("SELECT COUNT(*) FROM depreciation_entries");
        answered = true;
        // Released last, so that all the values above were taken before the posting could go on.
        answer.release();
    });
    windowTimer.start();
    WindowInput::click(p->postButton());
    ASSERT_TRUE(waitFor([&] { return !c->isRunning(); }, 30000));
    windowTimer.stop();

    EXPECT_TRUE(answered);
    EXPECT_FALSE(waitedInVain);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(actionsOff);
    EXPECT_TRUE(dimmed);
    EXPECT_EQ(postedSeen, 2);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Depreciation entries posted successfully"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM depreciation_entries WHERE is_posted = 1"), 5);
    expectBooksBalance();
}
