#include "app/app_navigator.h"
#include "app/window_close_dialog.h"
#include "app/zoomable_content.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/shared/main_layout_actions.h"
#include "core/shared/zoom_controller.h"
#include "shell/app_shell_fixture.h"

#include <QFile>
#include <QFontDatabase>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

class WindowTest : public AppShellTest {};

// The close question is the window's own: it stays until a button answers,
// its buttons stand in reading order ("16" first) in both languages, and the
// button that Enter presses is marked and follows the arrow keys.
TEST_F(WindowTest, CloseAsksAndNoChangesNothing) {
    for (const QString& k : MainLayoutActions::sessionKeys()) prefs().setString(k, "x");
    prefs().setString("mode", "local");
    MyApp* w = openApp();
    w->close();
    WindowCloseDialog* d = w->closeDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->findChild<QLabel*>("windowCloseTitle")->text(), txt("14"));
    EXPECT_EQ(d->findChild<QLabel*>("windowCloseMessage")->text(), QStringLiteral("هل تريد الخروج؟"));
    EXPECT_EQ(d->yesButton()->text(), QStringLiteral("نعم"));
    EXPECT_EQ(d->noButton()->text(), QStringLiteral("لا"));
    EXPECT_EQ(dialogs->count(), 0);

    // A click on the dimmed window outside the card changes nothing.
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    ASSERT_EQ(w->closeDialog(), d);
    EXPECT_TRUE(d->isVisible());

    // A second close request does not stack a second question.
    w->close();
    EXPECT_EQ(w->findChildren<WindowCloseDialog*>().size(), 1);

    QTest::mouseClick(d->noButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !w->closeDialog(); }));
    EXPECT_TRUE(w->isVisible());
    for (const QString& k : MainLayoutActions::sessionKeys()) EXPECT_TRUE(prefs().contains(k)) << k.toStdString();
}

class WindowInLanguageTest : public AppShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        // Stored, as the window reads it when it starts.
        prefs().setString("lang", QString::fromLatin1(GetParam()));
        setLanguage(QString::fromLatin1(GetParam()));
    }
    bool arabic() const { return QLatin1String(GetParam()) == QLatin1String("ar"); }
};

TEST_P(WindowInLanguageTest, CloseQuestionMarksTheEnterButtonAndMirrors) {
    MyApp* w = openApp();
    w->close();
    WindowCloseDialog* d = w->closeDialog();
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(d->yesButton()->text(), txt("16"));
    const QPoint yes = d->yesButton()->mapTo(d, QPoint(0, 0));
    const QPoint no = d->noButton()->mapTo(d, QPoint(0, 0));
    // "16" stands at the reading start: right in Arabic, left in English.
    if (arabic()) {
        EXPECT_GT(yes.x(), no.x());
    } else {
        EXPECT_LT(yes.x(), no.x());
    }
    EXPECT_EQ(yes.y(), no.y());
    // The card is centred in the window.
    EXPECT_NEAR(d->card()->geometry().center().x(), d->width() / 2, 2);

    // The marked button is the one Enter presses; the arrow towards the
    // other button moves the mark there.
    EXPECT_EQ(d->enterButton(), d->yesButton());
    const QString marked = d->yesButton()->styleSheet();
    EXPECT_NE(marked, d->noButton()->styleSheet());
    QTest::keyClick(d->enterButton(), arabic() ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_EQ(d->enterButton(), d->noButton());
    EXPECT_EQ(d->noButton()->styleSheet(), marked);
    QTest::keyClick(d->enterButton(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !w->closeDialog(); }));
    EXPECT_TRUE(w->isVisible());
}

