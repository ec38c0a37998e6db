#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/store/cash_store.h"

#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

// The four cash box and bank forms: add and edit of each twin. An add
// writes the row with its opening balance (movement and, switch on, the
// opening entry); an edit writes the form's columns and never a balance.
// Both go back to the list, reloaded. Where boxes and banks belong to
// branches the form chooses the record's branch and offers that branch's
// accounts; a save that is refused or gets no answer there leaves the form
// filled and usable, to be corrected and sent again.
class CashFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    static constexpr int kLeaveDelayMs = 1000;

    CashFormController(CashKind kind, bool edit, std::unique_ptr<CashStore> store, QObject* parent = nullptr);

    CashKind kind() const { return m_kind; }
    CashStore& store() const { return *m_store; }
    bool isEdit() const { return m_edit; }
    StatusRequest statusRequest() const { return m_status; }

    TextEditingController nameAr, nameEn, accountNumber, iban, swiftCode, openingBalance, branchName, description;
    FormKey formKey;

    bool isActive() const { return m_active; }
    bool isDefault() const { return m_default; }
    QString accountType() const { return m_accountType; }
    void toggleDefault(bool on);
    void toggleActive(bool on);
    void onAccountTypeChanged(const QString& type);

    // The linked-account selector: the offered accounts and the chosen id.
    const QVariantList& accounts() const { return m_accounts; }
    const std::optional<QString>& selectedAccountId() const { return m_selectedAccount; }
    void selectAccount(const std::optional<QString>& id);
    // The (chosen branch's) asset accounts; a failed read keeps the list.
    void _loadAccounts();

    void onInit() override;
    // The route's record argument ("treasuryModel" or "bankModel").
    QString recordArgument() const;
    void onClose() override { disposeFocusNodes(); }
    // The page's button, after the field checks (and the edit's confirmation).
    void save();

    // The edit form's record as the list passed it.
    const QVariantMap& record() const { return m_record; }
    void setRecordForTest(const QVariantMap& record);
    bool unchanged() const;
    // The form as its save sends it.
    CashDraft draft() const;

    QString listRoute() const;
    // The branches (the selector above the rows) where the rows belong to
    // branches; none else.
    BranchesMixin& branches() { return m_branches; }
    BranchesMixin* branchesMixin() { return m_store->branches() ? &m_branches : nullptr; }
    const std::optional<QString>& selectedBranchId() const { return m_branches.selectedBranchId(); }
    void onBranchChanged(const std::optional<QString>& id) { m_branches.onBranchChanged(id); }

private:
    void saveAdd();
    void saveEdit();
    void send(bool edit);
    void fillFromRecord();
    void setStatus(StatusRequest s);

    CashKind m_kind;
    std::unique_ptr<CashStore> m_store;
    BranchesMixin m_branches{this};
    bool m_edit;
    StatusRequest m_status = StatusRequest::none;
    bool m_active = true;
    bool m_default = false;
    QString m_accountType = QStringLiteral("current");
    QVariantList m_accounts;
    std::optional<QString> m_selectedAccount;
    QVariantMap m_record;
};

// The four form routes' controllers; each route's binding makes a fresh one.
class TreasuryAddControllerImp : public CashFormController {
    Q_OBJECT
public:
    explicit TreasuryAddControllerImp(std::unique_ptr<CashStore> store, QObject* parent = nullptr)
        : CashFormController(CashKind::Treasury, false, std::move(store), parent) {}
    void addTreasury() { save(); }
};

class TreasuryEditControllerImp : public CashFormController {
    Q_OBJECT
public:
    explicit TreasuryEditControllerImp(std::unique_ptr<CashStore> store, QObject* parent = nullptr)
        : CashFormController(CashKind::Treasury, true, std::move(store), parent) {}
    void editTreasury() { save(); }
};

class BankAddControllerImp : public CashFormController {
    Q_OBJECT
public:
    explicit BankAddControllerImp(std::unique_ptr<CashStore> store, QObject* parent = nullptr)
        : CashFormController(CashKind::Bank, false, std::move(store), parent) {}
    void addBank() { save(); }
};

class BankEditControllerImp : public CashFormController {
    Q_OBJECT
public:
    explicit BankEditControllerImp(std::unique_ptr<CashStore> store, QObject* parent = nullptr)
        : CashFormController(CashKind::Bank, true, std::move(store), parent) {}
    void editBank() { save(); }
};
