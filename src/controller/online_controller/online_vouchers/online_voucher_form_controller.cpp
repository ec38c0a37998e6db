/*
 * Runs the online receipt and payment voucher forms: it loads the lists of the selected branch,
 * checks and sends the voucher, posts its journal entry and prints it. The requests are
 * asynchronous, and a QPointer tells their callbacks whether the form still exists. Branch-bound
 * replies also compare m_generation, which grows on a branch change and on closing, so late ones
 * are dropped. Saving goes from preChecks through voucherFields to submit, and derived classes add
 * their fields and their entry through allFields and postSummary. Printing first gathers company,
 * lists and logo in that order.
 */
#include "controller/online_controller/online_vouchers/online_voucher_form_controller.h"

#include "data/model/default_cash_holder.h"
#include "core/functions/app_clock.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "controller/vouchers/voucher_register_view_controller.h"

#include "core/class/crud_outcome.h"
#include "core/constant/settings_keys.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"
#include "data/data_source/remote/vouchers/online_receipt_voucher_data.h"
#include "data/model/company_info_model.h"
#include "documents/print/voucher_print_helper.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

namespace {

bool voucherReplyOk(const CrudResult& r) {
    return CrudOutcome::accepted(r);
}

QVariantList voucherRowsOf(const CrudResult& r) {
    QVariantList rows;
    // A reply without a "data" array gives an empty list.
    for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) rows.append(v.toObject().toVariantMap());
    return rows;
}

// Ids are compared as text, so a row id of 7 matches a chosen "7". No choice counts as not found.
bool voucherHasId(const QVariantList& rows, const std::optional<QString>& id) {
    if (!id) return false;
    for (const QVariant& r : rows)
        if (r.toMap().value(QStringLiteral("id")).toString() == *id) return true;
    return false;
}

}  // namespace

// The flag picks customers or suppliers and the matching voucher requests here, because the
// derived overrides cannot be reached yet while the base class is being built.
OnlineVoucherFormController::OnlineVoucherFormController(bool receipt, QObject* parent)
    : VoucherFormController(receipt, parent), m_treasuryData(Crud::get()), m_bankData(Crud::get()),
      m_partyData(receipt ? OnlinePartyData::Kind::Customers : OnlinePartyData::Kind::Suppliers, Crud::get()),
      m_voucherData(receipt ? OnlineVoucherData(OnlineReceiptVoucherData(Crud::get()))
                            : OnlineVoucherData(OnlinePaymentVoucherData(Crud::get()))) {
    m_unlockAfterRefusal = true;
}

void OnlineVoucherFormController::onInit() {
    QPointer<OnlineVoucherFormController> guard(this);
    // The loads wait for the branches because their requests carry the branch id.
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        auto& b = guard->m_branches;
        // With no branch selected, the first one is taken before any request is built.
        if ((!b.selectedBranchId() || b.selectedBranchId()->isEmpty()) && !b.branches().isEmpty())
            b.setSelectedBranchId(b.branches().first().id);
        guard->generateVoucherNumber();
        guard->loadTreasuriesAndBanks();
        guard->loadParties();
        guard->loadCompanyInfo();
        guard->loadAccounts();
        guard->_loadUnpaidInvoices();
    });
}

void OnlineVoucherFormController::onClose() {
    VoucherFormController::onClose();
    // Makes replies still on their way stale: a list asked for at generation 3 is ignored once the
    // counter stands at 4.
    ++m_generation;
}

QString OnlineVoucherFormController::userId() const { return prefs().getString(QStringLiteral("id")); }

Crud::FormFields OnlineVoucherFormController::listFields() const {
    return {{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("branch_id"), branchText()}};
}

