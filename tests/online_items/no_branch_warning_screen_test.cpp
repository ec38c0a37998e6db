#include "online_items_fixture.h"

#include "app/app_navigator.h"
#include "data/services/branch_manager.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QTest>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The no-branch warning as the program shows it: real pages, the real
// dialogs, clicks through the window.
class NoBranchWarningScreenTest : public OnlineItemsTest {
protected:
    void SetUp() override {
        OnlineItemsTest::SetUp();
        ASSERT_FALSE(BranchManager::hasSelectedBranch());
        QList<AppRoute> routes{RealScreens::standIn(QStringLiteral("/onlineHome"))};
        routes += appRoutes();
        screens = std::make_unique<RealScreens>(routes);
        // The program's window holds the pages' stack; dialogs lie over both.
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screens->stack());
        window->resize(1366, 768);
        window->show();
        presenter = new WidgetDialogPresenter(window.get());
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);
        screens->nav()->offAllNamed(QStringLiteral("/onlineHome"));
        RealScreens::settle();
    }
    void TearDown() override {
        screens.reset();
        window.reset();
        OnlineItemsTest::TearDown();
    }
    QDialog* warning(const QString& id) const {
        QDialog* d = presenter->current();
        return d && d->objectName() == id ? d : nullptr;
    }
    // Opens the route and waits for its warning.
    QDialog* openAndWarn(const QString& route, const QString& id) {
        screens->nav()->to(route);
        RealScreens::settle();
        QDialog* d = nullptr;
        waitFor([&] { return (d = warning(id)) != nullptr; }, 3000);
        return d;
    }

    std::unique_ptr<RealScreens> screens;
    std::unique_ptr<QWidget> window;
    WidgetDialogPresenter* presenter = nullptr;
};

TEST_F(NoBranchWarningScreenTest, AClickBesideTheWarningLeavesItOpenAndItWarnsAgainAfterHelp) {
    QDialog* d = openAndWarn(QStringLiteral("/onlineCategoriesAdd"), QStringLiteral("categoriesNoBranch"));
    ASSERT_TRUE(d);
    QPointer<QDialog> first(d);
    // Beside the card, in a corner of the window: nothing happens.
    WindowInput::click(window.get(), QPoint(4, 4));
    RealScreens::settle();
    EXPECT_TRUE(first && first->isVisible());
    EXPECT_EQ(screens->nav()->currentRoute(), QStringLiteral("/onlineCategoriesAdd"));
    // Escape does not answer it either.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    RealScreens::settle();
    EXPECT_TRUE(first && first->isVisible());

    // "How do I fix this?" opens the help; back, and the form again warns.
    auto* help = d->findChild<QPushButton*>(QStringLiteral("dialogHelp"));
    ASSERT_TRUE(help);
    {
        const QPoint at = WindowInput::inWindow(help, help->rect().center());
        QWidget* under = window->childAt(at);
        ASSERT_EQ(under, help) << (under ? under->metaObject()->className() : "none") << " "
                               << (under ? under->objectName().toStdString() : "") << " at " << at.x() << "," << at.y();
    }
    WindowInput::click(help);
    RealScreens::settle();
    ASSERT_TRUE(waitFor([&] { return screens->nav()->currentRoute() == QStringLiteral("/helpCenter"); }))
        << screens->nav()->currentRoute().toStdString() << " help visible " << help->isVisible() << " dialog " << (first ? first->isVisible() : -1);
    EXPECT_FALSE(first && first->isVisible());
    screens->nav()->back();
    RealScreens::settle();
    ASSERT_EQ(screens->nav()->currentRoute(), QStringLiteral("/onlineCategoriesAdd"));

    // The menu opens pages on top: the form opens again over its earlier visit
    // and warns again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        d = openAndWarn(QStringLiteral("/onlineCategoriesAdd"), QStringLiteral("categoriesNoBranch"));
        ASSERT_TRUE(d);
        // Its button leads home.
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("dialogAccept"));
        ASSERT_TRUE(ok);
        WindowInput::click(ok);
        ASSERT_TRUE(waitFor([&] { return screens->nav()->currentRoute() == QStringLiteral("/onlineHome"); }));
        RealScreens::settle();
    }
}

}  // namespace
