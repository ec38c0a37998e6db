#include "core/services/service_registry.h"

#include "core/class/lifecycle.h"
#include "core/services/process_memory.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

struct Entry {
    QPointer<QObject> instance;
    Services::Factory factory;
    bool permanent = false;
    int scope = 0;
    bool started = false;
};

struct Registry {
    QHash<QString, Entry> entries;
    QList<QPointer<QObject>> retired;  // waiting for the event loop
    QStringList order;  // registration order, released newest first
    int scope = 0;
};

Registry& reg() {
    static Registry r;
    return r;
}

void start(Entry& e) {
    if (e.started || !e.instance) return;
    e.started = true;
    if (auto* lc = dynamic_cast<Lifecycle*>(e.instance.data())) lc->onInit();
}

void finish(Entry& e, bool deferred) {
    if (!e.instance) return;
    QObject* obj = e.instance.data();
    if (e.started) {
        if (auto* lc = dynamic_cast<Lifecycle*>(obj)) lc->onClose();
    }
    if (deferred)
        Services::retire(obj);
    else
        delete obj;
}

bool removeEntry(const QString& name, bool force, bool deferred) {
    auto& r = reg();
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return false;
    if (it->permanent && !force) return false;
    Entry e = *it;
    r.entries.erase(it);
    r.order.removeAll(name);
    finish(e, deferred);
    return true;
}

}  // namespace

QObject* Services::putNamed(const QString& name, QObject* obj, bool permanent) {
    auto& r = reg();
    auto it = r.entries.find(name);
    if (it != r.entries.end()) {
        if (obj != it->instance) delete obj;
        return findNamed(name);
    }
    Entry e;
    e.instance = obj;
    e.permanent = permanent;
    e.scope = r.scope;
    r.entries.insert(name, e);
    r.order.append(name);
    start(r.entries[name]);
    return obj;
}

void Services::lazyPutNamed(const QString& name, Factory factory, bool permanent) {
    auto& r = reg();
    if (r.entries.contains(name)) return;
    Entry e;
    e.factory = std::move(factory);
    e.permanent = permanent;
    e.scope = r.scope;
    r.entries.insert(name, e);
    r.order.append(name);
}

QObject* Services::replaceNamed(const QString& name, QObject* obj, bool permanent) {
    removeNamed(name, true);
    return putNamed(name, obj, permanent);
}

QObject* Services::findNamed(const QString& name) {
    auto& r = reg();
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return nullptr;
    if (!it->instance && it->factory) {
        it->instance = it->factory();
        start(*it);
    }
    return it->instance.data();
}

bool Services::isRegisteredNamed(const QString& name) { return reg().entries.contains(name); }

QObject* Services::madeNamed(const QString& name) {
    auto& r = reg();
    auto it = r.entries.find(name);
    return it == r.entries.end() ? nullptr : it->instance.data();
}

bool Services::removeNamed(const QString& name, bool force) { return removeEntry(name, force, false); }

void Services::setCurrentScope(int routeId) { reg().scope = routeId; }
int Services::currentScope() { return reg().scope; }

void Services::releaseScope(int routeId) {
    if (routeId == 0) return;
    auto& r = reg();
    const QStringList names = r.order;
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        auto e = r.entries.find(*it);
        if (e != r.entries.end() && e->scope == routeId && !e->permanent) removeEntry(*it, false, true);
    }
}

// Once a left route's objects are gone, their memory goes back to the
// system: the heap keeps what is freed for the next read, and without this a
// list left stayed resident (a catalogue of 100,000 items: some 300 MB) until
// the process ended. One call per burst of deletions, after them.
static void giveBackAfterRetiredGone() {
    static bool pending = false;
    if (pending || !QCoreApplication::instance()) return;
    pending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            pending = false;
            ProcessMemory::giveBackFreedMemory();
        },
        Qt::QueuedConnection);
}

void Services::retire(QObject* obj) {
    if (!obj) return;
    auto& r = reg();
    r.retired.removeAll(QPointer<QObject>());
    r.retired.append(obj);
    QObject::connect(obj, &QObject::destroyed, [] { giveBackAfterRetiredGone(); });
    obj->deleteLater();
}

void Services::flushRetired() {
    auto& r = reg();
    while (!r.retired.isEmpty()) {
        QPointer<QObject> obj = r.retired.takeFirst();
        delete obj.data();
    }
}

QStringList Services::registeredNames() { return reg().order; }

QList<QObject*> Services::instances() {
    QList<QObject*> out;
    const auto& r = reg();
    for (const QString& name : r.order) {
        const auto it = r.entries.constFind(name);
        if (it != r.entries.cend() && it->instance && it->started) out.append(it->instance.data());
    }
    return out;
}

void Services::reset() {
    flushRetired();
    auto& r = reg();
    const QStringList names = r.order;
    for (auto it = names.crbegin(); it != names.crend(); ++it) removeNamed(*it, true);
    r.entries.clear();
    r.order.clear();
    r.scope = 0;
}