void OnlineVoucherFormController::generateVoucherNumber() {
    QPointer<OnlineVoucherFormController> guard(this);
    const int generation = m_generation;
    m_voucherData.generateVoucherNumber({{QStringLiteral("branch_id"), branchText()}}, this, [guard, generation](const CrudResult& r) {
        // Three reasons to drop the number: the form is gone, it was closed, or the branch has
        // changed since the request.
        if (!guard || guard->m_closed || generation != guard->m_generation) return;
        if (!r.isSuccess()) {
            qWarning().noquote() << txt("2033") + QStringLiteral(": ") + r.error;
            // The clock's milliseconds stand in for the server's number, so the field is filled
            // even when the request fails.
            guard->voucherNumber.setText(QString::number(AppClock::nowMSecs()));
        } else if (CrudOutcome::succeeded(r.data)) {
            const QJsonValue n = r.data.value(QStringLiteral("voucher_number"));
            // Text alone is accepted: "15" goes into the field, while a JSON number 15 takes the
            // branch below and the clock is used instead.
            if (n.isString())
                guard->voucherNumber.setText(n.toString());
            else {
                qWarning().noquote() << txt("2033") + QStringLiteral(": voucher_number is not text");
                guard->voucherNumber.setText(QString::number(AppClock::nowMSecs()));
            }
        }
        Q_EMIT guard->changed();
    });
}

void OnlineVoucherFormController::loadTreasuriesAndBanks(bool keepChoices) { loadLists(keepChoices, {}); }

// Asks for the cash boxes and then, from that reply, for the banks. The caller's next step runs at
// the end of the chain.
void OnlineVoucherFormController::loadLists(bool keepChoices, std::function<void()> then) {
    QPointer<OnlineVoucherFormController> guard(this);
    const int generation = m_generation;
    const Crud::FormFields fields = listFields();
    // The next step is called even when the form has gone, so it has to check that for itself.
    const auto finish = [guard, then] {
        if (guard) {
            Q_EMIT guard->listsChanged();
            Q_EMIT guard->changed();
        }
        if (then) then();
    };
    m_treasuryData.getData(fields, this, [guard, generation, fields, keepChoices, finish](const CrudResult& r) {
        // A reply for a branch left behind is dropped here, and no bank request follows it.
        if (!guard || generation != guard->m_generation) return;
        if (!r.isSuccess()) {
            // A failed cash box request skips the banks too.
            qWarning().noquote() << txt("2026") + QStringLiteral(": ") + r.error;
            return finish();
        }
        if (voucherReplyOk(r)) {
            guard->m_treasuries = voucherRowsOf(r);
            // With keepChoices a chosen box "3" survives when the new list still has id 3;
            // otherwise the choice is made afresh.
            if (!keepChoices || !voucherHasId(guard->m_treasuries, guard->m_treasuryId)) {
                // The form starts at the box the server marks as default, else the first.
                guard->m_treasuryId.reset();
                if (!guard->m_treasuries.isEmpty()) guard->m_treasuryId = DefaultCashHolder::idIn(guard->m_treasuries);
            }
        }
        // The captured fields are used again, so boxes and banks are asked for the same branch.
        guard->m_bankData.getData(fields, guard, [guard, generation, keepChoices, finish](const CrudResult& b) {
            if (!guard || generation != guard->m_generation) return;
            if (!b.isSuccess()) {
                qWarning().noquote() << txt("2026") + QStringLiteral(": ") + b.error;
            } else if (voucherReplyOk(b)) {
                guard->m_banks = voucherRowsOf(b);
                if (!keepChoices || !voucherHasId(guard->m_banks, guard->m_bankId)) {
                    guard->m_bankId.reset();
                    if (!guard->m_banks.isEmpty()) guard->m_bankId = DefaultCashHolder::idIn(guard->m_banks);
                }
            }
            // Reached after a failed bank request too, so the boxes that did arrive are shown.
            finish();
        });
    });
}

void OnlineVoucherFormController::loadParties() {
    QPointer<OnlineVoucherFormController> guard(this);
    const int generation = m_generation;
    QVariantMap fields;
    // The party request takes a map, so the list of field pairs is converted.
    for (const auto& f : listFields()) fields.insert(f.first, f.second);
    m_partyData.getData(fields, this, [guard, generation](const CrudResult& r) {
        if (!guard || generation != guard->m_generation) return;
        if (!r.isSuccess()) {
            qWarning().noquote() << txt(guard->isReceipt() ? QStringLiteral("2032") : QStringLiteral("263")) + QStringLiteral(": ") + r.error;
            return;
        }
        if (!voucherReplyOk(r)) return;
        // Replaced before the check below, which has to look for the chosen party among the new
        // rows.
        guard->m_parties = voucherRowsOf(r);
        if (guard->m_partyId && !voucherHasId(guard->m_parties, guard->m_partyId)) {
            // The party belongs to another branch: its invoices go with it.
            guard->m_partyId.reset();
            guard->m_invoiceId.reset();
            guard->m_unpaid.clear();
        }
        Q_EMIT guard->listsChanged();
        Q_EMIT guard->changed();
    });
}

