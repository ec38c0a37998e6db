/*
 * Loads, deletes and reopens the online users list. The last-administrator rule lives in
 * hasOtherActiveAdmin, which deleteManagers applies to the rows already loaded and the edit form
 * applies to a fresh reply read with usersOf. openListAndThen lets other forms return to the list
 * and act once its load has ended.
 */
#include "controller/online_controller/online_managers_controller/online_view_managers_controller.h"

#include "controller/managers/managers_list_rules.h"
#include "controller/managers/managers_texts.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/later_navigation.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/crud_access.h"
#include "core/functions/json_read.h"

#include <QJsonArray>

OnlineViewManagersControllerImp::OnlineViewManagersControllerImp(QObject* parent)
    : ManagersListController(kAddRoute, kEditRoute, parent), m_dataSource(sharedCrudOr(this)) {}

QList<ManagersModel> OnlineViewManagersControllerImp::usersOf(const QJsonObject& reply) {
    return JsonRead::dataRecordsOf<ManagersModel>(reply);
}

// A missing isActive counts as active. With users 1 (active admin), 2 (inactive admin) and 3
// (cashier), excepting 1 gives false, while excepting 2 gives true because of user 1.
bool OnlineViewManagersControllerImp::hasOtherActiveAdmin(const QList<ManagersModel>& users, const QString& exceptId) {
    for (const ManagersModel& m : users)
        if (m.id.value_or(QString()) != exceptId && m.userType.value_or(QString()) == ManagersModel::kAdmin &&
            m.isActive.value_or(true))
            return true;
    return false;
}

void OnlineViewManagersControllerImp::getData() {
    loadNewest(m_dataSource, m_data, m_shown, &CrudOutcome::ofSave);
}

void OnlineViewManagersControllerImp::deleteManagers(const QString& id) {
    if (!PermissionService::guardAdmin()) return;
    // The check runs before the request and on the loaded rows, so an id that is not among them
    // goes to the server without it.
    for (const ManagersModel& m : std::as_const(m_data)) {
        const bool activeAdmin = m.id.value_or(QString()) == id && m.userType.value_or(QString()) == ManagersModel::kAdmin &&
                                 m.isActive.value_or(true);
        if (activeAdmin && !hasOtherActiveAdmin(m_data, id)) {
            CustomDefaultDialogs::error(txt("105"), ManagersTexts::lastAdminMessage());
            return;
        }
    }
    // The row leaves both lists only after the server accepts; on an error the lists stay
    // untouched.
    m_dataSource.deleteData({{QStringLiteral("id"), id}}, this, [this, id](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
            dropRow(m_data, m_shown, id);
            CustomDefaultDialogs::success(txt("24"), txt("25"));
            return;
        }
        // The server's message is read only when a reply came. If present, it goes on a second
        // line under the general text.
        const QString server = r.isSuccess() ? r.data.value(QStringLiteral("message")).toString() : QString();
        CustomDefaultDialogs::error(txt("105"), server.isEmpty() ? ManagersTexts::deleteFailedMessage()
                                                                 : ManagersTexts::deleteFailedMessage() +
                                                                       QLatin1Char('\n') + server);
    });
}

void OnlineViewManagersControllerImp::openListAndThen(std::function<void()> afterLoad) {
    LaterNavigation::openListAndThen<OnlineViewManagersControllerImp>(
        kRoute, 0, std::move(afterLoad), [] { return Services::find<OnlineViewManagersControllerImp>(); },
        [](OnlineViewManagersControllerImp* list) {
            // A load already running serves as the awaited one; starting another would only repeat
            // it.
            if (!list->isLoading()) list->getData();
        });
}
