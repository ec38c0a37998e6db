/*
 * Measures whether the window keeps answering while a long report is printed, once for a local
 * chart of over 4000 accounts and once for an online register of 3000 entries. Each test prepares
 * its data, opens the real screen and hands its page and Print button to clickAndFollow(), which
 * notes the overlay, the moment of sharing and the longest gap between timer ticks. The PDF is
 * then checked to reach its last row. The timings are recorded and printed but never asserted,
 * since they depend on the machine.
 */
#include "report_docs_fixture.h"

#include "app/app_navigator.h"
#include "controller/accounts/accounts_tree_controller.h"
#include "core/services/sqlite_service.h"
#include "documents/report_docs/accounts_list_document.h"
#include "routes/app_routes.h"
#include "screen/local_screen/accounts/local_accounts_view.h"
#include "screen/online_screen/journal/online_journal_entries_view.h"
#include "support/real_screens.h"
#include "widget/accounts/accounts_tree_page.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/printing_overlay.h"
#include "widget/journal_entries/journal_register_page.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <iostream>

namespace {

// Long documents print under the page's overlay while the window goes on
// answering: the event loop runs between the Print click and the shared file.
class ReportPrintOverlayTest : public ReportDocsTest {
protected:
    void TearDown() override {
        // The pages must be gone before the base teardown removes the server and the rest of the
        // fixture's state.
        screens.reset();
        ReportDocsTest::TearDown();
    }
    template <class W> W* open(const QString& mode, const QString& route) {
        // The user type and the mode are stored before the screens are built, so that they start
        // with these values.
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("mode"), mode);
        screens = std::make_unique<RealScreens>(appRoutes());
        screens->nav()->offAllNamed(route);
        RealScreens::settle();
        return qobject_cast<W*>(screens->nav()->currentPage());
    }
    static bool overlayShown(QWidget* page) {
        for (PrintingOverlay* o : page->findChildren<PrintingOverlay*>())
            if (o->isVisible()) return true;
        return false;
    }

    // Clicks Print and follows the event loop until the file is shared:
    // whether a zero timer queued after the click ran before the share, and
    // the longest stretch without a 5 ms tick.
    struct Followed {
        bool overlayAfterClick = false;
        bool sharedDuringClick = false;
        bool tickedBeforeShare = false;
        qint64 longestStallMs = 0;
        qint64 totalMs = 0;
    };
    // An empty recorder is taken to mean "not shared yet", so this works only for the first print
    // of a test. The result is complete when it returns, because it waits for the shared file
    // itself.
    Followed clickAndFollow(QWidget* page, QPushButton* print) {
        Followed f;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(print, Qt::LeftButton);
        // Both values are read straight after the click, before the wait below. A document built
        // inside the click handler would already be in the recorder here.
        f.sharedDuringClick = !recorder->shares.isEmpty();
        f.overlayAfterClick = overlayShown(page);
        // The timer fires once the event loop gets a turn. If the file had been shared by then,
        // the recorder would not be empty and the flag would stay false.
        QTimer::singleShot(0, page, [&f, this] { f.tickedBeforeShare = recorder->shares.isEmpty(); });
        // The first gap is counted from here, so the time spent in the click itself is part of
        // totalMs but not of the longest stall.
        qint64 lastTick = clock.elapsed();
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            // Ticks that arrive on time give gaps of about 5 ms. If something holds the loop for
            // 80 ms, the next tick comes late and the stall rises to about 80.
            f.longestStallMs = qMax(f.longestStallMs, clock.elapsed() - lastTick);
            lastTick = clock.elapsed();
        });
        ticker.start(5);
        EXPECT_TRUE(waitFor([this] { return !recorder->shares.isEmpty(); }, 60000)) << dialogs->count();
        f.totalMs = clock.elapsed();
        return f;
    }
    std::unique_ptr<RealScreens> screens;
};

