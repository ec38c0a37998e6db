/*
 * Runs an add or edit form for a customer or supplier over the store it owns. An edit form first
 * takes its record from the route's arguments and fills the fields. A save gathers the fields into
 * a draft, hands it to the store and moves the shared status from loading to success or failure,
 * with a change signal at each step. After success the form leaves for its list, or for the
 * invoice that opened it. The online system adds a branch, which guards an add and takes part in
 * an edit's no-change test.
 */
#include "controller/parties/party_form_controller.h"

#include "controller/branches/branches_mixin.h"
#include "controller/branches/no_branch_warning.h"
#include "controller/parties/party_list_controller.h"
#include "core/functions/latin_digits.h"
#include "core/services/service_registry.h"
#include "data/services/branch_manager.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

// The kind and the online flag are read through m_store, so the store must not be null and m_store
// must stay declared before them: members are initialised in the order of the class, not of this
// list.
PartyFormController::PartyFormController(bool edit, std::unique_ptr<PartiesStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)), m_kind(m_store->kind()), m_edit(edit), m_online(m_store->online()) {
    // A null m_branches marks a local form in the rest of the class; every branch step tests it
    // first.
    if (m_online) m_branches = std::make_unique<BranchesMixin>(this);
}

// Defined here because the header only forward-declares BranchesMixin, and destroying its
// unique_ptr needs the complete type.
PartyFormController::~PartyFormController() = default;

void PartyFormController::onInit() {
    if (m_edit) readRecordArguments();
    initializeFocusNodes();
    requestInitialFocus(focus1());
    if (!m_branches) return;
    if (m_edit) {
        // The record's branch is selected before the branch list is asked for. A null branch
        // becomes no selection, which saveEdit later reads as an empty id, so an untouched record
        // without a branch does not count as moved.
        const QVariant branch = m_record.value(QStringLiteral("branch_id"));
        m_branches->setSelectedBranchId(branch.isNull() ? std::nullopt : std::optional<QString>(branch.toString()));
        m_branches->ensureBranchesInitialized([this] { Q_EMIT changed(); });
    } else {
        checkBranchAvailability();
    }
}

void PartyFormController::onRevisit() {
    if (!m_edit) checkBranchAvailability();
}

void PartyFormController::checkBranchAvailability() {
    if (m_branches) NoBranchWarning::showIfMissing(QStringLiteral("partyNoBranch"));
}

// Collects the fields as typed, apart from the trimmed tax number; validation must have run
// before, as nothing is refused here. The id is set for an edit only, and the branch id is empty
// when none is selected.
PartyDraft PartyFormController::draft() const {
    PartyDraft d;
    d.name = columnText(name);
    d.address = columnText(address);
    d.phone = columnText(phone);
    // Stored and sent as checked: the rule reads the number without its blanks.
    d.taxNumber = columnText(taxNumber).trimmed();
    d.email = columnText(email);
    d.nationalAddress = nationalAddressColumns();
    // Suppliers have no credit limit, so both of its draft members keep their defaults. For
    // customers the typed text and its number travel side by side, as they do for the opening
    // balance.
    if (hasCreditLimit()) {
        d.creditLimit = creditLimit.text();
        d.creditLimitValue = amountValue(creditLimit.text());
    }
    d.openingBalance = openingBalance.text();
    d.openingBalanceValue = amountValue(openingBalance.text());
    if (m_edit) d.id = m_record.value(QStringLiteral("id"));
    if (m_branches) d.branchId = m_branches->selectedBranchId().value_or(QString());
    return d;
}

// Call it with an outcome that is not ok. An unreachable store keeps the more exact status the
// answer carries in failedAs; each other outcome becomes a plain failure.
void PartyFormController::takeFailure(StoreOutcome outcome, StatusRequest failedAs) {
    setStatus(outcome == StoreOutcome::unreachable ? failedAs : StatusRequest::failure);
}

