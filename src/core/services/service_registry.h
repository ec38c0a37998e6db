#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

// The service locator. Instances are keyed by class name (the name the route
// tables use), so a binding can register a controller by name before the
// class exists in code. An instance registered while a route is the current
// one belongs to that route and is released with it, unless permanent.
class Services {
public:
    using Factory = std::function<QObject*()>;

    // Registers obj under name. When name is taken already, obj is dropped
    // unstarted and the registered instance is returned.
    static QObject* putNamed(const QString& name, QObject* obj, bool permanent = false);
    static void lazyPutNamed(const QString& name, Factory factory, bool permanent = false);
    // Removes a registration (even a permanent one) and registers a new one.
    static QObject* replaceNamed(const QString& name, QObject* obj, bool permanent = false);
    static QObject* findNamed(const QString& name);
    static bool isRegisteredNamed(const QString& name);
    // The instance if one was made; a lazy registration not yet looked up
    // gives nullptr and stays unmade.
    static QObject* madeNamed(const QString& name);
    // A permanent registration is removed only with force.
    static bool removeNamed(const QString& name, bool force = false);

    template <class T> static T* put(T* obj, bool permanent = false) {
        return qobject_cast<T*>(putNamed(nameOf<T>(), obj, permanent));
    }
    template <class T> static void lazyPut(std::function<T*()> f, bool permanent = false) {
        lazyPutNamed(nameOf<T>(), [f] { return static_cast<QObject*>(f()); }, permanent);
    }
    template <class T> static T* find() { return qobject_cast<T*>(findNamed(nameOf<T>())); }
    template <class T> static bool isRegistered() { return isRegisteredNamed(nameOf<T>()); }
    template <class T> static bool remove(bool force = false) { return removeNamed(nameOf<T>(), force); }
    template <class T> static QString nameOf() { return QString::fromLatin1(T::staticMetaObject.className()); }

    // Route scoping, driven by the navigator: 0 means "outside any route".
    static void setCurrentScope(int routeId);
    static int currentScope();
    // Releases the route's instances: each is closed (onClose) at once but
    // deleted only when the event loop next runs, so a route left from inside
    // one of its own calls (a server reply's handler) returns into a live object.
    static void releaseScope(int routeId);
    // Deletes obj when the event loop next runs (or at flushRetired/reset).
    static void retire(QObject* obj);
    // Deletes every retired object still alive, oldest first.
    static void flushRetired();

    static QStringList registeredNames();
    // The instances made so far, in registration order (lazy registrations
    // not yet asked for are left out and stay unmade).
    static QList<QObject*> instances();
    // Drops every registration, permanent ones too (end of run, tests).
    static void reset();
};
