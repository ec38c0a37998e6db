/*
 * Runs the form that adds a manager: sets the starting permissions, loads branches where the store
 * has them, and sends the entry to the store. Success leads to the list page after a short delay.
 */
#include "controller/managers/managers_add_controller.h"

#include "controller/managers/managers_navigation.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

ManagersAddControllerImp::ManagersAddControllerImp(std::unique_ptr<ManagersStore> store, QObject* parent)
    : ManagersFormController(std::move(store), false, parent) {}

void ManagersAddControllerImp::onInit() {
    startFocus();
    // Permissions start from the cashier type, so the form has a matching set before a type is
    // picked.
    updatePermissions(ManagersModel::kCashier);
    if (store().branches()) getBranches();
}

void ManagersAddControllerImp::getBranches() {
    store().branchList({this, [this](StoreAnswer<QList<BranchesModel>> a) {
                            // A failed branch list is passed over quietly, and m_branches keeps
                            // what it had.
                            if (!a.ok()) return;
                            m_branches = std::move(a.value);
                            Q_EMIT changed();
                        }});
}

void ManagersAddControllerImp::addManagers() {
    setStatus(StatusRequest::loading);
    store().add(entry({}), {this, [this](const StoreAnswer<ManagersRefusal>& a) {
                                // Returns early, so a refused entry neither shows the success
                                // dialog nor leaves the form.
                                if (!a.ok()) return showFailure(a);
                                CustomDefaultDialogs::success(txt("24"), txt("25"));
                                // The new list controller loads when its route opens.
                                ManagersNavigation::replaceStackLater(viewRoute(), kLeaveDelayMs);
                                // Some stores stay busy after an add: the loading status set above
                                // is then kept and only changed() is emitted.
                                if (store().busyAfterAdd())
                                    Q_EMIT changed();
                                else
                                    setStatus(StatusRequest::none);
                            }});
}
