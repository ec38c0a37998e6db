/*
 * Serves the voucher form and register from the company server, with m_receipt choosing receipt or
 * payment endpoints, field names and texts. A typical request builds a short-lived endpoint
 * object, posts with the reply's receiver, and turns the CrudResult into a StoreAnswer: done,
 * empty, refused, or unreachable when no usable answer came. Saving takes the longest road:
 * voucherFields builds the request, a SentOnceKind sends it, and postSummary may then book the
 * journal entry before the caller hears back. Loading the register goes through readList, which
 * judges the reply from its bytes.
 */
#include "data/data_source/remote/vouchers/online_vouchers_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "data/data_source/remote/parties/online_party_data.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"
#include "data/data_source/remote/vouchers/online_receipt_voucher_data.h"
#include "data/model/company_info_model.h"

#include <QDebug>
#include <QJsonArray>
#include <QStringList>

namespace {

QVariantList storeRowsOf(const CrudResult& r) {
    QVariantList rows;
    // A missing or non-array "data" gives no rows. An element that is not an object becomes an
    // empty map, so the row count still matches the array.
    for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) rows.append(v.toObject().toVariantMap());
    return rows;
}

// A list reply: its rows when the server accepted it; refused when it did
// not; no answer (and a diagnostic line starting with warning) when none came.
StoreAnswer<QVariantList> storeListAnswer(const CrudResult& r, const QString& warning) {
    if (!r.isSuccess()) {
        qWarning().noquote() << warning + QStringLiteral(": ") + r.error;
        return StoreAnswer<QVariantList>::unreachable(r.status, r.error);
    }
    // The server's own words travel with the refusal; a reply without "message" yields a null
    // text.
    if (!CrudOutcome::accepted(r)) return StoreAnswer<QVariantList>::refused(r.data.value(QStringLiteral("message")).toString());
    return StoreAnswer<QVariantList>::done(storeRowsOf(r));
}

Crud::FormFields storeListFields(const std::optional<QString>& branch) {
    // Both fields are present even without a branch: nullopt becomes an empty branch_id, not a
    // missing one.
    return {{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("branch_id"), branch.value_or(QString())}};
}

OnlineVoucherData storeVoucherData(bool receipt) {
    // Both kinds are copied into their common base so that the two arms have one type. That works
    // as long as a kind differs only in what its constructor stores, because members or overrides
    // of a derived class would be cut off. Callers use the result as a temporary that is gone when
    // their statement ends, so a callback must not refer to it.
    return receipt ? OnlineVoucherData(OnlineReceiptVoucherData(Crud::get())) : OnlineVoucherData(OnlinePaymentVoucherData(Crud::get()));
}

OnlinePartyData storePartyData(bool receipt) {
    // A receipt takes money from a customer and a payment gives it to a supplier, hence the two
    // party lists.
    return OnlinePartyData(receipt ? OnlinePartyData::Kind::Customers : OnlinePartyData::Kind::Suppliers, Crud::get());
}

}  // namespace

void OnlineVouchersStore::nextNumber(const std::optional<QString>& branch, StoreReply<QString> reply) {
    storeVoucherData(m_receipt).generateVoucherNumber({{QStringLiteral("branch_id"), branch.value_or(QString())}}, reply.receiver(),
                                                  [reply](const CrudResult& r) {
        // Three checks in this order: did an answer come, did the server succeed, and is the
        // number usable. A later check reads data that is meaningful only once the earlier ones
        // have passed.
        if (!r.isSuccess()) {
            qWarning().noquote() << txt("2033") + QStringLiteral(": ") + r.error;
            return reply(StoreAnswer<QString>::unreachable(r.status, r.error));
        }
        if (!CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<QString>::refused(QString()));
        const QJsonValue n = r.data.value(QStringLiteral("voucher_number"));
        // Only JSON text is taken, so "0012" keeps its zeros; a numeric 12 is not converted and
        // ends as a server exception.
        if (n.isString()) return reply(StoreAnswer<QString>::done(n.toString()));
        qWarning().noquote() << txt("2033") + QStringLiteral(": voucher_number is not text");
        reply(StoreAnswer<QString>::unreachable(StatusRequest::serverException));
    });
}

