/*
 * Numbers, lists and saves payment vouchers through the shared VoucherSaving code. addData
 * describes the voucher in a VoucherKind (tables, texts and three helper functions) and
 * saveVoucher works from that description. The helpers turn the caller's map into the number, the
 * row's columns and the supplier paid. generateVoucherNumber and the save use the same numbering
 * function, so both count alike.
 */
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"

#include "core/services/sqlite_service.h"
#include "data/data_source/local/vouchers/voucher_saving.h"

namespace {

// With 41 as the highest number the next is "000042"; the connection is a parameter so the save
// can count on its own.
QString nextPaymentNumber(const QSqlDatabase& db) {
    return VoucherSaving::padded(VoucherSaving::highestPaymentNumber(db) + 1);
}

QList<VoucherSaving::Column> paymentColumns(const QVariantMap& v) {
    QList<VoucherSaving::Column> out = VoucherSaving::copied(
        v, {"voucher_date", "amount", "payment_method", "treasury_id", "bank_id", "payment_to", "payee_name",
            "expense_type", "description", "notes", "source", "source_id", "created_by"});
    const QVariant supplierId = v.value(QStringLiteral("supplier_id"));
    // The column is payee_id, but a supplier_id in the map wins: supplier_id 7 with payee_id 3
    // stores 7, and without a supplier_id it stores 3.
    out.append({QStringLiteral("payee_id"), supplierId.isNull() ? v.value(QStringLiteral("payee_id")) : supplierId});
    return out;
}

// Names a supplier only when payment_to is "supplier" and supplier_id is set. A payee_id alone
// still reaches the row but gives no party here.
std::optional<VoucherSaving::PaidParty> paidSupplier(const QVariantMap& v) {
    const QVariant supplierId = v.value(QStringLiteral("supplier_id"));
    if (v.value(QStringLiteral("payment_to")).toString() != QLatin1String("supplier") || supplierId.isNull())
        return std::nullopt;
    return VoucherSaving::PaidParty{supplierId, v.value(QStringLiteral("payment_method"))};
}

}  // namespace

QString LocalPaymentVoucherData::generateVoucherNumber() const { return nextPaymentNumber(SqliteService::db()); }

QVariantList LocalPaymentVoucherData::getData() const {
    // The id settles the order of vouchers that share a created_at.
    return VoucherSaving::allRows(QStringLiteral("SELECT * FROM payment_vouchers ORDER BY created_at DESC, id DESC"));
}

QVariantMap LocalPaymentVoucherData::addData(const QVariantMap& v) const {
    const VoucherSaving::VoucherKind kind{.table = QStringLiteral("payment_vouchers"),
                                          .where = QStringLiteral("payment_voucher"),
                                          .direction = QStringLiteral("out"),
                                          .label = QStringLiteral("سند صرف رقم "),
                                          .successMessage = QStringLiteral("تم إضافة سند الصرف بنجاح"),
                                          .takesGivenTime = false,
                                          .partyTable = QStringLiteral("supplier"),
                                          .paymentsTable = QStringLiteral("supplier_payments"),
                                          .partyColumn = QStringLiteral("supplier_id"),
                                          .datesPayment = false,
                                          .nextNumber = nextPaymentNumber,
                                          .columns = paymentColumns,
                                          .paidParty = paidSupplier};
    return VoucherSaving::saveVoucher(kind, v);
}
