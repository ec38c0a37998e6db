/*
 * Runs the online cash box and bank forms, from the prefilled fields to the saved record. onInit
 * fills an edit form from its record, waits for the branches, then asks for the accounts and
 * settles the branch. saveAdd and saveEdit hold the checks and pass on to send, which picks the
 * fields and the request by kind and handles the reply. m_status ties them together: it is loading
 * from the request until its reply, and a save pressed meanwhile is ignored. An accepted save
 * leads to the list page and reloads an open list.
 */
#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_form_controllers.h"

#include "core/class/crud_outcome.h"
#include "core/functions/money.h"

#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_list_controllers.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"

#include <QJsonArray>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace {

// A null text becomes an empty, non-null one, so an untouched field still enters the field lists
// below as a string.
QString onlineFieldText(const TextEditingController& f) {
    const QString t = f.text();
    return t.isNull() ? QStringLiteral("") : t;
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// What the selector may offer: active accounts without children, the first
// of each id, in the server's order.
QVariantList eligibleAccounts(const QJsonArray& rows) {
    QVariantList out;
    QSet<QString> seen;
    for (const QJsonValue& v : rows) {
        const QJsonObject o = v.toObject();
        // Reading through QVariant accepts the number 1 and the text "1" alike. A row without
        // is_active reads as 0 and is dropped, while one without is_parent also reads as 0 and
        // passes the next check.
        if (o.value(QStringLiteral("is_active")).toVariant().toInt() != 1) continue;
        if (o.value(QStringLiteral("is_parent")).toVariant().toInt() != 0) continue;
        const QString id = BranchesMixin::idText(o.value(QStringLiteral("id")));
        // The duplicate check follows the two filters, so an inactive row does not use up its id.
        // Eligible rows with the ids 7, 7, 9 give two entries, and the first 7 is kept.
        if (seen.contains(id)) continue;
        seen.insert(id);
        QVariantMap m = o.toVariantMap();
        // The entry carries the same text form of the id that was compared above, in place of the
        // server's own value.
        m.insert(QStringLiteral("id"), id);
        out.append(m);
    }
    return out;
}

// An open list loads again; with none open the list's next opening loads.
void reloadOnlineCashList(CashKind kind) {
    if (kind == CashKind::Treasury) {
        if (auto* list = Services::find<OnlineTreasuryControllerImp>()) list->getData();
    } else if (auto* list = Services::find<OnlineBankControllerImp>()) {
        list->getData();
    }
}

}  // namespace

OnlineCashFormController::OnlineCashFormController(CashKind kind, bool edit, QObject* parent)
    : CashFormController(kind, edit, parent), m_treasuryData(Crud::get()), m_bankData(Crud::get()) {}

void OnlineCashFormController::onInit() {
    if (m_edit) {
        Navigator* nav = Navigator::get();
        const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
        // A record set beforehand stays when the route passes none.
        if (args.contains(recordArgument())) m_record = args.value(recordArgument()).toMap();
        // Must come after m_record is settled, since the fields are filled from it.
        fillFromRecord();
    }
    initializeFocusNodes();
    requestInitialFocus(focus1());
    // The branches may arrive after the form is closed. The guarded pointer turns null then, and
    // the callback does nothing.
    QPointer<OnlineCashFormController> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        // The accounts of the branch chosen before the form applies its own.
        self->_loadAccounts();
        // An edit takes the record's branch over any earlier choice, and an empty one becomes no
        // choice. A new record keeps a branch already chosen and otherwise gets the first of the
        // list. With no branches at all the choice stays empty, and saveAdd refuses to send.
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

void OnlineCashFormController::_loadAccounts() {
    OnlineAccountsData accounts(Crud::get());
    // With no branch chosen the branch_id field is still sent, as empty text.
    accounts.getData({{QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())},
                      {QStringLiteral("account_type"), QStringLiteral("asset")}},
                     this, [this](const CrudResult& r) {
                         if (!CrudOutcome::accepted(r))
                             return;
                         // The new list replaces the old one whole; nothing is merged.
                         m_accounts = eligibleAccounts(r.data.value(QStringLiteral("data")).toArray());
                         Q_EMIT changed();
                     });
}

