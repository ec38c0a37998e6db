#pragma once

#include "data/domain/parties/party_balance.h"
#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/party_model.h"
#include "data/store/parties_store.h"

#include <QList>
#include <QPair>
#include <QVariantMap>

#include <memory>
#include <optional>

class BranchesMixin;

// A customer or supplier form of either system over its store: the fields
// and focus order, the field rules (the national-address rules only while
// e-invoicing is linked), the record an edit form starts from and its
// no-change test, the save and where it leaves. The online forms add the
// branch: an add needs the installation's, an edit may move the party to
// another.
class PartyFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    // How long the saved add's success shows before the form leaves.
    static constexpr int kLeaveDelayMs = 1000;

    PartyFormController(bool edit, std::unique_ptr<PartiesStore> store, QObject* parent = nullptr);
    ~PartyFormController() override;

    PartyKind kind() const { return m_kind; }
    bool isEdit() const { return m_edit; }
    bool isOnline() const { return m_online; }
    bool hasCreditLimit() const { return m_kind == PartyKind::Customer; }
    bool hasOpeningBalance() const { return !m_edit; }
    StatusRequest statusRequest() const { return m_status; }

    void onInit() override;
    // Opened again while an earlier visit lies in the stack: an online add
    // form guards its branch again.
    void onRevisit() override;
    // An online add form: the dialog of an installation without a default branch.
    void checkBranchAvailability();
    void onClose() override { disposeFocusNodes(); }

    TextEditingController name, phone, email, address, taxNumber, commercialRegister, buildingNumber, streetName,
        district, city, postalCode, additionalNumber, creditLimit, openingBalance;
    FormKey formKey;

    // The page's button, after the form's checks (and the edit confirmation).
    void submit() { m_edit ? saveEdit() : saveAdd(); }
    void saveAdd();
    void saveEdit();
    // The form as typed, for the store.
    PartyDraft draft() const;

    // The tax number rule: messages in Arabic, or by the interface language
    // when byLanguage.
    static std::optional<QString> validTaxNumber(const QString& value, bool byLanguage = false);
    // Credit limit and opening balance: blank, or a number.
    static std::optional<QString> validAmount(const QString& value);
    // The rule of each text field while e-invoicing is linked (nullopt: none).
    std::optional<QString> validate(const TextEditingController* field, const QString& value) const;
    static bool eInvoicingLinked();
    // The opening balance as a number above 0 shows the journal switch.
    bool openingBalanceShowsSwitch() const;

    // The edit form's record, as the list passed it.
    const QVariantMap& record() const { return m_record; }
    // Fills the form from a record as onInit does from the route's arguments.
    void setRecordForTest(const QVariantMap& record);
    // True when nothing the form edits differs from the record.
    bool unchanged() const;

    // A blank amount is 0; otherwise the number (the rule lets nothing else through).
    static double amountValue(const QString& text);
    // A field's text for a NOT NULL column: never null.
    static QString columnText(const TextEditingController& field);

    QString listRoute() const;
    // The online edit forms' branch state; nullptr elsewhere.
    BranchesMixin* branchesMixin() { return m_edit ? m_branches.get() : nullptr; }

private:
    void setStatus(StatusRequest s);
    void readRecordArguments();
    void fillFromRecord();
    void takeFailure(StoreOutcome outcome, StatusRequest failedAs);

    // The national address's columns with the fields' texts, in the order
    // both systems store and send them.
    QList<QPair<QString, QString>> nationalAddressColumns() const;
    // The kind's list reloaded from its store, where it is open.
    static void reloadList(PartyKind kind);
    // After a saved add: back to the invoice that opened the form, with the
    // party, or to the list, reloaded. It runs from the navigator's own
    // timer, as the route change deletes this form's controller, which may
    // still be inside its save.
    void leaveAfterAdd(const QVariantMap& party) const;
    // An edit with nothing changed: back to the list, with the warning.
    void leaveUnchanged() const;

    std::unique_ptr<PartiesStore> m_store;
    QVariantMap m_record;
    PartyKind m_kind;
    bool m_edit;
    bool m_online;
    // Made only where parties are a branch's.
    std::unique_ptr<BranchesMixin> m_branches;
    StatusRequest m_status = StatusRequest::none;
};

class CustomersAddController : public PartyFormController {
    Q_OBJECT
public:
    explicit CustomersAddController(std::unique_ptr<PartiesStore> store, QObject* parent = nullptr)
        : PartyFormController(false, std::move(store), parent) {}
};

class CustomersEditController : public PartyFormController {
    Q_OBJECT
public:
    explicit CustomersEditController(std::unique_ptr<PartiesStore> store, QObject* parent = nullptr)
        : PartyFormController(true, std::move(store), parent) {}
};

class SupplierAddController : public PartyFormController {
    Q_OBJECT
public:
    explicit SupplierAddController(std::unique_ptr<PartiesStore> store, QObject* parent = nullptr)
        : PartyFormController(false, std::move(store), parent) {}
};

class SupplierEditController : public PartyFormController {
    Q_OBJECT
public:
    explicit SupplierEditController(std::unique_ptr<PartiesStore> store, QObject* parent = nullptr)
        : PartyFormController(true, std::move(store), parent) {}
};
