/*
 * Defines the sales and purchase tables, their returns and the cashier closures. Invoice lines,
 * returns and return lines exist once as templates, which one helper fills for either side; the
 * invoices themselves are written out, as their columns differ more. The filled texts are static
 * and are made before the list that points into them. Foreign keys form a chain from invoice to
 * lines to returned lines, so with SQLite's foreign_keys on, deleting an invoice clears everything
 * below it. Links to customers, suppliers, users and closures on the invoices are plain columns
 * and cascade nothing.
 */
#include "core/services/sqlite/local_schema.h"

// Sales and purchase invoices with their lines, returns, and cashier closures.

namespace LocalSchema {

namespace {

// A table of either side, "sales" or "purchases": its columns name the
// side's tables through %1, and ownColumns (each on its line, ending in a
// comma) take the place of %2: what one side keeps that the other does not.
QByteArray sided(const char* columns, const char* side, const char* ownColumns = "") {
    // The side must be "sales" or "purchases", because it becomes part of table names: %1_invoices
    // turns into sales_invoices. Both values go to a single arg call, which fills them in one pass
    // and so does not search the inserted text for further markers. The marker %2 sits right after
    // a column's comma and before the FOREIGN KEY lines, as SQLite wants columns ahead of table
    // constraints. With the empty default nothing is added and the text stays valid; own columns
    // without their closing comma would run into FOREIGN KEY and break the statement.
    return QString::fromUtf8(columns).arg(QLatin1String(side), QLatin1String(ownColumns)).toUtf8();
}

// An invoice's lines; the sale's own is its add-ons price.
constexpr char kInvoiceLineColumns[] = R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            invoice_id INTEGER NOT NULL,
            product_id TEXT NOT NULL,
            product_name TEXT NOT NULL,
            quantity REAL NOT NULL DEFAULT 1,
            unit_price REAL NOT NULL,
            total_price REAL NOT NULL,
            unit TEXT NOT NULL,%2
            FOREIGN KEY (invoice_id) REFERENCES %1_invoices(id) ON DELETE CASCADE
        )";

// A return: the invoice taken back, the amounts, why and how it was
// refunded; the sales return's own are its till and books marks.
constexpr char kReturnColumns[] = R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            original_invoice_id INTEGER NOT NULL,
            total_return_amount REAL NOT NULL,
            tax_return_percent REAL NOT NULL,
            final_return_amount REAL NOT NULL,
            return_reason TEXT,
            notes TEXT,
            refund_method TEXT,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            updated_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,%2
            FOREIGN KEY (original_invoice_id) REFERENCES %1_invoices(id) ON DELETE CASCADE
        )";

// A return's lines: each names its return and the invoice line it takes back.
constexpr char kReturnLineColumns[] = R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            return_invoice_id INTEGER NOT NULL,
            original_item_id INTEGER NOT NULL,
            product_id INTEGER NOT NULL,
            product_name TEXT NOT NULL,
            return_quantity REAL NOT NULL,
            unit_price REAL NOT NULL,
            return_amount REAL NOT NULL,
            unit TEXT,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,%2
            FOREIGN KEY (return_invoice_id) REFERENCES returns_%1_invoices(id) ON DELETE CASCADE,
            FOREIGN KEY (original_item_id) REFERENCES %1_invoice_details(id) ON DELETE CASCADE
        )";

}  // namespace

