/*
 * Fills the form from an existing user and saves the changes to the server. start keeps the record
 * as the baseline that editManagers later compares the form with: an unchanged form goes back to
 * the list without a save request. A change that would take the active administrator role from
 * this user first fetches the user list, and send posts the fields only after that check. A saved
 * edit opens the list and shows its success message once the list has loaded.
 */
#include "controller/online_controller/online_managers_controller/online_edit_managers_controller.h"

#include "controller/managers/managers_navigation.h"
#include "controller/managers/managers_texts.h"
#include "controller/online_controller/online_managers_controller/online_view_managers_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/crud_access.h"

OnlineEditManagersControllerImp::OnlineEditManagersControllerImp(QObject* parent)
    : OnlineManagersFormController(true, parent), m_managersData(sharedCrudOr(this)) {}

void OnlineEditManagersControllerImp::onInit() { start(routeRecord()); }

void OnlineEditManagersControllerImp::start(const ManagersModel& record) {
    m_record = record;
    fillFrom(record);
    m_branchId = record.branchId;
    if (!initialFocusGiven()) startFocus();
    Q_EMIT changed();
    m_branches.ensureBranchesInitialized();
}

Crud::FormFields OnlineEditManagersControllerImp::editFields() const {
    Crud::FormFields f{{QStringLiteral("id"), m_record.id.value_or(QString())},
                       {QStringLiteral("username"), userNameText().trimmed()},
                       {QStringLiteral("name"), nameText().trimmed()}};
    // An empty password field leaves the key out of the request altogether, so an edit without a
    // new password sends none.
    if (!passwordText().isEmpty()) f.append({QStringLiteral("password"), passwordText()});
    f.append({QStringLiteral("usertype"), selectedType()});
    f.append({QStringLiteral("branch_id"), m_branchId.value_or(QString())});
    f += orderedFlagFields();
    f.append({QStringLiteral("is_active"), bit(isActive())});
    return f;
}

// True only for a record that was an active administrator and stops being one in the form, by type
// or by switching it off. A record without isActive counts as active. Changing just the name of an
// administrator gives false, so no extra request is made.
bool OnlineEditManagersControllerImp::demotesActiveAdmin() const {
    const bool wasActiveAdmin =
        m_record.userType.value_or(QString()) == ManagersModel::kAdmin && m_record.isActive.value_or(true);
    return wasActiveAdmin && (selectedType() != ManagersModel::kAdmin || !isActive());
}

void OnlineEditManagersControllerImp::editManagers() {
    // The branch is compared apart from sameAs. The has_value test also tells no branch from an
    // empty one, which value_or alone would make equal.
    if (sameAs(m_record) && m_branchId.value_or(QString()) == m_record.branchId.value_or(QString()) &&
        m_branchId.has_value() == m_record.branchId.has_value()) {
        ManagersNavigation::replaceCurrentLater(OnlineViewManagersControllerImp::kRoute);
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    if (!demotesActiveAdmin()) {
        send();
        return;
    }
    // The server keeps the users: ask it whether another active
    // administrator remains before this one loses the role.
    m_managersData.getData(this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            setStatus(r.status);
            return;
        }
        // usersOf throws when the reply's "data" is no list of objects; the save then ends in the
        // failure state and nothing is sent.
        try {
            if (CrudOutcome::succeeded(r.data) &&
                !OnlineViewManagersControllerImp::hasOtherActiveAdmin(OnlineViewManagersControllerImp::usersOf(r.data),
                                                                     m_record.id.value_or(QString()))) {
                CustomDefaultDialogs::error(txt("105"), ManagersTexts::lastAdminMessage());
                setStatus(StatusRequest::none);
                return;
            }
        } catch (const std::exception&) {
            setStatus(StatusRequest::failure);
            return;
        }
        send();
    });
}

void OnlineEditManagersControllerImp::send() {
    m_managersData.editData(editFields(), this, [this](const CrudResult& r) {
        if (!CrudOutcome::accepted(r)) {
            setStatus(CrudOutcome::ofSave(r));
            return;
        }
        OnlineViewManagersControllerImp::openListAndThen([] { CustomDefaultDialogs::success(txt("24"), txt("25")); });
    });
}
