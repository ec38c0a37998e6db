#pragma once

#include "controller/managers/managers_form_controller.h"
#include "data/model/branches_model.h"

#include <QList>

// The add-user form of either system: a new user starts as a cashier (only
// can_view_prices on) and active; with a store whose users belong to
// branches, the form offers the store's branches.
class ManagersAddControllerImp : public ManagersFormController {
    Q_OBJECT
public:
    explicit ManagersAddControllerImp(std::unique_ptr<ManagersStore> store, QObject* parent = nullptr);

    void onInit() override;
    void getBranches();
    const QList<BranchesModel>& branches() const { return m_branches; }

    void addManagers();

protected:
    void save() override { addManagers(); }

private:
    QList<BranchesModel> m_branches;
};

using ManagersAddController = ManagersAddControllerImp;