void OnlineVoucherFormController::loadCompanyInfo() {
    QPointer<OnlineVoucherFormController> guard(this);
    CompanyInfoRemote::viewCompanyInfo(this, [guard](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!guard) return;
        // Kept as a map, since the printing code reads it by key. A failure leaves an earlier
        // record in place.
        if (info)
            guard->m_company = info->toJson();
        else
            qWarning().noquote() << txt("2030") + QStringLiteral(": ") + error;
    });
}

void OnlineVoucherFormController::_loadUnpaidInvoices() {
    if (!m_partyId) return;
    QPointer<OnlineVoucherFormController> guard(this);
    const QString party = *m_partyId;
    m_partyData.getUnpaidInvoices(party, this, [guard, party](const CrudResult& r) {
        // The party chosen now is compared with the one asked about. If the user moves from party
        // 4 to party 9 meanwhile, the invoices of 4 are dropped.
        if (!guard || guard->m_partyId != party) return;
        if (!r.isSuccess()) {
            qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الفواتير: ") + r.error;
            return;
        }
        // A refused reply counts as no unpaid invoices and so leads to payment on account, while a
        // failed request above changes nothing.
        guard->m_unpaid = voucherReplyOk(r) ? voucherRowsOf(r) : QVariantList();
        if (guard->m_unpaid.isEmpty()) {
            guard->m_invoiceId = kUnderAccount;
        } else {
            // The first unpaid invoice is preselected; a row without an id leaves none chosen.
            const QVariant id = guard->m_unpaid.first().toMap().value(QStringLiteral("id"));
            guard->m_invoiceId = id.isNull() ? std::nullopt : std::optional<QString>(id.toString());
        }
        Q_EMIT guard->changed();
    });
}

void OnlineVoucherFormController::onBranchChanged(const std::optional<QString>& branchId) {
    // Choosing the same branch again must not reload the lists and lose the choices made.
    if (branchId == selectedBranchId()) return;
    m_branches.onBranchChanged(branchId);
    // Raised after the new branch is set and before the loads start. They copy the counter as they
    // begin, so raising it later would discard their own replies.
    ++m_generation;
    generateVoucherNumber();
    loadTreasuriesAndBanks();
    loadParties();
    Q_EMIT changed();
}

// Shows the first problem found and returns false.
bool OnlineVoucherFormController::preChecks() {
    const auto branch = selectedBranchId();
    if (!branch || branch->isEmpty()) {
        showError(txt(branchMissingKey()));
        return false;
    }
    // The form's validator already asks this; a save reached another way
    // must not send a negative or unreadable amount either.
    if (const auto refused = amountRule(fieldText(amount))) {
        showError(txt("280") + QStringLiteral(": ") + *refused);
        return false;
    }
    return true;
}

// Builds the fields both voucher kinds share. For a party, invoice 12 gives invoice_id=12 with
// under_account=0, and payment on account gives an empty invoice_id with under_account=1. Any
// other kind gives an empty invoice_id and 0, even if an invoice was chosen before.
Crud::FormFields OnlineVoucherFormController::sharedFields(const QString& partyIdKey) const {
    const bool party = isPartyKind();
    Crud::FormFields f{{QStringLiteral("branch_id"), branchText()},
                       {QStringLiteral("voucher_number"), fieldText(voucherNumber)},
                       {QStringLiteral("voucher_date"), voucherDate().date().toString(QStringLiteral("yyyy-MM-dd"))},
                       {QStringLiteral("amount"), amountText()},
                       {QStringLiteral("payment_method"), paymentMethod()},
                       {isReceipt() ? QStringLiteral("payment_from") : QStringLiteral("payment_to"), m_kind},
                       {isReceipt() ? QStringLiteral("payer_name") : QStringLiteral("payee_name"), fieldText(partyName)},
                       {QStringLiteral("description"), fieldText(description)},
                       {QStringLiteral("notes"), fieldText(notes)},
                       {QStringLiteral("created_by"), userId()},
                       {QStringLiteral("invoice_id"), party && !isUnderAccount() ? m_invoiceId.value_or(QString()) : QString()},
                       {QStringLiteral("under_account"), party && isUnderAccount() ? QStringLiteral("1") : QStringLiteral("0")}};
    // A box and a bank can both be chosen on the form; the payment method decides which one is
    // sent.
    if (paymentMethod() == QLatin1String("cash"))
        f.append({QStringLiteral("treasury_id"), m_treasuryId.value_or(QString())});
    else
        f.append({QStringLiteral("bank_id"), m_bankId.value_or(QString())});
    if (party) f.append({partyIdKey, m_partyId.value_or(QString())});
    return f;
}

