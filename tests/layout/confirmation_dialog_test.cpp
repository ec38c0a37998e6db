/*
 * Drives the confirmation dialog the way a user would and checks which answer it gives, how it
 * looks and how it shares its window with the page below. The fixture's open() lays a dialog over
 * a host window with a callback that adds to the counter confirmed, press() sends keys to whatever
 * holds the focus, and closed() tells whether the dialog has gone. Tests read the outcome from
 * that counter after settle() has let pending work run. The painting test goes by pixels instead,
 * comparing the face and label of both buttons through lookOf().
 */
#include "layout_fixture.h"

#include "core/localization/my_translation.h"
#include "widget/general/custom_confirmation_dialog.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// Sums the differences of the three channels and ignores alpha, so the result runs from 0 to 765.
// The green and pale used below differ by 181 + 136 + 204 = 521.
int distance(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// How a button looks on screen (the window drawn as the user sees it): the
// colour of its face, and how many of its pixels are drawn over the face.
struct Look {
    QColor face;
    int ink = 0;
};
Look lookOf(QWidget* button) {
    QWidget* window = button->window();
    // The whole window is grabbed rather than the button, so anything drawn over the button counts
    // too; mapTo() turns the button's corner into the window's coordinates.
    const QImage shot = window->grab().toImage();
    const QRect r(button->mapTo(window, QPoint(0, 0)), button->size());
    Look look;
    // The face is sampled near the left edge at half height, a spot the label must leave free, or
    // its colour would be taken for the face.
    look.face = shot.pixelColor(r.left() + 8, r.center().y());
    // The margins keep the button's border and corners out of the count.
    for (int y = r.top() + 6; y < r.bottom() - 6; ++y)
        for (int x = r.left() + 8; x < r.right() - 8; ++x)
            if (distance(shot.pixelColor(x, y), look.face) > 120) ++look.ink;
    return look;
}

class ConfirmationDialogTest : public LayoutTest {
public:
    void SetUp() override {
        LayoutTest::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
        host->show();
        // Qt gives the keyboard focus to widgets of the active window, and press() and the focus
        // checks depend on it.
        QApplication::setActiveWindow(host.get());
    }
    void TearDown() override {
        // The dialog is a child of host, so it goes first; deleting it takes it off host's list of
        // children, and the QPointer turns null.
        if (dialog) delete dialog.data();
        host.reset();
        LayoutTest::TearDown();
    }
    // The counter is not reset here, so a test that opens several dialogs carries its value from
    // one to the next unless it sets it to 0.
    CustomConfirmationDialog* open() {
        dialog = CustomConfirmationDialog::show("T", "M", [this] { ++confirmed; }, host.get());
        settle();
        return dialog;
    }
    // Keys go where the keyboard focus is, as they would from the keyboard.
    void press(int key, bool autoRepeat = false) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.data();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        // The focus is looked up afresh because the press may have moved it to the other button or
        // closed the dialog, which could leave target dangling.
        if (QApplication::focusWidget()) QApplication::sendEvent(QApplication::focusWidget(), &up);
    }
    bool closed() const { return dialog.isNull() || !dialog->isVisible(); }

    std::unique_ptr<QWidget> host;
    // Turns null by itself when the dialog is deleted, which closed() counts as closed and
    // tearDown passes over.
    QPointer<CustomConfirmationDialog> dialog;
    int confirmed = 0;
};

TEST_F(ConfirmationDialogTest, StartsOnYesWithTheTextsAsGiven) {
    open();
    EXPECT_EQ(dialog->selectedButton(), CustomConfirmationDialog::Choice::Yes);
    EXPECT_EQ(QApplication::focusWidget(), dialog->yesButton());
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmationTitle")->text(), "T");
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmationMessage")->text(), "M");
    EXPECT_EQ(dialog->yesButton()->text(), txt("16"));
    EXPECT_EQ(dialog->noButton()->text(), txt("17"));
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmationHint")->text(), txt("386"));
    EXPECT_EQ(CustomConfirmationDialog::current(), dialog.data());
    EXPECT_TRUE(dialog->isModal());
}