void OnlineVouchersStore::treasuries(const std::optional<QString>& branch, StoreReply<QVariantList> reply) {
    // The callback holds its own copy of reply, because this method has returned by the time a
    // server answer arrives.
    OnlineTreasuryData(Crud::get()).getData(storeListFields(branch), reply.receiver(),
                                            [reply](const CrudResult& r) { reply(storeListAnswer(r, txt("2026"))); });
}

void OnlineVouchersStore::banks(const std::optional<QString>& branch, StoreReply<QVariantList> reply) {
    OnlineBankData(Crud::get()).getData(storeListFields(branch), reply.receiver(),
                                        [reply](const CrudResult& r) { reply(storeListAnswer(r, txt("2026"))); });
}

void OnlineVouchersStore::parties(const std::optional<QString>& branch, StoreReply<QVariantList> reply) {
    QVariantMap fields;
    // The party endpoint takes a map, so the list is copied over. A QVariantMap sorts by key, so
    // the order of the fields is lost; that is fine for this query but would not do for the
    // ordered fields of a save.
    for (const auto& f : storeListFields(branch)) fields.insert(f.first, f.second);
    // Chosen before sending, so the callback needs only the text and not this store.
    const QString warning = txt(m_receipt ? QStringLiteral("2032") : QStringLiteral("263"));
    storePartyData(m_receipt).getData(fields, reply.receiver(), [reply, warning](const CrudResult& r) { reply(storeListAnswer(r, warning)); });
}

void OnlineVouchersStore::unpaidInvoices(const QString& partyId, StoreReply<QVariantList> reply) {
    // Only a refusal is rewritten below, into a done answer with an empty list. An unreachable
    // server stays unreachable, so silence is not mistaken for a party without debts.
    storePartyData(m_receipt).getUnpaidInvoices(partyId, reply.receiver(), [reply](const CrudResult& r) {
        StoreAnswer<QVariantList> answer = storeListAnswer(r, QStringLiteral("❌ خطأ في جلب الفواتير"));
        // A reply the server did not accept owes nothing.
        if (answer.outcome == StoreOutcome::refused) answer = StoreAnswer<QVariantList>::done();
        reply(std::move(answer));
    });
}

void OnlineVouchersStore::accounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) {
    const QString branchText = branch.value_or(QString());
    // Expense accounts arrive as a bare list without a status, so the payment side answers done
    // whatever came, an empty list included. The early return keeps the receipt's request from
    // being sent as well.
    if (!m_receipt) {
        OnlineAccountsData(Crud::get()).getExpenseAccounts(branchText, reply.receiver(), [reply](const QVariantList& accounts) {
            reply(StoreAnswer<QVariantList>::done(accounts));
        });
        return;
    }
    OnlineAccountsData(Crud::get()).getData({{QStringLiteral("branch_id"), branchText}}, reply.receiver(), [reply](const CrudResult& r) {
        // A failed load is a diagnostic line; the picker stays empty and the form usable.
        if (!r.isSuccess()) {
            qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل الحسابات: ") + r.error;
            return reply(StoreAnswer<QVariantList>::unreachable(r.status, r.error));
        }
        if (!CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<QVariantList>::refused(QString()));
        reply(StoreAnswer<QVariantList>::done(storeRowsOf(r)));
    });
}

void OnlineVouchersStore::company(StoreReply<QVariantMap> reply) {
    CompanyInfoRemote::viewCompanyInfo(reply.receiver(), [reply](const std::optional<CompanyInfoModel>& info, const QString& error) {
        // The model decides, not the error text: with info present an accompanying error is
        // ignored, and without it the answer is a server failure carrying that error.
        if (info) return reply(StoreAnswer<QVariantMap>::done(info->toJson()));
        qWarning().noquote() << txt("2030") + QStringLiteral(": ") + error;
        reply(StoreAnswer<QVariantMap>::unreachable(StatusRequest::serverFailure, error));
    });
}