// Builds on the base form's comparison. For a bank, another branch alone also counts as a change;
// no choice and a record without a branch both read as empty text and so count as equal.
bool OnlineCashFormController::unchanged() const {
    if (!CashFormController::unchanged()) return false;
    if (kind() == CashKind::Bank)
        return m_branches.selectedBranchId().value_or(QString()) == m_record.value(QStringLiteral("branch_id")).toString();
    return true;
}

QString OnlineCashFormController::listRoute() const {
    return kind() == CashKind::Treasury ? QStringLiteral("/online-treasury-view") : QStringLiteral("/online-bank-view");
}

// The two kinds name their fields differently, such as name_ar and bank_name_ar, so each has its
// own list. With no account chosen, account_id goes out empty.
Crud::FormFields OnlineCashFormController::addFields() const {
    const QString account = m_selectedAccount.value_or(QString());
    const QString journal = flag(FeaturesHelper::journalAutoOpeningBalance());
    const QString branch = m_branches.selectedBranchId().value_or(QString());
    if (kind() == CashKind::Treasury)
        return {{QStringLiteral("branch_id"), branch},
                {QStringLiteral("name_ar"), onlineFieldText(nameAr)},
                {QStringLiteral("name_en"), onlineFieldText(nameEn)},
                {QStringLiteral("initial_balance"), Money::typed(onlineFieldText(openingBalance))},
                {QStringLiteral("description"), onlineFieldText(description)},
                {QStringLiteral("is_default"), flag(m_default)},
                {QStringLiteral("account_id"), account},
                {QStringLiteral("journal_auto"), journal}};
    // account_number is the number typed for the bank, while account_id is the account picked from
    // the server's list. The account_type here is the form's own m_accountType, not the "asset"
    // filter that _loadAccounts sends under the same key.
    return {{QStringLiteral("branch_id"), branch},
            {QStringLiteral("bank_name_ar"), onlineFieldText(nameAr)},
            {QStringLiteral("bank_name_en"), onlineFieldText(nameEn)},
            {QStringLiteral("account_number"), onlineFieldText(accountNumber)},
            {QStringLiteral("iban"), onlineFieldText(iban)},
            {QStringLiteral("swift_code"), onlineFieldText(swiftCode)},
            {QStringLiteral("initial_balance"), Money::typed(onlineFieldText(openingBalance))},
            {QStringLiteral("branch_name"), onlineFieldText(branchName)},
            {QStringLiteral("account_type"), m_accountType},
            {QStringLiteral("is_default"), flag(m_default)},
            {QStringLiteral("description"), onlineFieldText(description)},
            {QStringLiteral("account_id"), account},
            {QStringLiteral("journal_auto"), journal}};
}

// The id tells the server which record to change. Unlike addFields, this sends is_active but
// neither the opening balance nor journal_auto.
Crud::FormFields OnlineCashFormController::editFields() const {
    const QString id = m_record.value(QStringLiteral("id")).toString();
    const QString account = m_selectedAccount.value_or(QString());
    if (kind() == CashKind::Treasury)
        return {{QStringLiteral("id"), id},
                {QStringLiteral("name_ar"), onlineFieldText(nameAr)},
                {QStringLiteral("name_en"), onlineFieldText(nameEn)},
                {QStringLiteral("description"), onlineFieldText(description)},
                {QStringLiteral("is_active"), flag(m_active)},
                {QStringLiteral("is_default"), flag(m_default)},
                {QStringLiteral("account_id"), account}};
    return {{QStringLiteral("id"), id},
            {QStringLiteral("bank_name_ar"), onlineFieldText(nameAr)},
            {QStringLiteral("bank_name_en"), onlineFieldText(nameEn)},
            {QStringLiteral("account_number"), onlineFieldText(accountNumber)},
            {QStringLiteral("iban"), onlineFieldText(iban)},
            {QStringLiteral("swift_code"), onlineFieldText(swiftCode)},
            {QStringLiteral("branch_name"), onlineFieldText(branchName)},
            {QStringLiteral("account_type"), m_accountType},
            {QStringLiteral("description"), onlineFieldText(description)},
            {QStringLiteral("is_active"), flag(m_active)},
            {QStringLiteral("is_default"), flag(m_default)},
            {QStringLiteral("account_id"), account}};
}

