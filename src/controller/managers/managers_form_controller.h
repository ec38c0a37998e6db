#pragma once

#include "core/class/controller.h"
#include "core/class/crud.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/managers_model.h"
#include "data/store/managers_store.h"

#include <QMap>
#include <QStringList>

#include <memory>
#include <optional>

// The state every user form shares (add and edit, either system over its
// store): the three inputs, the user type, the permission flags the store
// keeps, the user's branch (a store with branches), the active flag and the
// save status. Flags change only when the user turns a switch or picks a
// type; a type resets every flag to its defaults.
class ManagersFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 50;
    // After an add, the success dialog stays this long before the list opens.
    static constexpr int kLeaveDelayMs = 1000;

    // editing: the password may stay empty (the stored one is kept).
    ManagersFormController(std::unique_ptr<ManagersStore> store, bool editing, QObject* parent = nullptr);

    bool isOnline() const { return m_store->online(); }
    // The list's route of this form's system.
    QString viewRoute() const;

    void onClose() override { disposeFocusNodes(); }

    TextEditingController* userName() { return &m_userName; }
    TextEditingController* name() { return &m_name; }
    TextEditingController* password() { return &m_password; }
    QString userNameText() const { return m_userName.text(); }
    QString nameText() const { return m_name.text(); }
    QString passwordText() const { return m_password.text(); }
    FormKey* formKey() { return &m_formKey; }

    const QStringList& flagKeys() const { return m_flagKeys; }
    bool flag(const QString& key) const { return m_flags.value(key, false); }
    void setFlag(const QString& key, bool on);
    QString selectedType() const { return m_selectedType; }
    bool isActive() const { return m_isActive; }
    void setActive(bool on);
    bool showPassword() const { return m_showPassword; }
    void toggleShowPassword();
    StatusRequest statusRequest() const { return m_status; }
    bool isEditing() const { return m_editing; }

    // The user's branch (a store with branches only).
    const std::optional<QString>& branchId() const { return m_branchId; }
    void setBranchId(const std::optional<QString>& id);
    // The branch card shows while the user is not in every branch.
    bool showsBranchCard() const { return m_store->branches() && !flag(QStringLiteral("can_view_all_branches")); }

    // Picks a type and sets every flag to its defaults (false where the
    // type's defaults have no key); the active flag stays.
    void updatePermissions(const QString& userType);

    // The field rules, as the form shows them under each field.
    static std::optional<QString> requiredRule(const QString& value);
    std::optional<QString> passwordRule(const QString& value) const;
    // Every rule over the inputs: through the form on screen (which shows
    // the messages) or, with no form shown, over the texts themselves.
    bool passesFieldRules();

    // The flags as "1"/"0", under their own keys.
    QVariantMap flagFields() const;
    // The flags as form fields in the record's flag order.
    Crud::FormFields orderedFlagFields() const;
    static QString bit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

    // The save button: nothing while a save runs, then administrators only,
    // then the form's own rules, then the field rules, then save().
    void submit();

protected:
    // The form's save: addManagers or editManagers.
    virtual void save() = 0;
    // The user as the form holds it, to be saved under id.
    ManagersEntry entry(const QString& id) const;
    // A refused save says why in its dialog and frees the form; no answer
    // leaves the form's status as the store says.
    void showFailure(const StoreAnswer<ManagersRefusal>& a);
    ManagersStore& store() { return *m_store; }
    void setStatus(StatusRequest s);
    void setSelectedType(const QString& t) { m_selectedType = t; }
    void setFlagsFrom(const ManagersModel& record);
    // The record the list passed to an edit form as the route argument
    // "managersModel"; an empty record without a navigator.
    static ManagersModel routeRecord();
    // An edit form's start: the record's inputs, type, flags and active flag
    // as they are (not the type's defaults), and no password.
    void fillFrom(const ManagersModel& record);
    // The inputs, type, flags and active flag equal the record's, and no
    // password was typed.
    bool sameAs(const ManagersModel& record) const;
    void startFocus();

    std::optional<QString> m_branchId;

private:
    std::unique_ptr<ManagersStore> m_store;
    QStringList m_flagKeys;
    bool m_editing;
    TextEditingController m_userName;
    TextEditingController m_name;
    TextEditingController m_password;
    FormKey m_formKey;
    QString m_selectedType = ManagersModel::kCashier;
    QMap<QString, bool> m_flags;
    bool m_isActive = true;
    bool m_showPassword = false;
    StatusRequest m_status = StatusRequest::none;
};

// The branch rule of a form whose users belong to branches: with
// can_view_all_branches off a branch must be chosen. Shows "1355" and
// answers false when it is not.
bool managersBranchChosen(bool viewsAllBranches, const std::optional<QString>& branchId);
