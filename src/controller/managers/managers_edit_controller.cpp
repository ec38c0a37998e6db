/*
 * Fills the form from an existing user record and, on save, either leaves at once or sends the
 * edit to the store. start() keeps the record as the baseline: unchanged() compares the form with
 * it, and the store gets it next to the new entry. Saving therefore relies on start() having run.
 * A successful edit ends in saved(), while a failed one stays on the form through showFailure().
 */
#include "controller/managers/managers_edit_controller.h"

#include "controller/managers/managers_navigation.h"
#include "controller/managers/managers_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

// The base has already taken the store when m_branches is made, so it is read through
// this->store(); the parameter of the same name is null by then.
ManagersEditControllerImp::ManagersEditControllerImp(std::unique_ptr<ManagersStore> store, QObject* parent)
    : ManagersFormController(std::move(store), true, parent),
      m_branches(this->store().branches() ? std::make_unique<BranchesMixin>(this) : nullptr) {}

void ManagersEditControllerImp::onInit() { start(routeRecord()); }

const QList<BranchesModel>& ManagersEditControllerImp::branches() const {
    // The method returns a reference, so the empty list must outlive the call.
    static const QList<BranchesModel> none;
    return m_branches ? m_branches->branches() : none;
}

void ManagersEditControllerImp::start(const ManagersModel& record) {
    m_record = record;
    fillFrom(record);
    if (m_branches) m_branchId = record.branchId;
    if (!initialFocusGiven()) startFocus();
    Q_EMIT changed();
    if (m_branches) m_branches->ensureBranchesInitialized();
}

bool ManagersEditControllerImp::unchanged() const {
    if (!sameAs(m_record)) return false;
    if (!m_branches) return true;
    // value_or() alone would treat an unset branch and an empty one as equal; the has_value() test
    // tells them apart, so unset against "" counts as a change.
    return m_branchId.value_or(QString()) == m_record.branchId.value_or(QString()) &&
           m_branchId.has_value() == m_record.branchId.has_value();
}

void ManagersEditControllerImp::editManagers() {
    if (unchanged()) {
        ManagersNavigation::replaceCurrentLater(viewRoute());
        if (store().warnsUnchanged())
            CustomDefaultDialogs::warning(txt("24"), txt("35"));
        else
            CustomDefaultDialogs::success(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    store().edit(entry(m_record.id.value_or(QString())), m_record, {this, [this](const StoreAnswer<ManagersRefusal>& a) {
                     if (!a.ok()) return showFailure(a);
                     saved();
                 }});
}

void ManagersEditControllerImp::saved() {
    if (store().successAfterListLoad()) {
        ManagersViewControllerImp::openListAndThen(viewRoute(),
                                                   [] { CustomDefaultDialogs::success(txt("24"), txt("25")); });
        return;
    }
    ManagersNavigation::replaceStackLater(viewRoute());
    CustomDefaultDialogs::success(txt("24"), txt("25"));
    Q_EMIT changed();
}
