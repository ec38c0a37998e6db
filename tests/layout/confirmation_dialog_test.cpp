#include "layout_fixture.h"

#include "core/localization/my_translation.h"
#include "widget/general/custom_confirmation_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>

namespace {

class ConfirmationDialogTest : public LayoutTest {
public:
    void SetUp() override {
        LayoutTest::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
        host->show();
        QApplication::setActiveWindow(host.get());
    }
    void TearDown() override {
        if (dialog) delete dialog.data();
        host.reset();
        LayoutTest::TearDown();
    }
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
        if (QApplication::focusWidget()) QApplication::sendEvent(QApplication::focusWidget(), &up);
    }
    bool closed() const { return dialog.isNull() || !dialog->isVisible(); }

    std::unique_ptr<QWidget> host;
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
    press(Qt::Key_A);
    press(Qt::Key_Tab);
    EXPECT_EQ(dialog->selectedButton(), C::Yes);
    EXPECT_FALSE(closed());
    EXPECT_EQ(confirmed, 0);
}

TEST_F(ConfirmationDialogTest, OneEnterOrSpaceOnYesConfirmsExactlyOnce) {
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
        confirmed = 0;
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
