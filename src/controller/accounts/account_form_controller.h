#pragma once

#include "core/class/controller.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/account_model.h"
#include "data/store/accounts_store.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// The state of the account forms (add and edit, in either system, over its
// store) and the rules they apply while filled: the nature a type implies,
// what choosing a parent does, the level and the code proposal.
class AccountFormController : public Controller {
    Q_OBJECT
public:
    AccountFormController(bool edit, std::unique_ptr<AccountsStore> store, QObject* parent = nullptr);
    ~AccountFormController() override;

    bool isEdit() const { return m_edit; }
    bool isOnline() const { return m_store->online(); }
    StatusRequest statusRequest() const { return m_status; }

    TextEditingController code, nameAr, nameEn, openingBalance, description;
    FormKey formKey;

    std::optional<QString> accountType() const { return m_type; }
    std::optional<QString> accountNature() const { return m_nature; }
    std::optional<qint64> parentId() const { return m_parentId; }
    qint64 level() const { return m_level; }
    bool isParent() const { return m_isParent; }
    bool isActive() const { return m_isActive; }
    // Reads the chart the parent is picked from (the add form then proposes
    // a code); a chart not read leaves none.
    void loadParentAccounts();
    // Add forms: the whole chart. Edit forms: every account but the edited one.
    const QList<AccountModel>& allAccounts() const { return m_all; }
    // What the parent drop-down offers after "None (Main Account)".
    const QList<AccountModel>& parentAccounts() const { return m_parents; }
    // The edit form's record, as the tree passed it.
    const QVariantMap& accountModel() const { return m_record; }

    // Add forms: stores the type and proposes its nature. Edit forms: stores it only.
    void onAccountTypeChanged(const QString& type);
    void setAccountNature(const QString& nature);
    // Add forms also take the parent's type and nature and propose a code.
    void onParentChanged(std::optional<qint64> parentId);
    void calculateLevel();
    // Puts the next free code into the code field; leaves it as it is when none.
    void generateNextCode();
    void setIsParent(bool on);
    void setIsActive(bool on);

    // The opening balance shows the journal switch while it reads above 0.
    bool openingBalanceShowsSwitch() const;
    // True when nothing the edit form holds differs from the record.
    bool unchanged() const;
    // Fills an edit form as its route's arguments do.
    void setRecordForTest(const QVariantMap& record);

    // The page's button, after the form's checks (and the edit confirmation).
    virtual void submit() = 0;

    QString treeRoute() const;

protected:
    AccountsStore& store() const { return *m_store; }
    void setStatus(StatusRequest s);
    void readRecordArguments();
    void fillFromRecord();
    // The edit forms keep every account that would not close a cycle.
    void setChart(const QList<AccountModel>& chart);
    void clearChart();
    // The type and nature warnings of a save; false when one was shown.
    bool checkTypeAndNature() const;
    // An edit's checks before it is sent: with nothing changed the form goes
    // back to the tree with a warning; then the type and nature warnings.
    bool editMaySave() const;
    // The form as the store saves it (after the type and nature checks).
    AccountDraft draft() const;
    // The store's answer to a save. Refused: the form keeps its entries and
    // the warning says why; failed: the failure state and the error. Saved:
    // any warning the store gave, then the tree (reloaded), then the success
    // text: at once where the store answered at once (the tree's new
    // controller reads it as it opens), else from the navigator's own timer
    // (the route change deletes this controller) after the tree's reload.
    void finishSave(const StoreAnswer<>& answer, const QString& successText);
    static QString warningTitle();

    QVariantMap m_record;

private:
    void finishLocalSave(const QString& successText);
    void finishOnlineSave(const QString& successText);

    bool m_edit;
    std::unique_ptr<AccountsStore> m_store;
    StatusRequest m_status = StatusRequest::none;
    std::optional<QString> m_type;
    std::optional<QString> m_nature;
    std::optional<qint64> m_parentId;
    qint64 m_level = 0;
    bool m_isParent = false;
    bool m_isActive = true;
    QList<AccountModel> m_all;
    QList<AccountModel> m_parents;
};