const QList<TableDef>& salesAndPurchasesTables() {
    // The inserted text begins with a line break and ends with a comma, so the result reads unit
    // TEXT NOT NULL, then addons_price REAL NOT NULL DEFAULT 0, then the foreign key.
    static const QByteArray saleLines = sided(kInvoiceLineColumns, "sales", R"(
            addons_price REAL NOT NULL DEFAULT 0,)");
    // With no own columns %2 vanishes, and a purchase line ends its columns at unit.
    static const QByteArray purchaseLines = sided(kInvoiceLineColumns, "purchases");
    // These four columns land after updated_at and before the foreign key. A new sales return
    // starts with is_exchange_processed and journal_posted at 0 and with closure_id NULL, unless
    // the insert says otherwise. closure_id has no foreign key, so deleting a closure leaves the
    // return's mark as it was.
    static const QByteArray saleReturns = sided(kReturnColumns, "sales", R"(
            is_exchange_processed INTEGER DEFAULT 0,
            closure_id INTEGER,
            user_id INTEGER,
            journal_posted INTEGER NOT NULL DEFAULT 0,)");
    static const QByteArray purchaseReturns = sided(kReturnColumns, "purchases");
    // Return lines have no own columns on either side; only the table names differ. Each line
    // hangs from two parents, returns_sales_invoices and sales_invoice_details here, and goes when
    // either of them is deleted.
    static const QByteArray saleReturnLines = sided(kReturnLineColumns, "sales");
    static const QByteArray purchaseReturnLines = sided(kReturnLineColumns, "purchases");
    // Every sales invoice needs both payment columns: a 'deferred' sale must still give one of the
    // three values of selected_network_or_cash_payment, which is NOT NULL and has no default.
    // Purchases have only the first of the two. Sales add-ons hang from the invoice line, not from
    // the invoice, so they are reached through invoice_detail_id. Deleting a closure removes its
    // detail rows but not the invoices counted in it. In those details invoice_type may be 'sale'
    // or 'return', and invoice_id has no foreign key, so a reader must look at both columns
    // together.
    static const QList<TableDef> tables = {
        {"sales_invoices", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            customer_id TEXT,
            total_amount REAL NOT NULL,
            tax_amount REAL NOT NULL,
            discount_amount REAL NOT NULL,
            final_amount REAL NOT NULL,
            selected_payment_method TEXT NOT NULL CHECK(selected_payment_method IN ('cash', 'deferred')),
            selected_network_or_cash_payment TEXT NOT NULL CHECK(selected_network_or_cash_payment IN ('cash_payment', 'network_payment', 'exchange_payment')),
            delivery_number TEXT,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            notes TEXT,
            tax_percent REAL DEFAULT 0,
            discount_percent REAL DEFAULT 0,
            has_returns INTEGER DEFAULT 0,
            exchange_amount REAL DEFAULT 0.00,
            closure_id INTEGER,
            user_id INTEGER,
            journal_posted INTEGER NOT NULL DEFAULT 0,
            tax_inclusive INTEGER NOT NULL DEFAULT 0
        )"},
        {"sales_invoice_details", saleLines.constData()},
        {"sales_invoice_addons", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            invoice_detail_id INTEGER NOT NULL,
            addons_name TEXT NOT NULL,
            addons_price REAL NOT NULL,
            addons_quantity REAL NOT NULL DEFAULT 1,
            FOREIGN KEY (invoice_detail_id) REFERENCES sales_invoice_details(id) ON DELETE CASCADE
        )"},
        {"purchases_invoices", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            supplier_id TEXT,
            total_amount REAL NOT NULL,
            tax_amount REAL NOT NULL,
            discount_amount REAL NOT NULL,
            final_amount REAL NOT NULL,
            selected_payment_method TEXT NOT NULL CHECK(selected_payment_method IN ('cash', 'deferred')),
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            notes TEXT,
            purchase_order_id INTEGER,
            tax_percent REAL DEFAULT 0,
            discount_percent REAL DEFAULT 0,
            has_returns INTEGER DEFAULT 0,
            tax_inclusive INTEGER NOT NULL DEFAULT 0,
            journal_posted INTEGER NOT NULL DEFAULT 0
        )"},
        {"purchases_invoice_details", purchaseLines.constData()},
        {"returns_sales_invoices", saleReturns.constData()},
        {"returns_sales_invoice_details", saleReturnLines.constData()},
        {"returns_purchases_invoices", purchaseReturns.constData()},
        {"returns_purchases_invoice_details", purchaseReturnLines.constData()},
        // created_at / updated_at have no default: the application writes them.
        {"cashier_closures", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            cashier_name TEXT NOT NULL,
            user_id INTEGER NOT NULL,
            shift_start_date TEXT NOT NULL,
            shift_end_date TEXT NOT NULL,
            total_cash_sales REAL DEFAULT 0,
            total_network_sales REAL DEFAULT 0,
            total_deferred_sales REAL DEFAULT 0,
            total_exchange_sales REAL DEFAULT 0,
            total_returns REAL DEFAULT 0,
            total_sales_count INTEGER DEFAULT 0,
            total_returns_count INTEGER DEFAULT 0,
            total_exchange_count INTEGER DEFAULT 0,
            opening_balance REAL DEFAULT 0,
            expected_cash REAL DEFAULT 0,
            expected_network REAL DEFAULT 0,
            expected_cash_and_network REAL DEFAULT 0,
            actual_cash REAL DEFAULT 0,
            cash_difference REAL DEFAULT 0,
            cashier_closing_balance REAL DEFAULT 0,
            total_cash_returns REAL DEFAULT 0,
            total_exchange_returns REAL DEFAULT 0,
            total_cash_returns_count INTEGER DEFAULT 0,
            total_exchange_returns_count INTEGER DEFAULT 0,
            notes TEXT,
            status TEXT DEFAULT 'closed',
            created_at TEXT,
            updated_at TEXT,
            tax_percent REAL NOT NULL DEFAULT 0,
            total_discount REAL DEFAULT 0
        )"},
        {"cashier_closure_details", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            closure_id INTEGER NOT NULL,
            invoice_id INTEGER NOT NULL,
            invoice_type TEXT DEFAULT 'sale' CHECK(invoice_type IN ('sale', 'return')),
            amount REAL NOT NULL,
            payment_method TEXT NOT NULL,
            payment_type TEXT NOT NULL,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            FOREIGN KEY (closure_id) REFERENCES cashier_closures(id) ON DELETE CASCADE
        )"},
    };
    return tables;
}

}  // namespace LocalSchema
