#include "app/app_navigator.h"
#include "shell/app_shell_fixture.h"
#include "widget/general/main_layout.h"

#include <QAbstractButton>

namespace {

// Settings and store-room pages in the real window: nothing on them may
// leave the user stuck.
class PlaceholderPageTest : public AppShellTest {
protected:
    bool onRoute(const QString& name) const { return app->navigator()->currentRoute() == name; }
};

// The settings screens are where the help center and the error log are
// reached from.
TEST_F(PlaceholderPageTest, SettingsPagesLeadToTheHelpCenterAndTheErrorLog) {
    MyApp* w = openApp();
    for (const QString& settings : {QStringLiteral("/localSettings"), QStringLiteral("/onlineSettings")}) {
        SCOPED_TRACE(settings.toStdString());
        w->start(settings);
        QWidget* page = w->navigator()->currentPage();
        ASSERT_NE(page, nullptr);
        auto* errorLog = page->findChild<QAbstractButton*>(QStringLiteral("settingsErrorLog"));
        ASSERT_NE(errorLog, nullptr);
        errorLog->click();
        ASSERT_TRUE(waitFor([&] { return onRoute(QStringLiteral("/errorLog")); }));
        EXPECT_EQ(w->navigator()->stack(), (QStringList{settings, QStringLiteral("/errorLog")}));
        w->navigator()->back();
        page = w->navigator()->currentPage();
        ASSERT_NE(page, nullptr);
        auto* help = page->findChild<QAbstractButton*>(QStringLiteral("settingsHelpCenter"));
        ASSERT_NE(help, nullptr);
        help->click();
        ASSERT_TRUE(waitFor([&] { return onRoute(QStringLiteral("/helpCenter")); }));
    }
}

// The store-room screen may be the first screen after sign-in: a warehouse
// user has no back button there; anybody else's back button, with nothing
// beneath it, leads home instead of emptying the window.
TEST_F(PlaceholderPageTest, BackWithNothingBeneathLeadsHome) {
    MyApp* w = openApp();
    struct Case {
        const char* first;
        const char* home;
    };
    for (const Case c : {Case{"/localWarehouseView", "/localHome"}, Case{"/onlineWarehouseView", "/onlineHome"}}) {
        SCOPED_TRACE(c.first);
        prefs().setString(QStringLiteral("userType"), QStringLiteral("warehouse"));
        w->start(QString::fromLatin1(c.first));
        ASSERT_NE(w->navigator()->currentPage(), nullptr);
        EXPECT_EQ(w->navigator()->currentPage()->findChild<QAbstractButton*>(QStringLiteral("backButton")), nullptr);
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        w->start(QString::fromLatin1(c.first));
        ASSERT_NE(w->navigator()->currentPage(), nullptr);
        auto* back = w->navigator()->currentPage()->findChild<QAbstractButton*>(QStringLiteral("backButton"));
        ASSERT_NE(back, nullptr);
        back->click();
        ASSERT_TRUE(waitFor([&] { return onRoute(QString::fromLatin1(c.home)); }));
        // With a route beneath, back goes one step back as before.
        w->navigator()->to(QStringLiteral("/localCustomersView"));
        w->navigator()->currentPage()->findChild<QAbstractButton*>(QStringLiteral("backButton"))->click();
        ASSERT_TRUE(waitFor([&] { return onRoute(QString::fromLatin1(c.home)); }));
        // The home page, with no way back of its own, stands alone.
        EXPECT_EQ(w->navigator()->stack(), QStringList{QString::fromLatin1(c.home)});
    }
}

}  // namespace
