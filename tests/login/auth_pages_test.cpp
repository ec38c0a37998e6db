/*
 * Drives the sign-in, set-up, lock and pending-approval screens with key presses and clicks, then
 * judges them by focus, geometry and grabbed pixels. The free functions compare positions in
 * reading order and turn a button's picture into runs of drawn columns; the fixture opens the
 * window at a size and route and finds the focus inside the zoom frame. Focus, layout and painting
 * arrive through the event loop, so the tests wait for them before they measure. Whether myadmin
 * holds a row decides if /systemLogin shows the sign-in or the set-up, so the order of adding a
 * user and opening a route matters.
 */
#include "controller/auth/first_run_setup_controller.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/locale_controller.h"
#include "login/login_fixture.h"
#include "screen/auth/first_run_setup_view.h"
#include "screen/auth/lock_screen_dialog.h"
#include "app/my_app.h"
#include "screen/auth/lock_screens.h"
#include "screen/auth/system_login_view.h"
#include "screen/online_screen/devices/pending_approval_screen.h"
#include "support/quiet_wait.h"
#include "widget/auth/busy_button.h"
#include "widget/auth/custom_text_form_auth.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/field_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Sum of the four channel differences, from 0 to 1020. Opaque navy (31, 58, 110) against opaque
// white gives 224 + 197 + 145 = 566, well past the limits of 150 and 160 used below.
int distance(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) +
           qAbs(a.alpha() - b.alpha());
}

// Whether a comes before b when reading the page: rows top to bottom, and
// within a row from the reading start (the right in Arabic).
bool readsBefore(const QRect& a, const QRect& b, Qt::LayoutDirection dir) {
    // Two rectangles share a row when they overlap by at least half the lower one's height. Fields
    // 40 high at tops 100 and 110 give 139 - 110 = 29, so one row; at tops 100 and 130 they give
    // 9, so the tops decide. Rectangles that do not meet give a negative overlap.
    const int overlap = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top());
    if (overlap < qMin(a.height(), b.height()) / 2) return a.top() < b.top();
    // The comparison is strict, so a widget does not come before itself: a Tab that leaves the
    // focus where it was fails the order check.
    return dir == Qt::RightToLeft ? a.right() > b.right() : a.left() < b.left();
}

