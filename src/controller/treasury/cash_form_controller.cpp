/*
 * Fills, checks and saves one form for a cash box or a bank, with the kind, the edit flag and the
 * store deciding which columns, checks and list route apply. onInit takes the record for an edit,
 * then sees to the branches and the asset accounts. save goes to saveAdd or saveEdit, which either
 * stop early or call send; send passes draft() to the store, and a good answer leads back to the
 * list. m_status guards this path: while it is loading, another save is ignored.
 */
#include "controller/treasury/cash_form_controller.h"

#include "core/class/controller_field.h"
#include "controller/treasury/cash_list_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/money.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"

#include <QPointer>
#include <QTimer>

namespace {

// Turns a null text into an empty one, so a blank field goes into the draft as "" and never as
// null.
QString cashFieldText(const TextEditingController& f) {
    const QString t = f.text();
    return t.isNull() ? QStringLiteral("") : t;
}

// An open list loads again; with none open the list's next opening loads.
void reloadOpenList(CashKind kind) {
    if (kind == CashKind::Treasury) {
        if (auto* list = Services::find<TreasuryControllerImp>()) list->getData();
    } else if (auto* list = Services::find<BankControllerImp>()) {
        list->getData();
    }
}

}  // namespace

CashFormController::CashFormController(CashKind kind, bool edit, std::unique_ptr<CashStore> store, QObject* parent)
    : Controller(parent), m_kind(kind), m_store(std::move(store)), m_edit(edit) {
    // Only an add starts with a balance text; an edit leaves the field as it is.
    if (!edit) openingBalance.setText(Money::text(0));
}

QString CashFormController::recordArgument() const {
    return kind() == CashKind::Treasury ? QStringLiteral("treasuryModel") : QStringLiteral("bankModel");
}

void CashFormController::onInit() {
    if (m_edit) {
        Navigator* nav = Navigator::get();
        const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
        // A record set beforehand stays when the route passes none.
        if (args.contains(recordArgument())) m_record = args.value(recordArgument()).toMap();
        fillFromRecord();
    }
    initializeFocusNodes();
    requestInitialFocus(focus1());
    // Without branches there is nothing to wait for, so the accounts load at once. Otherwise they
    // wait for the branch list, because their query takes the selected branch.
    if (!m_store->branches()) return _loadAccounts();
    // The branch list may arrive after the form is gone; the weak pointer then makes the callback
    // do nothing.
    QPointer<CashFormController> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        // The accounts of the branch chosen before the form applies its own.
        self->_loadAccounts();
        // An edit takes the record's branch, and a record without one clears the selection. An add
        // keeps a branch that is already selected and otherwise falls back to the first of the
        // list, if there is one.
        if (self->m_edit) {
            const QString branch = self->m_record.value(QStringLiteral("branch_id")).toString();
            self->m_branches.setSelectedBranchId(branch.isEmpty() ? std::nullopt : std::optional<QString>(branch));
        } else if (self->m_branches.selectedBranchId().value_or(QString()).isEmpty() &&
                   !self->m_branches.branches().isEmpty()) {
            self->m_branches.setSelectedBranchId(self->m_branches.branches().first().id);
        }
        Q_EMIT self->changed();
    });
}

void CashFormController::setRecordForTest(const QVariantMap& record) {
    m_record = record;
    fillFromRecord();
}

// The two kinds name their columns differently, such as name_ar against bank_name_ar. unchanged()
// must read the same keys as this method, or an untouched form would look edited.
void CashFormController::fillFromRecord() {
    const auto fill = [this](TextEditingController& f, const char* key) {
        const QVariant v = m_record.value(QString::fromLatin1(key));
        f.setText(v.isNull() ? QString() : v.toString());
    };
    const bool treasury = kind() == CashKind::Treasury;
    fill(nameAr, treasury ? "name_ar" : "bank_name_ar");
    fill(nameEn, treasury ? "name_en" : "bank_name_en");
    fill(description, "description");
    if (!treasury) {
        fill(accountNumber, "account_number");
        fill(iban, "iban");
        fill(swiftCode, "swift_code");
        fill(branchName, "branch_name");
        const QVariant type = m_record.value(QStringLiteral("account_type"));
        // A missing or empty type becomes "current", so the form does not end up with a blank one.
        m_accountType = type.isNull() || type.toString().isEmpty() ? QStringLiteral("current") : type.toString();
    }
    // A number 1 and a text "1" both read as on; a missing column reads as off. unchanged()
    // repeats this test, so the two must change together.
    m_active = m_record.value(QStringLiteral("is_active")).toString() == QLatin1String("1");
    m_default = m_record.value(QStringLiteral("is_default")).toString() == QLatin1String("1");
    const QVariant account = m_record.value(QStringLiteral("account_id"));
    m_selectedAccount = account.isNull() || account.toString().isEmpty() ? std::nullopt
                                                                         : std::optional<QString>(account.toString());
}

