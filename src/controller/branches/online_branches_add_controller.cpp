/*
 * Sends the typed texts to the server as a new branch and, on a device without a stored default,
 * makes that branch the default. An accepted reply goes from addBranches to
 * storeDefaultThenFinish, which takes the id from the reply or has findNewBranchThenFinish look it
 * up in the reloaded list. Each of these paths ends in finish, which reports the result and later
 * swaps the form for the list.
 */
#include "controller/branches/online_branches_add_controller.h"

#include "controller/branches/online_branches_view_controller.h"
#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"

#include <QPointer>
#include <QTimer>

void OnlineBranchesAddControllerImp::onInit() {
    // Set before the base class starts up, so the flag already holds whenever the base or the page
    // asks for it.
    m_firstBranchSetup = !BranchManager::hasSelectedBranch();
    OnlineBranchFormController::onInit();
}

// The flag keeps this true even if a default gets stored while the form is open; the second test
// covers a default that has gone since the page opened.
bool OnlineBranchesAddControllerImp::needsDefault() const {
    return m_firstBranchSetup || !BranchManager::hasSelectedBranch();
}

void OnlineBranchesAddControllerImp::addBranches() {
    // A second press during a running save is dropped, so it cannot add the branch twice.
    if (statusRequest() == StatusRequest::loading) return;
    setStatus(StatusRequest::loading);
    m_branchesData.addData(typedFields(), this, [this](const CrudResult& r) {
        setStatus(CrudOutcome::ofSave(r));
        if (!CrudOutcome::accepted(r)) return;
        storeDefaultThenFinish(r.data);
    });
}

void OnlineBranchesAddControllerImp::storeDefaultThenFinish(const QJsonObject& reply) {
    BranchesModel typed;
    typed.nameAr = nameAr.text();
    typed.nameEn = nameEn.text();
    typed.locationAr = locationAr.text();
    typed.locationEn = locationEn.text();
    if (!needsDefault()) {
        finish(false, nameAr.text());
        return;
    }
    const QJsonValue id = reply.value(QStringLiteral("branch_id"));
    // The id may come as text or as a number. A missing or null id passes neither test, and the
    // list is searched instead.
    if (id.isString() || id.isDouble()) {
        typed.id = JsonRead::textOf(id.toVariant());
        BranchManager::setSelectedBranch(typed);
        finish(true, nameAr.text());
        return;
    }
    findNewBranchThenFinish(typed);
}

void OnlineBranchesAddControllerImp::findNewBranchThenFinish(const BranchesModel& typed) {
    m_branchesData.getData(this, [this, typed](const CrudResult& r) {
        std::optional<BranchesModel> found;
        if (CrudOutcome::accepted(r)) {
            try {
                // Starting at -1 lets any id from 0 up win. With matching ids 7, 12 and 9, 7 is
                // taken, 12 replaces it and 9 is skipped, so a same-named older branch loses to
                // the newer one.
                qint64 best = -1;
                for (const BranchesModel& b : OnlineBranchesViewControllerImp::branchesOf(r.data)) {
                    bool numeric = false;
                    const qint64 n = b.id.value_or(QString()).toLongLong(&numeric);
                    if (!numeric || b.nameAr != typed.nameAr || b.nameEn != typed.nameEn ||
                        b.locationAr != typed.locationAr || b.locationEn != typed.locationEn || n <= best)
                        continue;
                    best = n;
                    found = typed;
                    found->id = b.id;
                }
            } catch (const std::exception&) {
                // An unreadable list counts as no match, so a half-finished search stores nothing.
                found.reset();
            }
        }
        if (found) BranchManager::setSelectedBranch(*found);
        // Runs even when the list failed to load, because the branch itself is already saved by
        // then.
        finish(found.has_value(), typed.nameAr.value_or(QString()));
    });
}

void OnlineBranchesAddControllerImp::finish(bool defaultStored, const QString& typedNameAr) {
    // Without a stored default the device still has none: the list keeps its
    // red strip and the message says only that the branch was added.
    const bool isDefault = defaultStored;
    QString message = txt(isDefault ? "1368" : "1369");
    if (isDefault)
        message += QStringLiteral("\n⭐ ") + txt("1371") + QStringLiteral(" \"") + typedNameAr + QStringLiteral("\" ") +
                   txt("1372");
    CustomDefaultDialogs::success(txt("24"), message);
    // The success dialog stays until the list replaces the form.
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    // The lambda holds the navigator and not this controller, so it does not depend on the form
    // still existing after the delay.
    QTimer::singleShot(kLeaveDelayMs, nav, [guard] {
        if (!guard) return;
        if (DialogPresenter* presenter = DialogPresenter::get()) presenter->closeTop();
        OnlineBranchesViewControllerImp::openListAndThen({}, 0);
    });
}
