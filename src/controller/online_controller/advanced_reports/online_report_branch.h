#pragma once

#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The branch an online analysis report asks for and names in print.
namespace OnlineReportBranch {

// An administrator's filter ("all" goes as ""), anybody else's own branch ("" when none).
QString sent(const BranchesMixin& branches, const QString& selectedBranch);
// None for "all"; else the first listed branch of that id by language ("" when none matches).
std::optional<QString> printedName(const BranchesMixin& branches, const QString& selectedBranch);

// Posts one report request and hands its outcome to finish: the server's
// "data" object on success, "empty" when the server's status is not
// "success", failure (after printing notObjectMessage) when "data" is no
// object. Answers for a load that isCurrent no longer owns are dropped.
void postReport(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                const QString& notObjectMessage, std::function<bool()> isCurrent,
                std::function<void(StatusRequest, const QVariantMap&)> finish);

}  // namespace OnlineReportBranch
