#pragma once

#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/managers_model.h"
#include "data/store/managers_store.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The user list of either system over its store: the rows, the search over
// them (the display name and the id), the question before a delete and the
// way to the forms. Of overlapping loads only the newest answer is shown.
class ManagersViewControllerImp : public Controller {
    Q_OBJECT
public:
    explicit ManagersViewControllerImp(std::unique_ptr<ManagersStore> store, QObject* parent = nullptr);

    void onInit() override { getData(); }
    void onRevisit() override { getData(); }

    bool isOnline() const { return m_store->online(); }
    StatusRequest statusRequest() const { return m_status; }
    bool isLoading() const { return m_status == StatusRequest::loading; }
    const QList<ManagersModel>& data() const { return m_data; }
    const QList<ManagersModel>& shownData() const { return m_shown; }

    void getData();
    // Administrators only: the store decides; a refusal says why in a dialog.
    void deleteManagers(const QString& id);
    void search(const QString& text);
    // Asks "Are you sure?" and deletes on Yes.
    void requestDelete(const QString& id);
    void goToAddManagers();
    void goToEditManagers(const ManagersModel& record);

    // The list's route of the system `online` names.
    static QString viewRouteOf(bool online);
    QString viewRoute() const { return viewRouteOf(isOnline()); }
    QString addRoute() const;
    QString editRoute() const;

    // Replaces every route by the list at route and runs afterLoad once the
    // list's load has ended.
    static void openListAndThen(const QString& route, std::function<void()> afterLoad);

Q_SIGNALS:
    // A load has ended, however it ended (emitted after changed()).
    void loadFinished();

private:
    std::unique_ptr<ManagersStore> m_store;
    NewestLoad m_loads;
    StatusRequest m_status = StatusRequest::none;
    QList<ManagersModel> m_data;
    QList<ManagersModel> m_shown;
};

using ManagersViewController = ManagersViewControllerImp;