TEST_F(ConfirmationDialogTest, ArrowsSwitchAndHeldArrowsKeepSwitching) {
    using C = CustomConfirmationDialog::Choice;
    open();
    // With two answers either arrow moves to the other one, so going on in the same direction
    // wraps round. The steps build on each other from the initial Yes.
    const QList<std::pair<int, C>> steps = {{Qt::Key_Right, C::No}, {Qt::Key_Right, C::Yes}, {Qt::Key_Left, C::No},
                                            {Qt::Key_Left, C::Yes}};
    for (const auto& [key, want] : steps) {
        press(key);
        EXPECT_EQ(dialog->selectedButton(), want);
        EXPECT_EQ(QApplication::focusWidget(), want == C::Yes ? dialog->yesButton() : dialog->noButton());
    }
    // Key repeats of a held arrow switch back and forth.
    press(Qt::Key_Right, true);
    EXPECT_EQ(dialog->selectedButton(), C::No);
    press(Qt::Key_Right, true);
    EXPECT_EQ(dialog->selectedButton(), C::Yes);
    // Neither a letter nor Tab changes the answer, confirms or closes the dialog.
    press(Qt::Key_A);
    press(Qt::Key_Tab);
    EXPECT_EQ(dialog->selectedButton(), C::Yes);
    EXPECT_FALSE(closed());
    EXPECT_EQ(confirmed, 0);
}

TEST_F(ConfirmationDialogTest, BothButtonsStayPaintedAsTheSelectionMoves) {
    using C = CustomConfirmationDialog::Choice;
    open();
    ASSERT_TRUE(waitFor([this] { return dialog && dialog->hasOpened(); }));
    const QColor green(0x3D, 0x6B, 0x2A), red(0xC0, 0x39, 0x2B), pale(0xF2, 0xF3, 0xF6);
    // The selected answer filled in its colour, the other pale; both labelled.
    const auto expectLook = [this, &green, &red, &pale](C selected, const char* step) {
        // The change of selection fades over 200 ms.
        ASSERT_TRUE(waitFor([this] {
            // A running animation would leave a blend of two colours on the button, so the shots
            // wait until no animation below either button is running.
            for (const QAbstractButton* b : {dialog->yesButton(), dialog->noButton()})
                for (const QAbstractAnimation* a : b->findChildren<QAbstractAnimation*>())
                    if (a->state() == QAbstractAnimation::Running) return false;
            return true;
        }));
        const Look yes = lookOf(dialog->yesButton());
        const Look no = lookOf(dialog->noButton());
        // The limit of 40 lies far below the distances between the three colours (green to red
        // 182, red to pale 439, green to pale 521), so a face can match just one of them.
        EXPECT_LT(distance(yes.face, selected == C::Yes ? green : pale), 40) << step << " yes " << yes.face.name().toStdString();
        EXPECT_LT(distance(no.face, selected == C::No ? red : pale), 40) << step << " no " << no.face.name().toStdString();
        // A label that is missing or painted in the face's own colour would leave the count near
        // 0.
        EXPECT_GT(yes.ink, 40) << step << ": the Yes label";
        EXPECT_GT(no.ink, 40) << step << ": the No label";
    };
    expectLook(C::Yes, "opened");
    press(Qt::Key_Right);
    expectLook(C::No, "after Right");
    press(Qt::Key_Left);
    expectLook(C::Yes, "after Left");
    press(Qt::Key_Left);
    expectLook(C::No, "after a second Left");
}

