#include "controller/local_controller/local_managers_controller/local_view_managers_controller.h"

#include "controller/managers/managers_list_rules.h"
#include "controller/managers/managers_texts.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"

void LocalViewManagersControllerImp::getData() {
    m_data.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    const std::optional<QList<QVariantMap>> rows = m_dataSource.getData();
    if (!rows) {
        m_status = StatusRequest::failure;
        Q_EMIT changed();
        return;
    }
    for (const QVariantMap& row : *rows) m_data.append(ManagersModel::fromJson(row));
    m_shown = m_data;
    m_status = StatusRequest::success;
    Q_EMIT changed();
}

void LocalViewManagersControllerImp::deleteManagers(const QString& id) {
    if (!PermissionService::guardAdmin()) return;
    const int changedRows = m_dataSource.deleteData(id);
    if (changedRows == LocalManagersData::kLastAdmin) {
        CustomDefaultDialogs::error(txt("105"), ManagersTexts::lastAdminMessage());
        return;
    }
    if (changedRows < 1) {
        CustomDefaultDialogs::error(txt("105"), ManagersTexts::deleteFailedMessage());
        return;
    }
    ManagersListRules::removeDeleted(m_data, id);
    m_shown = m_data;
    Q_EMIT changed();
    CustomDefaultDialogs::success(txt("24"), txt("25"));
}