TEST_F(ReportPrintOverlayTest, ChartOfThousandsOfAccountsPrintsWhileTheWindowAnswers) {
    const qint64 parent = accountId(QStringLiteral("4000"));
    // One transaction covers all the inserts; without it SQLite would commit each of the 4000 rows
    // on its own, which is far slower.
    SqliteService::db().transaction();
    // The codes are "9" and five digits, from 900000 to 903999, and the last of them is looked for
    // at the end of the PDF. The rows are inserted before the screen opens and loads the chart.
    for (int i = 0; i < 4000; ++i)
        run(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, account_nature, "
                           "is_parent, is_active, current_balance) VALUES (?, ?, ?, ?, 1, 'revenue', 'credit', 0, 1, ?)"),
            {QStringLiteral("9%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("حساب %1").arg(i), QStringLiteral("A%1").arg(i),
             parent, i * 1.5});
    SqliteService::db().commit();

    auto* view = open<LocalAccountsView>(QStringLiteral("local"), QStringLiteral("/localAccountsView"));
    ASSERT_TRUE(view);
    auto* c = qobject_cast<AccountsTreeController*>(Services::find<AccountsTreeController>());
    ASSERT_TRUE(c);
    // More than 4000, because the seeded accounts are listed along with the inserted ones.
    ASSERT_GT(c->filteredAccounts().size(), 4000);

    const Followed f = clickAndFollow(view->page(), view->page()->printButton());
    EXPECT_FALSE(f.sharedDuringClick) << "the document is written off the interface thread";
    EXPECT_TRUE(f.overlayAfterClick);
    EXPECT_TRUE(f.tickedBeforeShare);
    // The share does not by itself show that the page is idle again, so the printing flag and the
    // overlay are both awaited.
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting() && !overlayShown(view->page()); }, 5000));
    EXPECT_EQ(dialogs->count(), 0);
    ASSERT_EQ(recorder->shares.size(), 1);
    const QByteArray pdf = recorder->shares.first().pdf;
    EXPECT_GT(PdfText::pageCount(pdf), 50);
    // The highest inserted code on the last page shows that the document runs to the end of the
    // list and was not cut short.
    EXPECT_TRUE(PdfText::pages(pdf).last().contains(QStringLiteral("903999")));

    // The same chart written on the interface thread holds the loop for the whole build.
    QElapsedTimer blocked;
    blocked.start();
    bool done = false;
    // This call goes past the screen and the overlay. It has finished when it returns, so done is
    // checked without waiting, and the elapsed time is how long the loop was held.
    ReportPrintFrame::printWith(AccountsListDocument::request(c->filteredAccounts(), {}, false),
                                QStringLiteral("Noor"), QImage::fromData(pngLogo()),
                                [&done] { done = true; });
    const qint64 blockingMs = blocked.elapsed();
    EXPECT_TRUE(done);
    RecordProperty("longest_stall_ms", int(f.longestStallMs));
    RecordProperty("background_total_ms", int(f.totalMs));
    RecordProperty("interface_thread_build_ms", int(blockingMs));
    std::cout << "chart of " << c->filteredAccounts().size() << " accounts: longest stall " << f.longestStallMs
              << " ms of " << f.totalMs << " ms; on the interface thread " << blockingMs << " ms\n";
}

TEST_F(ReportPrintOverlayTest, LongOnlineJournalRegisterPrintsUnderTheOverlay) {
    startServer();
    // Id "9" is the manager answered below, whose branch 3 is in the reply after that.
    prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
    server->replyJson("/managers/viewmanagers.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", "admin"},
                                                       {"branch_id", "3"}}}}});
    server->replyJson("/branches/viewbranches.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الرئيسي"}, {"name_en", "Main"}}}}});
    QJsonArray entries;
    // Numbers run down from 3000 to 1, so JE-000001 is the last row sent and is expected on the
    // last page. Debits are text and credits numbers, and odd entries are posted.
    for (int i = 3000; i >= 1; --i)
        entries.append(QJsonObject{{"id", i}, {"entry_number", QStringLiteral("JE-%1").arg(i, 6, 10, QLatin1Char('0'))},
                                   {"entry_date", "2026-11-30"}, {"description", "d"}, {"reference_type", "manual"},
                                   {"total_debit", QString::number(i)}, {"total_credit", i}, {"is_posted", i % 2},
                                   {"is_reversed", 0}, {"is_reversing_entry", 0}, {"lines", QJsonArray{}}});
    server->replyJson("/journal_entries/view.php", {{"status", "success"}, {"data", entries}});

    auto* view = open<OnlineJournalEntriesView>(QStringLiteral("online"), QStringLiteral("/onlineJournalEntriesView"));
    ASSERT_TRUE(view);
    JournalRegisterPage* reg = view->page();
    // The click waits for all 3000 rows, since a print of a half-filled register would be too
    // short to say anything about stalls.
    ASSERT_TRUE(waitFor([&] { return reg->table()->rowCount() == 3000; }, 15000)) << reg->table()->rowCount();

    const Followed f = clickAndFollow(reg, reg->printButton());
    EXPECT_FALSE(f.sharedDuringClick);
    EXPECT_TRUE(f.overlayAfterClick);
    EXPECT_TRUE(f.tickedBeforeShare);
    ASSERT_TRUE(waitFor([&] { return !overlayShown(reg); }, 5000));
    EXPECT_EQ(dialogs->count(), 0);
    ASSERT_EQ(recorder->shares.size(), 1);
    const QByteArray pdf = recorder->shares.first().pdf;
    EXPECT_GT(PdfText::pageCount(pdf), 50);
    // The last entry sent must stand on the last page, which shows that the order was kept and no
    // tail was lost.
    EXPECT_TRUE(PdfText::pages(pdf).last().contains(QStringLiteral("JE-000001")));
    RecordProperty("longest_stall_ms", int(f.longestStallMs));
    std::cout << "register of 3000 entries: longest stall " << f.longestStallMs << " ms of " << f.totalMs << " ms\n";

    // A second print after the first has ended runs again.
    QTest::mouseClick(reg->printButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 2 && !overlayShown(reg); }, 60000));
}

}  // namespace
