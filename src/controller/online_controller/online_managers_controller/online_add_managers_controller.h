#pragma once

#include "controller/online_controller/online_managers_controller/online_managers_form_controller.h"
#include "data/data_source/remote/branches_data/online_branches_data.h"
#include "data/data_source/remote/managers_data/online_managers_data.h"
#include "data/model/branches_model.h"

#include <QList>

// The online add-user form: the local form plus the user's branch (needed
// unless can_view_all_branches is on) and the two server-only flags.
class OnlineAddManagersControllerImp : public OnlineManagersFormController {
    Q_OBJECT
public:
    explicit OnlineAddManagersControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void getBranches();

    const QList<BranchesModel>& branches() const { return m_branches; }

    void addManagers();
    // The request's fields in the server's order.
    Crud::FormFields addFields() const;

protected:
    void save() override { addManagers(); }

private:
    OnlineBranchesData m_branchesData;
    OnlineManagersData m_managersData;
    QList<BranchesModel> m_branches;
};

using OnlineAddManagersController = OnlineAddManagersControllerImp;
