/*
 * Serves the voucher form and register from the local database, for receipts or payments as
 * m_receipt decides. The list reads go through storeAnswerRead, which turns an exception into a
 * logged, unreachable answer. A save runs from save to saveAndPost, which builds the row with
 * saveMap, hands it to the voucher data class and, when the switch is on, posts the entry with the
 * id that came back. A delete goes to VoucherDelete, and its answer map is reduced to done or
 * refused.
 */
#include "data/data_source/local/vouchers/local_vouchers_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/parties/local_customers_data.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"
#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"
#include "data/data_source/local/vouchers/voucher_delete.h"
#include "data/data_source/local/vouchers/voucher_register_data.h"
#include "data/domain/posting/local_journal_entry_helper.h"

#include <QDebug>

#include <exception>

namespace {

// SqlRunner::Error carries its text as a QString, which is taken directly; other exceptions are
// read from what() as UTF-8.
QString storeErrorText(const std::exception& e) {
    if (const auto* sql = dynamic_cast<const SqlRunner::Error*>(&e)) return sql->message();
    return QString::fromUtf8(e.what());
}

// Runs read and answers its rows; a failed read is a diagnostic line that
// starts with warning, and no answer.
template <class T, class Read>
void storeAnswerRead(const StoreReply<T>& reply, const QString& warning, Read read) {
    StoreAnswer<T> answer;
    try {
        answer = StoreAnswer<T>::done(read());
    } catch (const std::exception& e) {
        qWarning().noquote() << warning << storeErrorText(e);
        answer = StoreAnswer<T>::unreachable(StatusRequest::failure, storeErrorText(e));
    }
    // Sent outside the try, so an exception thrown by the receiver is not taken for a failed read
    // and answered a second time.
    reply(std::move(answer));
}

}  // namespace

void LocalVouchersStore::nextNumber(const std::optional<QString>&, StoreReply<QString> reply) {
    storeAnswerRead(reply, txt("2033"), [this] {
        return m_receipt ? LocalReceiptVoucherData().generateVoucherNumber() : LocalPaymentVoucherData().generateVoucherNumber();
    });
}

void LocalVouchersStore::treasuries(const std::optional<QString>&, StoreReply<QVariantList> reply) {
    storeAnswerRead(reply, txt("2026"), [] { return LocalCashData(CashKind::Treasury).getData(); });
}

void LocalVouchersStore::banks(const std::optional<QString>&, StoreReply<QVariantList> reply) {
    storeAnswerRead(reply, txt("2026"), [] { return LocalCashData(CashKind::Bank).getData(); });
}

// The other side of the voucher: customers pay receipts, suppliers are paid by payments.
void LocalVouchersStore::parties(const std::optional<QString>&, StoreReply<QVariantList> reply) {
    if (m_receipt) return storeAnswerRead(reply, txt("2032"), [] { return LocalCustomersData().getData(); });
    storeAnswerRead(reply, QStringLiteral("⚠️ خطأ في تحميل الموردين: "), [] { return LocalSupplierData().getData(); });
}

void LocalVouchersStore::unpaidInvoices(const QString& partyId, StoreReply<QVariantList> reply) {
    // partyId is captured by reference, which holds because storeAnswerRead runs the read before
    // it returns.
    storeAnswerRead(reply, QStringLiteral("❌ خطأ في تحميل الفواتير غير المسددة: "), [this, &partyId] {
        return m_receipt ? LocalCustomersData().getUnpaidInvoices(partyId) : LocalSupplierData().getUnpaidInvoices(partyId);
    });
}

// A receipt may be booked against the active accounts without a filter; a payment asks for those
// of "expense".
void LocalVouchersStore::accounts(const std::optional<QString>&, StoreReply<QVariantList> reply) {
    storeAnswerRead(reply, QStringLiteral("⚠️ خطأ في تحميل الحسابات: "), [this] {
        return m_receipt ? LocalAccountsData().getActiveAccounts() : LocalAccountsData().getActiveAccounts(QStringLiteral("expense"));
    });
}

