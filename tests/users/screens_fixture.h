#pragma once

#include "users_fixture.h"

#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTest>

// The screens as the program opens them: the real route tables over a real
// navigator and stack of pages, with the services the frames use.
class UsersScreensTest : public UsersTest {
protected:
    void SetUp() override {
        UsersTest::SetUp();
        screens = std::make_unique<RealScreens>(appRoutes());
        realNav = screens->nav();
        stack = screens->stack();
    }
    void TearDown() override {
        screens.reset();
        UsersTest::TearDown();
    }
    static void settle() { RealScreens::settle(); }
    template <class W> W* page() const { return qobject_cast<W*>(realNav->currentPage()); }
    static void clickAction(CustomDataTable* t, int row, int column, int action = 0) {
        RealScreens::clickAction(t, row, column, action);
    }

    std::unique_ptr<RealScreens> screens;
    QStackedWidget* stack = nullptr;
    QPointer<AppNavigator> realNav;
};