void OnlineVouchersStore::logo(const QString& logoField, StoreReply<VoucherLogo> reply) {
    // The logo lives on the server: its bytes, when they come.
    CompanyInfoRemote::loadLogo(logoField, reply.receiver(), [reply](const QByteArray& bytes, const QString&) {
        // A logo that could not be loaded is no failure here: the answer is done, bytes keeps the
        // value VoucherLogo starts with, and the loader's error text is ignored.
        VoucherLogo logo;
        if (!bytes.isEmpty()) logo.bytes = bytes;
        reply(StoreAnswer<VoucherLogo>::done(logo));
    });
}

CostCenterService::Loader OnlineVouchersStore::costCenterLoader(const std::optional<QString>& branch) const {
    // The address is worked out when the loader is made, not when it runs.
    return CostCenterService::onlineLoader(AppLink::costCentersView(), branch);
}

Crud::FormFields OnlineVouchersStore::voucherFields(const VoucherDraft& d) const {
    // Candidate fields are listed first and the empty ones dropped at the end. A cash receipt from
    // customer 5 for invoice 31 into treasury 2 ends with invoice_id=31, under_account=0,
    // treasury_id=2, customer_id=5; the same receipt taken under account has under_account=1 and
    // no invoice_id. A party draft with neither choice sends under_account=0 and no invoice_id.
    Crud::FormFields all{{QStringLiteral("branch_id"), d.branch.value_or(QString())},
                         {QStringLiteral("voucher_number"), d.number},
                         {QStringLiteral("voucher_date"), d.date.date().toString(QStringLiteral("yyyy-MM-dd"))},
                         {QStringLiteral("amount"), d.amountText},
                         {QStringLiteral("payment_method"), d.method},
                         {m_receipt ? QStringLiteral("payment_from") : QStringLiteral("payment_to"), d.partyKind},
                         {m_receipt ? QStringLiteral("payer_name") : QStringLiteral("payee_name"), d.partyName},
                         {QStringLiteral("description"), d.description},
                         {QStringLiteral("notes"), d.notes},
                         {QStringLiteral("created_by"), prefs().getString(QStringLiteral("id"))},
                         {QStringLiteral("invoice_id"), d.party && !d.underAccount ? d.invoiceId.value_or(QString()) : QString()},
                         {QStringLiteral("under_account"), d.party && d.underAccount ? QStringLiteral("1") : QStringLiteral("0")}};
    // One money source is appended: "cash" means the treasury, and whatever else method holds
    // means the bank. An id left in the draft for the other source is not sent.
    if (d.method == QLatin1String("cash"))
        all.append({QStringLiteral("treasury_id"), d.treasuryId.value_or(QString())});
    else
        all.append({QStringLiteral("bank_id"), d.bankId.value_or(QString())});
    // The flag rules over the id: without party, a partyId still in the draft stays out of the
    // request.
    if (d.party) all.append({m_receipt ? QStringLiteral("customer_id") : QStringLiteral("payee_id"), d.partyId.value_or(QString())});
    if (!m_receipt && d.partyKind == QLatin1String("expense")) all.append({QStringLiteral("expense_type"), d.expenseType});
    Crud::FormFields out;
    // Values become text here and empty ones fall out, so the unset optionals above need no test
    // of their own. under_account survives as "0", since that is a non-empty text.
    for (const auto& f : all)
        if (!f.second.isNull() && !f.second.toString().isEmpty()) out.append({f.first, f.second.toString()});
    return out;
}

QString OnlineVouchersStore::kindText() const {
    return m_receipt ? translateDatabase(QStringLiteral("سند القبض"), QStringLiteral("receipt voucher"))
                     : translateDatabase(QStringLiteral("سند الصرف"), QStringLiteral("payment voucher"));
}

