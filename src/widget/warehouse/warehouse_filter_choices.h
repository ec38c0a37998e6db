#pragma once

#include "data/model/branches_model.h"

#include <QList>
#include <QString>

#include <optional>

class QComboBox;

// The store-room tabs' filter drop-downs: "All" first with an empty value,
// then one entry a value; the boxes are refilled and set without firing
// their own signals.
namespace WarehouseFilterChoices {

// The value of the entry at index; nothing for "All".
std::optional<QString> at(const QComboBox* box, int index);
// Shows the entry of value; "All" when it is none, empty or not listed.
void show(QComboBox* box, const std::optional<QString>& value);
// Refills a branch filter: "All", then each branch by its name in the
// interface's language with its id; then shows chosen.
void fillBranches(QComboBox* box, const QList<BranchesModel>& branches, const std::optional<QString>& chosen);

}  // namespace WarehouseFilterChoices