Crud::FormFields OnlineVoucherFormController::voucherFields() const {
    Crud::FormFields out;
    // Empty values are left out, so an empty invoice_id is not sent at all, while under_account=0
    // stays because it is text. Everything goes out as text.
    for (const auto& f : allFields())
        if (!f.second.isNull() && !f.second.toString().isEmpty()) out.append({f.first, f.second.toString()});
    return out;
}

void OnlineVoucherFormController::submit(double amountValue, SubmitDone done) {
    // Collected once, so later edits in the form do not alter what is sent.
    const Crud::FormFields fields = voucherFields();
    QStringList shown;
    for (const auto& f : fields) shown << f.first + QStringLiteral("=") + f.second.toString();
    qDebug().noquote() << QStringLiteral("📦 Final Data to send: ") + shown.join(QStringLiteral(", "));
    QPointer<OnlineVoucherFormController> guard(this);
    // The callback keeps this by reference, so the object has to outlive the reply.
    const SentOnceKind& kind = isReceipt() ? SentOnceKinds::receiptVoucher() : SentOnceKinds::paymentVoucher();
    // Sent once: a voucher whose reply was lost is looked for on the
    // server's list before it is sent again.
    kind.send(fields, this, [guard, amountValue, done, &kind](const OnlineSaleGuard::Outcome& o) {
        if (!guard) return;
        using K = OnlineSaleGuard::Outcome::Kind;
        SubmitOutcome out;
        switch (o.kind) {
        case K::Cancelled:
            out.kind = SubmitOutcome::Kind::Cancelled;
            return done(out);
        // Kept apart from a refusal, because without an answer it is unknown whether the voucher
        // was saved.
        case K::NoAnswer:
            out.kind = SubmitOutcome::Kind::NoReply;
            out.message = kind.unreadText(o);
            return done(out);
        // Both are answers from the server that the voucher was not taken, and its own message is
        // passed on.
        case K::CreditLimit:
        case K::Refused:
            out.kind = SubmitOutcome::Kind::Refused;
            out.message = o.message;
            return done(out);
        // The outcome keeps its default kind here; what follows fills in the voucher id.
        case K::Saved:
            break;
        }
        out.voucherId = o.invoiceId;
        // One journal summary per voucher, whatever a retry found.
        if (!FeaturesHelper::journalAutoVouchers() || !kind.guard().bookOnce(out.voucherId)) return done(out);
        // Read before the entry is posted, so a failure message names this voucher even if the
        // field changes meanwhile.
        const QString number = guard->fieldText(guard->voucherNumber);
        guard->postSummary(amountValue, out.voucherId, [guard, out, number, done](bool ok, const QString& error) mutable {
            if (ok) {
                qDebug().noquote() << QStringLiteral("✅ تم إنشاء قيد السند تلقائياً");
            } else {
                // A failed entry does not undo the save: the outcome still carries the voucher id,
                // with this text beside it. The form may be gone by now, and then the kind word is
                // left empty.
                out.entryError = translateDatabase(QStringLiteral("تم حفظ ") + (guard ? guard->voucherKindText() : QString()),
                                                   QStringLiteral("Saved ") + (guard ? guard->voucherKindText() : QString())) +
                                 QStringLiteral(" ") + number +
                                 translateDatabase(QStringLiteral("، لكن فشل إنشاء القيد التلقائي: "),
                                                   QStringLiteral(", but its journal entry failed: ")) +
                                 error;
            }
            done(out);
        });
    });
}

