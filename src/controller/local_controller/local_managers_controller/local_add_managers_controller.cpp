/*
 * Saves a new local user: the form starts with the cashier's permissions, and addManagers turns
 * its fields into a row, stores it and leaves for the user list. The result code decides between
 * an error, a failure status and success.
 */
#include "controller/local_controller/local_managers_controller/local_add_managers_controller.h"

#include "controller/local_controller/local_managers_controller/local_view_managers_controller.h"
#include "controller/managers/managers_navigation.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/password_hash.h"
#include "core/localization/my_translation.h"

LocalAddManagersControllerImp::LocalAddManagersControllerImp(QObject* parent)
    : ManagersFormController(ManagersModel::localFlagKeys(), false, parent) {}

void LocalAddManagersControllerImp::onInit() {
    startFocus();
    updatePermissions(ManagersModel::kCashier);
}

void LocalAddManagersControllerImp::addManagers() {
    setStatus(StatusRequest::loading);
    // The permission flags start the row and the typed fields are added to it. The password goes
    // in as a hash, never as typed text.
    QVariantMap row = flagFields();
    row.insert(QStringLiteral("user_name"), userName()->text().trimmed());
    row.insert(QStringLiteral("name"), name()->text().trimmed());
    row.insert(QStringLiteral("password"), PasswordHash::hash(password()->text()));
    row.insert(QStringLiteral("user_type"), selectedType());
    row.insert(QStringLiteral("is_active"), bit(isActive()));
    const int id = LocalManagersData().addData(row);
    // A taken name gets its own message, and the status goes back to none so that the user can
    // change the name and save again.
    if (id == LocalManagersData::kNameTaken) {
        CustomDefaultDialogs::error(txt("105"), txt("380"), QStringLiteral("380"));
        setStatus(StatusRequest::none);
        return;
    }
    // A stored user has an id of at least 1; anything lower counts as a failed insert.
    if (id < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    CustomDefaultDialogs::success(txt("24"), txt("25"));
    // The new list controller loads when its route opens.
    ManagersNavigation::replaceStackLater(LocalViewManagersControllerImp::kRoute, kLeaveDelayMs);
    Q_EMIT changed();
}
