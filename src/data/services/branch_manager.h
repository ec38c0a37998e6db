#pragma once

#include "data/model/branches_model.h"

#include <QString>

#include <optional>

// The device's default branch: three preferences written together when a
// branch is made the default, and never removed. No controller's own branch
// choice reads or writes them.
class BranchManager {
public:
    static inline const QString kIdKey = QStringLiteral("selected_branch_id");
    static inline const QString kNameKey = QStringLiteral("selected_branch_name");
    static inline const QString kLocationKey = QStringLiteral("selected_branch_location");

    // Stores the branch's id, and its name and location in the interface
    // language of this moment; an absent name or location is stored as "".
    static void setSelectedBranch(const BranchesModel& branch);
    static std::optional<QString> getSelectedBranchName();
    // Nothing when no branch was ever stored: no id is made up.
    static std::optional<QString> getSelectedBranchId();
    // True once an id is stored, even an empty one.
    static bool hasSelectedBranch();

private:
    static std::optional<QString> stored(const QString& key);
};
