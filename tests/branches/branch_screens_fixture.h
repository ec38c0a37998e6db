/*
 * Opens real branch pages for the tests on top of the company server of BranchesTest. SetUp()
 * starts the server and stores mode and user before it builds the screens, and TearDown() takes
 * the screens down before the server goes.
 */
#pragma once

#include "branches_fixture.h"

#include "app/app_navigator.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTest>

// The branch screens as the program opens them: the real route tables over
// a real navigator, against the loopback company server.
class BranchScreensTest : public BranchesTest {
protected:
    void SetUp() override {
        BranchesTest::SetUp();
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        signIn(QStringLiteral("1"), QStringLiteral("admin"));
        screens = std::make_unique<RealScreens>(appRoutes());
        realNav = screens->nav();
        stack = screens->stack();
    }
    void TearDown() override {
        screens.reset();
        BranchesTest::TearDown();
    }
    static void settle() { RealScreens::settle(); }
    // Null when the current page is of another type, so it also serves as a waitFor condition.
    template <class W> W* page() const { return qobject_cast<W*>(realNav->currentPage()); }
    static void clickAction(CustomDataTable* t, int row, int column, int action = 0) {
        RealScreens::clickAction(t, row, column, action);
    }

    std::unique_ptr<RealScreens> screens;
    QStackedWidget* stack = nullptr;
    // Turns null by itself once the navigator is destroyed.
    QPointer<AppNavigator> realNav;
};
