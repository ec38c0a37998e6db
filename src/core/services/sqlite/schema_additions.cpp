#include "core/services/sqlite/schema_additions.h"

#include "core/services/sqlite/sql_runner.h"

namespace SchemaAdditions {

const QList<AddedIndex>& indexes() {
    static const QList<AddedIndex> list = {
        // A cart asks for one item's units and add-ons at every pick.
        {"ext_idx_items_units_items_id", "items_units", "items_id"},
        {"ext_idx_items_addons_items_id", "items_addons", "items_id"},
        // The scanner looks an item up by its exact barcode.
        {"ext_idx_items_barcode", "items", "barcode"},
        // Deleting a category cascades to its items by this column.
        {"ext_idx_items_categories_id", "items", "categories_id"},
        // Deleting an item checks that no purchase-order line names it.
        {"ext_idx_purchase_order_items_product_id", "purchase_order_items", "product_id"},
        // Stock: a move finds its row by item and unit; the stock list prices a
        // row from the catalogue unit of that Arabic name, else the newest
        // purchase line of item and unit; a row's log is read newest first.
        {"ext_idx_stock_items_unit", "stock", "items_id, unit_name"},
        {"ext_idx_items_units_items_unit_ar", "items_units", "items_id, unit_name_ar"},
        {"ext_idx_purchases_details_product_unit", "purchases_invoice_details", "CAST(product_id AS INTEGER), unit, id"},
        {"ext_idx_stock_adjustments_stock", "stock_adjustments", "stock_id, created_at"},
        // Automatic entries take the highest "JE-" number + 1 at every posting;
        // ordered by this expression the highest is one index step away.
        {"ext_idx_journal_entries_number_value", "journal_entries", "CAST(substr(entry_number, 4) AS INTEGER)"},
        // One customer's (supplier's) derived balance sums only its own invoices.
        {"ext_idx_sales_invoices_customer_value", "sales_invoices", "CAST(customer_id AS INTEGER)"},
        {"ext_idx_purchases_invoices_supplier_value", "purchases_invoices", "CAST(supplier_id AS INTEGER)"},
        {"ext_idx_customers_payments_customer", "customers_payments", "customer_id"},
        {"ext_idx_customer_write_offs_customer", "customer_write_offs", "customer_id"},
        {"ext_idx_returns_sales_original", "returns_sales_invoices", "original_invoice_id"},
    };
    return list;
}

QStringList names() {
    QStringList out;
    for (const AddedIndex& i : indexes()) out.append(QString::fromLatin1(i.name));
    return out;
}

int ensure(const QSqlDatabase& db) {
    int missed = 0;
    for (const AddedIndex& i : indexes()) {
        // Names come from the fixed list above, never from input.
        const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                .arg(QLatin1String(i.name), QLatin1String(i.table), QLatin1String(i.columns));
        if (!SqlRunner::tryExec(db, sql)) {
            ++missed;
            SqlRunner::console(QStringLiteral("⚠️ index not created: ") + QLatin1String(i.name));
        }
    }
    return missed;
}

}  // namespace SchemaAdditions