void OnlineVouchersStore::postSummary(const VoucherDraft& d, const QString& voucherId, QObject* receiver,
                                      std::function<void(bool ok, const QString& error)> done) const {
    // Runs only for a voucher that already has its server id. It books d.amount, the number, where
    // the request carried amountText, so the two must stand for the same sum in the draft.
    const QString user = prefs().getString(QStringLiteral("id"));
    // Both kinds report through this one adapter, which reduces the helper's outcome to ok and
    // error.
    const auto finish = [done](const OnlineJournalEntryHelper::Outcome& o) { done(o.ok, o.error); };
    if (m_receipt) {
        OnlineReceiptVoucherExtras extras;
        extras.payerId = d.partyId.value_or(QString());
        extras.costCenterId = d.costCenterId;
        // Only an absent account leaves the extras at their default; an id of 0 would still be
        // passed on, as "0".
        if (d.accountId) extras.incomeAccountId = QString::number(*d.accountId);
        OnlineJournalEntryHelper::createReceiptVoucherEntry(d.bankId.value_or(QString()), d.branch.value_or(QString()), d.partyKind,
                                                            d.method, d.treasuryId.value_or(QString()), user, d.amount, voucherId,
                                                            receiver, finish, extras);
        return;
    }
    OnlinePaymentVoucherExtras extras;
    extras.costCenterId = d.costCenterId;
    if (d.accountId) extras.expenseAccountId = QString::number(*d.accountId);
    // The whole amount counts as net: a payment of 500 is booked as net 500 with tax 0.
    extras.netAmount = d.amount;
    extras.taxAmount = 0;
    // The argument order is not the receipt's: expenseType stands third, partyKind follows the
    // method, and the amount comes before the user. Several neighbours are texts, so a swapped
    // pair would still compile.
    OnlineJournalEntryHelper::createPaymentVoucherEntry(d.bankId.value_or(QString()), d.branch.value_or(QString()), d.expenseType,
                                                        d.method, d.partyKind, d.treasuryId.value_or(QString()), d.amount, user,
                                                        voucherId, receiver, finish, extras);
}

void OnlineVouchersStore::save(const VoucherDraft& draft, StoreReply<VoucherSaved> reply) {
    // A done answer means the voucher is on the server, with or without its journal entry;
    // entryError tells the two apart.
    const Crud::FormFields fields = voucherFields(draft);
    QStringList shown;
    for (const auto& f : fields) shown << f.first + QStringLiteral("=") + f.second.toString();
    qDebug().noquote() << QStringLiteral("📦 Final Data to send: ") + shown.join(QStringLiteral(", "));
    // The callback below uses kind by reference and this store by pointer when the outcome
    // arrives, so both must live until then.
    const SentOnceKind& kind = m_receipt ? SentOnceKinds::receiptVoucher() : SentOnceKinds::paymentVoucher();
    const QString what = kindText();
    // Sent once: a voucher whose reply was lost is looked for on the
    // server's list before it is sent again.
    kind.send(fields, reply.receiver(), [this, reply, draft, what, &kind](const OnlineSaleGuard::Outcome& o) {
        using K = OnlineSaleGuard::Outcome::Kind;
        // Only Saved goes past this switch. A cancelled send is empty, neither success nor error;
        // a missing answer becomes offlineFailure with kind's own text; a credit limit is passed
        // on like a plain refusal.
        switch (o.kind) {
        case K::Cancelled:
            return reply(StoreAnswer<VoucherSaved>::empty());
        case K::NoAnswer:
            return reply(StoreAnswer<VoucherSaved>::unreachable(StatusRequest::offlineFailure, kind.unreadText(o)));
        case K::CreditLimit:
        case K::Refused:
            return reply(StoreAnswer<VoucherSaved>::refused(o.message));
        case K::Saved:
            break;
        }
        // Only the id is filled in; the number stays empty. In the test that follows, bookOnce is
        // reached only when automatic entries are on, so with the feature off the guard is never
        // asked about this voucher and the answer is done at once.
        VoucherSaved saved{.id = o.invoiceId, .number = {}, .entryError = {}};
        // One journal summary per voucher, whatever a retry found.
        if (!FeaturesHelper::journalAutoVouchers() || !kind.guard().bookOnce(saved.id)) return reply(StoreAnswer<VoucherSaved>::done(saved));
        if (!reply.receiver()) return;
        // The lambda is mutable because it writes entryError into its own copy of saved.
        postSummary(draft, saved.id, reply.receiver(), [reply, saved, draft, what](bool ok, const QString& error) mutable {
            if (ok) {
                qDebug().noquote() << QStringLiteral("✅ تم إنشاء قيد السند تلقائياً");
            } else {
                // A failed entry does not undo the save: the text reads like "Saved payment
                // voucher 15, but its journal entry failed: ...", and the answer below is still
                // done, so the caller does not take the voucher for unsaved.
                saved.entryError = translateDatabase(QStringLiteral("تم حفظ ") + what, QStringLiteral("Saved ") + what) +
                                   QStringLiteral(" ") + draft.number +
                                   translateDatabase(QStringLiteral("، لكن فشل إنشاء القيد التلقائي: "),
                                                     QStringLiteral(", but its journal entry failed: ")) +
                                   error;
            }
            reply(StoreAnswer<VoucherSaved>::done(saved));
        });
    });
}

