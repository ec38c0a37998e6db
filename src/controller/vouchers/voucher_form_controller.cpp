/*
 * Runs the form for one receipt or payment voucher: it fills the choice lists from the store,
 * checks the input, saves, prints and leaves for the voucher list. Most answers arrive through
 * callbacks, so list and number reads that depend on the branch compare m_generation, which a
 * branch change or closing raises, and drop a late reply. A save goes from addVoucher through
 * afterSubmit, afterSave and printVoucher to leaveForList. Printing reads the same lists and
 * company record as the form, and preparePrint fetches what is still absent.
 */
#include "controller/vouchers/voucher_form_controller.h"

#include "controller/vouchers/voucher_register_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/constant/settings_keys.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/sqlite/seed_code.h"
#include "data/model/company_info_model.h"
#include "data/model/default_cash_holder.h"
#include "documents/print/voucher_print_helper.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

// Gives the first row whose id reads as the same text, so numeric and text ids compare alike. No
// id, or an id that has left the list, gives nullopt.
std::optional<QVariantMap> voucherRowById(const QVariantList& rows, const std::optional<QString>& id) {
    if (!id) return std::nullopt;
    for (const QVariant& r : rows) {
        const QVariantMap m = r.toMap();
        if (m.value(QStringLiteral("id")).toString() == *id) return m;
    }
    return std::nullopt;
}

// The company's record on a paper.
void nameCompany(VoucherPrintData& d, const std::optional<QVariantMap>& company) {
    // Without a company record the paper's company fields keep their defaults and printing goes
    // on.
    if (!company) return;
    const auto text = [&company](const char* key) {
        const QVariant v = company->value(QString::fromLatin1(key));
        return v.isNull() ? QString() : v.toString();
    };
    d.companyName = CompanyInfoModel::paperName(text("name_ar"), text("name_en"));
    d.phone = text("phone");
    d.address = text("address");
    d.taxNumber = text("tax_number");
}

}  // namespace

VoucherFormController::VoucherFormController(bool receipt, std::unique_ptr<VouchersStore> store, QObject* parent)
    : Controller(parent), m_receipt(receipt), m_store(std::move(store)),
      m_kind(receipt ? QStringLiteral("customer") : QStringLiteral("supplier")) {}

VoucherFormController::~VoucherFormController() = default;

// Decides both what the form shows and whether draft() sends an account: "other" on either
// voucher, "expense" on payments alone.
bool VoucherFormController::showsAccountPicker() const {
    return m_kind == QLatin1String("other") || (!m_receipt && m_kind == QLatin1String("expense"));
}

std::optional<QString> VoucherFormController::selectedBranchId() const { return m_branches.selectedBranchId(); }

CostCenterService::Loader VoucherFormController::costCenterLoader() const { return m_store->costCenterLoader(selectedBranchId()); }

void VoucherFormController::onInit() {
    if (!m_store->branches()) return loadAll();
    // The branch read may answer after the form is gone, hence the guarded pointer.
    QPointer<VoucherFormController> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        auto& b = guard->m_branches;
        if ((!b.selectedBranchId() || b.selectedBranchId()->isEmpty()) && !b.branches().isEmpty())
            b.setSelectedBranchId(b.branches().first().id);
        // Runs after the preset above, because the loads read selectedBranchId() as they start.
        guard->loadAll();
    });
}

void VoucherFormController::loadAll() {
    generateVoucherNumber();
    loadTreasuriesAndBanks();
    loadParties();
    loadCompanyInfo();
    loadAccounts();
    _loadUnpaidInvoices();
}

void VoucherFormController::onClose() {
    // Raising the generation as well makes the list reads still under way drop their answers.
    m_closed = true;
    ++m_generation;
}

void VoucherFormController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

// Needs no instance, so the print callbacks can call it after the form has gone.
void VoucherFormController::showError(const QString& message) { CustomDefaultDialogs::error(txt("105"), message); }

QString VoucherFormController::fieldText(const TextEditingController& f) const {
    // Turns a null string into an empty one that is not null, so the draft texts read through here
    // are never null.
    const QString t = f.text();
    return t.isNull() ? QStringLiteral("") : t;
}