void CashFormController::toggleDefault(bool on) { setAndRepaint(*this, m_default, on); }

void CashFormController::toggleActive(bool on) { setAndRepaint(*this, m_active, on); }

// An empty type is ignored and the previous choice stays.
void CashFormController::onAccountTypeChanged(const QString& type) {
    if (type.isEmpty()) return;
    m_accountType = type;
    Q_EMIT changed();
}

void CashFormController::selectAccount(const std::optional<QString>& id) {
    setAndRepaint(*this, m_selectedAccount, id);
}

void CashFormController::_loadAccounts() {
    m_store->assetAccounts(m_branches.selectedBranchId(), {this, [this](StoreAnswer<QVariantList> a) {
                               if (a.ok()) m_accounts = std::move(a.value);
                               Q_EMIT changed();
                           }});
}

CashDraft CashFormController::draft() const {
    CashDraft d;
    // In an add the record is empty, so the id is an invalid QVariant.
    d.id = m_record.value(QStringLiteral("id"));
    d.nameAr = cashFieldText(nameAr);
    d.nameEn = cashFieldText(nameEn);
    d.description = cashFieldText(description);
    // For a cash box the bank fields of the draft keep their defaults.
    if (kind() == CashKind::Bank) {
        d.accountNumber = cashFieldText(accountNumber);
        d.iban = cashFieldText(iban);
        d.swiftCode = cashFieldText(swiftCode);
        d.branchName = cashFieldText(branchName);
        d.accountType = m_accountType;
    }
    d.openingBalance = cashFieldText(openingBalance);
    d.accountId = m_selectedAccount;
    d.active = m_active;
    d.isDefault = m_default;
    d.branch = m_branches.selectedBranchId();
    return d;
}

// Compares the form with the record as text and stops at the first difference, so a stored number
// 100 equals a field reading "100". The opening balance takes no part. saveEdit uses the result to
// skip the store.
bool CashFormController::unchanged() const {
    const auto same = [this](const TextEditingController& f, const QString& key) {
        const QVariant v = m_record.value(key);
        if (v.isNull()) return false;  // a value the record lacks never equals a field
        return cashFieldText(f) == v.toString();
    };
    const bool treasury = kind() == CashKind::Treasury;
    if (!same(nameAr, treasury ? QStringLiteral("name_ar") : QStringLiteral("bank_name_ar")) ||
        !same(nameEn, treasury ? QStringLiteral("name_en") : QStringLiteral("bank_name_en")) ||
        !same(description, QStringLiteral("description")))
        return false;
    const QVariant account = m_record.value(QStringLiteral("account_id"));
    // A null or empty account reads as none, just as in fillFromRecord, so an account nobody
    // touched compares equal.
    const std::optional<QString> stored =
        account.isNull() || account.toString().isEmpty() ? std::nullopt : std::optional<QString>(account.toString());
    if (stored != m_selectedAccount) return false;
    if (m_active != (m_record.value(QStringLiteral("is_active")).toString() == QLatin1String("1"))) return false;
    if (m_default != (m_record.value(QStringLiteral("is_default")).toString() == QLatin1String("1"))) return false;
    if (!treasury) {
        if (!same(accountNumber, QStringLiteral("account_number")) || !same(iban, QStringLiteral("iban")) ||
            !same(swiftCode, QStringLiteral("swift_code")) || !same(branchName, QStringLiteral("branch_name")))
            return false;
        // The raw value is compared, without the "current" default: a record with an empty type
        // was filled as "current" and therefore counts as changed.
        if (m_record.value(QStringLiteral("account_type")).toString() != m_accountType) return false;
        // A bank moved to another branch is a change.
        if (m_store->branches() &&
            m_branches.selectedBranchId().value_or(QString()) != m_record.value(QStringLiteral("branch_id")).toString())
            return false;
    }
    return true;
}

