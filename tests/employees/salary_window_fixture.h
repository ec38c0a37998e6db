/*
 * Brings the salary page up by navigating a set of real screens to its route, and finds the
 * dialogs the page raises by their object names. The screens are built after the base fixture is
 * ready, so teardown closes leftover item dialogs and drops the screens before the base goes.
 * open() gives null when the route lands on some other page, so a test checks the result before
 * using it.
 */
#pragma once

#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "salaries_fixture.h"
#include "widget/employees/salary_management_view.h"
#include "support/real_screens.h"
#include "widget/items/item_panel_dialog.h"

#include <QApplication>

#include <memory>

// The salary page as the program opens it, driven through the window.
class SalaryWindowTest : public SalariesTest {
protected:
    void SetUp() override {
        SalariesTest::SetUp();
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
    }
    void TearDown() override {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<ItemPanelDialog*>(w)) d->close();
        screens.reset();
        SalariesTest::TearDown();
    }
    SalaryManagementView* open() {
        screens->nav()->offAllNamed(QStringLiteral("/localSalaryManagementView"));
        RealScreens::settle();
        return qobject_cast<SalaryManagementView*>(screens->nav()->currentPage());
    }
    static ItemPanelDialog* dialog(const char* name) {
        // Hidden dialogs are passed over, as a closed one can still be among the application's
        // widgets.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<ItemPanelDialog*>(w); d && d->isVisible() && d->objectName() == QLatin1String(name))
                return d;
        return nullptr;
    }
    template <class W> static W* part(ItemPanelDialog* d, const char* name) {
        return d ? d->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    std::unique_ptr<RealScreens> screens;
};
