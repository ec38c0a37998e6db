#pragma once

#include "core/localization/locale_controller.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "support/navo_test.h"
#include "support/real_window.h"
#include "support/signed_in.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>

#include <memory>

// The program's own window at 1366x768 with an administrator signed in, in
// either interface language, over the program's route table, on top of a
// folder's own fixture (NavoTest by default). A screen's folder names its
// look tests' fixture OneLookTwoLanguages on this base.
template <class Base = NavoTest>
class TwoLanguageWindowTest : public Base {
protected:
    static QStringList languages() { return {QStringLiteral("ar"), QStringLiteral("en")}; }

    void SetUp() override {
        Base::SetUp();
        Services::put<SessionManager>(new SessionManager(600), true);
    }
    void TearDown() override {
        window.reset();
        Base::TearDown();
    }

    RealWindow* openWindow(const QString& lang, const QString& route, const QString& mode = QStringLiteral("local"),
                           QSize size = QSize(1366, 768)) {
        window.reset();
        // The language is read when the window registers its language
        // controller; the one of a window before would be kept.
        Services::remove<LocaleController>(true);
        this->setLanguage(lang);
        prefs().setString(QStringLiteral("lang"), lang);
        signInAdministrator(this->prefs(), mode);
        window = std::make_unique<RealWindow>(size);
        window->open(route);
        return window.get();
    }

    // A widget of the open page by its object name, shown or not.
    template <typename W>
    W* onPage(const QString& name) const {
        return window && window->page() ? window->page()->findChild<W*>(name) : nullptr;
    }

    // The dialog of that name the window shows now.
    QDialog* shownDialog(const QString& name) const {
        for (QDialog* d : window->app()->findChildren<QDialog*>(name))
            if (d->isVisible()) return d;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->objectName() == name) return d;
        return nullptr;
    }

    std::unique_ptr<RealWindow> window;
};
