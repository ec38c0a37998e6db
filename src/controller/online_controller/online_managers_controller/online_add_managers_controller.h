#pragma once

#include "controller/managers/managers_form_controller.h"
#include "data/data_source/remote/branches_data/online_branches_data.h"
#include "data/data_source/remote/managers_data/online_managers_data.h"
#include "data/model/branches_model.h"

#include <QList>

#include <optional>

// The online add-user form: the local form plus the user's branch (needed
// unless can_view_all_branches is on) and the two server-only flags.
class OnlineAddManagersControllerImp : public ManagersFormController {
    Q_OBJECT
public:
    static constexpr int kLeaveDelayMs = 1000;

    explicit OnlineAddManagersControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void getBranches();

    const QList<BranchesModel>& branches() const { return m_branches; }
    const std::optional<QString>& branchId() const { return m_branchId; }
    void setBranchId(const std::optional<QString>& id);
    // The branch card shows while the user is not in every branch.
    bool showsBranchCard() const { return !flag(QStringLiteral("can_view_all_branches")); }

    // The save button: administrators only, then the branch, then the field
    // rules, then addManagers.
    void submit();
    void addManagers();
    // The request's fields in the server's order.
    Crud::FormFields addFields() const;

private:
    OnlineBranchesData m_branchesData;
    OnlineManagersData m_managersData;
    QList<BranchesModel> m_branches;
    std::optional<QString> m_branchId;
};

using OnlineAddManagersController = OnlineAddManagersControllerImp;

// The branch rule of both online forms: with can_view_all_branches off a
// branch must be chosen. Shows "1355" and answers false when it is not.
bool onlineManagersBranchChosen(bool viewsAllBranches, const std::optional<QString>& branchId);