// Runs of columns, left to right, in which a button draws over its face.
QList<std::pair<int, int>> inkRuns(QWidget* button) {
    const QImage img = button->grab().toImage();
    // The sample sits in the middle column near the top, above the icon and the text, so it must
    // hit the plain face. Were it to hit ink, face and ink would change places in the runs.
    const QColor face = img.pixelColor(img.width() / 2, 5);
    QList<std::pair<int, int>> runs;
    // The outer 10 columns and 8 rows are left out so that the border and the rounded corners do
    // not count as ink.
    for (int x = 10; x < img.width() - 10; ++x) {
        bool ink = false;
        for (int y = 8; y < img.height() - 8 && !ink; ++y) ink = distance(img.pixelColor(x, y), face) > 150;
        if (!ink) continue;
        // Ink in columns 40, 41, 42 and 50 gives the runs {40, 42} and {50, 50}: a neighbouring
        // column extends the last run, a gap starts a new one.
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

// The icon and the label in the middle of the button, side by side, the
// icon first in the reading direction.
void expectIconBesideLabel(QWidget* button, const char* name) {
    SCOPED_TRACE(name);
    const QList<std::pair<int, int>> runs = inkRuns(button);
    // Two runs guarantee a gap, so the search below ends with at at 1 or more and runs.at(at - 1)
    // exists.
    ASSERT_GE(runs.size(), 2);
    const int left = runs.first().first, right = runs.last().second;
    // Compares the empty space on both sides. In a button 120 wide with ink from 30 to 88 that is
    // 30 against 31.
    EXPECT_LE(qAbs(left - (button->width() - 1 - right)), 8) << "centred: " << left << " / " << right;
    // The widest gap is taken as the one between icon and label, which holds while letters and
    // words stand closer together than that.
    int widest = 0, at = 0;
    for (int i = 1; i < runs.size(); ++i) {
        if (runs.at(i).first - runs.at(i - 1).second > widest) {
            widest = runs.at(i).first - runs.at(i - 1).second;
            at = i;
        }
    }
    EXPECT_LE(widest, 16) << "the icon sits next to its label";
    // The side of the widest gap that holds the icon is an icon's width.
    const bool rtl = button->layoutDirection() == Qt::RightToLeft;
    // Runs {30, 45}, {54, 58}, {60, 88} have their widest gap before index 1. Read from the left,
    // the icon's side is 45 - 30 = 15 and passes; read from the right it is 88 - 54 = 34 and
    // fails, as a label standing in the icon's place would.
    const int iconSide = rtl ? right - runs.at(at).first : runs.at(at - 1).second - left;
    EXPECT_LE(iconSide, 22) << (rtl ? "the icon at the right" : "the icon at the left");
}

// Adds window sizes, keyboard walks and outline checks to the login fixture. An ASSERT that fails
// in one of these helpers leaves only the helper, so the tests check the page again after opening
// it.
class AuthPagesTest : public LoginTest {
protected:
    // The real window at a screen's size, on route.
    void openAt(const QSize& size, const QString& to) {
        openApp();
        // Resized before the route starts, so the page is laid out at the size under test from the
        // beginning.
        app->resize(size);
        app->start(to);
        ASSERT_TRUE(waitFor([this] { return page() && page()->isVisible(); }));
        ASSERT_TRUE(waitForPaint(page()));
    }
    QWidget* page() const { return nav()->currentPage(); }
    // The control that has the keyboard inside the pages (which sit in the zoom frame).
    QWidget* focused() const {
        // For a control inside the pages Qt may name the graphics view as the focus widget; the
        // real control is then the one the pages' own widget remembers. The result can be null.
        QWidget* f = QApplication::focusWidget();
        if (qobject_cast<QGraphicsView*>(f)) f = app->pages()->focusWidget();
        return f;
    }
    // Presses Tab count times from where the focus is and lists where it went.
    QList<QWidget*> tabThrough(int count) {
        // The starting control is the first entry, so tabThrough(4) returns five.
        QList<QWidget*> visited{focused()};
        for (int i = 0; i < count; ++i) {
            // The key goes to the widget Qt itself holds as focused, not to focused(), so it takes
            // the way a real key takes through the view into the page.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(focused());
        }
        return visited;
    }
    void expectReadingOrder(const QList<QWidget*>& visited, const QList<QWidget*>& mustVisit, const char* what) {
        SCOPED_TRACE(what);
        // Each stop is compared with the one before it, both mapped to the page because their
        // parents differ. A walk that wraps round to the first field breaks the order, so count
        // must end at the last control. The first entry must not be null; the callers wait for a
        // focused field before they tab.
        const Qt::LayoutDirection dir = page()->layoutDirection();
        for (int i = 1; i < visited.size(); ++i) {
            ASSERT_NE(visited.at(i), nullptr) << "step " << i;
            const QRect a(visited.at(i - 1)->mapTo(page(), QPoint(0, 0)), visited.at(i - 1)->size());
            const QRect b(visited.at(i)->mapTo(page(), QPoint(0, 0)), visited.at(i)->size());
            EXPECT_TRUE(readsBefore(a, b, dir))
                << "step " << i << ": " << visited.at(i - 1)->objectName().toStdString() << " then "
                << visited.at(i)->objectName().toStdString();
        }
        // The order alone would still hold if Tab jumped over a field, so the expected stops are
        // looked for as well.
        for (QWidget* w : mustVisit) EXPECT_TRUE(visited.contains(w)) << w->objectName().toStdString();
    }
    static void expectOutline(FieldFrame* frame, bool focused, const char* name) {
        SCOPED_TRACE(name);
        EXPECT_EQ(frame->isFocused(), focused);
        // The outline on screen: navy while focused, the pale line otherwise.
        const QImage img = frame->grab().toImage();
        // Column 1 lies on the left outline, halfway down the box below the label: a frame 70 high
        // with a label offset of 22 is read at row 46.
        const QColor edge = img.pixelColor(1, frame->labelOffset() + (img.height() - frame->labelOffset()) / 2);
        // One comparison covers both states: the edge must be near navy when focus is expected and
        // must not be when it is not.
        EXPECT_EQ(distance(edge, QColor(0x1F, 0x3A, 0x6E, 255)) < 160, focused) << edge.name().toStdString();
    }
};

TEST_F(AuthPagesTest, TheFirstFieldTakesTheFocusAndTabFollowsTheReadingOrder) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        prefs().setString(QStringLiteral("lang"), lang);
        setLanguage(lang);
        // A window built again keeps the language controller it finds.
        Services::remove<LocaleController>(true);

        // The set-up of a new installation.
        openAt(QSize(1366, 768), QStringLiteral("/systemLogin"));
        // The sign-in route was asked for, but myadmin is empty, so the set-up page has to stand
        // here.
        auto* setup = qobject_cast<FirstRunSetupView*>(page());
        ASSERT_NE(setup, nullptr);
        ASSERT_EQ(setup->layoutDirection(), lang == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        QLineEdit* user = setup->edit(FirstRunSetupController::kUserNameField);
        ASSERT_TRUE(waitFor([this, user] { return focused() == user; })) << "the first field of the local system";
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("owner"));
        EXPECT_EQ(user->text(), QStringLiteral("owner")) << "typing reaches it through the window";
        // Four Tabs for four required controls leave no room for another stop between them.
        expectReadingOrder(tabThrough(4),
                           {setup->edit(FirstRunSetupController::kNameField),
                            setup->edit(FirstRunSetupController::kPasswordField),
                            setup->edit(FirstRunSetupController::kConfirmField), setup->saveButton()},
                           "set-up");

        // The sign-in of an installation that has its administrator.
        if (rows(QStringLiteral("SELECT id FROM myadmin")).isEmpty()) addUser(QStringLiteral("owner"), QStringLiteral("pw"));
        // The same window takes the route again; now that an administrator exists, it shows the
        // sign-in.
        app->start(QStringLiteral("/systemLogin"));
        auto* login = qobject_cast<SystemLoginView*>(page());
        ASSERT_NE(login, nullptr);
        ASSERT_TRUE(waitFor([this, login] { return focused() == login->userNameEdit(); }));
        expectReadingOrder(tabThrough(3), {login->passwordEdit(), static_cast<QWidget*>(login->eyeButton()), login->signInButton()},
                           "sign-in");
        // The window and the administrator both go, so that the next language starts from a new
        // installation again.
        app.reset();
        rows(QStringLiteral("DELETE FROM myadmin"));
    }
}

