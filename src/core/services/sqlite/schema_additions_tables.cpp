#include "core/services/sqlite/schema_additions.h"

#include "core/services/sqlite/schema_additions_aging.h"
#include "core/services/sqlite/schema_additions_parties.h"
#include "core/services/sqlite/schema_additions_registers.h"
#include "core/services/sqlite/schema_additions_tallies.h"

namespace SchemaAdditions {

const QList<AddedTable>& tables() {
    static const QList<AddedTable> list = {
        // payer_kind: "treasury", "bank", "supplier" or "none"; movement_id the
        // movement row that paid (none for a supplier); refunded_by the
        // reversing entry once the payment was given back.
        {kAssetPurchasePaymentsTable,
         "journal_entry_id INTEGER PRIMARY KEY, asset_id INTEGER NOT NULL, payment_method TEXT, "
         "payer_kind TEXT NOT NULL, payer_id INTEGER, movement_id INTEGER, amount REAL NOT NULL DEFAULT 0, "
         "cost_center_id INTEGER, refunded_by INTEGER"},
        // Whether an order's prices include tax: the order table has no such
        // column, so an order reopened for editing would be taxed again.
        {"ext_purchase_order_flags",
         "order_id INTEGER PRIMARY KEY REFERENCES purchase_orders(id) ON DELETE CASCADE, "
         "tax_inclusive INTEGER NOT NULL DEFAULT 0"},
        // Whether a quotation's prices include tax: its lines keep their
        // amounts before tax, and its paper shares them out again from what
        // was entered, as the till's does.
        {"ext_quote_flags",
         "quote_id INTEGER PRIMARY KEY REFERENCES quote_invoices(id) ON DELETE CASCADE, "
         "tax_inclusive INTEGER NOT NULL DEFAULT 0"},
        // The mark a point-of-sale cart carried into its sale, written in the
        // sale's own transaction: a cart a stopped program left behind is
        // known as sold when its mark is here.
        {kSaleMarksTable,
         "mark TEXT PRIMARY KEY, invoice_id INTEGER NOT NULL REFERENCES sales_invoices(id) ON DELETE CASCADE"},
        {kPurchaseMarksTable,
         "mark TEXT PRIMARY KEY, invoice_id INTEGER NOT NULL REFERENCES purchases_invoices(id) ON DELETE CASCADE"},
        {kQuoteMarksTable, "mark TEXT PRIMARY KEY, quote_id INTEGER NOT NULL REFERENCES quote_invoices(id) ON DELETE CASCADE"},
        // The party reports list every party's deferred invoices of all time.
        deferredTotals(kCustomerDeferredTotalsTable, "sales_invoices", "customer_id"),
        deferredTotals(kSupplierDeferredTotalsTable, "purchases_invoices", "supplier_id"),
        // The journal register's count and totals under its filters.
        journalRegisterTotals(),
        // What else a party's balance counts, so that a list's balances and
        // its balance filter read a row per party, not every document.
        partyPaymentTotals(kCustomerPaymentTotalsTable, "customers_payments", "customer_id", "paid_amount"),
        partyPaymentTotals(kCustomerWriteOffTotalsTable, "customer_write_offs", "customer_id", "amount"),
        partyPaymentTotals(kSupplierPaymentTotalsTable, "supplier_payments", "supplier_id", "paid_amount"),
        returnsOnAccountTotals(kCustomerReturnTotalsTable, "returns_sales_invoices", "sales_invoices", "customer_id"),
        returnsOnAccountTotals(kSupplierReturnTotalsTable, "returns_purchases_invoices", "purchases_invoices",
                               "supplier_id"),
        linkedPartyTotals(kSupplierAssetTotalsTable, kAssetPurchasePaymentsTable, "journal_entry_id", "journal_entry_id",
                          "journal_entries", QStringLiteral("CAST(%1.payer_id AS INTEGER)"),
                          QStringLiteral("(%1.payer_kind = 'supplier' AND %1.refunded_by IS NULL AND %1.payer_id IS NOT NULL)"),
                          "amount", {QStringLiteral("journal_entry_id"), QStringLiteral("payer_kind"),
                                     QStringLiteral("payer_id"), QStringLiteral("refunded_by"), QStringLiteral("amount")},
                          {}),
        // Every party's balance and its side, from the above and the party rows.
        partyBalances(kCustomerBalancesTable, "customers",
                      {{kCustomerDeferredTotalsTable, "party_key", "party_key = %1", "total", true},
                       {kCustomerPaymentTotalsTable, "party_id", "group_key = quote(%1)", "amount", false},
                       {kCustomerWriteOffTotalsTable, "party_id", "group_key = quote(%1)", "amount", false},
                       {kCustomerReturnTotalsTable, "party_key", "party_key = %1", "total", false}}),
        partyBalances(kSupplierBalancesTable, "supplier",
                      {{kSupplierDeferredTotalsTable, "party_key", "party_key = %1", "total", true},
                       {kSupplierAssetTotalsTable, "party_key", "party_key = %1", "total", true},
                       {kSupplierPaymentTotalsTable, "party_id", "group_key = quote(%1)", "amount", false},
                       {kSupplierReturnTotalsTable, "party_key", "party_key = %1", "total", false}}),
        balanceSides(kCustomerBalanceSidesTable, kCustomerBalancesTable),
        balanceSides(kSupplierBalanceSidesTable, kSupplierBalancesTable),
        // The home's count of deferred sales.
        rowTally(kDeferredSalesCountTable, "sales_invoices", "1", "%1.selected_payment_method = 'deferred'",
                 "selected_payment_method"),
        // The login log's outcomes, counted.
        rowTally(kLoginStatusCountsTable, "login_log", "%1.login_status", "1", "login_status"),
        // The expenses list's count and total under its date and category filters.
        groupedTotals(kExpensesListTotalsTable,
                      "group_key TEXT PRIMARY KEY, expense_date TEXT, expense_category TEXT, "
                      "row_count INTEGER NOT NULL DEFAULT 0, amount REAL NOT NULL DEFAULT 0",
                      "expenses",
                      {{QStringLiteral("expense_date"), QStringLiteral("%1.expense_date")},
                       {QStringLiteral("expense_category"), QStringLiteral("%1.expense_category")}},
                      {{QStringLiteral("amount"), storedNumberOf("expense_amount")}},
                      {QStringLiteral("expense_date"), QStringLiteral("expense_category"), QStringLiteral("expense_amount")}),
        groupedTotals(kExpenseCategoryTotalsTable,
                      "group_key TEXT PRIMARY KEY, expense_category TEXT, row_count INTEGER NOT NULL DEFAULT 0, "
                      "amount REAL NOT NULL DEFAULT 0",
                      "expenses", {{QStringLiteral("expense_category"), QStringLiteral("%1.expense_category")}},
                      {{QStringLiteral("amount"), storedNumberOf("expense_amount")}},
                      {QStringLiteral("expense_category"), QStringLiteral("expense_amount")}),
        // The movement screens' counts and totals for a day range.
        movementTotals(kTreasuryMovementTotalsTable, "treasury_transactions", "treasury_id", true),
        movementTotals(kBankMovementTotalsTable, "bank_transactions", "bank_id", true),
        movementTotals(kTreasuryOwnerTotalsTable, "treasury_transactions", "treasury_id", false),
        movementTotals(kBankOwnerTotalsTable, "bank_transactions", "bank_id", false),
        // The e-invoices screen's counts and totals.
        zatcaTotals(kZatcaInvoiceTotalsTable, true),
        zatcaTotals(kZatcaStatusTotalsTable, false),
        // The voucher registers' counts under their filters.
        voucherTally(kPaymentVoucherTallyTable, "payment_vouchers", "payment_to"),
        voucherTally(kReceiptVoucherTallyTable, "receipt_vouchers", "payment_from"),
        // The return registers' count and sum of every return.
        rowTally(kSalesReturnsTallyTable, "returns_sales_invoices", "1", "1", "final_return_amount",
                 "final_return_amount"),
        rowTally(kPurchaseReturnsTallyTable, "returns_purchases_invoices", "1", "1", "final_return_amount",
                 "final_return_amount"),
        // The sales and purchase registers' count of every invoice.
        rowTally(kSalesInvoicesTallyTable, "sales_invoices", "1", "1", "id"),
        rowTally(kPurchaseInvoicesTallyTable, "purchases_invoices", "1", "1", "id"),
        // The purchase-order register's state chips and total.
        rowTally(kPurchaseOrdersTallyTable, "purchase_orders", "%1.status", "1", "status, final_amount", "final_amount"),
        // The closures history's count and totals by user.
        closuresUserTotals(),
        // What each credit document still owes, and the open ones by day:
        // the agings as of today (the days' tally after the documents').
        agingDocuments(),
        agingDays(),
        agingParties(),
    };
    return list;
}

}  // namespace SchemaAdditions
