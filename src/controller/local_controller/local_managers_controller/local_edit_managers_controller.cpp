/*
 * Edits a local user taken from the route. start keeps the record as it was opened, and
 * editManagers compares the form with it, so an untouched form goes back to the list without a
 * write. Otherwise the row is stored and the result code decides whether the form stays open with
 * an error or the list replaces it.
 */
#include "controller/local_controller/local_managers_controller/local_edit_managers_controller.h"

#include "controller/local_controller/local_managers_controller/local_view_managers_controller.h"
#include "controller/managers/managers_navigation.h"
#include "controller/managers/managers_texts.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/password_hash.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/managers_data/local_managers_data.h"

LocalEditManagersControllerImp::LocalEditManagersControllerImp(QObject* parent)
    : ManagersFormController(ManagersModel::localFlagKeys(), true, parent) {}

void LocalEditManagersControllerImp::onInit() { start(routeRecord()); }

void LocalEditManagersControllerImp::start(const ManagersModel& record) {
    // Kept as the baseline for sameAs and as the source of the id when saving.
    m_record = record;
    fillFrom(record);
    // start can run again for another record; the focus is given just the first time, so it does
    // not jump later.
    if (!initialFocusGiven()) startFocus();
    Q_EMIT changed();
}

void LocalEditManagersControllerImp::editManagers() {
    // Nothing changed counts as success: no row is sent, so the name and last-admin checks are not
    // reached.
    if (sameAs(m_record)) {
        ManagersNavigation::replaceCurrentLater(LocalViewManagersControllerImp::kRoute);
        CustomDefaultDialogs::success(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    QVariantMap row = flagFields();
    row.insert(QStringLiteral("id"), m_record.id.value_or(QString()));
    row.insert(QStringLiteral("user_name"), userName()->text().trimmed());
    row.insert(QStringLiteral("name"), name()->text().trimmed());
    // An empty field means no new password. The key is then left out, since hashing the empty text
    // would send a real hash for a password nobody typed.
    if (!password()->text().isEmpty()) row.insert(QStringLiteral("password"), PasswordHash::hash(password()->text()));
    row.insert(QStringLiteral("user_type"), selectedType());
    row.insert(QStringLiteral("is_active"), bit(isActive()));
    const int result = LocalManagersData().editData(row);
    if (result == LocalManagersData::kNameTaken) {
        CustomDefaultDialogs::error(txt("105"), txt("380"), QStringLiteral("380"));
        setStatus(StatusRequest::none);
        return;
    }
    // The store can refuse an edit for the sake of the last administrator. The form stays open so
    // that the type or the active state can be set back.
    if (result == LocalManagersData::kLastAdmin) {
        CustomDefaultDialogs::error(txt("105"), ManagersTexts::lastAdminMessage());
        setStatus(StatusRequest::none);
        return;
    }
    if (result < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    ManagersNavigation::replaceStackLater(LocalViewManagersControllerImp::kRoute);
    CustomDefaultDialogs::success(txt("24"), txt("25"));
    Q_EMIT changed();
}