void VoucherFormController::generateVoucherNumber() {
    // The value is copied now and compared when the answer comes: if the branch changed in
    // between, the number belongs to the old branch and is dropped.
    const int generation = m_generation;
    m_store->nextNumber(selectedBranchId(), {this, [this, generation](const StoreAnswer<QString>& a) {
        if (m_closed || generation != m_generation) return;
        // An unreachable store still leaves the form with a number, taken from the clock in
        // milliseconds. Any other refusal leaves the field as it was.
        if (a.ok())
            voucherNumber.setText(a.value);
        else if (a.outcome == StoreOutcome::unreachable)
            voucherNumber.setText(QString::number(AppClock::nowMSecs()));
        Q_EMIT changed();
    }});
}

void VoucherFormController::loadTreasuriesAndBanks(bool keepChoices) { loadLists(keepChoices, {}); }

// Reads the cash boxes, then the banks, and runs then once after both. An answer from an older
// generation ends the chain without running then, so callers must not count on it after a branch
// change.
void VoucherFormController::loadLists(bool keepChoices, std::function<void()> then) {
    const int generation = m_generation;
    const std::optional<QString> branch = selectedBranchId();
    const auto finish = [this, then] {
        Q_EMIT listsChanged();
        Q_EMIT changed();
        if (then) then();
    };
    // The form starts at the box (bank) the shop made its default, else the
    // first listed; a kept choice stays while its list still holds it.
    const auto take = [keepChoices](QVariantList& rows, std::optional<QString>& chosen, const QVariantList& read) {
        // The new rows go in first, so that a kept choice is tested against them and not against
        // the old list. An empty list leaves nothing chosen.
        rows = read;
        if (keepChoices && voucherRowById(rows, chosen)) return;
        chosen.reset();
        if (!rows.isEmpty()) chosen = DefaultCashHolder::idIn(rows);
    };
    m_store->treasuries(branch, {this, [this, generation, branch, take, finish](const StoreAnswer<QVariantList>& t) {
        if (generation != m_generation) return;
        // A failed cash box read skips the banks too.
        if (t.outcome == StoreOutcome::unreachable) return finish();
        // A refusal other than unreachable keeps the earlier boxes and choice, and the banks are
        // still read.
        if (t.ok()) take(m_treasuries, m_treasuryId, t.value);
        m_store->banks(branch, {this, [this, generation, take, finish](const StoreAnswer<QVariantList>& b) {
            if (generation != m_generation) return;
            if (b.ok()) take(m_banks, m_bankId, b.value);
            finish();
        }});
    }});
}

// A failed read keeps the earlier parties and the chosen one; only a list that was really read can
// clear the choice.
void VoucherFormController::loadParties() {
    const int generation = m_generation;
    m_store->parties(selectedBranchId(), {this, [this, generation](const StoreAnswer<QVariantList>& a) {
        if (generation != m_generation || !a.ok()) return;
        m_parties = a.value;
        if (m_partyId && !voucherRowById(m_parties, m_partyId)) {
            // The party belongs to another branch: its invoices go with it.
            m_partyId.reset();
            m_invoiceId.reset();
            m_unpaid.clear();
        }
        Q_EMIT listsChanged();
        Q_EMIT changed();
    }});
}

void VoucherFormController::loadAccounts() {
    m_store->accounts(selectedBranchId(), {this, [this](const StoreAnswer<QVariantList>& a) {
        if (!a.ok()) return;
        m_accounts = a.value;
        // Only a payment gets an account preset; a receipt keeps its account choice untouched.
        if (!m_receipt && !m_accounts.isEmpty()) {
            // The general expenses account first, else the first one.
            QVariantMap chosen = m_accounts.first().toMap();
            for (const QVariant& account : m_accounts)
                if (account.toMap().value(QStringLiteral("code")).toString() == SeedCode::generalExpenses()) {
                    chosen = account.toMap();
                    break;
                }
            // The id is read as text and then as a number: "12" gives account 12, while a text
            // that is no whole number leaves no account chosen.
            bool ok = false;
            const qint64 id = chosen.value(QStringLiteral("id")).toString().toLongLong(&ok);
            m_accountId = ok ? std::optional<qint64>(id) : std::nullopt;
        }
        Q_EMIT listsChanged();
        Q_EMIT changed();
    }});
}