TEST_F(AuthPagesTest, TheFocusedFieldWearsTheKitOutline) {
    addUser(QStringLiteral("owner"), QStringLiteral("pw"));
    openAt(QSize(1366, 768), QStringLiteral("/systemLogin"));
    auto* login = qobject_cast<SystemLoginView*>(page());
    ASSERT_NE(login, nullptr);
    // The frame that paints the outline is the direct parent of the line edit, and expectOutline
    // needs the frame.
    auto* userFrame = qobject_cast<FieldFrame*>(login->userNameEdit()->parentWidget());
    auto* passwordFrame = qobject_cast<FieldFrame*>(login->passwordEdit()->parentWidget());
    ASSERT_TRUE(userFrame && passwordFrame) << "the sign-in fields are the kit's";
    ASSERT_TRUE(waitFor([this, login] { return focused() == login->userNameEdit(); }));
    expectOutline(userFrame, true, "user name focused");
    expectOutline(passwordFrame, false, "password not focused");
    // Return in the user name moves on to the password, so both outlines have to change.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([this, login] { return focused() == login->passwordEdit(); }));
    expectOutline(userFrame, false, "user name left");
    expectOutline(passwordFrame, true, "password focused");

    rows(QStringLiteral("DELETE FROM myadmin"));
    app->start(QStringLiteral("/firstRunSetup"));
    auto* setup = qobject_cast<FirstRunSetupView*>(page());
    ASSERT_NE(setup, nullptr);
    CustomTextForm* user = setup->field(FirstRunSetupController::kUserNameField);
    ASSERT_TRUE(waitFor([this, user] { return focused() == user->lineEdit(); }));
    expectOutline(user->frame(), true, "set-up user name focused");
    expectOutline(setup->field(FirstRunSetupController::kPasswordField)->frame(), false, "set-up password");
}

