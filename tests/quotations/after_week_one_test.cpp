// The online quotation register over a server that holds no quotations.
#include "online_quotes_fixture.h"

#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/handling_data_view.h"
#include "widget/quote_register/quote_register_page.h"

#include <QLabel>
#include <QPushButton>

class AfterWeekOne : public OnlineQuotesTest {
protected:
    void TearDown() override {
        screens.reset();
        OnlineQuotesTest::TearDown();
    }
    std::unique_ptr<RealScreens> screens;
};

// {"status": "empty"} is the server's way of saying that the list holds
// nothing: the register shows its empty state, not a failure with Retry.
TEST_F(AfterWeekOne, AServerWithNoQuotationsShowsTheEmptyStateNotAFailure) {
    server->replyJson(kList, {{"status", "empty"}, {"message", "No quotations"}});
    screens = std::make_unique<RealScreens>(appRoutes());
    setLanguage("en");
    screens->nav()->offAllNamed("/online_quote-invoice-view");
    ASSERT_TRUE(waitFor([&] { return qobject_cast<QuoteRegisterPage*>(screens->nav()->currentPage()) != nullptr; }));
    auto* page = qobject_cast<QuoteRegisterPage*>(screens->nav()->currentPage());
    WindowInput::ready(page);
    ASSERT_TRUE(waitFor([&] { return server->count(kList) == 1 && page->registerController()->statusRequest != StatusRequest::loading; }));
    EXPECT_EQ(page->registerController()->statusRequest, StatusRequest::success);
    // The page shows the answer once its status view has taken it.
    auto* empty = page->findChild<QLabel*>(QStringLiteral("quoteListEmpty"));
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(waitFor([&] { return empty->isVisible(); })) << "the empty state never showed";
    auto* view = page->findChild<HandlingDataView*>(QStringLiteral("quotesStatusView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->layer(), HandlingDataView::Layer::None);
    auto* retry = page->findChild<QPushButton*>(QStringLiteral("statusRetry"));
    EXPECT_TRUE(!retry || !retry->isVisible());
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->text(), "No quotations found");
}
