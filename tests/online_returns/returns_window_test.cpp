// The returns registers reached from the menu through the program's window.
#include "online_returns_fixture.h"

#include "app/app_navigator.h"
#include "routes/app_routes.h"
#include "widget/returns_register/returns_register_page.h"
#include "support/app_window.h"
#include "support/real_screens.h"

#include <QListView>

namespace {

// Builds a list whose length is the only thing that matters here. Ids run from 1 and invoice
// numbers from 41, and zero rows would give a valid reply with an empty list.
QJsonObject returnsListOf(int rows) {
    QJsonArray data;
    for (int i = 1; i <= rows; ++i)
        data.append(QJsonObject{{"id", i}, {"original_invoice_number", 40 + i}, {"created_at", "2025-03-07 10:00:00"},
                                {"final_return_amount", "10"}, {"refund_method", "نقدي"}, {"return_reason", "x"},
                                {"items_count", "1"}, {"customer_name", "Ali"}, {"supplier_name", "Ali"}});
    return {{"status", "success"}, {"data", data}};
}

}  // namespace

// Uses the program's whole window with its menu, where the pages are reached as a user reaches
// them and may live on after being left.
class ControlsThroughTheWindow : public OnlineReturnsTest {
protected:
    void SetUp() override {
        OnlineReturnsTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"},
                                                           {"user_type", "admin"}, {"branch_id", "3"}}}}});
        server->replyJson("/branches/viewbranches.php", {{"status", "success"}, {"data", QJsonArray{}}});
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        // The window and its pages go before the base class takes down what they work with.
        window.reset();
        OnlineReturnsTest::TearDown();
    }
    // Gives -1 when there is no window, no register page or only a hidden one, so that a shown but
    // empty list, 0, stays distinct from nothing being shown.
    int shownRows() const {
        auto* p = window ? window->page<ReturnsRegisterPage>() : nullptr;
        return p && p->isVisible() ? p->cardsView()->model()->rowCount() : -1;
    }
    std::unique_ptr<AppWindow> window;
};

// Each register opened again from the menu after the server's list changed
// shows the new list, without Refresh.
TEST_F(ControlsThroughTheWindow, ReturnsRegisterReopenedFromTheMenuShowsTheServersNewList) {
    const struct {
        ReturnSideCase side;
        const char* route;
    } cases[] = {{kReturnSides[0], "/onlineReturnsSalesInvoiceView"},
                 {kReturnSides[1], "/onlineReturnsPurchasesInvoiceView"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.side.name);
        window = std::make_unique<AppWindow>();
        QList<AppRoute> routes{RealScreens::standIn("/onlineHome")};
        routes.append(appRoutes());
        window->nav()->setRoutes(routes);
        window->open("/onlineHome");
        server->replyJsonWhen(k.side.path(), "get_returns", returnsListOf(1));
        ASSERT_TRUE(window->openFromMenu(k.route));
        // Seeing the first list before leaving matters: it proves there is an old list that could
        // wrongly be shown again.
        ASSERT_TRUE(waitFor([&] { return shownRows() == 1; }));

        ASSERT_TRUE(window->goHome("/onlineHome"));
        server->replyJsonWhen(k.side.path(), "get_returns", returnsListOf(3));  // two returns made meanwhile
        ASSERT_TRUE(window->openFromMenu(k.route));
        // The old list has one row, so three can only come from a new request. As an EXPECT it
        // lets the window be closed below and the other side run even when it fails.
        EXPECT_TRUE(waitFor([&] { return shownRows() == 3; })) << "shows " << shownRows() << " rows";
        window.reset();
    }
}