// A failed read is silent here, because preparePrint asks again while m_company is empty.
void VoucherFormController::loadCompanyInfo() {
    m_store->company({this, [this](const StoreAnswer<QVariantMap>& a) {
        if (a.ok()) m_company = a.value;
    }});
}

// Refills the invoices of the chosen party and presets the invoice choice. The amount field is not
// touched here; only onInvoiceChanged fills it.
void VoucherFormController::_loadUnpaidInvoices() {
    if (!m_partyId) {
        m_unpaid.clear();
        Q_EMIT changed();
        return;
    }
    const QString party = *m_partyId;
    m_store->unpaidInvoices(party, {this, [this, party](const StoreAnswer<QVariantList>& a) {
        // The answer is matched by party and not by generation: if the user picks party A and then
        // B, A's late invoices must not land under B.
        if (m_partyId != party) return;
        if (!a.ok()) {
            m_unpaid.clear();
            m_invoiceId.reset();
        } else {
            m_unpaid = a.value;
            // A party that owes nothing starts as a payment on account, else the first listed
            // invoice is chosen. After a failed read neither is.
            if (m_unpaid.isEmpty()) {
                m_invoiceId = kUnderAccount;
            } else {
                const QVariant id = m_unpaid.first().toMap().value(QStringLiteral("id"));
                m_invoiceId = id.isNull() ? std::nullopt : std::optional<QString>(id.toString());
            }
        }
        Q_EMIT changed();
    }});
}

void VoucherFormController::onPartyKindChanged(const std::optional<QString>& kind) {
    if (!kind) return;
    m_kind = *kind;
    // The id of a party picked under the former kind must not travel with a kind that has no
    // party.
    if (!isPartyKind()) m_partyId.reset();
    Q_EMIT changed();
}

void VoucherFormController::onPartyChanged(const std::optional<QString>& id) {
    m_partyId = id;
    // The name is copied into the text field because both the draft and the printed paper take it
    // from there. Clearing the party leaves the typed name alone.
    if (id) {
        const auto row = voucherRowById(m_parties, id);
        const QVariant name = row ? row->value(QStringLiteral("name")) : QVariant();
        partyName.setText(name.isNull() ? QStringLiteral("") : name.toString());
    }
    // Signals changed() itself, at once without a party and otherwise when the answer comes, so
    // none is sent here.
    _loadUnpaidInvoices();
}

void VoucherFormController::onInvoiceChanged(const std::optional<QString>& id) {
    m_invoiceId = id;
    // Choosing an invoice proposes its whole remainder with two decimals, so 150.5 fills in
    // "150.50". The on-account choice keeps the typed amount.
    if (id && *id != kUnderAccount) {
        if (const auto inv = voucherRowById(m_unpaid, id))
            amount.setText(QString::number(JsonRead::safeDouble(inv->value(QStringLiteral("remaining"))), 'f', 2));
    }
    Q_EMIT changed();
}

void VoucherFormController::onAccountChanged(const std::optional<qint64>& id) {
    m_accountId = id;
    Q_EMIT changed();
}

void VoucherFormController::onPaymentMethodChanged(const std::optional<QString>& method) {
    // An emptied selection is ignored, so there is no state without a payment method; the box and
    // bank choices, by contrast, may be empty.
    if (!method) return;
    m_method = *method;
    Q_EMIT changed();
}

void VoucherFormController::onTreasuryChanged(const std::optional<QString>& id) {
    m_treasuryId = id;
    Q_EMIT changed();
}

void VoucherFormController::onBankChanged(const std::optional<QString>& id) {
    m_bankId = id;
    Q_EMIT changed();
}

void VoucherFormController::onCostCenterChanged(const std::optional<qint64>& id) {
    m_costCenterId = id;
    Q_EMIT changed();
}

