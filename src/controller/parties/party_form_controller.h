#pragma once

#include "data/domain/parties/party_balance.h"
#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/party_model.h"

#include <QList>
#include <QPair>
#include <QVariantMap>

#include <optional>

class BranchesMixin;

// What the eight customer and supplier forms share: their fields and focus
// order, the field rules (the national-address rules only while e-invoicing
// is linked), the record an edit form starts from and its no-change test.
class PartyFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    // How long the saved add's success shows before the form leaves.
    static constexpr int kLeaveDelayMs = 1000;

    PartyFormController(PartyKind kind, bool edit, bool online, QObject* parent = nullptr);

    PartyKind kind() const { return m_kind; }
    bool isEdit() const { return m_edit; }
    bool isOnline() const { return m_online; }
    bool hasCreditLimit() const { return m_kind == PartyKind::Customer; }
    bool hasOpeningBalance() const { return !m_edit; }
    StatusRequest statusRequest() const { return m_status; }

    void onInit() override;
    void onClose() override { disposeFocusNodes(); }

    TextEditingController name, phone, email, address, taxNumber, commercialRegister, buildingNumber, streetName,
        district, city, postalCode, additionalNumber, creditLimit, openingBalance;
    FormKey formKey;

    // The page's button, after the form's checks (and the edit confirmation).
    virtual void submit() = 0;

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
    virtual BranchesMixin* branchesMixin() { return nullptr; }

protected:
    void setStatus(StatusRequest s);
    virtual void readRecordArguments();
    void fillFromRecord();
    // A reason the save was refused, for the error log.
    static void logPartyFailure(const QString& source, const QString& why);

    // The national address's columns with the fields' texts, in the order
    // both systems store and send them.
    QList<QPair<QString, QString>> nationalAddressColumns() const;
    // The system's list of the kind reloaded from its source.
    using ListReload = void (*)(PartyKind kind);
    // After a saved add: back to the invoice that opened the form, with the
    // party, or to the list, reloaded. It runs from the navigator's own
    // timer, as the route change deletes this form's controller, which may
    // still be inside its save.
    void leaveAfterAdd(const QVariantMap& party, ListReload reload) const;
    // An edit with nothing changed: back to the list, with the warning.
    void leaveUnchanged() const;

    QVariantMap m_record;

private:
    PartyKind m_kind;
    bool m_edit;
    bool m_online;
    StatusRequest m_status = StatusRequest::none;
};
