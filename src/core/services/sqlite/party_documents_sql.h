#pragma once

#include <QString>

// The documents besides invoices, payments and write-offs that move what a
// party owes, as SQL pieces shared by every figure that derives a party's
// balance (the derived balance, the agings, the statement), so that each one
// sees the same documents the stored balance and the journal see.
namespace PartyDocumentsSql {

// The stored refund methods that settle a return against the party's
// balance in place of money: "رصيد عميل" / "Customer credit", and the
// purchase side's "رصيد المورد" / "Supplier credit".
inline QString partyCreditMethods() {
    return QStringLiteral("('رصيد عميل', 'Customer credit', 'رصيد المورد', 'Supplier credit')");
}

// Whether the return (alias r) of its invoice (alias i) settles against the
// party's account: the invoice was on credit, or the refund went to the
// party's balance in place of money. A supplier who hands the money of a
// return against a credit purchase back in cash settles nothing of it:
// that cash goes to the cash box.
inline QString returnOnAccount(const char* returnAlias = "r", const char* invoiceAlias = "s", bool purchases = false) {
    const QString deferred = purchases ? QStringLiteral("(%2.selected_payment_method = 'deferred' AND "
                                                        "COALESCE(%1.refund_method, '') NOT IN ('نقدي', 'Cash'))")
                                       : QStringLiteral("%2.selected_payment_method = 'deferred'");
    return (QStringLiteral("(") + deferred + QStringLiteral(" OR %1.refund_method IN ") + partyCreditMethods() +
            QStringLiteral(")"))
        .arg(QLatin1String(returnAlias), QLatin1String(invoiceAlias));
}

// The same return refunded to the party's account although its invoice was
// paid: a credit of the party that no credit invoice carries.
inline QString paidInvoiceReturnOnAccount(const char* returnAlias = "r", const char* invoiceAlias = "s") {
    return (QStringLiteral("(COALESCE(%2.selected_payment_method, '') <> 'deferred' AND %1.refund_method IN ") +
            partyCreditMethods() + QStringLiteral(")"))
        .arg(QLatin1String(returnAlias), QLatin1String(invoiceAlias));
}

// Fixed assets bought on credit from a supplier and still in force, one row
// each: supplier_id, amount, entry_date ("yyyy-MM-dd"), asset_number.
inline QString assetsOnCredit() {
    return QStringLiteral(
        "SELECT pp.payer_id AS supplier_id, pp.amount AS amount, je.entry_date AS entry_date, "
        "COALESCE(fa.asset_number, '') AS asset_number FROM ext_asset_purchase_payments pp "
        "JOIN journal_entries je ON je.id = pp.journal_entry_id LEFT JOIN fixed_assets fa ON fa.id = pp.asset_id "
        "WHERE pp.payer_kind = 'supplier' AND pp.refunded_by IS NULL");
}

}  // namespace PartyDocumentsSql