TEST_F(AuthPagesTest, TheFormsAreAsWideAsTheWindowAllows) {
    struct Case {
        QSize window;
        int width;  // of the form; 0: all its pane gives, less the margins
    };
    // The two wide windows hold the form at 420. In the narrow one the pane sets the width: a pane
    // of 700 expects 700 - 48 = 652.
    const QList<Case> cases = {{{1366, 768}, 420}, {{1920, 1080}, 420}, {{700, 600}, 0}};
    for (const QString& route : {QStringLiteral("/firstRunSetup"), QStringLiteral("/systemLogin")}) {
        // Added once, after the set-up's sizes have run with an empty table, and kept for the
        // sign-in's three windows.
        if (route == QStringLiteral("/systemLogin")) addUser(QStringLiteral("owner"), QStringLiteral("pw"));
        for (const Case& c : cases) {
            SCOPED_TRACE(route.toStdString() + " " + std::to_string(c.window.width()));
            openAt(c.window, route);
            // Makes sure no redirect put the other page here before its form is cast and measured.
            ASSERT_EQ(nav()->currentRoute(), route);
            QWidget* form = route == QStringLiteral("/systemLogin") ? qobject_cast<SystemLoginView*>(page())->form()
                                                                     : qobject_cast<FirstRunSetupView*>(page())->form();
            ASSERT_NE(form, nullptr);
            const QWidget* pane = form->parentWidget();
            EXPECT_NEAR(form->width(), c.width ? c.width : pane->width() - 48, 2);
            EXPECT_GT(form->width(), 300);
            // Centred in its pane.
            EXPECT_NEAR(form->x(), pane->width() - form->geometry().right() - 1, 2);
            app.reset();
        }
    }
}

TEST_F(AuthPagesTest, AValidationMessageShowsUnderItsFieldAndThePageScrollsToTheFirst) {
    useEnglish();
    // Short enough for the set-up to scroll.
    openAt(QSize(1000, 500), QStringLiteral("/firstRunSetup"));
    auto* setup = qobject_cast<FirstRunSetupView*>(page());
    ASSERT_NE(setup, nullptr);
    QScrollBar* bar = setup->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page scrolls at this height";
    const QStringList keys = {FirstRunSetupController::kUserNameField, FirstRunSetupController::kNameField,
                              FirstRunSetupController::kPasswordField, FirstRunSetupController::kConfirmField};
    QHash<QString, int> heights;
    // Measured before any message shows, to prove later that an error does not change the box's
    // height.
    for (const QString& k : keys) heights.insert(k, setup->field(k)->frame()->height());

    // A password with no confirmation makes the confirmation wrong while the password itself
    // passes.
    setup->field(FirstRunSetupController::kPasswordField)->lineEdit()->setText(QStringLiteral("abcd"));
    // Starting from the bottom puts the first field out of reach of a lazy pass: the click on save
    // has to scroll back up.
    bar->setValue(bar->maximum());
    setup->saveButton()->click();
    QWidget* viewport = setup->scrollArea()->viewport();
    CustomTextForm* first = setup->field(FirstRunSetupController::kUserNameField);
    ASSERT_TRUE(waitFor([&] {
        // In the viewport's coordinates the whole field, with its message, must lie between 0 and
        // the viewport's height.
        const int top = first->mapTo(viewport, QPoint(0, 0)).y();
        return top >= 0 && top + first->height() <= viewport->height();
    })) << "scrolled to the first message";
    EXPECT_EQ(focused(), first->lineEdit());

    for (const QString& k : keys) {
        SCOPED_TRACE(k.toStdString());
        CustomTextForm* f = setup->field(k);
        // The empty user name and the unmatched confirmation are refused; the empty name and the
        // password "abcd" are accepted and must show no error.
        const bool wrong = k == FirstRunSetupController::kUserNameField || k == FirstRunSetupController::kConfirmField;
        EXPECT_EQ(f->frame()->hasError(), wrong) << "the red outline";
        EXPECT_EQ(f->frame()->height(), heights.value(k)) << "the field keeps its height";
        if (!wrong) continue;
        auto* message = f->findChild<QLabel*>(QStringLiteral("errorText"));
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(message->text(), f->errorText());
        EXPECT_GE(message->y(), f->frame()->geometry().bottom()) << "under the field";
        EXPECT_GE(message->height(), message->fontMetrics().height()) << "not cut";
        EXPECT_LE(message->geometry().bottom(), f->height()) << "inside the field's room";
    }
}