// Written out instead of using storeAnswerRead because it has a third outcome: no company row is
// answered as empty, which the caller can tell from a failed read.
void LocalVouchersStore::company(StoreReply<QVariantMap> reply) {
    StoreAnswer<QVariantMap> answer;
    try {
        const QVariantMap row = LocalCompanyInfoData::companyRow(SqliteService::db());
        answer = row.isEmpty() ? StoreAnswer<QVariantMap>::empty() : StoreAnswer<QVariantMap>::done(row);
    } catch (const std::exception& e) {
        qWarning().noquote() << txt("2030") << storeErrorText(e);
        answer = StoreAnswer<QVariantMap>::unreachable(StatusRequest::failure, storeErrorText(e));
    }
    reply(std::move(answer));
}

void LocalVouchersStore::logo(const QString& logoField, StoreReply<VoucherLogo> reply) {
    // The logo is a file of this machine: the paper opens it.
    VoucherLogo logo;
    // An empty field leaves the path unset, and the answer is still done.
    if (!logoField.isEmpty()) logo.path = logoField;
    reply(StoreAnswer<VoucherLogo>::done(logo));
}

// The key names follow the voucher kind and must match those the receipt and payment helpers read:
// payment_from, customer_id and payer_name for a receipt, payment_to, supplier_id and payee_name
// for a payment. The amount goes in as the draft's text, while the journal entry takes the numeric
// d.amount.
QVariantMap LocalVouchersStore::saveMap(const VoucherDraft& d) const {
    // Only the side that matches the method is kept. With "cash" the bank_id is null even if the
    // draft still holds a bank, and with another method the treasury_id is null, so a voucher
    // never names both.
    const bool cash = d.method == QLatin1String("cash");
    // A missing value becomes a null QVariant, not an empty text, so the isNull tests of the
    // column helpers see it as absent.
    const auto opt = [](const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); };
    QVariantMap out{{QStringLiteral("voucher_number"), d.number},
                    {QStringLiteral("voucher_date"), d.date.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))},
                    {QStringLiteral("amount"), d.amountText},
                    {QStringLiteral("payment_method"), d.method},
                    {QStringLiteral("treasury_id"), cash ? opt(d.treasuryId) : QVariant()},
                    {QStringLiteral("bank_id"), cash ? QVariant() : opt(d.bankId)},
                    {m_receipt ? QStringLiteral("payment_from") : QStringLiteral("payment_to"), d.partyKind},
                    {m_receipt ? QStringLiteral("customer_id") : QStringLiteral("supplier_id"), d.party ? opt(d.partyId) : QVariant()},
                    {m_receipt ? QStringLiteral("payer_name") : QStringLiteral("payee_name"), d.partyName},
                    {QStringLiteral("description"), d.description},
                    {QStringLiteral("notes"), d.notes},
                    {QStringLiteral("invoice_id"), d.party && !d.underAccount ? opt(d.invoiceId) : QVariant(QStringLiteral(""))},
                    {QStringLiteral("under_account"), d.party && d.underAccount ? 1 : 0}};
    // invoice_id and under_account exclude each other: a party with invoice 12 gives "12" and 0,
    // the same party with underAccount set gives no invoice and 1, and a voucher without a party
    // gives no invoice and 0.
    if (m_receipt) {
        out.insert(QStringLiteral("created_at"), CashMovementWriter::nowText());
    } else {
        // An expense type left in the draft is dropped when the party is of another kind;
        // postEntry applies the same test.
        out.insert(QStringLiteral("expense_type"), d.partyKind == QLatin1String("expense") ? QVariant(d.expenseType) : QVariant());
        // Currency and rate are fixed for payments; the draft does not supply them.
        out.insert(QStringLiteral("currency"), QStringLiteral("SAR"));
        out.insert(QStringLiteral("exchange_rate"), QStringLiteral("1.0"));
    }
    return out;
}

