#include "app/app_navigator.h"
#include "app/zoomable_content.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/shared/zoom_controller.h"
#include "shell/app_shell_fixture.h"
#include "widget/general/placeholder_page.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

class WindowTest : public AppShellTest {};

TEST_F(WindowTest, CloseAsksAndNoChangesNothing) {
    for (const QString& k : MyApp::sessionKeys()) prefs().setString(k, "x");
    prefs().setString("mode", "local");
    MyApp* w = openApp();
    w->close();
    ASSERT_EQ(dialogs->count(), 1);
    const auto r = dialogs->lastRequest();
    EXPECT_EQ(r.title, txt("14"));
    EXPECT_EQ(r.message, QStringLiteral("هل تريد الخروج؟"));
    EXPECT_EQ(r.confirmText, QStringLiteral("نعم"));
    EXPECT_EQ(r.cancelText, QStringLiteral("لا"));
    dialogs->answer(false);
    EXPECT_TRUE(w->isVisible());
    for (const QString& k : MyApp::sessionKeys()) EXPECT_TRUE(prefs().contains(k)) << k.toStdString();
}

TEST_F(WindowTest, CloseConfirmedRemovesTheSessionKeysAndPermissionFlagsOnly) {
    for (const QString& k : MyApp::sessionKeys()) prefs().setString(k, "x");
    prefs().setString("mode", "online");
    prefs().setString("can_edit_invoice", "true");
    MyApp* w = openApp();
    w->close();
    dialogs->answer(true);
    EXPECT_FALSE(w->isVisible());
    for (const QString& k : MyApp::sessionKeys()) EXPECT_FALSE(prefs().contains(k)) << k.toStdString();
    EXPECT_FALSE(prefs().contains("can_edit_invoice"));
    EXPECT_EQ(prefs().getString("mode"), QStringLiteral("online"));
}

TEST_F(WindowTest, ZoomStepsStopAtTheBoundsAndPersist) {
    InitialBindings::dependencies();
    auto* z = Services::find<ZoomController>();
    ASSERT_NE(z, nullptr);
    QStringList percents;
    for (int i = 0; i < 11; ++i) {
        z->zoomIn();
        percents.append(z->zoomPercentage());
    }
    EXPECT_DOUBLE_EQ(z->zoomFactor(), 2.0);
    EXPECT_EQ(percents.mid(0, 3), (QStringList{"110%", "120%", "130%"}));
    EXPECT_EQ(percents.last(), QStringLiteral("200%"));
    z->resetZoom();
    for (int i = 0; i < 6; ++i) z->zoomOut();
    EXPECT_DOUBLE_EQ(z->zoomFactor(), 0.5);
    EXPECT_EQ(z->zoomPercentage(), QStringLiteral("50%"));
    EXPECT_DOUBLE_EQ(prefs().getDouble("zoom_level", 0), 0.5);

    // A restart reads it back; a stored value out of bounds is used as it is.
    prefs().setDouble("zoom_level", 3.0);
    ZoomController fresh;
    fresh.onInit();
    EXPECT_DOUBLE_EQ(fresh.zoomFactor(), 3.0);
    fresh.zoomIn();
    EXPECT_DOUBLE_EQ(fresh.zoomFactor(), 3.0);
    fresh.zoomOut();
    EXPECT_DOUBLE_EQ(fresh.zoomFactor(), 2.9);
}

