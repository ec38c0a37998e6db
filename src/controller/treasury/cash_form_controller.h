#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/local/treasury/local_cash_data.h"

#include <QVariantList>
#include <QVariantMap>

#include <optional>

class BranchesMixin;

// The four cash box and bank forms: add and edit of each twin. An add
// writes the row with its opening balance (movement and, switch on, the
// opening entry); an edit writes the form's columns and never a balance.
// Both go back to the list, reloaded.
class CashFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    static constexpr int kLeaveDelayMs = 1000;

    CashFormController(CashKind kind, bool edit, QObject* parent = nullptr);

    CashKind kind() const { return m_data.kind(); }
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
    virtual void _loadAccounts();

    void onInit() override;
    // The route's record argument ("treasuryModel" or "bankModel").
    QString recordArgument() const;
    void onClose() override { disposeFocusNodes(); }
    // The page's button, after the field checks (and the edit's confirmation).
    void save();

    // The edit form's record as the list passed it.
    const QVariantMap& record() const { return m_record; }
    void setRecordForTest(const QVariantMap& record);
    virtual bool unchanged() const;
    QVariantMap addValues() const;
    QVariantMap editValues() const;

    virtual QString listRoute() const;
    // The online forms' branches (the selector above the rows); none locally.
    virtual BranchesMixin* branchesMixin() { return nullptr; }
    virtual void onBranchChanged(const std::optional<QString>&) {}

protected:
    virtual void saveAdd();
    virtual void saveEdit();
    void fillFromRecord();
    void setStatus(StatusRequest s);

    LocalCashData m_data;
    bool m_edit;
    StatusRequest m_status = StatusRequest::none;
    bool m_active = true;
    bool m_default = false;
    QString m_accountType = QStringLiteral("current");
    QVariantList m_accounts;
    std::optional<QString> m_selectedAccount;
    QVariantMap m_record;
};
