#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QObject;
class QWidget;

// How a route registers its controllers when it opens.
enum class BindingKind {
    None,    // the page obtains what it needs itself
    Single,  // one instance; an existing registration is kept
    Lazy,    // factories, built at first lookup
    Fresh,   // any existing registration is removed and a new instance made
};

struct ControllerSpec {
    QString className;
    std::function<QObject*()> create;
    // Kept to the end of the run once registered (a service whose timers
    // outlive the route), not released with the route.
    bool permanent = false;
    QObject* make() const;
};

using PageBuilder = std::function<QWidget*(const QVariant& args)>;
// Returns the name of a route to open instead, or an empty text to go on.
using Middleware = std::function<QString(const QString& name, const QVariant& args)>;

struct AppRoute {
    QString name;
    QString pageClass;
    BindingKind binding = BindingKind::None;
    QList<ControllerSpec> controllers;
    PageBuilder page;
    QList<Middleware> middlewares;
    // A page with no way back (the home dashboards have no back button):
    // opening it, even on top, leaves every page beneath unreachable, so
    // the navigator closes them first and the page stands alone.
    bool opensAlone = false;

    // Registers the controllers by kind, in the listed order.
    void runBinding() const;
};

template <class C> ControllerSpec controllerOf() {
    return {QString::fromLatin1(C::staticMetaObject.className()), [] { return static_cast<QObject*>(new C); }};
}

// One made by make (a controller with constructor arguments).
template <class C> ControllerSpec controllerOf(std::function<C*()> make) {
    return {QString::fromLatin1(C::staticMetaObject.className()), [make] { return static_cast<QObject*>(make()); }};
}

// One controller both systems bind, over the store of the route's system
// (a feature's one controller owns its store).
template <class C, class Store> ControllerSpec controllerOver() {
    return controllerOf<C>(std::function<C*()>([] { return new C(std::make_unique<Store>()); }));
}

// A service the route registers at its first opening and the registry keeps
// for the rest of the run.
template <class C> ControllerSpec serviceOf() {
    ControllerSpec spec = controllerOf<C>();
    spec.permanent = true;
    return spec;
}

template <class P> PageBuilder pageOf() {
    return [](const QVariant&) { return static_cast<QWidget*>(new P); };
}

QString bindingKindName(BindingKind kind);