// A page wider than the window at the zoom opens at its reading start: the
// right edge in Arabic, the left in English.
TEST_P(WindowInLanguageTest, ZoomedPageStartsAtTheReadingStart) {
    MyApp* w = openApp();
    w->start(QStringLiteral("/errorLog"));
    w->navigator()->currentPage()->setMinimumWidth(1000);
    QTest::keyClick(w, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Equal, Qt::ControlModifier);
    QScrollBar* h = w->zoomFrame()->horizontalScrollBar();
    ASSERT_TRUE(waitFor([&] { return h->maximum() > 0; }));
    EXPECT_EQ(h->value(), arabic() ? h->maximum() : 0);
    // What shows is the page's start: in Arabic the right edge of the zoomed
    // page meets the right edge of the view.
    const QRectF shown = w->zoomFrame()->mapToScene(w->zoomFrame()->viewport()->rect()).boundingRect();
    if (arabic()) {
        EXPECT_NEAR(shown.right(), w->zoomFrame()->sceneRect().right(), 1.5);
    } else {
        EXPECT_NEAR(shown.left(), 0, 1.5);
    }
    // Resizing the window keeps the view at that start.
    w->resize(w->width() + 120, w->height());
    QApplication::processEvents();
    EXPECT_EQ(h->value(), arabic() ? h->maximum() : 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowInLanguageTest, ::testing::Values("ar", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

TEST_F(WindowTest, CloseConfirmedRemovesTheSessionKeysAndPermissionFlagsOnly) {
    for (const QString& k : MainLayoutActions::sessionKeys()) prefs().setString(k, "x");
    prefs().setString("mode", "online");
    prefs().setString("can_edit_invoice", "true");
    MyApp* w = openApp();
    w->close();
    ASSERT_NE(w->closeDialog(), nullptr);
    // Enter presses the marked button, "16".
    QTest::keyClick(w->closeDialog()->enterButton(), Qt::Key_Enter);
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }));
    for (const QString& k : MainLayoutActions::sessionKeys()) EXPECT_FALSE(prefs().contains(k)) << k.toStdString();
    EXPECT_FALSE(prefs().contains("can_edit_invoice"));
    EXPECT_EQ(prefs().getString("mode"), QStringLiteral("online"));
}