TEST_F(AuthPagesTest, TheLockScreenIsALayerOfTheWindowThatKeepsTheKeyboard) {
    const QString id = addUser(QStringLiteral("owner"), QStringLiteral("pw"));
    prefs().setString(QStringLiteral("id"), id);
    prefs().setString(QStringLiteral("userName"), QStringLiteral("owner"));
    // Set before the window opens and the session can run out, since the lock screen is made
    // through this factory.
    MyApp::setLockScreenFactory(&LockScreens::create);
    openAt(QSize(1366, 768), QStringLiteral("/systemLogin"));
    SessionManager* sm = SessionManager::get();
    sm->setTimeoutMs(20);
    sm->startSessionTimer();
    LockScreenDialog* lock = nullptr;
    // The predicate also stores the dialog it finds, so lock is set once the wait succeeds.
    ASSERT_TRUE(waitFor([&] { return (lock = app->findChild<LockScreenDialog*>()) && lock->isVisible(); }));
    // Back to the usual time, so that the 20 ms session does not run out again during the typing
    // below.
    sm->setTimeoutMs(SessionManager::kDefaultTimeoutSeconds * 1000);

    EXPECT_FALSE(lock->isWindow()) << "drawn by the window, never a translucent window of its own";
    EXPECT_EQ(lock->parentWidget(), app.get());
    EXPECT_EQ(lock->geometry(), app->rect());
    // The pages sit in the zoom frame's scene: a window only for Qt's books.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == app.get() || !w->isVisible() || w->graphicsProxyWidget()) << w->metaObject()->className();
    app->resize(1100, 700);
    EXPECT_TRUE(waitFor([&] { return lock->geometry() == app->rect(); }));
    EXPECT_EQ(lock->geometry(), app->rect()) << "it follows the window";

    ASSERT_TRUE(waitFor([lock] { return lock->passwordField()->lineEdit()->hasFocus(); }));
    expectOutline(lock->passwordField()->frame(), true, "the lock's password");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    EXPECT_EQ(lock->passwordField()->lineEdit()->text(), QStringLiteral("abc"));
    auto* login = qobject_cast<SystemLoginView*>(page());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->userNameEdit()->text(), QString()) << "keys never reach the page under it";
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus may go round inside the lock, but four Tabs must not carry it to the page
        // beneath.
        EXPECT_TRUE(lock->isAncestorOf(QApplication::focusWidget())) << "Tab " << i;
    }
    expectIconBesideLabel(lock->unlockButton(), "unlock");
}

TEST_F(AuthPagesTest, ThePendingApprovalButtonsKeepIconAndLabelTogether) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        // A screen of its own for each language, without the app window; it must be exposed and
        // painted before its buttons are grabbed.
        PendingApprovalScreen screen;
        screen.resize(900, 700);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        ASSERT_TRUE(waitForPaint(&screen));
        expectIconBesideLabel(screen.checkNowButton(), "check now");
        expectIconBesideLabel(screen.backButton(), "back to login");
    }
}

}  // namespace
