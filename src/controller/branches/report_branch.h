#pragma once

#include "controller/branches/branches_mixin.h"

#include <QString>

#include <optional>

// The branch an online report asks for and names in print.
namespace OnlineReportBranch {

// An administrator's filter ("all" goes as ""), anybody else's own branch ("" when none).
QString sent(const BranchesMixin& branches, const QString& selectedBranch);
// None for "all"; else the first listed branch of that id by language ("" when none matches).
std::optional<QString> printedName(const BranchesMixin& branches, const QString& selectedBranch);

}  // namespace OnlineReportBranch
