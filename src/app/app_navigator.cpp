#include "app/app_navigator.h"

#include "core/services/service_registry.h"

#include <QDebug>
#include <QStackedWidget>

AppNavigator::AppNavigator(QStackedWidget* stack, QObject* parent) : Navigator(parent), m_stack(stack) {}

AppNavigator::~AppNavigator() = default;

void AppNavigator::setRoutes(const QList<AppRoute>& routes) {
    m_routes = routes;
    m_index.clear();
    for (int i = 0; i < m_routes.size(); ++i)
        if (!m_index.contains(m_routes[i].name)) m_index.insert(m_routes[i].name, i);
}

const AppRoute* AppNavigator::route(const QString& name) const {
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? nullptr : &m_routes[*it];
}

bool AppNavigator::open(const QString& requested, const QVariant& args, ResultCallback onResult) {
    QString name = requested;
    const AppRoute* r = route(name);
    // Middlewares may send the user elsewhere; a bounded number of hops.
    for (int hop = 0; r && hop < 8; ++hop) {
        QString redirect;
        for (const Middleware& m : r->middlewares) {
            redirect = m(name, args);
            if (!redirect.isEmpty()) break;
        }
        if (redirect.isEmpty() || redirect == name) break;
        name = redirect;
        r = route(name);
    }
    if (!r) {
        qWarning().noquote() << "⚠️ No route named" << name;
        return false;
    }
    // Before the binding runs: what the pages beneath registered is released
    // first, so the page's controllers are made afresh and load.
    if (r->opensAlone) clear();
    if (m_beforeOpen) m_beforeOpen(name);
    Entry e;
    e.id = m_nextId++;
    e.name = name;
    e.args = args;
    e.onResult = std::move(onResult);
    Services::setCurrentScope(e.id);
    // Recorded before the binding runs, so that a controller's start-up
    // reads this route's name and arguments, not the previous page's.
    const int id = e.id;
    m_entries.append(e);
    r->runBinding();
    QWidget* page = r->page ? r->page(args) : nullptr;
    for (Entry& entry : m_entries) {
        if (entry.id == id) entry.page = page;
    }
    if (page) m_stack->addWidget(page);
    showTop();
    Q_EMIT routeChanged(name);
    return true;
}

void AppNavigator::pushPage(const QString& name, PageBuilder build) {
    if (!build) return;
    if (m_beforeOpen) m_beforeOpen(name);
    Entry e;
    e.id = m_nextId++;
    e.name = name;
    e.build = build;
    Services::setCurrentScope(e.id);
    const int id = e.id;
    m_entries.append(e);
    QWidget* page = build({});
    for (Entry& entry : m_entries) {
        if (entry.id == id) entry.page = page;
    }
    if (page) m_stack->addWidget(page);
    showTop();
    Q_EMIT routeChanged(name);
}

void AppNavigator::popTop() {
    if (m_entries.isEmpty()) return;
    Entry e = m_entries.takeLast();
    // The page and the route's controllers go when the event loop next runs:
    // a page may leave itself from inside its own call (a reply's handler, a
    // click), which then returns into live objects.
    if (e.page) {
        m_stack->removeWidget(e.page);
        e.page->hide();
        Services::retire(e.page);
    }
    Services::releaseScope(e.id);
    Services::setCurrentScope(m_entries.isEmpty() ? 0 : m_entries.last().id);
}

void AppNavigator::showTop() {
    if (!m_entries.isEmpty() && m_entries.last().page) m_stack->setCurrentWidget(m_entries.last().page);
}

void AppNavigator::to(const QString& name, const QVariant& args, ResultCallback onResult) {
    open(name, args, std::move(onResult));
}

void AppNavigator::off(const QString& name, const QVariant& args) {
    if (!route(name)) {
        qWarning().noquote() << "⚠️ No route named" << name;
        return;
    }
    popTop();
    open(name, args, {});
}

void AppNavigator::offAllNamed(const QString& name, const QVariant& args) {
    if (!route(name)) {
        qWarning().noquote() << "⚠️ No route named" << name;
        return;
    }
    clear();
    open(name, args, {});
}

void AppNavigator::back(const QVariant& result) {
    // The last page stays: a window without a page is blank with no way on
    // (after sign-out the sign-in page must remain the only route).
    if (m_entries.size() <= 1) return;
    ResultCallback cb = m_entries.last().onResult;
    popTop();
    showTop();
    if (!m_entries.isEmpty()) Q_EMIT routeChanged(m_entries.last().name);
    if (cb) cb(result);
}

QString AppNavigator::currentRoute() const { return m_entries.isEmpty() ? QString() : m_entries.last().name; }
QVariant AppNavigator::arguments() const { return m_entries.isEmpty() ? QVariant() : m_entries.last().args; }

QStringList AppNavigator::stack() const {
    QStringList names;
    for (const Entry& e : m_entries) names.append(e.name);
    return names;
}

QWidget* AppNavigator::currentPage() const { return m_entries.isEmpty() ? nullptr : m_entries.last().page.data(); }

void AppNavigator::rebuildPages() {
    const int scope = Services::currentScope();
    for (Entry& e : m_entries) {
        const AppRoute* r = e.build ? nullptr : route(e.name);
        const PageBuilder build = e.build ? e.build : (r ? r->page : PageBuilder());
        if (!build) continue;
        Services::setCurrentScope(e.id);
        QWidget* fresh = build(e.args);
        if (e.page) {
            m_stack->removeWidget(e.page);
            e.page->deleteLater();
        }
        e.page = fresh;
        m_stack->addWidget(fresh);
    }
    Services::setCurrentScope(scope);
    showTop();
}

void AppNavigator::clear() {
    while (!m_entries.isEmpty()) popTop();
}