void OnlineCashFormController::saveAdd() {
    if (m_status == StatusRequest::loading) return;
    // Checked before send sets the loading state, so a refusal here leaves the form ready for
    // another try.
    if (m_branches.selectedBranchId().value_or(QString()).isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt(kind() == CashKind::Treasury ? "2051" : "1979"));
        return;
    }
    send(false);
}

void OnlineCashFormController::saveEdit() {
    if (m_status == StatusRequest::loading) return;
    // Only a cash box needs a branch here. The check precedes the comparison below, so a cash box
    // without a branch gets the error even when nothing was edited.
    if (kind() == CashKind::Treasury && m_branches.selectedBranchId().value_or(QString()).isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("2004"));
        return;
    }
    // Nothing is sent for an untouched record: the form goes back to the list and a warning tells
    // the user.
    if (unchanged()) {
        if (Navigator* nav = Navigator::get()) nav->off(listRoute());
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    send(true);
}

// Every outcome of the reply must move m_status off loading, or both save methods would keep
// returning early.
void OnlineCashFormController::send(bool edit) {
    setStatus(StatusRequest::loading);
    const bool treasury = kind() == CashKind::Treasury;
    auto done = [this, edit, treasury](const CrudResult& r) {
        if (!r.isSuccess()) {
            // No answer: the form stays filled and usable, to send again.
            m_status = StatusRequest::none;
            CustomDefaultDialogs::error(txt("105"), txt("479"));
            Q_EMIT changed();
            return;
        }
        if (!CrudOutcome::succeeded(r.data)) {
            m_status = StatusRequest::none;
            const QString message = r.data.value(QStringLiteral("message")).toString();
            // The server's own message wins; the fallback depends on the action and the kind. A
            // refused cash box edit without a message shows text 2058, a refused new bank 1981.
            const char* fallback = edit ? (treasury ? "2058" : "1983") : (treasury ? "2053" : "1981");
            CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt(fallback) : message);
            Q_EMIT changed();
            return;
        }
        m_status = StatusRequest::success;
        Q_EMIT changed();
        Navigator* nav = Navigator::get();
        // The kind and the route are copied out because the delayed step below may run when this
        // form no longer exists.
        const CashKind k = kind();
        const QString list = listRoute();
        if (edit) {
            // An edit leaves at once and shows its message afterwards; an add shows the message
            // first and leaves after a delay.
            if (nav) nav->offAllNamed(list);
            reloadOnlineCashList(k);
            CustomDefaultDialogs::success(txt("24"), txt(k == CashKind::Treasury ? "2057" : "1982"));
            return;
        }
        CustomDefaultDialogs::success(txt("24"), txt(k == CashKind::Treasury ? "2052" : "1980"));
        if (!nav) return;
        QPointer<Navigator> guard(nav);
        // The timer belongs to the navigator, not to the form, so closing the form early does not
        // cancel the reload and the move to the list.
        QTimer::singleShot(kLeaveDelayMs, nav, [guard, k, list] {
            if (!guard) return;
            // Closes the topmost dialog, normally the success message opened above, before the
            // page changes.
            if (DialogPresenter* d = DialogPresenter::get()) d->closeTop();
            reloadOnlineCashList(k);
            guard->offAllNamed(list);
        });
    };
    // All four requests share the one reply handler, which tells them apart by the captured edit
    // and treasury flags.
    if (treasury) {
        if (edit)
            m_treasuryData.editData(editFields(), this, done);
        else
            m_treasuryData.addData(addFields(), this, done);
    } else {
        if (edit)
            m_bankData.editData(editFields(), this, done);
        else
            m_bankData.addData(addFields(), this, done);
    }
}
