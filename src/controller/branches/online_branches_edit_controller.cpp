/*
 * Edits a branch that arrives as a route argument. onInit turns the argument into a branch, and
 * start copies it into the fields and keeps it in m_branch. editBranches compares the fields with
 * that copy, then either goes back with a warning or sends the texts with the kept id and reopens
 * the list.
 */
#include "controller/branches/online_branches_edit_controller.h"

#include "controller/branches/online_branches_view_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

void OnlineBranchesEditControllerImp::onInit() {
    const Navigator* nav = Navigator::get();
    start(OnlineBranchesViewControllerImp::fromArgument(
        nav ? nav->arguments().toMap().value(QStringLiteral("branchesModel")) : QVariant()));
    // The base start-up comes after the fields are filled, so it already finds the branch's texts
    // in them.
    OnlineBranchFormController::onInit();
}

// An absent text fills its field as empty.
void OnlineBranchesEditControllerImp::start(const BranchesModel& branch) {
    // This copy is the yardstick for later changes and the source of the id, which has no field in
    // the form.
    m_branch = branch;
    nameAr.setText(branch.nameAr.value_or(QString()));
    nameEn.setText(branch.nameEn.value_or(QString()));
    locationAr.setText(branch.locationAr.value_or(QString()));
    locationEn.setText(branch.locationEn.value_or(QString()));
    Q_EMIT changed();
}

void OnlineBranchesEditControllerImp::editBranches() {
    if (statusRequest() == StatusRequest::loading) return;
    // Absent texts are compared as empty, just as start fills them in. A branch without an English
    // name shows "" and so counts as unchanged until something is typed.
    if (nameAr.text() == m_branch.nameAr.value_or(QString()) && nameEn.text() == m_branch.nameEn.value_or(QString()) &&
        locationAr.text() == m_branch.locationAr.value_or(QString()) &&
        locationEn.text() == m_branch.locationEn.value_or(QString())) {
        if (Navigator* nav = Navigator::get()) {
            QPointer<Navigator> guard(nav);
            // The route change waits for the event loop, so the form is not replaced while this
            // method is still running.
            QTimer::singleShot(0, nav, [guard] {
                if (guard) guard->off(OnlineBranchesViewControllerImp::kRoute);
            });
        }
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    QVariantMap fields = typedFields();
    fields.insert(QStringLiteral("id"), m_branch.id.value_or(QString()));
    m_branchesData.editData(fields, this, [this](const CrudResult& r) {
        JsonRead::console(QStringLiteral("ℹ️ edit branch: ") + QString::fromUtf8(QJsonDocument(r.data).toJson(QJsonDocument::Compact)));
        setStatus(CrudOutcome::ofSave(r));
        if (!CrudOutcome::accepted(r)) return;
        // The success message is handed over to run after the list has reloaded; a refused save
        // has already returned and leaves the form open.
        OnlineBranchesViewControllerImp::openListAndThen(
            [] { CustomDefaultDialogs::success(txt("24"), txt("1373")); });
    });
}