// Works in steps, company record, then lists, then logo, and calls ready at the end. The lambdas
// are written in reverse, since each one needs the step that follows it.
void OnlineVoucherFormController::preparePrint(std::function<void()> ready) {
    QPointer<OnlineVoucherFormController> guard(this);
    const auto fetchLogo = [guard, ready] {
        if (!guard) return ready();
        const QString logo = guard->m_company ? guard->m_company->value(QStringLiteral("logo")).toString() : QString();
        CompanyInfoRemote::loadLogo(logo, guard, [guard, ready](const QByteArray& bytes, const QString&) {
            // An empty answer clears the logo, so one from an earlier print is not used again.
            if (guard) guard->m_logo = bytes.isEmpty() ? std::nullopt : std::optional<QByteArray>(bytes);
            ready();
        });
    };
    const auto lists = [guard, fetchLogo] {
        if (!guard) return;
        // One empty list is enough to fetch both again. The choices are kept, because printing
        // must not change what the user has picked.
        if (guard->m_treasuries.isEmpty() || guard->m_banks.isEmpty()) return guard->loadLists(true, fetchLogo);
        fetchLogo();
    };
    // A company record already held is used again without a new request.
    if (m_company) return lists();
    CompanyInfoRemote::viewCompanyInfo(this, [guard, lists](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!guard) return;
        if (info)
            guard->m_company = info->toJson();
        else
            qWarning().noquote() << txt("2030") + QStringLiteral(": ") + error;
        // A missing company record does not stop the print; the lists and logo steps still run.
        lists();
    });
}

// Starts from the base class's data and swaps the logo file for the downloaded bytes, which are
// unset when no logo came.
VoucherPrintData OnlineVoucherFormController::buildVoucherData() const {
    VoucherPrintData d = VoucherFormController::buildVoucherData();
    d.logoPath.reset();  // the logo lives on the server: its bytes, when they came
    d.logoBytes = m_logo;
    return d;
}

CostCenterService::Loader OnlineVoucherFormController::costCenterLoader() const {
    // The branch is read at the time of the call, so a loader made earlier keeps the former
    // branch.
    return CostCenterService::onlineLoader(AppLink::costCentersView(), selectedBranchId());
}

// Prints a voucher from its stored row, not from the form's fields. done receives an empty string
// on success and the error text otherwise.
void OnlineVoucherFormController::printStoredVoucher(const QVariantMap& voucher, const QString& paper,
                                                     std::function<void(const QString& error)> done) {
    QPointer<OnlineVoucherFormController> guard(this);
    preparePrint([guard, voucher, paper, done] {
        // ready can run after the form is gone, and everything below reads from the form.
        if (!guard) return done(QStringLiteral("closed"));
        VoucherPrintData d = VoucherRegisterController::rowPrintData(voucher, guard->isReceipt());
        // Finds a name by id, compared as text. A blank id, or one not in the list, gives no name.
        const auto nameOf = [](const QVariantList& rows, const QString& id, const char* key) -> std::optional<QString> {
            if (id.isEmpty()) return std::nullopt;
            for (const QVariant& r : rows)
                if (r.toMap().value(QStringLiteral("id")).toString() == id) return r.toMap().value(QString::fromLatin1(key)).toString();
            return std::nullopt;
        };
        // The row holds ids, so the names come from the lists that preparePrint has loaded.
        d.treasuryName = nameOf(guard->m_treasuries, voucher.value(QStringLiteral("treasury_id")).toString(), "name_ar");
        d.bankName = nameOf(guard->m_banks, voucher.value(QStringLiteral("bank_id")).toString(), "bank_name_ar");
        // Without a company record the header fields stay as rowPrintData set them.
        if (guard->m_company) {
            const auto text = [&guard](const char* key) { return guard->m_company->value(QString::fromLatin1(key)).toString(); };
            d.companyName = CompanyInfoModel::paperName(text("name_ar"), text("name_en"));
            d.phone = text("phone");
            d.address = text("address");
            d.taxNumber = text("tax_number");
        }
        d.logoBytes = guard->m_logo;
        try {
            VoucherPrintHelper::printVoucher(d, paper, [done](const PrintOutcome& out) { done(out.ok ? QString() : out.error); });
        } catch (const std::exception& e) {
            // An exception during printing becomes an ordinary error text, so the caller has one
            // way to learn of a failure.
            done(QString::fromUtf8(e.what()));
        }
    });
}
