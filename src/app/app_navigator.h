#pragma once

#include "core/class/navigator.h"
#include "routes/app_route.h"

#include <QHash>
#include <QPointer>

#include <functional>

class QStackedWidget;
class QWidget;

// Named-route navigation over a stack of pages. Opening a route runs its
// middlewares and binding, then builds its page; removing a route releases
// every non-permanent service registered while it was open.
class AppNavigator : public Navigator {
    Q_OBJECT
public:
    explicit AppNavigator(QStackedWidget* stack, QObject* parent = nullptr);
    ~AppNavigator() override;

    // The first route of a name wins, as the root lists them.
    void setRoutes(const QList<AppRoute>& routes);
    const AppRoute* route(const QString& name) const;

    void to(const QString& name, const QVariant& args = {}, ResultCallback onResult = {}) override;
    void off(const QString& name, const QVariant& args = {}) override;
    void offAllNamed(const QString& name, const QVariant& args = {}) override;
    void back(const QVariant& result = {}) override;
    QString currentRoute() const override;
    QVariant arguments() const override;
    QStringList stack() const override;

    void pushPage(const QString& name, PageBuilder build) override;

    QWidget* currentPage() const;
    void rebuildPages() override;
    // Closes every route (end of run).
    void clear();
    // Called with a route's name (or a page's) before its binding runs and
    // its page is built.
    void setBeforeOpen(std::function<void(const QString& name)> f) { m_beforeOpen = std::move(f); }

private:
    struct Entry {
        int id = 0;
        QString name;
        QVariant args;
        QPointer<QWidget> page;
        ResultCallback onResult;
        PageBuilder build;  // pages without a route
    };
    bool open(const QString& name, const QVariant& args, ResultCallback onResult);
    void popTop();
    void showTop();

    QStackedWidget* m_stack;
    QList<AppRoute> m_routes;
    QHash<QString, int> m_index;
    QList<Entry> m_entries;
    int m_nextId = 1;
    std::function<void(const QString&)> m_beforeOpen;
};
