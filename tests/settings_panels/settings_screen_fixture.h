#pragma once

#include "app/app_navigator.h"
#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/shared/zoom_controller.h"
#include "loopback_printer_fixture.h"
#include "routes/settings_routes.h"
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
        LoopbackPrinterTest::SetUp();
        stack = std::make_unique<QStackedWidget>();
        nav = new AppNavigator(stack.get());
        QList<AppRoute> routes{SettingsRoutes::localSettings(), SettingsRoutes::onlineSettings()};
        routes.append({QStringLiteral("/localHome"), QStringLiteral("TestPage"), BindingKind::None, {},
                       placeholderPageOf(QStringLiteral("TestPage"), QStringLiteral("/localHome")), {}});
        nav->setRoutes(routes);
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        Services::put<ZoomController>(new ZoomController, true);
        Services::put<LocaleController>(new LocaleController, true);
        Services::put<SessionManager>(new SessionManager(60), true);
        stack->resize(1300, 900);
        stack->show();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w)) d->close();
        if (nav) nav->clear();
        LoopbackPrinterTest::TearDown();
        stack.reset();
    }
    static void settle() {
        for (int i = 0; i < 4; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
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
        QWidget* holder = inside.isEmpty() ? nullptr : find<QWidget>(inside);
        QAbstractButton* b = holder ? holder->findChild<QAbstractButton*>(name) : find(name);
        ASSERT_NE(b, nullptr) << qPrintable(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
    void openPanel(const QString& route, int index) {
        nav->to("/localHome");
        nav->to(route);
        ASSERT_NE(view(), nullptr);
        click(QStringLiteral("sidebarItem_%1").arg(index));
        ASSERT_EQ(view()->selectedPanel(), index);
    }
    QVariant onDisk(const QString& key) { return QSettings(prefs().filePath(), QSettings::IniFormat).value(key); }

    std::unique_ptr<QStackedWidget> stack;
    QPointer<AppNavigator> nav;
};