TEST_F(WindowTest, KeyboardZoomStepsOnceForAHeldKeyAndScalesThePage) {
    MyApp* w = openApp();
    w->start(QStringLiteral("/errorLog"));
    auto* z = Services::find<ZoomController>();
    QTest::keyClick(w, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(z->zoomFactor(), 1.1);
    // Auto-repeat presses of a held key do not step again.
    QTest::sendKeyEvent(QTest::KeyAction::Press, w, Qt::Key_Equal, '=', Qt::ControlModifier, -1);
    QTest::simulateEvent(w, true, Qt::Key_Equal, Qt::ControlModifier, QStringLiteral("="), true);
    QTest::simulateEvent(w, true, Qt::Key_Equal, Qt::ControlModifier, QStringLiteral("="), true);
    QTest::sendKeyEvent(QTest::KeyAction::Release, w, Qt::Key_Equal, '=', Qt::ControlModifier, -1);
    EXPECT_DOUBLE_EQ(z->zoomFactor(), 1.2);
    QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(z->zoomFactor(), 1.1);
    EXPECT_DOUBLE_EQ(w->zoomFrame()->zoomFactor(), 1.1);
    EXPECT_DOUBLE_EQ(w->zoomFrame()->proxy()->scale(), 1.1);
    // The page keeps the window's size and the scene grows with the factor.
    const QSize vp = w->zoomFrame()->viewport()->size();
    EXPECT_EQ(w->pages()->size(), vp);
    EXPECT_NEAR(w->zoomFrame()->sceneRect().width(), 1.1 * vp.width(), 0.5);
    QTest::keyClick(w, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(z->zoomFactor(), 1.0);
}

TEST_F(WindowTest, TypingReachesThePageThroughTheZoomFrame) {
    MyApp* w = openApp();
    w->start(QStringLiteral("/splash"));
    auto* page = w->navigator()->currentPage();
    auto* edit = new QLineEdit(page);
    edit->show();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("abc"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
}

TEST_F(WindowTest, LanguageSwitchAsksThenRebuildsPagesInTheOtherDirection) {
    MyApp* w = openApp();
    w->start(QStringLiteral("/systemLogin"));
    QWidget* before = w->navigator()->currentPage();
    auto* locale = Services::find<LocaleController>();
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(txt("14"), QStringLiteral("تأكيد"));

    locale->confirmAndToggle();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("تغيير اللغة"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("هل تريد تغيير اللغة إلى English؟"));
    EXPECT_EQ(dialogs->lastRequest().cancelText, QStringLiteral("إلغاء"));
    dialogs->answer(false);
    EXPECT_EQ(locale->locale(), QStringLiteral("ar"));

    locale->confirmAndToggle();
    EXPECT_EQ(dialogs->lastRequest().confirmText, QStringLiteral("تغيير"));
    dialogs->answer(true);
    EXPECT_EQ(locale->locale(), QStringLiteral("en"));
    EXPECT_EQ(prefs().getString("lang"), QStringLiteral("en"));
    EXPECT_EQ(txt("14"), QStringLiteral("Confirm"));
    EXPECT_EQ(w->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(w->pages()->layoutDirection(), Qt::LeftToRight);
    EXPECT_NE(w->navigator()->currentPage(), before);
    EXPECT_EQ(w->navigator()->currentPage()->layoutDirection(), Qt::LeftToRight);

    locale->confirmAndToggle();
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Do you want to change the language to العربية?"));
    dialogs->answer(true);
    EXPECT_EQ(w->navigator()->currentPage()->layoutDirection(), Qt::RightToLeft);
}

struct LangCase {
    const char* stored;
    const char* locale;
    Qt::LayoutDirection direction;
};

class StoredLanguageTest : public NavoTest, public ::testing::WithParamInterface<LangCase> {};

TEST_P(StoredLanguageTest, OpensInTheStoredLanguage) {
    const LangCase c = GetParam();
    if (c.stored) prefs().setString("lang", c.stored);
    LocaleController lc;
    lc.onInit();
    EXPECT_EQ(lc.locale(), QString::fromLatin1(c.locale));
    EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction);
    EXPECT_EQ(lc.theme().fontFamily.isEmpty(), QString::fromLatin1(c.locale) == QLatin1String("en"));
}

INSTANTIATE_TEST_SUITE_P(Table, StoredLanguageTest,
                         ::testing::Values(LangCase{nullptr, "ar", Qt::RightToLeft},
                                           LangCase{"en", "en", Qt::LeftToRight},
                                           LangCase{"ar", "ar", Qt::RightToLeft},
                                           LangCase{"fr", "ar", Qt::RightToLeft}));

}  // namespace