// The first start fills the screen's available area; after that the window
// comes back where and as large as the user left it.
TEST_F(WindowTest, WindowFitsTheScreenFirstAndKeepsItsPlaceBetweenRuns) {
    InitialBindings::dependencies();
    const QRect left(40, 30, 700, 500);
    {
        MyApp first;
        first.showFitted();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        const QRect avail = first.screen()->availableGeometry();
        EXPECT_TRUE(avail.contains(first.frameGeometry()));
        EXPECT_EQ(first.frameGeometry().size(), avail.size());

        first.showNormal();
        first.setGeometry(left);
        QApplication::processEvents();
        first.close();
        ASSERT_NE(first.closeDialog(), nullptr);
        first.closeDialog()->yesButton()->click();
        ASSERT_TRUE(waitFor([&] { return !first.isVisible(); }));
    }
    EXPECT_TRUE(prefs().contains(MyApp::kGeometryKey));
    MyApp second;
    second.showFitted();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    EXPECT_FALSE(second.isMaximized());
    EXPECT_EQ(second.geometry(), left);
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

// The preference holds the step as it reads ("1.6"), not the nearest double
// spelled out to seventeen digits.
TEST_F(WindowTest, ZoomLevelIsStoredRoundedToTheStep) {
    InitialBindings::dependencies();
    auto* z = Services::find<ZoomController>();
    ASSERT_NE(z, nullptr);
    struct Case {
        int steps;  // positive: zoomIn, negative: zoomOut, from 1.0
        const char* stored;
    };
    for (const Case c : {Case{6, "1.6"}, Case{3, "1.3"}, Case{10, "2.0"}, Case{-3, "0.7"}, Case{-5, "0.5"}, Case{0, "1.0"}}) {
        SCOPED_TRACE(c.stored);
        z->resetZoom();
        for (int i = 0; i < qAbs(c.steps); ++i) c.steps > 0 ? z->zoomIn() : z->zoomOut();
        EXPECT_EQ(prefs().value("zoom_level").toString(), QString::fromLatin1(c.stored));
        QFile ini(prefs().filePath());
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_TRUE(ini.readAll().contains(QByteArray("zoom_level=") + c.stored + '\n'));
    }
}

// A held Ctrl+= as the platforms deliver it: presses marked as repeats, or
// (X11 without detectable repeat) release/press pairs that share the time
// of the release. Either way it steps once; a new press steps again.
TEST_F(WindowTest, HeldZoomKeyStepsOnceHoweverThePlatformRepeatsIt) {
    MyApp* w = openApp();
    w->start(QStringLiteral("/errorLog"));
    auto* z = Services::find<ZoomController>();
    auto send = [w](QEvent::Type type, int key, ulong at, bool repeat) {
        const QString text = key == Qt::Key_Equal ? QStringLiteral("=") : QStringLiteral("-");
        QKeyEvent e(type, key, Qt::ControlModifier, text, repeat);
        e.setTimestamp(at);
        QApplication::sendEvent(w, &e);
    };
    ulong t = 1000;
    // 1.2 s of Ctrl+= held, a repeat every 40 ms after the first 500.
    send(QEvent::KeyPress, Qt::Key_Equal, t, false);
    for (t += 500; t < 2200; t += 40) send(QEvent::KeyPress, Qt::Key_Equal, t, true);
    send(QEvent::KeyRelease, Qt::Key_Equal, t, false);
    EXPECT_DOUBLE_EQ(z->zoomFactor(), 1.1);

    t += 300;
    send(QEvent::KeyPress, Qt::Key_Equal, t, false);
    for (t += 500; t < 4000; t += 40) {
        send(QEvent::KeyRelease, Qt::Key_Equal, t, false);
        send(QEvent::KeyPress, Qt::Key_Equal, t, false);
    }
    send(QEvent::KeyRelease, Qt::Key_Equal, t, false);
    EXPECT_DOUBLE_EQ(z->zoomFactor(), 1.2);

    // Two separate presses are two steps.
    for (int i = 0; i < 2; ++i) {
        t += 150;
        send(QEvent::KeyPress, Qt::Key_Minus, t, false);
        t += 80;
        send(QEvent::KeyRelease, Qt::Key_Minus, t, false);
    }
    EXPECT_DOUBLE_EQ(z->zoomFactor(), 1.0);
    EXPECT_EQ(prefs().value("zoom_level").toString(), QStringLiteral("1.0"));
}

// A page taller than the window keeps its height and the window scrolls to
// its end, instead of squeezing or cutting it off.
TEST_F(WindowTest, PageTallerThanTheWindowScrollsToItsEnd) {
    MyApp* w = openApp();
    w->resize(1366, 768);
    w->start(QStringLiteral("/errorLog"));
    auto* page = new QWidget;
    page->setMinimumSize(900, 1200);
    auto* bottom = new QPushButton(QStringLiteral("ok"), page);
    bottom->setGeometry(10, 1150, 100, 40);
    w->pages()->addWidget(page);
    w->pages()->setCurrentWidget(page);
    ASSERT_TRUE(waitFor([&] {
        return w->zoomFrame()->sceneRect().height() >= 1200 && w->zoomFrame()->verticalScrollBar()->isVisible();
    }));
    QApplication::processEvents();
    EXPECT_GE(w->pages()->height(), 1200);
    // Only the bar that is needed.
    EXPECT_FALSE(w->zoomFrame()->horizontalScrollBar()->isVisible());
    // Within the difference between the style's bar extent and the theme's.
    EXPECT_NEAR(w->pages()->width(), w->zoomFrame()->viewport()->width(), 2);
    QScrollBar* v = w->zoomFrame()->verticalScrollBar();
    ASSERT_GT(v->maximum(), 0);
    v->setValue(v->maximum());
    const QRectF shown = w->zoomFrame()->mapToScene(w->zoomFrame()->viewport()->rect()).boundingRect();
    EXPECT_GE(shown.bottom() + 1, 1190);
}

// Every scrolling area of every page wears the theme's scroll bars: 12
// thick, pale navy, and no arrow buttons; the window's own zoom frame too.
TEST_F(WindowTest, ScrollBarsOfPagesFollowTheTheme) {
    MyApp* w = openApp();
    w->start(QStringLiteral("/errorLog"));
    auto* page = new QScrollArea;
    auto* tall = new QWidget;
    tall->setMinimumSize(200, 3000);
    page->setWidget(tall);
    page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Taller than the window, so that the window scrolls too.
    page->setMinimumHeight(1500);
    w->pages()->addWidget(page);
    w->pages()->setCurrentWidget(page);
    QApplication::processEvents();
    for (QScrollBar* bar : {page->verticalScrollBar(), w->zoomFrame()->verticalScrollBar()}) {
        SCOPED_TRACE(bar == page->verticalScrollBar() ? "page" : "zoom frame");
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->width(), 12);
        // Drawn from the theme: light navy only; an arrow button would draw
        // a dark glyph at the ends.
        QImage img(bar->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.drawPixmap(0, 0, bar->grab());
        }
        int dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 150) ++dark;
        EXPECT_EQ(dark, 0);
    }
}

// "❌", "⚠️" and the other emoji of the messages need a font that has them:
// the interface font falls back to the installed colour emoji font.
TEST_F(WindowTest, EmojiHaveAFontToBeDrawnWith) {
    openApp();
    const QString emoji = QStringLiteral("Noto Color Emoji");
    ASSERT_TRUE(QFontDatabase::families().contains(emoji)) << "fonts-noto-color-emoji is not installed";
    EXPECT_TRUE(QApplication::font().families().contains(emoji));
    EXPECT_TRUE(QRawFont::fromFont(QFont(emoji)).supportsCharacter(0x274C));  // ❌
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