void VoucherFormController::onBranchChanged(const std::optional<QString>& branchId) {
    // Choosing the same branch again would otherwise read everything anew and reset the box and
    // bank choices.
    if (branchId == selectedBranchId()) return;
    m_branches.onBranchChanged(branchId);
    // Must come before the reads below, since each copies the generation as it starts. The old
    // branch's replies then no longer match, while the new ones do.
    ++m_generation;
    generateVoucherNumber();
    loadTreasuriesAndBanks();
    // The chosen party stays until this answer shows that the new branch lacks it.
    loadParties();
    Q_EMIT changed();
}

void VoucherFormController::setVoucherDate(const QDate& date) {
    // The time is fixed at midnight, so picking the same day twice compares equal and sends no
    // signal.
    const QDateTime picked(date, QTime(0, 0));
    if (picked == m_date) return;
    m_date = picked;
    Q_EMIT changed();
}

// Gives the refusal's text, or nullopt when the amount may stand. Text that is no number and "0"
// are both refused; addVoucher applies the same rule before saving.
std::optional<QString> VoucherFormController::amountRule(const QString& text) {
    if (auto refused = validInput(text, 1, 20, QStringLiteral("number"))) return refused;
    const std::optional<double> v = typedNumber(text);
    // A negative amount would move the money the other way round.
    if (!v || *v <= 0) return translateDatabase(QStringLiteral("يجب أن يكون أكبر من صفر"), QStringLiteral("Must be greater than zero"));
    return std::nullopt;
}

double VoucherFormController::balanceOf(const QVariantMap& row) {
    return JsonRead::safeDouble(row.value(QStringLiteral("current_balance")));
}

// Only money going out can overdraw a box or bank, so a receipt has no hint, nor has a payment
// with nothing chosen. The typed amount is rounded as in the draft, so hint and voucher speak of
// the same value.
std::optional<Money::BalanceHint> VoucherFormController::balanceHint() const {
    const auto row = chosenLiquidRow();
    if (m_receipt || !row) return std::nullopt;
    return Money::balanceHint(m_method == QLatin1String("bank") ? Money::Source::Bank : Money::Source::CashBox,
                              balanceOf(*row), Money::round(typedNumberOr0(fieldText(amount))));
}

std::optional<QVariantMap> VoucherFormController::chosenLiquidRow() const {
    // Looks in one list by method, so a box choice left over from before has no part in a bank
    // payment.
    return m_method == QLatin1String("bank") ? voucherRowById(m_banks, m_bankId) : voucherRowById(m_treasuries, m_treasuryId);
}

// True lets the save go on. Receipts pass, and so does every payment when the settings allow a
// negative balance. On false the refusal has already been shown, so the caller only returns. The
// balance is the one read with the lists, not read afresh here.
bool VoucherFormController::balanceCovers(double value) const {
    if (m_receipt || prefs().getBool(SettingsKeys::allowNegativeBalance, false)) return true;
    const auto refused = m_store->shortBalance(chosenLiquidRow(), m_method == QLatin1String("bank"), value);
    if (!refused) return true;
    showError(*refused);
    return false;
}

// Builds the list page's route, such as "/online-receipt-voucher-view" or
// "/local-payment-voucher-view".
QString VoucherFormController::listRoute() const {
    const QString system = m_store->online() ? QStringLiteral("online") : QStringLiteral("local");
    return QStringLiteral("/%1-%2-voucher-view").arg(system, m_receipt ? QStringLiteral("receipt") : QStringLiteral("payment"));
}

QString VoucherFormController::printErrorText() const { return txt(m_receipt ? "2029" : "2014"); }

