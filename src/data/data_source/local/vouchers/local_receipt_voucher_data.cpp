/*
 * Numbers, lists and saves receipt vouchers through the shared VoucherSaving code. addData fills a
 * VoucherKind with the customer tables, the "in" direction and three helper functions, and
 * saveVoucher works from it. The stored payer and the customer whose account is touched both come
 * from receiptPayerId, so they cannot differ.
 */
#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"

#include "core/services/sqlite_service.h"
#include "data/data_source/local/vouchers/voucher_saving.h"

namespace {

// With 41 as the highest number the next is "RV-000042"; the prefix is added after padding, so it
// takes none of the digits.
QString nextReceiptNumber(const QSqlDatabase& db) {
    return QStringLiteral("RV-") + VoucherSaving::padded(VoucherSaving::highestReceiptNumber(db) + 1);
}

// A customer_id that is missing or null falls back to payer_id. With customer_id 5 and payer_id 9
// the result is 5.
QVariant receiptPayerId(const QVariantMap& v) {
    const QVariant customerId = v.value(QStringLiteral("customer_id"));
    return customerId.isNull() ? v.value(QStringLiteral("payer_id")) : customerId;
}

QList<VoucherSaving::Column> receiptColumns(const QVariantMap& v) {
    QList<VoucherSaving::Column> out =
        VoucherSaving::copied(v, {"voucher_date", "amount", "payment_method", "treasury_id", "bank_id", "payment_from",
                                  "payer_name", "description", "notes", "created_by"});
    out.append({QStringLiteral("payer_id"), receiptPayerId(v)});
    return out;
}

// Unlike the payment side, a payer_id without a customer_id is enough here. A blank id gives no
// party, so the voucher is saved without one.
std::optional<VoucherSaving::PaidParty> paidCustomer(const QVariantMap& v) {
    const QVariant payerId = receiptPayerId(v);
    if (v.value(QStringLiteral("payment_from")).toString() != QLatin1String("customer") ||
        VoucherSaving::isBlank(payerId))
        return std::nullopt;
    return VoucherSaving::PaidParty{payerId, v.value(QStringLiteral("payment_method")).toString()};
}

}  // namespace

QString LocalReceiptVoucherData::generateVoucherNumber() const { return nextReceiptNumber(SqliteService::db()); }

QVariantList LocalReceiptVoucherData::getData() const {
    // Ordered by the voucher's own date, so a receipt entered today for last week is listed among
    // last week's; the id settles equal dates.
    return VoucherSaving::allRows(QStringLiteral("SELECT * FROM receipt_vouchers ORDER BY voucher_date DESC, id DESC"));
}

QVariantMap LocalReceiptVoucherData::addData(const QVariantMap& v) const {
    // The field order must stay that of VoucherKind, since designated initializers have to follow
    // the declaration.
    const VoucherSaving::VoucherKind kind{.table = QStringLiteral("receipt_vouchers"),
                                          .where = QStringLiteral("receipt_voucher"),
                                          .direction = QStringLiteral("in"),
                                          .label = QStringLiteral("سند قبض رقم "),
                                          .successMessage = QString(),
                                          .takesGivenTime = true,
                                          .partyTable = QStringLiteral("customers"),
                                          .paymentsTable = QStringLiteral("customers_payments"),
                                          .partyColumn = QStringLiteral("customer_id"),
                                          .datesPayment = true,
                                          .nextNumber = nextReceiptNumber,
                                          .columns = receiptColumns,
                                          .paidParty = paidCustomer};
    return VoucherSaving::saveVoucher(kind, v);
}
