/*
 * Works the local chart of accounts and the local journal register as a user would, with filters,
 * typed search and calendar picks, and checks that the printed PDF holds just the rows left on
 * screen. The data is written to the database first, then open() builds the screens in local mode
 * and navigates to the page. After the filters have taken effect the Print button is clicked and
 * the shared file is read from the fixture's recorder. Rows that should be missing are made to
 * differ from the printed ones in one respect.
 */
#include "report_docs_fixture.h"

#include "app/app_navigator.h"
#include "controller/accounts/accounts_tree_controller.h"
#include "routes/app_routes.h"
#include "screen/local_screen/accounts/local_accounts_view.h"
#include "screen/local_screen/journal/local_journal_entries_view.h"
#include "support/real_screens.h"
#include "widget/accounts/accounts_tree_page.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/date_field.h"
#include "widget/journal_entries/journal_register_page.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The chart and the journal register as the program opens them, printed
// from their own Print buttons.
class ReportScreensTest : public ReportDocsTest {
protected:
    void SetUp() override {
        ReportDocsTest::SetUp();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    }
    void TearDown() override {
        // The pages are destroyed first, while the services and the database set up by the base
        // class still exist.
        screens.reset();
        ReportDocsTest::TearDown();
    }
    template <class W> W* open(const QString& route) {
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        screens = std::make_unique<RealScreens>(appRoutes());
        screens->nav()->offAllNamed(route);
        RealScreens::settle();
        return qobject_cast<W*>(screens->nav()->currentPage());
    }
    // Characters are sent one by one as key events, so the field reacts as it does to typing. The
    // text travels in the event itself, so Arabic letters need no key code.
    static void typeInto(QLineEdit* e, const QString& text) {
        e->setFocus();
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // Picks a date in the field's calendar and confirms it.
    static bool pickDate(DateField* field, const QDate& date) {
        // The picker is handed back while it is still open, so its calendar and OK button can be
        // found by object name. A missing dialog or child gives false, which the callers assert
        // on.
        QDialog* dlg = field->openPicker();
        if (!dlg) return false;
        auto* cal = dlg->findChild<QCalendarWidget*>(QStringLiteral("datePickerCalendar"));
        auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("datePickerOk"));
        if (!cal || !ok) return false;
        cal->setSelectedDate(date);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Lets the events caused by the confirmation run before the caller goes on to the next
        // field.
        RealScreens::settle();
        return true;
    }
    std::unique_ptr<RealScreens> screens;
};

TEST_F(ReportScreensTest, ChartPrintsTheRevenueAccountsItShows) {
    const QString insert = QStringLiteral(
        "INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, account_nature, is_parent, "
        "is_active, current_balance) VALUES (?, ?, ?, ?, 1, ?, ?, 0, ?, ?)");
    // All three names contain the search word, so the search alone would keep them all. 4302 can
    // only be dropped for being inactive and 1199 for being an asset.
    run(insert, {"4301", "فوائد بنك", "Bank interest", accountId("4000"), "revenue", "credit", 1, -500});
    run(insert, {"4302", "عمولة بنك", "Bank fee", accountId("4000"), "revenue", "credit", 0, 10});
    run(insert, {"1199", "بنك الشمال", "North bank", accountId("1100"), "asset", "debit", 1, 10});

    auto* view = open<LocalAccountsView>(QStringLiteral("/localAccountsView"));
    ASSERT_TRUE(view);
    AccountsTreePage* page = view->page();
    QComboBox* type = page->typeFilter();
    const int revenue = type->findData(QStringLiteral("revenue"));
    ASSERT_GE(revenue, 0);
    type->setCurrentIndex(revenue);
    // Changing the index from code does not emit activated, so the signal that a user's choice
    // would send is raised here.
    Q_EMIT type->activated(revenue);
    auto* c = qobject_cast<AccountsTreeController*>(Services::find<AccountsTreeController>());
    ASSERT_TRUE(c);
    // The chip is clicked only when the filter is off, since the aim is to end with active
    // accounts whatever the starting state was.
    if (!c->showActiveOnly()) QTest::mouseClick(page->activeChip(), Qt::LeftButton);
    ASSERT_TRUE(c->showActiveOnly());
    // The search also removes the seeded revenue accounts without this word, which is why the
    // total at the end can be exactly 1.
    typeInto(page->searchField(), QStringLiteral("بنك"));
    RealScreens::settle();

    QTest::mouseClick(page->printButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1 && !c->isPrinting(); }, 8000)) << dialogs->count();
    EXPECT_EQ(dialogs->count(), 0);
    const ReportShareRecorder::Shared doc = recorder->shares.first();
    EXPECT_EQ(doc.fileName, QStringLiteral("accounts_") + today() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("دليل الحسابات"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("4301")));
    EXPECT_TRUE(text.contains(QStringLiteral("500.00")));
    EXPECT_FALSE(text.contains(QStringLiteral("4302"))) << "inactive";
    EXPECT_FALSE(text.contains(QStringLiteral("1199"))) << "not revenue";
    // Arabic text runs right to left, so the extracted text may hold the number before or after
    // its label; either order is accepted.
    EXPECT_TRUE(matches(text, QStringLiteral("إجمالي الحسابات\\s*:?\\s*1|1\\s*:?\\s*إجمالي الحسابات"))) << text.toStdString();
}

