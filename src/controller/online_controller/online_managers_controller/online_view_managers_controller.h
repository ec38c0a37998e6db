#pragma once

#include "controller/online_controller/online_list_controller.h"
#include "data/data_source/remote/managers_data/online_managers_data.h"
#include "data/model/managers_model.h"

#include <QList>

#include <functional>

// The company server's users, searched in memory on the display name and
// the id. Of overlapping loads only the newest answer is shown.
class OnlineViewManagersControllerImp : public OnlineListController {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/onlineViewManagers");
    static inline const QString kAddRoute = QStringLiteral("/onlineAddManagers");
    static inline const QString kEditRoute = QStringLiteral("/onlineEditManagers");

    explicit OnlineViewManagersControllerImp(QObject* parent = nullptr);

    void onInit() override { getData(); }
    void onRevisit() override { getData(); }

    const QList<ManagersModel>& data() const { return m_data; }
    const QList<ManagersModel>& shownData() const { return m_shown; }

    void getData();
    void search(const QString& text);
    void requestDelete(const QString& id);
    void deleteManagers(const QString& id);
    void goToAddManagers();
    void goToEditManagers(const ManagersModel& record);

    // Replaces every route by the list and runs afterLoad once the list's
    // load has ended.
    static void openListAndThen(std::function<void()> afterLoad);

    // Whether users holds an active administrator other than the one with exceptId.
    static bool hasOtherActiveAdmin(const QList<ManagersModel>& users, const QString& exceptId);
    // The users of a list reply; throws JsonRead::RecordReadError when "data"
    // is no list of objects.
    static QList<ManagersModel> usersOf(const QJsonObject& reply);

private:
    OnlineManagersData m_dataSource;
    QList<ManagersModel> m_data;
    QList<ManagersModel> m_shown;
};

using OnlineViewManagersController = OnlineViewManagersControllerImp;
