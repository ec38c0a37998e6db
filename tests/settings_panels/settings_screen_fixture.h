#pragma once

#include "app/app_navigator.h"
#include "core/services/service_registry.h"
#include "loopback_printer_fixture.h"
#include "routes/settings_routes.h"
#include "support/real_screens.h"
#include "widget/settings/settings_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include <memory>

// The settings routes of both systems on a real navigator, with the
// loopback printer as the program's printer.
class SettingsScreenFixture : public LoopbackPrinterTest {
protected:
    void SetUp() override {
        // The printer is installed first, so it is already in the registry when the screens are
        // built.
        LoopbackPrinterTest::SetUp();
        QList<AppRoute> routes{SettingsRoutes::localSettings(), SettingsRoutes::onlineSettings(),
                               RealScreens::standIn(QStringLiteral("/localHome"))};
        screens = std::make_unique<RealScreens>(routes, QSize(1300, 900));
        nav = screens->nav();
        stack = screens->stack();
    }
    void TearDown() override {
        // The screens go before the base teardown, while the services they use are still there.
        screens.reset();
        LoopbackPrinterTest::TearDown();
    }
    static void settle() { RealScreens::settle(4); }
    SettingsView* view() {
        settle();
        QWidget* page = nav->currentPage();
        return page ? page->findChild<SettingsView*>() : nullptr;
    }
    template <class W = QAbstractButton> W* find(const QString& name) {
        SettingsView* v = view();
        return v ? v->findChild<W*>(name) : nullptr;
    }
    // Clicks the named button of the panel (or the child named inside it).
    void click(const QString& name, const QString& inside = {}) {
        // Tiles may share child names such as `plus`; `inside` narrows the search to one tile.
        QWidget* holder = inside.isEmpty() ? nullptr : find<QWidget>(inside);
        QAbstractButton* b = holder ? holder->findChild<QAbstractButton*>(name) : find(name);
        ASSERT_NE(b, nullptr) << qPrintable(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
    void openPanel(const QString& route, int index) {
        // Home goes beneath the settings page, so that nav->back() in a test has a page to return
        // to.
        nav->to("/localHome");
        nav->to(route);
        ASSERT_NE(view(), nullptr);
        click(QStringLiteral("sidebarItem_%1").arg(index));
        ASSERT_EQ(view()->selectedPanel(), index);
    }
    // A key that was never written gives an invalid QVariant, which tells it from a stored false
    // or 0.
    QVariant onDisk(const QString& key) { return QSettings(prefs().filePath(), QSettings::IniFormat).value(key); }

    std::unique_ptr<RealScreens> screens;
    QStackedWidget* stack = nullptr;
    QPointer<AppNavigator> nav;
};
