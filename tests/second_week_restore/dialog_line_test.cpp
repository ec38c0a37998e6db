// The line of dialogs: one asked for before there is a window to show it on
// opens once there is, and one taken away unanswered holds back nothing.

#include "second_week_fixture.h"

#include "widget/general/widget_dialog_presenter.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QWidget>

#include <optional>

namespace {

DialogPresenter::Request card(const QString& id) {
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Info;
    r.title = id;
    r.message = QStringLiteral("Read me");
    r.confirmText = QStringLiteral("OK");
    r.id = id;
    return r;
}

// Every dialog shown anywhere: a layer of a window or a window of its own.
int dialogsShown() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible()) ++n;
    return n;
}

}  // namespace

TEST_F(SecondWeek, ADialogAskedForBeforeTheWindowOpensOnItOnceItIsThere) {
    WidgetDialogPresenter presenter(nullptr);
    std::optional<bool> answered;
    presenter.show(card(QStringLiteral("early")), [&](bool yes) { answered = yes; });
    QWidget window;
    window.resize(900, 640);
    window.show();
    ASSERT_TRUE(WindowInput::ready(&window));
    // Nothing on screen yet: no window of its own, nothing that will be lost.
    EXPECT_EQ(presenter.current(), nullptr);
    EXPECT_EQ(dialogsShown(), 0);
    EXPECT_EQ(presenter.waiting(), 1);

    presenter.setHost(&window);
    QDialog* shown = nullptr;
    ASSERT_TRUE(waitFor([&] { return (shown = presenter.current()) != nullptr; }));
    EXPECT_EQ(shown->objectName(), QStringLiteral("early"));
    EXPECT_EQ(shown->window(), &window) << "a layer of the window";
    WindowInput::click(shown->findChild<QPushButton*>(QStringLiteral("dialogAccept")));
    ASSERT_TRUE(waitFor([&] { return answered.has_value(); }));
    EXPECT_TRUE(*answered);
    EXPECT_EQ(presenter.current(), nullptr);
}

TEST_F(SecondWeek, ADialogTakenAwayUnansweredHoldsBackNoneAfterIt) {
    QWidget window;
    window.resize(900, 640);
    window.show();
    ASSERT_TRUE(WindowInput::ready(&window));
    WidgetDialogPresenter presenter(&window);
    int lostAnswers = 0;
    std::optional<bool> next;
    presenter.show(card(QStringLiteral("lost")), [&](bool) { ++lostAnswers; });
    presenter.show(card(QStringLiteral("next")), [&](bool yes) { next = yes; });
    QDialog* lost = presenter.current();
    ASSERT_NE(lost, nullptr);
    ASSERT_EQ(lost->objectName(), QStringLiteral("lost"));
    // Taken off the screen without an answer, as a window's change of its
    // layers would.
    lost->hide();
    QDialog* shown = nullptr;
    ASSERT_TRUE(waitFor([&] { return (shown = presenter.current()) && shown->objectName() == QStringLiteral("next"); }))
        << "still " << (presenter.current() ? presenter.current()->objectName().toStdString() : std::string("none"))
        << ", waiting " << presenter.waiting();
    WindowInput::click(shown->findChild<QPushButton*>(QStringLiteral("dialogAccept")));
    ASSERT_TRUE(waitFor([&] { return next.has_value(); }));
    EXPECT_TRUE(*next);
    EXPECT_EQ(lostAnswers, 0);
    EXPECT_EQ(presenter.current(), nullptr);
    EXPECT_EQ(presenter.waiting(), 0);
}
