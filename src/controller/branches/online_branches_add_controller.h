#pragma once

#include "controller/branches/online_branch_form_controller.h"
#include "data/model/branches_model.h"

#include <QJsonObject>

// The add-branch form. The first branch added on a device without a default
// branch becomes that default: with the id the server gives, or else the id
// of the new branch as the reloaded list shows it; never an id made up here.
class OnlineBranchesAddControllerImp : public OnlineBranchFormController {
    Q_OBJECT
public:
    // The success message stays this long before the list replaces the form.
    static constexpr int kLeaveDelayMs = 2000;

    explicit OnlineBranchesAddControllerImp(QObject* parent = nullptr) : OnlineBranchFormController(parent) {}

    void onInit() override;
    // Set when the page opened while no default branch was stored.
    bool isFirstBranchSetup() const { return m_firstBranchSetup; }

    void addBranches();

private:
    bool needsDefault() const;
    void storeDefaultThenFinish(const QJsonObject& reply);
    // The new branch's id from the company's list: the branch with the typed
    // texts and the highest id.
    void findNewBranchThenFinish(const BranchesModel& typed);
    void finish(bool defaultStored, const QString& typedNameAr);

    bool m_firstBranchSetup = false;
};

using OnlineBranchesAddController = OnlineBranchesAddControllerImp;
