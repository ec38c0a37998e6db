#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/local/managers_data/local_managers_data.h"
#include "data/model/managers_model.h"

#include <QList>

// The local user list: every row of "myadmin", active or not, searched in
// memory on the display name and the id. Users are never removed: the
// delete action deactivates.
class LocalViewManagersControllerImp : public Controller {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/localViewManagers");
    static inline const QString kAddRoute = QStringLiteral("/localAddManagers");
    static inline const QString kEditRoute = QStringLiteral("/localEditManagers");

    explicit LocalViewManagersControllerImp(QObject* parent = nullptr) : Controller(parent) {}

    void onInit() override { getData(); }
    void onRevisit() override { getData(); }

    StatusRequest statusRequest() const { return m_status; }
    const QList<ManagersModel>& data() const { return m_data; }
    const QList<ManagersModel>& shownData() const { return m_shown; }

    void getData();
    void search(const QString& text);
    // Asks "Are you sure?" and deactivates on Yes.
    void requestDelete(const QString& id);
    void deleteManagers(const QString& id);
    void goToAddManagers();
    void goToEditManagers(const ManagersModel& record);

private:
    LocalManagersData m_dataSource;
    StatusRequest m_status = StatusRequest::none;
    QList<ManagersModel> m_data;
    QList<ManagersModel> m_shown;
};

using LocalViewManagersController = LocalViewManagersControllerImp;
