/*
 * Covers printing of the online customer list and what its page shows, first through the
 * controller alone and then through the real screens. The setup scripts the company details and
 * two customers in different branches, so that a branch filter leaves exactly one of them. Printed
 * output is caught by a recorder and read back as text from the PDF. The page tests check the
 * branch column, the clearing of rows, and the layer that covers the page while a print runs.
 */
#include "data/data_source/remote/parties/online_parties_store.h"
#include "controller/parties/party_list_controller.h"
#include "core/localization/my_translation.h"
#include "online_parties_fixture.h"
#include "screen/online_screen/parties/online_customers_view.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "routes/app_routes.h"
#include "app/app_navigator.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/printing_overlay.h"
#include "widget/parties/party_list_page.h"
#include "support/window_input.h"

#include <QPushButton>

namespace {

class OnlinePartyPrintTest : public OnlinePartiesTest {
protected:
    void SetUp() override {
        OnlinePartiesTest::SetUp();
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"name_ar", "شركة"}, {"name_en", "Online Co"}, {"address", "Jeddah"},
                                                           {"phone", "0126"}, {"logo", ""}}}}});
        server->replyJson("/customers/viewcustomers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"name", "Far"}, {"balance", "70"}, {"branch_id", "3"}},
                                               QJsonObject{{"id", 2}, {"name", "Near"}, {"balance", -20}, {"branch_id", "30"}}}}});
    }
};

TEST_F(OnlinePartyPrintTest, PrintsTheShownRowsWithTheBranchLabelAndShowsProgress) {
    setLanguage(QStringLiteral("en"));
    prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
    RecordingPrintOutput* out = recordPrints();
    CustomersViewController c{std::make_unique<OnlineCustomersStore>()};
    c.onInit();
    // The rows and the company details come from separate requests. Both are awaited, since the
    // printed text must contain the company's name.
    ASSERT_TRUE(waitFor([&] { return c.shownCount() == 2 && c.companyKept(); }));
    // Leaves only "Near" on the list, so the absence of "Far" from the PDF proves that the shown
    // rows are printed and not the loaded ones.
    c.applyBranchFilter(QStringLiteral("30"));
    // An empty optional means the callback has not run yet, which a plain bool could not tell from
    // a print that reported failure.
    std::optional<bool> result;
    c.print([&](bool ok) { result = ok; });
    // Printing is under way as soon as print returns; the callback arrives later, during the wait.
    EXPECT_TRUE(c.isPrinting());
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 5000));
    EXPECT_TRUE(*result);
    EXPECT_FALSE(c.isPrinting());
    ASSERT_EQ(out->shares.size(), 1);
    const QString text = PdfText::text(out->shares.first().pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Near")));
    EXPECT_FALSE(text.contains(QStringLiteral("Far")));
    // The row holds only the id 30, so the name has to be looked up among the branches, here in
    // English.
    EXPECT_TRUE(text.contains(QStringLiteral("Thirtieth"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Online Co")));
    // Awaited on its own, because the message may be shown after the callback has run.
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("387"); }, 2000));
}

TEST_F(OnlinePartyPrintTest, AdministratorsPageHasTheBranchColumnAndEmptyAnswerShowsNoRows) {
    auto screens = std::make_unique<RealScreens>(appRoutes());
    screens->nav()->offAllNamed(QStringLiteral("/onlineCustomersView"));
    RealScreens::settle();
    auto* view = qobject_cast<OnlineCustomersView*>(screens->nav()->currentPage());
    ASSERT_TRUE(view);
    CustomDataTable* table = view->page()->list()->table();
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }));
    // An administrator gets ten columns, with the branch at index 5. Row 1 is "Near", whose branch
    // 30 appears under its Arabic name.
    EXPECT_EQ(table->columns().size(), 10);
    EXPECT_EQ(table->cellText(1, 5), QStringLiteral("الثلاثون"));

    server->replyJson("/customers/viewcustomers.php", {{"status", "empty"}});
    // Reloads through the page's own controller, so the table must follow the controller from two
    // rows to none.
    view->page()->controller()->getData();
    ASSERT_TRUE(waitFor([&] { return view->page()->controller()->statusRequest() == StatusRequest::empty; }));
    EXPECT_EQ(table->rowCount(), 0);
    screens.reset();
}

// The print run of an online list waits on the server: the page lies under
// the printing animation with "Printing..." and "Please Wait" beneath it,
// in the interface's language, until the print is done.
class OneLookTwoLanguages : public OnlinePartyPrintTest {};

TEST_F(OneLookTwoLanguages, OnlineListPrintShowsPleaseWaitUnderTheAnimation) {
    // Each language gets its own recorder and screens, so the single share expected at the end
    // counts this round alone.
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        prefs().setString(QStringLiteral("lang"), lang);
        RecordingPrintOutput* out = recordPrints();
        auto screens = std::make_unique<RealScreens>(appRoutes());
        screens->nav()->offAllNamed(QStringLiteral("/onlineCustomersView"));
        RealScreens::settle();
        auto* view = qobject_cast<OnlineCustomersView*>(screens->nav()->currentPage());
        ASSERT_TRUE(view);
        PartyListPage* page = view->page();
        // The rows must be in and the button enabled before the click, or no print question would
        // open.
        ASSERT_TRUE(waitFor([&] { return page->list()->table()->rowCount() == 2 && page->printButton()->isEnabled(); }));
        // Clears earlier messages so that the last request can only be the question raised by the
        // click.
        dialogs->clear();
        WindowInput::click(page->printButton());
        ASSERT_EQ(dialogs->lastRequest().id, QStringLiteral("partyPrint"));
        // The print starts with this answer and not with the click, so the layer is checked right
        // after it.
        ASSERT_TRUE(dialogs->answer(true));
        ASSERT_TRUE(page->controller()->isPrinting());
        ASSERT_NE(page->printingLayer(), nullptr);
        EXPECT_TRUE(page->printingLayer()->isVisible());
        EXPECT_EQ(page->printingLayer()->lines(), (QStringList{txt("505"), txt("1005")}));
        // The layer is hidden when the run ends but the object stays, which is why it can still be
        // asked whether it is visible.
        ASSERT_TRUE(waitFor([&] { return !page->controller()->isPrinting(); }, 8000));
        EXPECT_FALSE(page->printingLayer()->isVisible());
        EXPECT_EQ(out->shares.size(), 1);
        screens.reset();
    }
}

}  // namespace
