/*
 * Drives the online chart of accounts and the online journal register through real screens against
 * a loopback server, clicks Print and reads the text and colours of the PDF that is shared. SetUp
 * prepares the manager and branch replies that both screens share, and each test adds the reply
 * with its own rows before open() builds the screens. After the rows have arrived the click is
 * made, and the file turns up in the fixture's recorder. The checks then follow single rows from
 * the JSON to the printed line.
 */
#include "report_docs_fixture.h"

#include "app/app_navigator.h"
#include "documents/report_docs/report_doc_parts.h"
#include "controller/accounts/accounts_tree_controller.h"
#include "routes/app_routes.h"
#include "screen/online_screen/accounts/online_accounts_view.h"
#include "screen/online_screen/journal/online_journal_entries_view.h"
#include "support/real_screens.h"
#include "widget/accounts/accounts_tree_page.h"
#include "widget/general/custom_data_table.h"
#include "widget/journal_entries/journal_register_page.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

// The online chart and journal register as the program opens them against
// the company server, printed from their own Print buttons: amounts and
// flags come as JSON numbers and as text.
class OnlineReportScreensTest : public ReportDocsTest {
protected:
    void SetUp() override {
        ReportDocsTest::SetUp();
        startServer();
        // The preferences and the two replies belong together: id "9" matches manager 9 below,
        // whose branch_id "3" is text while the branch's own id is the number 3.
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"},
                                                           {"user_type", "admin"}, {"branch_id", "3"}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الرئيسي"}, {"name_en", "Main"}}}}});
    }
    void TearDown() override {
        // The screens go before the base teardown, which takes away the server they were opened
        // against.
        screens.reset();
        ReportDocsTest::TearDown();
    }
    template <class W> W* open(const QString& route) {
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));  // the screens' services start in Arabic
        screens->nav()->offAllNamed(route);
        RealScreens::settle();
        // The cast gives null when navigation ended on some other page, so callers assert on the
        // result before using it.
        return qobject_cast<W*>(screens->nav()->currentPage());
    }
    // The parent settles the row's place in the tree: a null parent gives level 0 and is_parent 1,
    // any other value gives level 1 and is_parent 0. The active flag and the balance are
    // QJsonValue so that one reply can mix numbers and text.
    static QJsonObject account(int id, const char* code, QJsonValue parent, const char* type, QJsonValue active,
                               QJsonValue balance) {
        return {{"id", id}, {"code", code}, {"name_ar", QStringLiteral("ح ") + QLatin1String(code)},
                {"name_en", QLatin1String(code)}, {"parent_id", parent}, {"level", parent.isNull() ? 0 : 1},
                {"account_type", type}, {"account_nature", type == QLatin1String("revenue") ? "credit" : "debit"},
                {"is_parent", parent.isNull() ? 1 : 0}, {"is_active", active}, {"is_system", "0"},
                {"current_balance", balance}};
    }
    // One debit value fills both totals, so each entry balances. The debit and the posted flag
    // keep the JSON type the caller gives them.
    static QJsonObject entry(int id, const char* number, QJsonValue debit, QJsonValue posted) {
        return {{"id", id},           {"entry_number", number},      {"entry_date", "2026-11-30"},
                {"description", "d"}, {"reference_type", "manual"}, {"total_debit", debit},
                {"total_credit", debit}, {"is_posted", posted},     {"is_reversed", 0},
                {"is_reversing_entry", 0}, {"lines", QJsonArray{}}};
    }
    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineReportScreensTest, ChartPrintsTheActiveRevenueAccountsWithAnArabicTitle) {
    // Each row tests one rule: 4101 has a negative balance as text, 4103 a fractional number, 4102
    // is inactive and 1000 is an asset. The reply is set before open(), because the page loads its
    // accounts from it.
    server->replyJson("/accounts/view.php",
                      {{"status", "success"},
                       {"data", QJsonArray{account(1, "4000", QJsonValue::Null, "revenue", 1, 0),
                                           account(2, "4101", 1, "revenue", 1, QStringLiteral("-500")),
                                           account(3, "4102", 1, "revenue", 0, 10),
                                           account(4, "4103", 1, "revenue", 1, 77.25),
                                           account(5, "1000", QJsonValue::Null, "asset", 1, "3")}}});
    auto* view = open<OnlineAccountsView>(QStringLiteral("/onlineAccountsView"));
    ASSERT_TRUE(view);
    auto* c = qobject_cast<AccountsTreeController*>(Services::find<AccountsTreeController>());
    ASSERT_TRUE(c);
    // Settling after navigation does not show that the reply has arrived, so the filter is touched
    // only once the controller reports success.
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }, 6000));
    AccountsTreePage* page = view->page();
    QComboBox* type = page->typeFilter();
    const int revenue = type->findData(QStringLiteral("revenue"));
    ASSERT_GE(revenue, 0);
    type->setCurrentIndex(revenue);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to stand for that choice.
    Q_EMIT type->activated(revenue);
    RealScreens::settle();
    ASSERT_TRUE(c->showActiveOnly()) << "the online chart starts with active accounts only";

    QTest::mouseClick(page->printButton(), Qt::LeftButton);
    // Waiting for the file and for isPrinting to drop means that the whole print has ended, not
    // just that a document was shared.
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1 && !c->isPrinting(); }, 8000)) << dialogs->count();
    EXPECT_EQ(dialogs->count(), 0);
    const ReportShareRecorder::Shared doc = recorder->shares.first();
    const QString text = PdfText::text(doc.pdf);
    // The title and the filter text are Arabic although the language is English, while the row
    // values below are English words.
    EXPECT_TRUE(text.contains(QStringLiteral("دليل الحسابات"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("نشطة")));
    EXPECT_FALSE(text.contains(QStringLiteral("Chart of Accounts")));
    EXPECT_TRUE(text.contains(QStringLiteral("Oasis"))) << "the company from the server";
    // The text "-500" has to print as 500.00: the pattern allows only white space between Credit
    // and the amount, so a minus sign there would fail it.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "4101"), "Revenues\\s+Credit\\s+500\\.00\\s+Yes"))
        << PdfText::lineWith(text, "4101").toStdString();
    EXPECT_TRUE(matches(PdfText::lineWith(text, "4103"), "77\\.25"));
    EXPECT_FALSE(text.contains(QStringLiteral("4102"))) << "inactive";
    EXPECT_FALSE(text.contains(QStringLiteral("1000"))) << "not revenue";
    // The amount is drawn in red. A word that is not found gives -1, so this check also fails when
    // the amount is absent.
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("500.00"), ReportDocParts::red()), 0);
}