TEST_F(ConfirmationDialogTest, ItIsALayerOfItsWindowThatKeepsTheKeyboardAndIgnoresClicksBesideIt) {
    auto* field = new QLineEdit(host.get());
    field->setGeometry(20, 20, 200, 30);
    auto* under = new QPushButton(QStringLiteral("under"), host.get());
    under->setGeometry(20, 540, 200, 40);
    int clicked = 0, shortcuts = 0;
    QObject::connect(under, &QPushButton::clicked, [&] { ++clicked; });
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), host.get());
    QObject::connect(save, &QShortcut::activated, [&] { ++shortcuts; });
    field->show();
    under->show();
    field->setFocus();
    // The field must hold the focus before the dialog opens, or the last check of this test would
    // have nothing to return to.
    ASSERT_TRUE(waitFor([field] { return field->hasFocus(); }));

    open();
    // Drawn by the window itself: no window of its own, translucent or not.
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_EQ(dialog->parentWidget(), host.get());
    // A child's geometry is relative to its parent, so equality with host's rect means that it
    // covers the window from corner to corner.
    EXPECT_EQ(dialog->geometry(), host->rect());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == host.get() || !w->isVisible()) << w->metaObject()->className();
    host->resize(900, 650);
    settle();
    EXPECT_EQ(dialog->geometry(), host->rect()) << "it follows the window";

    // childAt() yields the topmost child at (119, 559), the button's centre: the button itself if
    // the dialog left it uncovered, and the click would then be counted.
    QTest::mouseClick(host->childAt(under->geometry().center()), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(dialog.data(), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    EXPECT_EQ(clicked, 0) << "the page under it takes no click";
    EXPECT_FALSE(closed()) << "a click beside the panel changes nothing";
    // Four presses go beyond the two answer buttons, so a focus chain leading out to the page
    // would show.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget())) << "Tab " << i;
    }
    // The dialog lives in the same window as the shortcut, whose default context covers that whole
    // window, so without the dialog holding it back Ctrl+S would fire.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(shortcuts, 0) << "the window's shortcuts wait";
    EXPECT_EQ(field->text(), QString());

    press(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(field->hasFocus()) << "the focus goes back where it was";
}

TEST_F(ConfirmationDialogTest, OneEnterOrSpaceOnYesConfirmsExactlyOnce) {
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
        confirmed = 0;
        // The plain pointer lets the second press go straight to the dialog, wherever the focus
        // went. It must be sent before settle(), while the dialog still exists.
        CustomConfirmationDialog* d = open();
        press(key);
        // Whatever else reaches the dialog before it is gone acts no more.
        QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(d, &again);
        settle();
        EXPECT_EQ(confirmed, 1) << key;
        EXPECT_TRUE(closed());
    }
}

TEST_F(ConfirmationDialogTest, AHeldEnterFromBeforeTheDialogDoesNotAnswerIt) {
    open();
    // Unlike a held arrow, a repeated Enter is ignored; the fresh press afterwards shows that the
    // same dialog still accepts Enter.
    press(Qt::Key_Return, true);
    settle();
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(closed());
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ConfirmationDialogTest, EscapeOrNoNeverConfirms) {
    struct Case {
        const char* name;
        std::function<void(ConfirmationDialogTest&)> act;
    };
    const QList<Case> cases = {
        {"escape", [](ConfirmationDialogTest& t) { t.press(Qt::Key_Escape); }},
        {"escape after switching", [](ConfirmationDialogTest& t) { t.press(Qt::Key_Right); t.press(Qt::Key_Escape); }},
        {"enter on no", [](ConfirmationDialogTest& t) { t.press(Qt::Key_Left); t.press(Qt::Key_Return); }},
        {"space on no", [](ConfirmationDialogTest& t) { t.press(Qt::Key_Right); t.press(Qt::Key_Space); }},
        {"click on no", [](ConfirmationDialogTest& t) { QTest::mouseClick(t.dialog->noButton(), Qt::LeftButton); }},
        {"escape then enter", [](ConfirmationDialogTest& t) {
             CustomConfirmationDialog* d = t.dialog;
             t.press(Qt::Key_Escape);
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(d, &enter);
         }},
    };
    for (const Case& c : cases) {
        open();
        c.act(*this);
        settle();
        // The counter runs on over all cases, so one that confirmed would make the later ones fail
        // as well.
        EXPECT_EQ(confirmed, 0) << c.name;
        EXPECT_TRUE(closed()) << c.name;
    }
}

TEST_F(ConfirmationDialogTest, ClickOnYesConfirmsOnce) {
    open();
    QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(closed());
}

}  // namespace
