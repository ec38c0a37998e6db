/*
 * Turns the party form's fields into a row and writes it through the customer or supplier data
 * class, picked by kind(). An add goes on to the opening entry, the success dialog and
 * leaveAfterAdd(), which is handed reloadList; an edit replaces the route with the list and
 * reloads it directly. Both saves do nothing while the status is loading, and both treat an
 * exception and a result below 1 as the same failure.
 */
#include "controller/local_controller/parties/local_party_form_controller.h"

#include "controller/local_controller/parties/local_view_customers_controller.h"
#include "controller/local_controller/parties/local_view_supplier_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/parties/local_customers_data.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "core/services/sqlite/seed_code.h"

#include <exception>

// Starts from editValues() so that an add and an edit share their columns, then drops the id,
// because saveAdd() takes the new one from addData().
QVariantMap LocalPartyFormController::addValues() const {
    QVariantMap v = editValues();
    v.remove(QStringLiteral("id"));
    const double opening = amountValue(openingBalance.text());
    v.insert(QStringLiteral("opening_balance"), openingBalance.text().trimmed().isEmpty() ? QVariant(0) : QVariant(opening));
    return v;
}

QVariantMap LocalPartyFormController::editValues() const {
    QVariantMap v{{QStringLiteral("name"), columnText(name)},
                  {QStringLiteral("address"), columnText(address)},
                  {QStringLiteral("phone"), columnText(phone)},
                  // Stored as checked: the rule reads the number without its blanks.
                  {QStringLiteral("tax_number"), columnText(taxNumber).trimmed()},
                  {QStringLiteral("email"), columnText(email)}};
    for (const auto& [column, text] : nationalAddressColumns()) v.insert(column, text);
    // Without a credit limit the key is absent from the map, which differs from the 0 sent for a
    // blank field.
    if (hasCreditLimit())
        v.insert(QStringLiteral("credit_limit"),
                 creditLimit.text().trimmed().isEmpty() ? QVariant(0) : QVariant(amountValue(creditLimit.text())));
    // The id comes from the loaded record, not from a field, and tells the data class which row to
    // change.
    if (isEdit()) v.insert(QStringLiteral("id"), m_record.value(QStringLiteral("id")));
    return v;
}

void LocalPartyFormController::saveAdd() {
    if (statusRequest() == StatusRequest::loading) return;
    setStatus(StatusRequest::loading);
    const QVariantMap values = addValues();
    qint64 id = 0;
    try {
        id = kind() == PartyKind::Customer ? LocalCustomersData().addData(values) : LocalSupplierData().addData(values);
    } catch (const std::exception& e) {
        logPartyFailure(QStringLiteral("LocalPartyForm.add"), QString::fromUtf8(e.what()));
        id = 0;
    }
    // Catches both a thrown error, which set the id to 0, and an insert that reported no usable
    // id. Nothing after this point runs without a stored party.
    if (id < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    // Only an opening above 0 is posted: 250 gives an entry of 250, while 0 or -50 gives none. The
    // entry needs the new id, so it comes after the insert.
    const double opening = JsonRead::safeDouble(values.value(QStringLiteral("opening_balance")));
    if (opening > 0 && FeaturesHelper::journalAutoOpeningBalance()) postOpeningEntry(id, opening);
    CustomDefaultDialogs::success(txt("24"), txt("25"));
    // The party handed on is the written row plus its id as text, for example "12".
    QVariantMap party = values;
    party.insert(QStringLiteral("id"), QString::number(id));
    leaveAfterAdd(party, &LocalPartyFormController::reloadList);
    Q_EMIT changed();
}

// Handles std::exception itself, so a refused entry does not stop saveAdd() from finishing. A
// customer's entry uses the receivables account and a supplier's the payables account.
void LocalPartyFormController::postOpeningEntry(qint64 id, double amount) {
    const bool customer = kind() == PartyKind::Customer;
    try {
        LocalJournalEntryHelper::createOpeningBalanceEntryIfAbsent(
            QStringLiteral("رصيد افتتاحي: ") + columnText(name), customer ? SeedCode::receivables() : SeedCode::payables(),
            customer, id, customer ? QStringLiteral("opening_balance_customer") : QStringLiteral("opening_balance_supplier"),
            amount);
    } catch (const std::exception& e) {
        // The party stays saved; the user learns that its opening entry is missing.
        const QString why = QString::fromUtf8(e.what());
        const QString lead = customer ? QStringLiteral("⚠️ فشل قيد الرصيد الافتتاحي للعميل: ")
                                      : QStringLiteral("⚠️ فشل قيد الرصيد الافتتاحي للمورد: ");
        qWarning().noquote() << lead + why;
        logPartyFailure(QStringLiteral("LocalPartyForm.openingEntry"), lead + why);
        CustomDefaultDialogs::warning(txt("483"), lead + why);
    }
}

// Reloads a list only when its controller is registered; otherwise the call does nothing.
void LocalPartyFormController::reloadList(PartyKind kind) {
    if (kind == PartyKind::Customer) {
        if (auto* list = Services::find<LocalViewCustomersControllerImp>()) list->getData();
    } else if (auto* list = Services::find<LocalViewSupplierControllerImp>()) {
        list->getData();
    }
}

void LocalPartyFormController::saveEdit() {
    if (statusRequest() == StatusRequest::loading) return;
    // Checked before the status turns to loading, so an untouched form leaves without a write or a
    // status change.
    if (unchanged()) {
        leaveUnchanged();
        return;
    }
    setStatus(StatusRequest::loading);
    int count = 0;
    try {
        const QVariantMap values = editValues();
        count = kind() == PartyKind::Customer ? LocalCustomersData().editData(values) : LocalSupplierData().editData(values);
    } catch (const std::exception& e) {
        logPartyFailure(QStringLiteral("LocalPartyForm.edit"), QString::fromUtf8(e.what()));
        count = 0;
    }
    if (count < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    // The route changes first, so reloadList() looks for the list controller after the navigation
    // has been asked for.
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(listRoute());
    reloadList(kind());
    CustomDefaultDialogs::success(txt("24"), txt("25"));
}