TEST_F(OnlineReportScreensTest, JournalRegisterPrintsPostedFlagsSentAsText) {
    // Posted comes as the text "1", the number 0 and the number 1, and the debits as "250.50", 80
    // and "5". Two entries must count as posted, whichever type carried the flag.
    server->replyJson("/journal_entries/view.php",
                      {{"status", "success"},
                       {"data", QJsonArray{entry(31, "JE-31", QStringLiteral("250.50"), QStringLiteral("1")),
                                           entry(30, "JE-30", 80, 0), entry(29, "JE-29", "5", 1)}}});
    auto* view = open<OnlineJournalEntriesView>(QStringLiteral("/onlineJournalEntriesView"));
    ASSERT_TRUE(view);
    JournalRegisterPage* reg = view->page();
    // The register must hold its three rows before the click, or the print could start from an
    // empty or partial list.
    ASSERT_TRUE(waitFor([&] { return reg->table()->rowCount() == 3; }, 6000)) << reg->table()->rowCount();

    QTest::mouseClick(reg->printButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000)) << dialogs->count();
    EXPECT_EQ(dialogs->count(), 0);
    const ReportShareRecorder::Shared doc = recorder->shares.first();
    // The name carries the day of the application clock, not the entries' date of 2026-11-30.
    EXPECT_EQ(doc.fileName, QStringLiteral("journal_") + today() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("القيود اليومية"))) << text.toStdString();
    // The closing \b keeps 3 from matching the start of a longer number such as 30.
    EXPECT_TRUE(matches(text, QStringLiteral("Entry Count\\s+3\\b"))) << text.toStdString();
    EXPECT_TRUE(matches(text, QStringLiteral("Posted\\s+2\\b")));
    EXPECT_TRUE(matches(PdfText::lineWith(text, "JE-31"), "250\\.50\\s+250\\.50\\s+✓")) << PdfText::lineWith(text, "JE-31").toStdString();
    EXPECT_TRUE(PdfText::lineWith(text, "JE-29").contains(QStringLiteral("✓")));
    EXPECT_FALSE(PdfText::lineWith(text, "JE-30").contains(QStringLiteral("✓")));
    // 250.50 + 80 + 5 = 335.50, so amounts sent as text are added along with the numeric one, and
    // the unposted JE-30 counts too.
    EXPECT_TRUE(matches(text, QStringLiteral("Total Debit\\s+335\\.50")));
}

}  // namespace
