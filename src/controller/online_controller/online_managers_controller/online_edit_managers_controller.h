#pragma once

#include "controller/online_controller/online_managers_controller/online_managers_form_controller.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/managers_data/online_managers_data.h"
#include "data/model/managers_model.h"

// The online edit-user form. Its branch list is the one its BranchesMixin
// loads; the form's own branch (the edited user's) is a value apart from the
// mixin's working branch, and the signed-in user's role never reads the
// edited user's flags.
class OnlineEditManagersControllerImp : public OnlineManagersFormController {
    Q_OBJECT
public:
    explicit OnlineEditManagersControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void start(const ManagersModel& record);
    const ManagersModel& managersModel() const { return m_record; }

    BranchesMixin& branchesMixin() { return m_branches; }
    const QList<BranchesModel>& branches() const { return m_branches.branches(); }

    void editManagers();
    // The request's fields in the server's order.
    Crud::FormFields editFields() const;

protected:
    void save() override { editManagers(); }

private:
    // Whether saving would take away the last active administrator; asks the
    // server's list only when the record is an active administrator losing
    // that role.
    bool demotesActiveAdmin() const;
    void send();

    BranchesMixin m_branches{this};
    OnlineManagersData m_managersData;
    ManagersModel m_record;
};

using OnlineEditManagersController = OnlineEditManagersControllerImp;