// The loading status doubles as the lock against a second press: it is set before the store is
// called and replaced in both branches of the reply. The missing-branch check returns before that,
// so the form stays usable after its dialog.
void PartyFormController::saveAdd() {
    if (m_status == StatusRequest::loading) return;
    // A branch's party needs the installation's branch.
    if (m_branches && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    setStatus(StatusRequest::loading);
    m_store->add(draft(), StoreReply<PartySaved>(this, [this](const StoreAnswer<PartySaved>& a) {
                     if (!a.ok()) return takeFailure(a.outcome, a.failedAs);
                     setStatus(StatusRequest::success);
                     // The party stays saved; the user learns that its opening entry is missing.
                     if (a.value.warning) CustomDefaultDialogs::warning(txt("483"), *a.value.warning);
                     CustomDefaultDialogs::success(txt("24"), txt("25"));
                     // This only starts a timer, so the form and its success dialog stay for
                     // kLeaveDelayMs.
                     leaveAfterAdd(a.value.party);
                 }));
}

// Asks the store only when something differs. The branch is compared here because unchanged()
// looks at the text fields and the credit limit alone: with record branch "7" and selected branch
// "9", equal fields still lead to a save.
void PartyFormController::saveEdit() {
    if (m_status == StatusRequest::loading) return;
    bool sameBranch = true;
    if (m_branches) {
        const QVariant recordBranch = m_record.value(QStringLiteral("branch_id"));
        sameBranch = m_branches->selectedBranchId().value_or(QString()) == (recordBranch.isNull() ? QString() : recordBranch.toString());
    }
    if (unchanged() && sameBranch) {
        leaveUnchanged();
        return;
    }
    setStatus(StatusRequest::loading);
    m_store->edit(draft(), StoreReply<>(this, [this](const StoreAnswer<>& a) {
                      if (!a.ok()) return takeFailure(a.outcome, a.failedAs);
                      setStatus(StatusRequest::success);
                      if (Navigator* nav = Navigator::get()) nav->offAllNamed(listRoute());
                      reloadList(kind());
                      CustomDefaultDialogs::success(txt("24"), txt("25"));
                  }));
}

// Static, with the kind as an argument, so that the timer of leaveAfterAdd can call it without a
// living form. When no list controller is found there is nothing to reload.
void PartyFormController::reloadList(PartyKind kind) {
    if (kind == PartyKind::Customer) {
        if (auto* list = Services::find<CustomersViewController>()) list->getData();
    } else if (auto* list = Services::find<SupplierViewController>()) {
        list->getData();
    }
}

void PartyFormController::readRecordArguments() {
    Navigator* nav = Navigator::get();
    const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
    // These keys must match PartyListController::editArgumentKey, under which goToEdit passes the
    // record. Without a navigator or the key the record is empty and all filled fields become
    // blank.
    m_record = args.value(m_kind == PartyKind::Customer ? QStringLiteral("customersModel") : QStringLiteral("supplierModel"))
                   .toMap();
    fillFromRecord();
}

// Sets the record and the fields but not the selected branch, which onInit takes from the record
// separately.
void PartyFormController::setRecordForTest(const QVariantMap& record) {
    m_record = record;
    fillFromRecord();
}

void PartyFormController::fillFromRecord() {
    // A null or absent column gives an empty field. The keys are the ones unchanged() compares, so
    // a field added here belongs there too.
    const auto fill = [this](TextEditingController& f, const char* key) {
        const QVariant v = m_record.value(QString::fromLatin1(key));
        f.setText(v.isNull() ? QString() : v.toString());
    };
    fill(name, "name");
    fill(address, "address");
    fill(phone, "phone");
    fill(taxNumber, "tax_number");
    fill(email, "email");
    fill(commercialRegister, "commercial_register");
    fill(buildingNumber, "building_number");
    fill(streetName, "street_name");
    fill(district, "district");
    fill(city, "city");
    fill(postalCode, "postal_code");
    fill(additionalNumber, "additional_number");
    if (hasCreditLimit()) fill(creditLimit, "credit_limit");
}

// Checks length, then the first digit, then all characters, and returns the first message that
// applies. "12345" fails on length, "1" and fourteen more digits on the start, and "3", thirteen
// digits and a letter on the last check. Blanks around the number are ignored, as draft() trims
// them as well.
std::optional<QString> PartyFormController::validTaxNumber(const QString& value, bool byLanguage) {
    const auto say = [byLanguage](const QString& ar, const QString& en) { return byLanguage ? translateDatabase(ar, en) : ar; };
    const QString v = value.trimmed();
    if (v.size() != 15)
        return say(QStringLiteral("يجب أن يكون الرقم الضريبي مكونًا من 15 رقمًا"), QStringLiteral("Tax number must be 15 digits"));
    if (!v.startsWith(QLatin1Char('3')))
        return say(QStringLiteral("يجب أن يبدأ الرقم الضريبي بالرقم 3"), QStringLiteral("Tax number must start with 3"));
    // Static, so the pattern is compiled once; it takes the digits 0 to 9 and no other script's.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{15}$"));
    if (!digits.match(v).hasMatch())
        return say(QStringLiteral("الرقم الضريبي يجب أن يحتوي على أرقام فقط"), QStringLiteral("Tax number must contain digits only"));
    return std::nullopt;
}

std::optional<QString> PartyFormController::validAmount(const QString& value) {
    // Blank, or a number as the kit's number fields read it: the rule names
    // the field a number field, which takes the Arabic keyboard's digits.
    return optionalInput(value, QStringLiteral("number"));
}

bool PartyFormController::eInvoicingLinked() { return prefs().getBool(QStringLiteral("link_zatca"), false); }

// The field is recognised by its address, so the pointer must be one of this form's own
// controllers. Name and amounts come before the e-invoicing test because their rules hold without
// the link. Phone and email match no case and get no rule.
std::optional<QString> PartyFormController::validate(const TextEditingController* f, const QString& value) const {
    if (f == &name) return validInput(value, 1, 100, QString());
    if (f == &creditLimit || f == &openingBalance) return validAmount(value);
    if (!eInvoicingLinked()) return std::nullopt;
    const QString number = QStringLiteral("number");
    if (f == &address) {
        // The address limit passed is 100 for a new customer of the local system and 50 for the
        // other forms.
        const bool wide = !m_online && !m_edit && m_kind == PartyKind::Customer;
        return validInput(value, 1, wide ? 100 : 50, QString());
    }
    if (f == &taxNumber) return validTaxNumber(value, m_online);
    if (f == &commercialRegister) return validInput(value, 1, 20, number);
    if (f == &buildingNumber) return validInput(value, 1, 10, number);
    if (f == &streetName || f == &district || f == &city) return validInput(value, 2, 50, QString());
    if (f == &postalCode || f == &additionalNumber) return validInput(value, 2, 10, number);
    return std::nullopt;
}

// Blank or unreadable text gives no number and hides the switch, as do 0 and negative amounts;
// "250" shows it.
bool PartyFormController::openingBalanceShowsSwitch() const {
    const std::optional<double> v = typedNumber(openingBalance.text());
    return v && *v > 0;
}

double PartyFormController::amountValue(const QString& text) {
    return typedNumberOr0(text);
}

// Qt binds a null QString as SQL NULL, so a null text is exchanged for an empty one that is not
// null.
QString PartyFormController::columnText(const TextEditingController& field) {
    const QString t = field.text();
    return t.isNull() ? QStringLiteral("") : t;
}

// Texts are compared exactly, so an added blank counts as a change. The opening balance is left
// out, as an edit form has none, and the branch is left to saveEdit.
bool PartyFormController::unchanged() const {
    const auto same = [this](const TextEditingController& f, const char* key) {
        const QVariant v = m_record.value(QString::fromLatin1(key));
        // A null column therefore sends the edit to the store even when its field is blank.
        if (v.isNull()) return false;  // a value the record lacks never equals a field
        return columnText(f) == v.toString();
    };
    if (!same(name, "name") || !same(address, "address") || !same(phone, "phone") || !same(taxNumber, "tax_number") ||
        !same(commercialRegister, "commercial_register") || !same(buildingNumber, "building_number") ||
        !same(streetName, "street_name") || !same(district, "district") || !same(city, "city") ||
        !same(postalCode, "postal_code") || !same(additionalNumber, "additional_number") || !same(email, "email"))
        return false;
    if (hasCreditLimit()) {
        const QVariant stored = m_record.value(QStringLiteral("credit_limit"));
        // The limit is compared as a number: a stored "500.00" equals a typed "500", and a null
        // limit equals a blank field, both being 0.
        const double before = amountValue(stored.isNull() ? QStringLiteral("0") : stored.toString());
        if (amountValue(creditLimit.text()) != before) return false;
    }
    return true;
}

QString PartyFormController::listRoute() const {
    if (m_kind == PartyKind::Customer) return m_online ? QStringLiteral("/onlineCustomersView") : QStringLiteral("/localCustomersView");
    return m_online ? QStringLiteral("/onlineSupplierView") : QStringLiteral("/localSupplierView");
}

// Signals on each call, even when the status stays the same.
void PartyFormController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

QList<QPair<QString, QString>> PartyFormController::nationalAddressColumns() const {
    return {{QStringLiteral("commercial_register"), columnText(commercialRegister)},
            {QStringLiteral("building_number"), columnText(buildingNumber)},
            {QStringLiteral("street_name"), columnText(streetName)},
            {QStringLiteral("district"), columnText(district)},
            {QStringLiteral("city"), columnText(city)},
            {QStringLiteral("postal_code"), columnText(postalCode)},
            {QStringLiteral("additional_number"), columnText(additionalNumber)}};
}

void PartyFormController::leaveAfterAdd(const QVariantMap& party) const {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    // What the timer needs is read now and captured by value, because the lambda must not touch
    // this form a second later.
    const bool fromInvoice = nav->arguments().toMap().value(QStringLiteral("fromInvoice")).toBool();
    const PartyKind k = kind();
    const QString list = listRoute();
    QPointer<Navigator> guard(nav);
    const auto reload = &PartyFormController::reloadList;
    // The navigator is the timer's context, so Qt drops the shot if the navigator is destroyed
    // first.
    QTimer::singleShot(kLeaveDelayMs, nav, [guard, fromInvoice, party, k, list, reload] {
        if (!guard) return;
        // The invoice is still below this form in the stack, so going back hands it the new party
        // as the result instead of opening the list.
        if (fromInvoice) {
            guard->back(party);
            return;
        }
        if (k == PartyKind::Customer) {
            reload(k);
            guard->offAllNamed(list);
        } else {
            guard->offAllNamed(list);
            reload(k);
        }
    });
}

void PartyFormController::leaveUnchanged() const {
    if (Navigator* nav = Navigator::get()) nav->off(listRoute());
    // The warning reads no member of the form, so it can follow the route change.
    CustomDefaultDialogs::warning(txt("24"), txt("35"));
}