// Needs the id of a voucher already saved, so it runs as the second step of saveWithEntry. Missing
// ids are passed as empty texts, and the entry is dated by the voucher's day, not by the day it is
// typed.
void LocalVouchersStore::postEntry(const VoucherDraft& d, const QString& voucherId) const {
    const QString user = prefs().getString(QStringLiteral("id"));
    if (m_receipt) {
        LocalJournalEntryHelper::createReceiptVoucherEntry(d.bankId.value_or(QString()), d.costCenterId, d.accountId,
                                                           d.partyId.value_or(QString()), d.partyKind, d.method, d.amount,
                                                           d.treasuryId.value_or(QString()), user, voucherId, d.date.date());
        return;
    }
    LocalJournalEntryHelper::createPaymentVoucherEntry(
        d.bankId.value_or(QString()), d.costCenterId, d.accountId,
        d.partyKind == QLatin1String("expense") ? d.expenseType : QStringLiteral(""), d.method, d.partyKind, d.amount,
        d.treasuryId.value_or(QString()), user, voucherId,
        {.netAmount = std::nullopt, .payeeId = d.partyId.value_or(QString()), .taxAmount = 0, .day = d.date.date()});
}

VoucherSaving::SavedVoucher LocalVouchersStore::saveAndPost(const VoucherDraft& draft) const {
    const bool post = FeaturesHelper::_typeOn(QStringLiteral("journal_auto_vouchers"));
    const QVariantMap values = saveMap(draft);
    // The first function saves the voucher and the second receives its result map, where it finds
    // voucher_id. An empty function means no entry is wanted. Both capture locals by reference, so
    // they must run before this call returns.
    return VoucherSaving::saveWithEntry(
        [this, &values] { return m_receipt ? LocalReceiptVoucherData().addData(values) : LocalPaymentVoucherData().addData(values); },
        post ? std::function<void(const QVariantMap&)>([this, &draft](const QVariantMap& r) {
            postEntry(draft, r.value(QStringLiteral("voucher_id")).toString());
        })
             : std::function<void(const QVariantMap&)>());
}

void LocalVouchersStore::save(const VoucherDraft& draft, StoreReply<VoucherSaved> reply) {
    const QVariantMap result = saveAndPost(draft).result;
    // The message of the failed save is what the user gets; no id or number is answered then.
    if (!CrudOutcome::succeeded(result)) return reply(StoreAnswer<VoucherSaved>::refused(result.value(QStringLiteral("message")).toString()));
    // The number saved is the one taken inside the save: print and show that one.
    reply(StoreAnswer<VoucherSaved>::done({.id = result.value(QStringLiteral("voucher_id")).toString(),
                                           .number = result.value(QStringLiteral("voucher_number")).toString(),
                                           .entryError = {}}));
}

VoucherRegisterModel* LocalVouchersStore::shownRegister(RowBuilder build, QObject* parent) {
    // The caller receives a new model tied to parent, which deletes it by Qt's ownership rule;
    // with a null parent the caller has to delete it.
    return new VoucherRegisterModel(m_receipt ? VoucherRegisterKind::Receipt : VoucherRegisterKind::Payment, std::move(build), parent);
}

void LocalVouchersStore::remove(const QString& id, StoreReply<> reply) {
    const QVariantMap answer = m_receipt ? VoucherDelete::deleteReceipt(id) : VoucherDelete::deletePayment(id);
    // The failing answers use different words ("failure", "error", "denied"), so the test is for
    // success. A denied delete has an empty message.
    if (CrudOutcome::meansSuccess(CrudOutcome::word(answer))) return reply(StoreAnswer<>::done());
    reply(StoreAnswer<>::refused(answer.value(QStringLiteral("message")).toString()));
}

// No value means nothing stands against the payment; otherwise the text says what is short.
std::optional<QString> LocalVouchersStore::shortBalance(const std::optional<QVariantMap>& row, bool bank, double amount) const {
    // A box (bank) the lists do not hold is left to the save.
    if (!row) return std::nullopt;
    const double balance = JsonRead::safeDouble(row->value(QStringLiteral("current_balance")));
    // Spending the whole balance is allowed: with 500 in the box, 500 passes and 500.01 gives the
    // text.
    if (amount <= balance) return std::nullopt;
    return Money::shortBalanceText(bank ? Money::Source::Bank : Money::Source::CashBox, balance, amount);
}