// Checks in a fixed order and stops at the first refusal with its message; until the save starts,
// the status and the fields stay as they were.
void VoucherFormController::addVoucher() {
    if (isSaving()) return;  // one save at a time: the button is off until it ends
    if (m_store->branches()) {
        // Where the store works by branch, a voucher without one is refused before anything else
        // is looked at.
        const auto branch = selectedBranchId();
        if (!branch || branch->isEmpty()) return showError(txt(m_receipt ? "1979" : "2004"));
    }
    // The form's validator already asks this; a save reached another way
    // must not send a negative or unreadable amount either.
    if (const auto refused = amountRule(fieldText(amount))) return showError(txt("280") + QStringLiteral(": ") + *refused);
    const bool cash = m_method == QLatin1String("cash");
    if (cash && (!m_treasuryId || m_treasuryId->isEmpty())) return showError(txt("2005"));
    if (!cash && (!m_bankId || m_bankId->isEmpty())) return showError(txt("2006"));
    if (isPartyKind() && (!m_partyId || m_partyId->isEmpty())) return showError(txt(m_receipt ? "2123" : "2007"));
    // Rounded exactly as in draft(), so the value checked below is the value saved.
    const double value = Money::round(typedNumberOr0(fieldText(amount)));
    if (!balanceCovers(value)) return;
    if (isPartyKind() && !isUnderAccount()) {
        const auto inv = voucherRowById(m_unpaid, m_invoiceId);
        // An invoice no longer in the unpaid list counts as having nothing left, so the amount is
        // refused instead of being booked on it.
        const double remaining = inv ? JsonRead::safeDouble(inv->value(QStringLiteral("remaining"))) : 0;
        // The 0.001 absorbs the inexactness of doubles: with 100 remaining, 100 passes and 100.01
        // is refused.
        if (value > remaining + 0.001)
            return showError(translateDatabase(QStringLiteral("المبلغ يتجاوز المتبقّي على الفاتورة ("),
                                               QStringLiteral("Amount exceeds invoice remaining (")) +
                             Money::text(remaining) + QStringLiteral(")"));
    }
    // Set before the call: a store that answers at once would otherwise have its final status
    // overwritten by loading.
    setStatus(StatusRequest::loading);
    m_store->save(draft(), {this, [this](const StoreAnswer<VoucherSaved>& a) { afterSubmit(a); }});
}

// Gathers the form as it stands. Both the box and the bank id go in whatever the method, but the
// invoice and account ids only where they apply, so that a hidden leftover choice is not saved.
VoucherDraft VoucherFormController::draft() const {
    const bool party = isPartyKind();
    VoucherDraft d;
    d.number = fieldText(voucherNumber);
    d.date = m_date;
    d.amountText = amountText();
    d.amount = Money::round(typedNumberOr0(fieldText(amount)));
    d.method = m_method;
    d.treasuryId = m_treasuryId;
    d.bankId = m_bankId;
    d.partyKind = m_kind;
    d.party = party;
    d.partyId = m_partyId;
    d.partyName = fieldText(partyName);
    d.description = fieldText(description);
    d.notes = fieldText(notes);
    d.expenseType = fieldText(expenseType);
    d.underAccount = isUnderAccount();
    if (party && !isUnderAccount()) d.invoiceId = m_invoiceId;
    d.branch = selectedBranchId();
    d.costCenterId = m_costCenterId;
    if (showsAccountPicker()) d.accountId = m_accountId;
    return d;
}

// Sorts the store's answer into no reply, refusal and saved. After a save the status stays at
// loading through the warning and the print, until leaveForList sets success.
void VoucherFormController::afterSubmit(const StoreAnswer<VoucherSaved>& a) {
    if (a.outcome == StoreOutcome::unreachable || a.outcome == StoreOutcome::empty) {
        // Nothing came back: the filled form stays as it is, ready for another try.
        setStatus(StatusRequest::none);
        // An empty outcome ends quietly; only an unreachable store is reported.
        if (a.outcome == StoreOutcome::empty) return;
        return showError(a.message.isEmpty() ? txt("479") : a.message);
    }
    if (!a.ok()) {
        // The store decides whether a refused form goes straight back to editing or shows the
        // failure state.
        setStatus(m_store->retriesAfterRefusal() ? StatusRequest::none : StatusRequest::failure);
        return showError(a.message.isEmpty() ? txt(m_receipt ? "2035" : "2009") : a.message);
    }
    m_voucherId = a.value.id;
    // The store may have given another number than the one shown. It is set before printing,
    // because the paper takes its number from this field.
    if (!a.value.number.isEmpty()) voucherNumber.setText(a.value.number);
    if (!a.value.entryError.isEmpty()) {
        qWarning().noquote() << a.value.entryError;
        // The voucher stands; the user learns the entry is missing before printing.
        QPointer<VoucherFormController> guard(this);
        DialogPresenter::get()->show({.kind = DialogPresenter::Kind::Warning, .title = txt("483"),
                                      .message = a.value.entryError,
                                      .confirmText = {}, .cancelText = {}, .helpTopic = {},
                                      .id = QStringLiteral("voucherEntryFailed"), .helpText = {}, .onHelp = {}, .note = {}},
                                     [guard](bool) {
                                         // Printing starts only once the warning has been closed,
                                         // whichever way the user answered; the form may be gone
                                         // by then.
                                         if (guard) guard->afterSave();
                                     });
        return;
    }
    afterSave();
}

