#pragma once

#include "controller/managers/managers_form_controller.h"

#include <optional>

// What the online add and edit forms hold beyond the shared form: the
// user's branch, which must be chosen unless can_view_all_branches is on.
class OnlineManagersFormController : public ManagersFormController {
    Q_OBJECT
public:
    OnlineManagersFormController(bool editing, QObject* parent = nullptr);

    const std::optional<QString>& branchId() const { return m_branchId; }
    void setBranchId(const std::optional<QString>& id);
    // The branch card shows while the user is not in every branch.
    bool showsBranchCard() const { return !flag(QStringLiteral("can_view_all_branches")); }

protected:
    bool passesOwnRules() override;

    std::optional<QString> m_branchId;
};

// The branch rule of both online forms: with can_view_all_branches off a
// branch must be chosen. Shows "1355" and answers false when it is not.
bool onlineManagersBranchChosen(bool viewsAllBranches, const std::optional<QString>& branchId);