QString CashFormController::listRoute() const {
    const bool treasury = kind() == CashKind::Treasury;
    if (m_store->online()) return treasury ? QStringLiteral("/online-treasury-view") : QStringLiteral("/online-bank-view");
    return treasury ? QStringLiteral("/local-treasury-view") : QStringLiteral("/local-bank-view");
}

void CashFormController::setStatus(StatusRequest s) { setAndRepaint(*this, m_status, s); }

void CashFormController::save() { m_edit ? saveEdit() : saveAdd(); }


void CashFormController::saveAdd() {
    if (m_status == StatusRequest::loading) return;
    // An add needs a branch for both kinds wherever the store has branches; only the message
    // differs.
    if (m_store->branches() && m_branches.selectedBranchId().value_or(QString()).isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt(kind() == CashKind::Treasury ? "2051" : "1979"));
        return;
    }
    send(false);
}

void CashFormController::saveEdit() {
    if (m_status == StatusRequest::loading) return;
    // Only a cash box must have a branch here; a bank's edit goes on without one. The check comes
    // before unchanged(), so a box with no branch is stopped even when nothing was edited.
    if (m_store->branches() && kind() == CashKind::Treasury && m_branches.selectedBranchId().value_or(QString()).isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("2004"));
        return;
    }
    // With nothing to write the store is not called; the user goes back to the list with a notice.
    if (unchanged()) {
        if (Navigator* nav = Navigator::get()) nav->off(listRoute());
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    send(true);
}

void CashFormController::send(bool edit) {
    // Set before the store call: set after it, loading could overwrite the status of an answer
    // that came at once, and later saves would be ignored.
    setStatus(StatusRequest::loading);
    auto done = [this, edit](StoreAnswer<> a) {
        // Either status below ends loading, so the form can be sent again. An unreachable store
        // gets a fixed text, other failures the answer's own message.
        if (!a.ok()) {
            // The company server's form stays usable, to send again; the
            // file's form shows that its save failed.
            m_status = m_store->online() ? StatusRequest::none : StatusRequest::failure;
            CustomDefaultDialogs::error(txt("105"), a.outcome == StoreOutcome::unreachable ? txt("479") : a.message);
            Q_EMIT changed();
            return;
        }
        m_status = StatusRequest::success;
        Q_EMIT changed();
        Navigator* nav = Navigator::get();
        // Read into locals now, because leaving the route can delete this controller and the steps
        // after that must not touch its members.
        const CashKind k = kind();
        const QString list = listRoute();
        const bool online = m_store->online();
        if (edit) {
            if (nav) nav->offAllNamed(list);
            if (online) reloadOpenList(k);
            CustomDefaultDialogs::success(txt("24"), txt(k == CashKind::Treasury ? "2057" : "1982"));
            return;
        }
        CustomDefaultDialogs::success(txt("24"), txt(k == CashKind::Treasury ? "2052" : "1980"));
        // The route change runs from the navigator's own timer: it deletes
        // this form's controller.
        if (!nav) return;
        // The timer's context is the navigator, so closing the form during the delay of 1000 ms
        // does not cancel the route change. The lambda holds copies and no pointer to the form.
        QPointer<Navigator> guard(nav);
        // The list opens afresh, its controller new, and reads what was saved.
        QTimer::singleShot(kLeaveDelayMs, nav, [guard, k, list, online] {
            if (!guard) return;
            if (online) {
                // Closes the dialog on top, which can be the success message if it is still up,
                // before the route changes.
                if (DialogPresenter* d = DialogPresenter::get()) d->closeTop();
                reloadOpenList(k);
            }
            guard->offAllNamed(list);
        });
    };
    // draft() is built at this moment, so the store gets the field values as they stand when the
    // save is sent.
    if (edit)
        m_store->edit(kind(), draft(), {this, done});
    else
        m_store->add(kind(), draft(), {this, done});
}
