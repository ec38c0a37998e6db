/*
 * Gives the online analysis reports their shared branch rules and request handling. sent picks the
 * branch for the request, printedName finds its title for paper, and postReport turns a reply into
 * one status and one data map for the controller's finish callback.
 */
#include "controller/online_controller/advanced_reports/online_report_branch.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"

#include <QJsonObject>

namespace OnlineReportBranch {

QString sent(const BranchesMixin& branches, const QString& selectedBranch) {
    // The filter "3" goes out as "3" for a user who may view all branches; for others it is
    // ignored.
    if (branches.canViewAllBranches()) return selectedBranch == BranchesMixin::kAll ? QString() : selectedBranch;
    return branches.selectedBranchId().value_or(QString());
}

std::optional<QString> printedName(const BranchesMixin& branches, const QString& selectedBranch) {
    if (selectedBranch == BranchesMixin::kAll) return std::nullopt;
    for (const BranchesModel& b : branches.branches())
        if (b.id.value_or(QString()) == selectedBranch)
            return translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    // Differs from the missing value above: a single branch was chosen, but its name is not known.
    return QString();
}

void postReport(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                const QString& notObjectMessage, std::function<bool()> isCurrent,
                std::function<void(StatusRequest, const QVariantMap&)> finish) {
    Crud* crud = Crud::get();
    // With no Crud object nothing can be posted, so finish runs at once, before this function
    // returns.
    if (!crud) {
        finish(StatusRequest::failure, {});
        return;
    }
    crud->postDataInOrder(address, fields, receiver,
                          [notObjectMessage, isCurrent = std::move(isCurrent), finish](const CrudResult& r) {
                              // Asked first, so an outdated reply neither prints a message nor
                              // reaches finish. From here on each path calls finish exactly once,
                              // and every path but success passes an empty map.
                              if (!isCurrent()) return;
                              if (!r.isSuccess()) {
                                  finish(r.status, {});
                                  return;
                              }
                              if (!CrudOutcome::succeeded(r.data)) {
                                  finish(StatusRequest::empty, {});
                                  return;
                              }
                              const QJsonValue data = r.data.value(QStringLiteral("data"));
                              // A missing "data" is caught here too, since an undefined JSON value
                              // is no object.
                              if (!data.isObject()) {
                                  Console::print(notObjectMessage);
                                  finish(StatusRequest::failure, {});
                                  return;
                              }
                              finish(StatusRequest::success, data.toObject().toVariantMap());
                          });
}

}  // namespace OnlineReportBranch
