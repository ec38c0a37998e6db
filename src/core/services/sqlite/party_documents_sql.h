#pragma once

#include <QString>

// The documents besides invoices, payments, write-offs and returns (whose
// rule is ReturnSettlement's) that move what a party owes, as SQL pieces
// shared by every figure that derives a party's balance (the derived
// balance, the agings, the statement), so that each one sees the same
// documents the stored balance and the journal see.
namespace PartyDocumentsSql {

// Fixed assets bought on credit from a supplier and still in force, one row
// each: supplier_id, amount, entry_date ("yyyy-MM-dd"), asset_number and
// row_key (its payment link's row, unique among them).
inline QString assetsOnCredit() {
    return QStringLiteral(
        "SELECT pp.payer_id AS supplier_id, pp.amount AS amount, je.entry_date AS entry_date, "
        "COALESCE(fa.asset_number, '') AS asset_number, pp.rowid AS row_key FROM ext_asset_purchase_payments pp "
        "JOIN journal_entries je ON je.id = pp.journal_entry_id LEFT JOIN fixed_assets fa ON fa.id = pp.asset_id "
        "WHERE pp.payer_kind = 'supplier' AND pp.refunded_by IS NULL");
}

}  // namespace PartyDocumentsSql