// The list follows the print step even when no paper is chosen or the print fails, since the
// voucher is already saved.
void VoucherFormController::afterSave() {
    QPointer<VoucherFormController> guard(this);
    printVoucher([guard] {
        if (guard) guard->leaveForList();
    });
}

void VoucherFormController::leaveForList() {
    m_status = StatusRequest::success;
    Q_EMIT changed();
    const QString route = listRoute();
    // The route change deletes this controller: leave after the current event.
    Navigator* nav = Navigator::get();
    // Without a navigator the form stays open with its status at success.
    if (!nav) return;
    // The timer hangs on the navigator and captures no part of this controller, so it still fires
    // when the controller is deleted first.
    QTimer::singleShot(0, nav, [nav, route] { nav->offAllNamed(route); });
}

// Asks for the paper, fetches what the print needs, then prints. done is also run when there is no
// paper chooser, when the user picks none and when printing fails, so it says that the step ended,
// not that a paper came out.
void VoucherFormController::printVoucher(std::function<void()> done) {
    const auto finish = [done] {
        if (done) done();
    };
    if (!m_askPaper) return finish();
    QPointer<VoucherFormController> guard(this);
    m_askPaper(fieldText(voucherNumber), [guard, finish](const std::optional<QString>& paper) {
        if (!guard || !paper) return finish();
        guard->m_printing = true;
        Q_EMIT guard->changed();
        // Lowers the printing flag if the form still lives, then passes control on; the outcomes
        // below end here so that the form does not stay marked as printing.
        const auto stop = [guard, finish] {
            if (guard) {
                guard->m_printing = false;
                Q_EMIT guard->changed();
            }
            finish();
        };
        guard->preparePrint([guard, paper, stop] {
            if (!guard) return stop();
            // Read now, because the print may report back when the form can no longer be asked.
            const QString failed = guard->printErrorText();
            try {
                VoucherPrintHelper::printVoucher(guard->buildVoucherData(), *paper, [failed, stop](const PrintOutcome& out) {
                    if (!out.ok) {
                        qWarning().noquote() << failed << out.error;
                        showError(failed + QStringLiteral(": ") + out.error);
                    }
                    stop();
                });
            } catch (const std::exception& e) {
                qWarning().noquote() << failed << e.what();
                showError(failed + QStringLiteral(": ") + QString::fromUtf8(e.what()));
                stop();
            }
        });
    });
}

// Runs company, lists, logo and then ready, one after the other; the steps are written last to
// first because each captures the next. A failed read does not stop the chain: the paper is
// printed with what there is.
void VoucherFormController::preparePrint(std::function<void()> ready) {
    QPointer<VoucherFormController> guard(this);
    const auto fetchLogo = [guard, ready] {
        // ready runs even when the form is gone, so it has to test that itself.
        if (!guard) return ready();
        const QString logo = guard->m_company ? guard->m_company->value(QStringLiteral("logo")).toString() : QString();
        guard->m_store->logo(logo, {guard, [guard, ready](const StoreAnswer<VoucherLogo>& a) {
            if (guard) guard->m_logo = a.value;
            ready();
        }});
    };
    const auto lists = [guard, fetchLogo] {
        if (!guard) return;
        // Choices are kept, as the voucher on its way to paper must not switch to the default box.
        // One empty list is enough to read both again, so a shop without banks reads them at each
        // print.
        if (guard->m_treasuries.isEmpty() || guard->m_banks.isEmpty()) return guard->loadLists(true, fetchLogo);
        fetchLogo();
    };
    if (m_company) return lists();
    m_store->company({this, [guard, lists](const StoreAnswer<QVariantMap>& a) {
        if (!guard) return;
        if (a.ok()) guard->m_company = a.value;
        lists();
    }});
}

