#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// Named-route navigation as controllers see it. The interface library's
// AppNavigator implements it over the main window's stacked pages; a
// controller finds it with Navigator::get().
class Navigator : public QObject {
    Q_OBJECT
public:
    using ResultCallback = std::function<void(const QVariant&)>;
    explicit Navigator(QObject* parent = nullptr) : QObject(parent) {}

    // Opens name on top of the current route; onResult gets what back() passes.
    virtual void to(const QString& name, const QVariant& args = {}, ResultCallback onResult = {}) = 0;
    // Opens name in place of the current route.
    virtual void off(const QString& name, const QVariant& args = {}) = 0;
    // Opens name in place of every route.
    virtual void offAllNamed(const QString& name, const QVariant& args = {}) = 0;
    // Closes the top route and hands result to its opener.
    virtual void back(const QVariant& result = {}) = 0;
    virtual QString currentRoute() const = 0;
    virtual QVariant arguments() const = 0;
    virtual QStringList stack() const = 0;

    // Opens a page that has no named route on top (a page of its own, such
    // as the data transfer); name is what currentRoute() reports for it.
    // Only a navigator over real pages builds it; the others ignore it.
    using PageFactory = std::function<QWidget*(const QVariant& args)>;
    virtual void pushPage(const QString& name, PageFactory build) {
        Q_UNUSED(name);
        Q_UNUSED(build);
    }
    // Builds every open page again (after a language switch); controllers stay.
    virtual void rebuildPages() {}

    static Navigator* get();

Q_SIGNALS:
    void routeChanged(const QString& name);
};
