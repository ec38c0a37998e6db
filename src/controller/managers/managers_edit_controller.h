#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/managers/managers_form_controller.h"
#include "data/model/managers_model.h"

#include <memory>

// The edit-user form of either system over the record the list passed as the
// route argument "managersModel". An empty password keeps the stored one.
// With a store whose users belong to branches, its branch list is the one its
// BranchesMixin loads; the form's own branch (the edited user's) is a value
// apart from the mixin's working branch, and the signed-in user's role never
// reads the edited user's flags.
class ManagersEditControllerImp : public ManagersFormController {
    Q_OBJECT
public:
    explicit ManagersEditControllerImp(std::unique_ptr<ManagersStore> store, QObject* parent = nullptr);

    // Takes the record from the route's arguments.
    void onInit() override;
    // Fills the form from record as it is: flags are not reset to the type's defaults.
    void start(const ManagersModel& record);
    const ManagersModel& managersModel() const { return m_record; }

    // With a store that has branches only.
    BranchesMixin& branchesMixin() { return *m_branches; }
    const QList<BranchesModel>& branches() const;

    void editManagers();

protected:
    void save() override { editManagers(); }

private:
    // The inputs, the branch, type, flags and active flag are the record's.
    bool unchanged() const;
    void saved();

    // Made only for a store whose users belong to branches.
    std::unique_ptr<BranchesMixin> m_branches;
    ManagersModel m_record;
};

using ManagersEditController = ManagersEditControllerImp;
