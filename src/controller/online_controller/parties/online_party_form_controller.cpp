/*
 * Sends the add and edit forms of one customer or supplier to the server and goes on according to
 * the reply. The kind given at construction picks the data source and the field list, and the edit
 * flag picks which branch is sent. Both saves take the same road: leave at once while a request
 * runs, test what would stop the save, set the loading status, send the fields, then turn the
 * reply into a status and continue only if CrudOutcome accepts it. An accepted save ends by
 * reloading the matching list through the service registry.
 */
#include "controller/online_controller/parties/online_party_form_controller.h"

#include "controller/online_controller/parties/online_customers_view_controller.h"
#include "controller/online_controller/parties/online_supplier_view_controller.h"
#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "controller/branches/no_branch_warning.h"
#include "core/services/service_registry.h"
#include "core/services/features_helper.h"
#include "data/data_source/remote/crud_access.h"

#include <QJsonObject>

OnlinePartyFormController::OnlinePartyFormController(PartyKind kind, bool edit, QObject* parent)
    : PartyFormController(kind, edit, true, parent),
      m_branches(this),
      m_data(kind == PartyKind::Customer ? OnlinePartyData::Kind::Customers : OnlinePartyData::Kind::Suppliers,
             sharedCrudOr(this)) {}

void OnlinePartyFormController::onInit() {
    PartyFormController::onInit();
    if (isEdit()) {
        // A record whose branch_id is missing or null starts with no branch selected instead of an
        // empty id. It is set before the branches load, so the form opens on the party's own
        // branch.
        const QVariant branch = m_record.value(QStringLiteral("branch_id"));
        m_branches.setSelectedBranchId(branch.isNull() ? std::nullopt : std::optional<QString>(branch.toString()));
        m_branches.ensureBranchesInitialized([this] { Q_EMIT changed(); });
    } else {
        checkBranchAvailability();
    }
}

void OnlinePartyFormController::checkBranchAvailability() {
    NoBranchWarning::showIfMissing(QStringLiteral("partyNoBranch"));
}

QString OnlinePartyFormController::getCurrentBranchId() { return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1")); }

// A blank box is sent as "0" and other text goes out trimmed but not parsed: " 12.5 " becomes
// "12.5".
QString OnlinePartyFormController::amountField(const TextEditingController& f) const {
    const QString t = f.text().trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// The result is an ordered list of pairs, so the place of each append counts. The credit limit is
// left out for a form that has none, while the opening balance is sent even when its box is empty,
// then as "0".
OnlinePartyData::Fields OnlinePartyFormController::addFields() const {
    OnlinePartyData::Fields f{{QStringLiteral("name"), columnText(name)},
                              {QStringLiteral("address"), columnText(address)},
                              {QStringLiteral("phone"), columnText(phone)},
                              {QStringLiteral("taxnumber"), columnText(taxNumber).trimmed()},
                              {QStringLiteral("email"), columnText(email)},
                              {QStringLiteral("branch_id"), getCurrentBranchId()}};
    f += nationalAddressColumns();
    if (hasCreditLimit()) f.append({QStringLiteral("credit_limit"), amountField(creditLimit)});
    f.append({QStringLiteral("opening_balance"), amountField(openingBalance)});
    f.append({QStringLiteral("journal_auto"), FeaturesHelper::journalAutoOpeningBalance() ? QStringLiteral("1") : QStringLiteral("0")});
    return f;
}

// The two kinds differ in order and content: a customer sends branch_id second and ends with
// credit_limit and id, a supplier sends id and branch_id before the national address columns.
// Neither sends opening_balance or journal_auto, which belong to the add. No selected branch goes
// out as empty text.
OnlinePartyData::Fields OnlinePartyFormController::editFields() const {
    const QString branch = m_branches.selectedBranchId().value_or(QString());
    const QString id = m_record.value(QStringLiteral("id")).toString();
    const OnlinePartyData::Fields national = nationalAddressColumns();
    OnlinePartyData::Fields f;
    if (kind() == PartyKind::Customer) {
        f = {{QStringLiteral("name"), columnText(name)},       {QStringLiteral("branch_id"), branch},
             {QStringLiteral("address"), columnText(this->address)}, {QStringLiteral("phone"), columnText(phone)},
             {QStringLiteral("taxnumber"), columnText(taxNumber).trimmed()}, {QStringLiteral("email"), columnText(email)}};
        f += national;
        f.append({QStringLiteral("credit_limit"), amountField(creditLimit)});
        f.append({QStringLiteral("id"), id});
    } else {
        f = {{QStringLiteral("name"), columnText(name)},
             {QStringLiteral("address"), columnText(this->address)},
             {QStringLiteral("phone"), columnText(phone)},
             {QStringLiteral("taxnumber"), columnText(taxNumber).trimmed()},
             {QStringLiteral("email"), columnText(email)},
             {QStringLiteral("id"), id},
             {QStringLiteral("branch_id"), branch}};
        f += national;
    }
    return f;
}

// Static, so that saveAdd can hand it on as a plain function pointer. If no list controller is
// registered there are no rows to refresh, and nothing happens.
void OnlinePartyFormController::reloadList(PartyKind kind) {
    if (kind == PartyKind::Customer) {
        if (auto* list = Services::find<OnlineCustomersViewControllerImp>()) list->getData();
    } else if (auto* list = Services::find<OnlineSupplierViewControllerImp>()) {
        list->getData();
    }
}

void OnlinePartyFormController::saveAdd() {
    if (statusRequest() == StatusRequest::loading) return;
    // This test stands before the loading status: returning after it would leave the form loading
    // with no reply to end it.
    if (!BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    setStatus(StatusRequest::loading);
    const OnlinePartyData::Fields fields = addFields();
    // The fields are copied into the callback because the fallback below builds the party from
    // them once the reply is in.
    m_data.addData(fields, this, [this, fields](const CrudResult& r) {
        setStatus(CrudOutcome::ofSave(r));
        if (!CrudOutcome::accepted(r)) return;
        // The new party as the server stored it, or as sent when the answer holds no record.
        QVariantMap party = r.data.value(QStringLiteral("data")).toObject().toVariantMap();
        if (party.isEmpty()) {
            // The request names the column taxnumber, while the party handed on carries
            // tax_number, so the key is renamed on this path.
            party = OnlinePartyData::toMap(fields);
            party.insert(QStringLiteral("tax_number"), party.take(QStringLiteral("taxnumber")));
        }
        CustomDefaultDialogs::success(txt("24"), txt("25"));
        leaveAfterAdd(party, &OnlinePartyFormController::reloadList);
    });
}

void OnlinePartyFormController::saveEdit() {
    if (statusRequest() == StatusRequest::loading) return;
    const QVariant recordBranch = m_record.value(QStringLiteral("branch_id"));
    // Null and unselected both become empty text: a record without a branch and no choice made
    // compare as equal, while "3" against "4" sends the edit even if no other field changed.
    const bool sameBranch = m_branches.selectedBranchId().value_or(QString()) == (recordBranch.isNull() ? QString() : recordBranch.toString());
    if (unchanged() && sameBranch) {
        leaveUnchanged();
        return;
    }
    setStatus(StatusRequest::loading);
    m_data.editData(editFields(), this, [this](const CrudResult& r) {
        setStatus(CrudOutcome::ofSave(r));
        if (!CrudOutcome::accepted(r)) return;
        // The pages change first, then the list is looked up and reloaded, and the message comes
        // last.
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(listRoute());
        reloadList(kind());
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    });
}