TEST_F(ReportScreensTest, JournalRegisterPrintsTheEntriesOfThePickedPeriod) {
    // Two entries fall in April and one in March. The last one is passed false and is the one that
    // must not count as posted.
    postEntry(QStringLiteral("2025-03-05"), {{"1111", 40, 0}, {"4100", 0, 40}});
    postEntry(QStringLiteral("2025-04-10"), {{"1111", 75, 0}, {"4100", 0, 75}});
    postEntry(QStringLiteral("2025-04-20"), {{"1111", 5, 0}, {"4100", 0, 5}}, false);
    setLanguage(QStringLiteral("en"));

    auto* view = open<LocalJournalEntriesView>(QStringLiteral("/localJournalEntriesView"));
    ASSERT_TRUE(view);
    auto* page = view->findChild<JournalRegisterPage*>();
    ASSERT_TRUE(page);
    // The language is set again after opening, because building the screens can bring back Arabic.
    setLanguage(QStringLiteral("en"));
    ASSERT_TRUE(pickDate(page->fromDate(), QDate(2025, 4, 1)));
    ASSERT_TRUE(pickDate(page->toDate(), QDate(2025, 4, 30)));
    // Three entries were posted to the database, so a count of 2 shows that both dates have taken
    // effect before the print starts.
    ASSERT_TRUE(waitFor([&] { return page->table()->rowCount() == 2; }, 5000)) << page->table()->rowCount();

    QTest::mouseClick(page->printButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000)) << dialogs->count();
    EXPECT_EQ(dialogs->count(), 0);
    const ReportShareRecorder::Shared doc = recorder->shares.first();
    EXPECT_EQ(doc.fileName, QStringLiteral("journal_") + today() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Journal Entries"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2025-04-10")));
    EXPECT_TRUE(text.contains(QStringLiteral("2025-04-20")));
    EXPECT_FALSE(text.contains(QStringLiteral("2025-03-05"))) << "outside the period";
    // No entry is dated the first or the last of April, so these two dates can only come from the
    // picked period.
    EXPECT_TRUE(text.contains(QStringLiteral("2025-04-01")) && text.contains(QStringLiteral("2025-04-30"))) << "the header's period";
    EXPECT_TRUE(matches(text, QStringLiteral("Entry Count\\s+2\\b")));
    EXPECT_TRUE(matches(text, QStringLiteral("Posted\\s+1\\b")));
    // 75 + 5 = 80: the unposted entry is part of the total though not of the posted count. With
    // the March entry it would have been 120.
    EXPECT_TRUE(matches(text, QStringLiteral("Total Debit\\s+80\\.00")));
}

}  // namespace
