#pragma once

#include "controller/managers/managers_list_controller.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/local/managers_data/local_managers_data.h"

// The local user list: every row of "myadmin", active or not, searched in
// memory on the display name and the id. Users are never removed: the
// delete action deactivates.
class LocalViewManagersControllerImp : public ManagersListController<Controller> {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/localViewManagers");
    static inline const QString kAddRoute = QStringLiteral("/localAddManagers");
    static inline const QString kEditRoute = QStringLiteral("/localEditManagers");

    explicit LocalViewManagersControllerImp(QObject* parent = nullptr)
        : ManagersListController(kAddRoute, kEditRoute, parent) {}

    StatusRequest statusRequest() const { return m_status; }

    void getData() override;
    void deleteManagers(const QString& id) override;

private:
    LocalManagersData m_dataSource;
    StatusRequest m_status = StatusRequest::none;
};

using LocalViewManagersController = LocalViewManagersControllerImp;
