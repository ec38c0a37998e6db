// The returns registers reached from the menu through the program's window.
#include "register_fixture.h"

#include "app/app_navigator.h"
#include "routes/app_routes.h"
#include "widget/returns_register/returns_register_page.h"
#include "support/app_window.h"
#include "support/real_screens.h"

#include <QListView>

// Opens the sales and then the purchases returns register from the menu of a whole program window,
// goes home, stores a second return and opens the register again, expecting its rows to go from 1
// to 2. The fixture sets local mode and English before a test builds its window, and shownRows()
// reads the count from the page the window currently holds.
class ControlsThroughTheWindow : public ReturnsRegisterTest {
protected:
    void SetUp() override {
        ReturnsRegisterTest::SetUp();
        // A fatal assertion in the base SetUp() returns only from that function, so the failure
        // has to be checked here.
        if (HasFatalFailure()) return;
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        window.reset();
        ReturnsRegisterTest::TearDown();
    }
    int shownRows() const {
        auto* p = window ? window->page<ReturnsRegisterPage>() : nullptr;
        // -1 stands for no visible register, so a wait cannot mistake a missing page for an empty
        // list, which gives 0.
        return p && p->isVisible() ? p->cardsView()->model()->rowCount() : -1;
    }
    std::unique_ptr<AppWindow> window;
};

// Each register opened again from the menu after a return was made shows it,
// without Refresh.
TEST_F(ControlsThroughTheWindow, ReturnsRegisterReopenedFromTheMenuShowsTheNewReturns) {
    const struct {
        ReturnSide side;
        const char* route;
    } cases[] = {{ReturnSide::Sales, "/localReturnsSalesInvoiceView"},
                 {ReturnSide::Purchases, "/localReturnsPurchasesInvoiceView"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.route);
        invoiceNumbered(k.side, 12);
        addReturn(k.side, {.invoice = 12, .createdAt = QStringLiteral("2025-03-07T10:00:00")});
        window = std::make_unique<AppWindow>();
        QList<AppRoute> routes{RealScreens::standIn("/localHome")};
        routes.append(appRoutes());
        window->nav()->setRoutes(routes);
        window->open("/localHome");
        ASSERT_TRUE(window->openFromMenu(k.route));
        ASSERT_TRUE(waitFor([&] { return shownRows() == 1; }));

        ASSERT_TRUE(window->goHome("/localHome"));
        addReturn(k.side, {.invoice = 12, .createdAt = QStringLiteral("2025-03-07T11:00:00")});  // made meanwhile
        ASSERT_TRUE(window->openFromMenu(k.route));
        EXPECT_TRUE(waitFor([&] { return shownRows() == 2; })) << "shows " << shownRows() << " rows";
        // Without this, the next case's assignment would construct its window while the old one
        // still existed, since make_unique runs before the pointer lets go.
        window.reset();
    }
}