QString VoucherFormController::amountText() const { return Money::typed(fieldText(amount)); }

// Describes the voucher from the form's present fields, so it must run before the form is cleared
// or left. The box and bank names are looked up by id and stay empty when the id is not listed.
VoucherPrintData VoucherFormController::buildVoucherData() const {
    VoucherPrintData d;
    d.isReceipt = m_receipt;
    d.voucherNumber = fieldText(voucherNumber);
    d.date = m_date;
    d.amount = amountText();
    d.paymentMethod = m_method;
    d.partyType = m_kind;
    d.partyName = fieldText(partyName);
    if (const auto t = voucherRowById(m_treasuries, m_treasuryId)) d.treasuryName = t->value(QStringLiteral("name_ar")).toString();
    if (const auto b = voucherRowById(m_banks, m_bankId)) d.bankName = b->value(QStringLiteral("bank_name_ar")).toString();
    if (isPartyKind() && !isUnderAccount()) d.invoiceId = m_invoiceId;
    const QString desc = fieldText(description);
    // Text typed as an expense type counts only while the payment's kind is still expense.
    const QString expense = (!m_receipt && m_kind == QLatin1String("expense")) ? fieldText(expenseType) : QString();
    // With both texts, "Rent" and "March" print as "Rent - March"; with one, that text stands
    // alone without the dash.
    if (!expense.isEmpty() && !desc.isEmpty())
        d.description = expense + QStringLiteral(" - ") + desc;
    else
        d.description = expense.isEmpty() ? desc : expense;
    nameCompany(d, m_company);
    d.logoPath = m_logo.path;
    d.logoBytes = m_logo.bytes;
    return d;
}

// Prints a voucher from its stored row, using only the lists, company and logo of this form and
// none of its fields. done gets an empty text on success, else the error.
void VoucherFormController::printStoredVoucher(const QVariantMap& voucher, const QString& paper,
                                               std::function<void(const QString& error)> done) {
    QPointer<VoucherFormController> guard(this);
    preparePrint([guard, voucher, paper, done] {
        if (!guard) return done(QStringLiteral("closed"));
        VoucherPrintData d = VoucherRegisterController::rowPrintData(voucher, guard->isReceipt());
        const auto nameOf = [](const QVariantList& rows, const QString& id, const char* key) -> std::optional<QString> {
            // A voucher without a box or bank must not match a row whose own id is blank.
            if (id.isEmpty()) return std::nullopt;
            for (const QVariant& r : rows)
                if (r.toMap().value(QStringLiteral("id")).toString() == id) return r.toMap().value(QString::fromLatin1(key)).toString();
            return std::nullopt;
        };
        // The names come from the ids in the stored row, not from the choices the form holds now.
        d.treasuryName = nameOf(guard->m_treasuries, voucher.value(QStringLiteral("treasury_id")).toString(), "name_ar");
        d.bankName = nameOf(guard->m_banks, voucher.value(QStringLiteral("bank_id")).toString(), "bank_name_ar");
        nameCompany(d, guard->m_company);
        d.logoPath = guard->m_logo.path;
        d.logoBytes = guard->m_logo.bytes;
        try {
            VoucherPrintHelper::printVoucher(d, paper, [done](const PrintOutcome& out) { done(out.ok ? QString() : out.error); });
        } catch (const std::exception& e) {
            // A thrown error reaches the caller through done as well, so it needs no handler of
            // its own.
            done(QString::fromUtf8(e.what()));
        }
    });
}
