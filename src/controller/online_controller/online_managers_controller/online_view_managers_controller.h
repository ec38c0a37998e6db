#pragma once

#include "controller/managers/managers_list_controller.h"
#include "controller/online_controller/online_list_controller.h"
#include "data/data_source/remote/managers_data/online_managers_data.h"

#include <functional>

// The company server's users, searched in memory on the display name and
// the id. Of overlapping loads only the newest answer is shown.
class OnlineViewManagersControllerImp : public ManagersListController<OnlineListController> {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/onlineViewManagers");
    static inline const QString kAddRoute = QStringLiteral("/onlineAddManagers");
    static inline const QString kEditRoute = QStringLiteral("/onlineEditManagers");

    explicit OnlineViewManagersControllerImp(QObject* parent = nullptr);

    void getData() override;
    void deleteManagers(const QString& id) override;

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
};

using OnlineViewManagersController = OnlineViewManagersControllerImp;