StoreAnswer<VoucherRows> OnlineVouchersStore::readList(QByteArrayView json) {
    CrudListReader::Outcome o;
    VoucherRows rows = VoucherRows::fromReply(json, &o);
    // The reader's own verdict comes first, since the envelope's status means something only when
    // the bytes could be read as a reply.
    if (!o.ok) {
        qWarning().noquote() << QStringLiteral("Error in getData: ") + o.error;
        return StoreAnswer<VoucherRows>::unreachable(StatusRequest::serverException, o.error);
    }
    // Rows are handed out on success alone; under another status those already read are dropped.
    switch (CrudOutcome::ofListReply(o.envelope)) {
    case StatusRequest::success:
        return StoreAnswer<VoucherRows>::done(std::move(rows));
    case StatusRequest::empty:
        return StoreAnswer<VoucherRows>::empty();
    default:
        return StoreAnswer<VoucherRows>::refused(QString());
    }
}

void OnlineVouchersStore::load(const std::optional<QString>& branch, StoreReply<VoucherRows> reply) {
    storeVoucherData(m_receipt).getData(storeListFields(branch), reply.receiver(), [reply](const CrudResult& r) {
        // This covers only whether an answer came. The server's status is still unread then,
        // because the list is kept as bytes in r.body, and readList judges it.
        if (!r.isSuccess()) {
            qWarning().noquote() << QStringLiteral("Error in getData: ") + r.error;
            return reply(StoreAnswer<VoucherRows>::unreachable(r.status, r.error));
        }
        reply(readList(r.body));
    });
}

void OnlineVouchersStore::remove(const QString& id, StoreReply<> reply) {
    storeVoucherData(m_receipt).deleteData({{QStringLiteral("id"), id}}, reply.receiver(), [reply](const CrudResult& r) {
        // Tested before the status, so a refusal means that the server did answer; its message may
        // be empty.
        if (!r.isSuccess()) return reply(StoreAnswer<>::unreachable(r.status, r.error));
        if (CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<>::done());
        reply(StoreAnswer<>::refused(r.data.value(QStringLiteral("message")).toString()));
    });
}

std::optional<QString> OnlineVouchersStore::shortBalance(const std::optional<QVariantMap>& row, bool bank, double amount) const {
    // A box (bank) the branch's lists do not hold has nothing to pay with.
    const double balance = row ? JsonRead::safeDouble(row->value(QStringLiteral("current_balance"))) : 0;
    // An equal amount is enough: 500 from a balance of 500 gives nullopt, while 500.01 gives the
    // text. Without a row the balance is 0, so whatever exceeds 0 is short.
    if (amount <= balance) return std::nullopt;
    return Money::shortBalanceText(bank ? Money::Source::Bank : Money::Source::CashBox, balance);
}
