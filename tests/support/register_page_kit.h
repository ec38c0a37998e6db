#pragma once

#include "routes/app_routes.h"
#include "support/real_screens.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <memory>

// The page tests of the four invoice registers: the program's real screens
// over the register's fixture `Base`, in English, and the register's page
// (a `View`) opened through its route.
template <class Base, class View>
class RegisterPageFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        screens = std::make_unique<RealScreens>(appRoutes());
        this->setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        screens.reset();
        Base::TearDown();
    }
    // The page on `route`, its controller without the filter pause.
    View* openView(const QString& route) {
        screens->nav()->offAllNamed(route);
        RealScreens::settle();
        auto* view = qobject_cast<View*>(screens->nav()->currentPage());
        if (view && view->controller()) view->controller()->setFilterDelayForTesting(0);
        return view;
    }
    template <class W> W* find(QWidget* in, const char* name) const { return in->findChild<W*>(QString::fromLatin1(name)); }
    // The visible dialog of type D, once the events have settled; none when none is open.
    template <class D> D* openDialog() {
        RealScreens::settle();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) return d;
        return nullptr;
    }

    std::unique_ptr<RealScreens> screens;
};
