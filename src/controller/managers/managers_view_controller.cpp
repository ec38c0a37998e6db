/*
 * Loads the users from the store, keeps them in m_data and shows the searched part in m_shown.
 * Each load takes a token from m_loads, and an answer whose token is no longer the newest is
 * dropped. Deleting goes from the question to an administrator check, then to the store, and the
 * row disappears only after the store agrees. After a save elsewhere, openListAndThen() brings up
 * this list and delays a callback until its load has ended.
 */
#include "controller/managers/managers_view_controller.h"

#include "controller/managers/managers_list_rules.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/later_navigation.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "core/services/service_registry.h"

ManagersViewControllerImp::ManagersViewControllerImp(std::unique_ptr<ManagersStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

QString ManagersViewControllerImp::viewRouteOf(bool online) {
    return online ? QStringLiteral("/onlineViewManagers") : QStringLiteral("/localViewManagers");
}
QString ManagersViewControllerImp::addRoute() const {
    return isOnline() ? QStringLiteral("/onlineAddManagers") : QStringLiteral("/localAddManagers");
}
QString ManagersViewControllerImp::editRoute() const {
    return isOnline() ? QStringLiteral("/onlineEditManagers") : QStringLiteral("/localEditManagers");
}

void ManagersViewControllerImp::getData() {
    // The token is captured by the callback below, which compares it when the answer arrives.
    const quint64 load = m_loads.start();
    // Rows are dropped before the request, so after a failed load m_data is empty rather than
    // stale.
    m_data.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    m_store->users({this, [this, load](StoreAnswer<QList<ManagersModel>> a) {
                        // If a second getData() starts before the first has answered, the first
                        // answer ends here: it changes no rows and emits neither signal.
                        if (!m_loads.isNewest(load)) return;  // a newer load is under way
                        m_status = a.status();
                        if (a.ok()) {
                            m_data = std::move(a.value);
                            m_shown = m_data;
                        }
                        Q_EMIT changed();
                        // Emitted on failure too, so a listener waiting for the end of the load is
                        // not left hanging.
                        Q_EMIT loadFinished();
                    }});
}

void ManagersViewControllerImp::deleteManagers(const QString& id) {
    // Checked again here because deleteManagers() is public and can be called without
    // requestDelete().
    if (!PermissionService::guardAdmin()) return;
    m_store->remove(id, m_data, {this, [this, id](const StoreAnswer<>& a) {
                                     if (!a.ok()) {
                                         CustomDefaultDialogs::error(txt("105"), a.message);
                                         return;
                                     }
                                     // The row is taken out locally, so a successful delete needs
                                     // no new load.
                                     ManagersListRules::removeDeleted(m_data, id);
                                     m_shown = m_data;
                                     Q_EMIT changed();
                                     CustomDefaultDialogs::success(txt("24"), txt("25"));
                                 }});
}

void ManagersViewControllerImp::search(const QString& text) {
    m_shown = ManagersListRules::filter(m_data, text);
    Q_EMIT changed();
}

void ManagersViewControllerImp::requestDelete(const QString& id) {
    ManagersListRules::confirmDelete(this, [this, id] { deleteManagers(id); });
}

void ManagersViewControllerImp::goToAddManagers() { ManagersListRules::openAddForm(addRoute()); }

void ManagersViewControllerImp::goToEditManagers(const ManagersModel& record) {
    ManagersListRules::openEditForm(editRoute(), record);
}

void ManagersViewControllerImp::openListAndThen(const QString& route, std::function<void()> afterLoad) {
    LaterNavigation::openListAndThen<ManagersViewControllerImp>(
        route, 0, std::move(afterLoad), [] { return Services::find<ManagersViewControllerImp>(); },
        [](ManagersViewControllerImp* list) {
            // Opening the page may already have started a load through onInit(). Another one would
            // make that answer outdated, so getData() is called only when none is running.
            if (!list->isLoading()) list->getData();
        });
}
