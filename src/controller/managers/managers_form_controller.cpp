/*
 * Holds the inputs, type, flags and status of a user form and carries them from a record to the
 * screen and on to the store. An edit form starts with fillFrom(), and sameAs() later compares
 * against the same record with the same fallbacks. submit() is the gate before the derived class's
 * save(), which builds its data with entry() and hands a failed answer to showFailure(). The key
 * list taken from the store at construction decides which flags exist, and the flag loops run over
 * it.
 */
#include "controller/managers/managers_form_controller.h"

#include "core/class/controller_field.h"
#include "core/class/custom_default_dialogs.h"
#include "controller/managers/managers_model_metatype.h"
#include "controller/managers/managers_view_controller.h"
#include "core/class/navigator.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"

bool managersBranchChosen(bool viewsAllBranches, const std::optional<QString>& branchId) {
    // An id that is present but empty counts as no branch, just like an unset one.
    if (viewsAllBranches || (branchId && !branchId->isEmpty())) return true;
    CustomDefaultDialogs::warning(txt("105"), txt("1355"), QStringLiteral("1355"));
    return false;
}

ManagersFormController::ManagersFormController(std::unique_ptr<ManagersStore> store, bool editing, QObject* parent)
    : Controller(parent), m_store(std::move(store)), m_flagKeys(m_store->flagKeys()), m_editing(editing) {
    // Each key gets an entry from the start because setFlag() ignores keys the map does not hold.
    for (const QString& k : m_flagKeys) m_flags.insert(k, false);
}

QString ManagersFormController::viewRoute() const {
    return ManagersViewControllerImp::viewRouteOf(isOnline());
}

void ManagersFormController::setBranchId(const std::optional<QString>& id) {
    m_branchId = id;
    Q_EMIT changed();
}

// The names are trimmed here, but the password is passed on exactly as typed.
ManagersEntry ManagersFormController::entry(const QString& id) const {
    return {.id = id,
            .userName = userNameText().trimmed(),
            .name = nameText().trimmed(),
            .password = passwordText(),
            .userType = selectedType(),
            .branchId = m_branchId,
            .flags = orderedFlagFields(),
            .active = isActive()};
}

void ManagersFormController::showFailure(const StoreAnswer<ManagersRefusal>& a) {
    // Without a refusal there is no reason to show in a dialog, so only the status changes.
    if (a.outcome != StoreOutcome::refused) {
        setStatus(a.status());
        return;
    }
    if (a.value.warning)
        CustomDefaultDialogs::warning(txt("105"), a.message, a.value.dialogId);
    else
        CustomDefaultDialogs::error(txt("105"), a.message, a.value.dialogId);
    // submit() returns early while the status is loading, so it must be reset before the user can
    // try again.
    setStatus(StatusRequest::none);
}

void ManagersFormController::submit() {
    // Stops a second press from sending the same user twice while the first save is still running.
    if (statusRequest() == StatusRequest::loading) return;
    if (!PermissionService::guardAdmin()) return;
    // Runs before the field rules, so a form lacking both a branch and a name shows the branch
    // dialog first.
    if (m_store->branches() && !managersBranchChosen(flag(QStringLiteral("can_view_all_branches")), m_branchId)) return;
    if (!passesFieldRules()) return;
    save();
}

void ManagersFormController::setFlag(const QString& key, bool on) {
    if (!m_flags.contains(key)) return;
    m_flags.insert(key, on);
    Q_EMIT changed();
}

void ManagersFormController::setActive(bool on) { setAndRepaint(*this, m_isActive, on); }

void ManagersFormController::toggleShowPassword() { setAndRepaint(*this, m_showPassword, !m_showPassword); }

void ManagersFormController::setStatus(StatusRequest s) { setAndRepaint(*this, m_status, s); }

void ManagersFormController::updatePermissions(const QString& userType) {
    m_selectedType = userType;
    const QMap<QString, bool> defaults = ManagersModel::getDefaultPermissions(userType);
    // Each known flag is overwritten, so switches set by hand before the type was picked are lost.
    // A key without a default becomes false instead of keeping its old value.
    for (const QString& k : m_flagKeys) m_flags.insert(k, defaults.value(k, false));
    Q_EMIT changed();
}

std::optional<QString> ManagersFormController::requiredRule(const QString& value) {
    // Blanks alone would be saved as an empty text once trimmed.
    if (value.trimmed().isEmpty()) return txt("79");
    // The untrimmed text is checked, so blanks around a name count towards its length although
    // entry() removes them.
    return validInput(value, 1, kMaxLength, QString());
}

std::optional<QString> ManagersFormController::passwordRule(const QString& value) const {
    // Only a truly empty password means "keep the stored one"; three blanks in an edit form still
    // go on to requiredRule() and are rejected.
    if (m_editing && value.isEmpty()) return std::nullopt;
    // A password of blanks alone can never be typed at sign-in, which trims.
    return requiredRule(value);
}

bool ManagersFormController::passesFieldRules() {
    if (m_formKey.isAttached()) return m_formKey.validate();
    // Each rule answers a message on failure and nothing on success, hence the negations.
    return !requiredRule(m_userName.text()) && !requiredRule(m_name.text()) && !passwordRule(m_password.text());
}

QVariantMap ManagersFormController::flagFields() const {
    QVariantMap out;
    for (const QString& k : m_flagKeys) out.insert(k, bit(flag(k)));
    return out;
}

// A QVariantMap sorts by key, so flagFields() loses the order of m_flagKeys; this list keeps it.
Crud::FormFields ManagersFormController::orderedFlagFields() const {
    Crud::FormFields out;
    for (const QString& k : m_flagKeys) out.append({k, bit(flag(k))});
    return out;
}

void ManagersFormController::setFlagsFrom(const ManagersModel& record) {
    // A flag the record lacks is read as off, whereas a missing active flag is read as active.
    for (const QString& k : m_flagKeys) m_flags.insert(k, record.flag(k).value_or(false));
    m_isActive = record.isActive.value_or(true);
}

// A missing or differently typed argument also gives an empty record, because value() then returns
// a default-constructed one.
ManagersModel ManagersFormController::routeRecord() {
    if (Navigator* nav = Navigator::get())
        return nav->arguments().toMap().value(QStringLiteral("managersModel")).value<ManagersModel>();
    return {};
}

void ManagersFormController::fillFrom(const ManagersModel& record) {
    m_userName.setText(record.userName.value_or(QString()));
    m_name.setText(record.name.value_or(QString()));
    m_password.clear();
    m_selectedType = record.userType.value_or(ManagersModel::kCashier);
    setFlagsFrom(record);
}

// The fallbacks must match those of fillFrom() and setFlagsFrom(). If they differed, a record
// without a user type, filled in as kCashier, would count as changed before the user touched
// anything.
bool ManagersFormController::sameAs(const ManagersModel& record) const {
    if (m_userName.text() != record.userName.value_or(QString())) return false;
    if (m_name.text() != record.name.value_or(QString())) return false;
    if (!m_password.text().isEmpty()) return false;
    if (m_selectedType != record.userType.value_or(ManagersModel::kCashier)) return false;
    for (const QString& k : m_flagKeys)
        if (flag(k) != record.flag(k).value_or(false)) return false;
    return m_isActive == record.isActive.value_or(true);
}

void ManagersFormController::startFocus() {
    initializeFocusNodes();
    requestInitialFocus(focus1());
}
