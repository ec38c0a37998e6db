/*
 * Reads the suppliers, customers, best-selling and inventory answers into typed records. The first
 * two share an opening of period, statistics, rankings and balances, which one routine fills
 * through a set of key names; each then adds its own lists. The inventory report likewise shares
 * row readers between its lists. Lists are cut to fixed lengths, while counts and totals come from
 * separate summary maps, so a count can exceed the rows kept.
 */
#include "data/model/financial_reports/item_reports.h"

#include "data/model/financial_reports/report_fields.h"

using namespace ReportFields;

namespace {

// The keys that tell the suppliers and customers reports apart.
struct PartyKeys {
    // Callers fill these keys by position and they are all plain strings, so one in the wrong
    // place still compiles and silently looks up the wrong entry.
    const char* activeParties;
    // Looked up in the general_stats map.
    const char* total;
    const char* topByAmount;
    // Looked up in a ranking row. Both callers give it the same text as total, but the two address
    // different maps and can change independently.
    const char* amount;
    const char* name;
    const char* balances;
};

// Serves the ranking by amount and the one by invoice count; rows of both carry amount and count.
// Nothing is sorted here, so the ranks rest on the order of the list.
QList<PartyRankRow> rankRows(const QVariantMap& m, const char* list, const PartyKeys& k) {
    QList<PartyRankRow> out;
    for (const QVariantMap& r : rowsOf(m, list, 10))
        out.append({textAt(r, k.name), textAt(r, "phone"), amountAt(r, k.amount), countAt(r, "invoices_count"),
                    amountAt(r, "average_invoice_amount")});
    return out;
}

// Fills the base part of either report, and expects a fresh record: period, statistics and
// rankings are assigned, but balances are appended, so a second call on the same record would
// double them.
void readOpening(PartyReportOpening& o, const QVariantMap& m, const PartyKeys& k) {
    o.period = ReportPeriod::fromPeriodMap(m);
    const QVariantMap stats = mapAt(m, "general_stats");
    o.stats = {countAt(stats, k.activeParties), countAt(stats, "total_invoices"), amountAt(stats, k.total),
               amountAt(stats, "average_invoice_value"), amountAt(stats, "total_outstanding_balance")};
    o.topByAmount = rankRows(m, k.topByAmount, k);
    // This key is the same in both answers, so it is not part of PartyKeys.
    o.topByCount = rankRows(m, "top_by_frequency", k);
    for (const QVariantMap& r : rowsOf(m, k.balances, 15))
        o.balances.append({textAt(r, k.name), textAt(r, "phone"), amountAt(r, "outstanding_balance"),
                           countAt(r, "deferred_invoices_count"), amountAt(r, "total_deferred_amount")});
}

// name and value are the keys that differ between lists: "stock_level" with "level_value", or
// "category_name" with "category_value". The percentage is read from the row, not computed from
// the values.
QList<StockShareRow> shareRows(const QVariantMap& m, const char* list, const char* name, const char* value) {
    QList<StockShareRow> out;
    for (const QVariantMap& r : rowsOf(m, list))
        out.append({textAt(r, name), countAt(r, "items_count"), countAt(r, "total_quantity"), amountAt(r, value),
                    amountAt(r, "percentage")});
    return out;
}

QList<StockItemRow> itemRows(const QVariantMap& m, const char* list, int limit) {
    QList<StockItemRow> out;
    for (const QVariantMap& r : rowsOf(m, list, limit))
        out.append({textAt(r, "product_name"), textAt(r, "category_name"), textAt(r, "branch_name"), countAt(r, "quantity"),
                    amountAt(r, "unit_price"), amountAt(r, "total_value")});
    return out;
}

}  // namespace

SuppliersReport SuppliersReport::fromJson(const QVariantMap& json) {
    SuppliersReport r;
    readOpening(r, json,
                {"total_active_suppliers", "total_purchases", "top_by_purchases", "total_purchases", "supplier_name",
                 "suppliers_with_balances"});
    for (const QVariantMap& p : rowsOf(json, "payment_method_analysis"))
        r.paymentMethods.append({wordOf(p.value(QStringLiteral("selected_payment_method"))), countAt(p, "unique_suppliers"),
                                 countAt(p, "invoices_count"), amountAt(p, "total_amount")});
    for (const QVariantMap& s : rowsOf(json, "new_suppliers", 10))
        r.newSuppliers.append({textAt(s, "supplier_name"), textAt(s, "phone"), textAt(s, "registration_date"),
                               countAt(s, "purchases_count"), amountAt(s, "total_purchased")});
    return r;
}

CustomersReport CustomersReport::fromJson(const QVariantMap& json) {
    CustomersReport r;
    readOpening(r, json,
                {"total_active_customers", "total_revenue", "top_by_revenue", "total_revenue", "customer_name",
                 "customers_with_balances"});
    for (const QVariantMap& c : rowsOf(json, "customers_report", 15))
        r.accounts.append({textAt(c, "customer_name"), textAt(c, "phone"), countAt(c, "total_invoices"),
                           amountAt(c, "total_purchases"), amountAt(c, "total_payments"), amountAt(c, "current_balance")});
    return r;
}

TopSellingReport TopSellingReport::fromJson(const QVariantMap& json) {
    TopSellingReport r;
    r.period = ReportPeriod::fromPeriodMap(json);
    const QVariantMap summary = mapAt(json, "summary");
    // The row is filled field by field rather than from braces because quantityAt also writes into
    // it.
    for (const QVariantMap& i : rowsOf(json, "top_items", 15)) {
        TopSellingRow row;
        row.categoryName = textOrNone(i.value(QStringLiteral("category_name")));
        row.productName = textAt(i, "product_name");
        // Sets two fields at once: the number is returned, and where the quantity is no number the
        // result is empty and quantityWritten receives the text instead.
        row.quantitySold = quantityAt(i, "total_quantity_sold", row.quantityWritten);
        row.totalRevenue = amountAt(i, "total_revenue");
        row.averagePrice = amountAt(i, "average_price");
        r.items.append(row);
    }
    r.uniqueProducts = whole(summary.value(QStringLiteral("unique_products")));
    r.totalQuantity = amountAt(summary, "total_quantity");
    r.averageUnitPrice = amountAt(summary, "average_unit_price");
    r.totalRevenue = amountAt(summary, "total_revenue");
    return r;
}

InventoryValuationReport InventoryValuationReport::fromJson(const QVariantMap& json) {
    InventoryValuationReport r;
    const QVariantMap s = mapAt(json, "summary");
    r.totalInventoryValue = amountAt(s, "total_inventory_value");
    r.totalItemsCount = countAt(s, "total_items_count");
    r.totalAddonsValue = amountAt(s, "total_addons_value");
    r.grandTotalValue = amountAt(s, "grand_total_value");
    r.averageItemValue = amountAt(s, "average_item_value");
    r.lowStockCount = countAt(s, "low_stock_count");
    r.zeroStockCount = countAt(s, "zero_stock_count");
    r.levels = shareRows(json, "stock_analysis", "stock_level", "level_value");
    r.categories = shareRows(json, "category_breakdown", "category_name", "category_value");
    r.mostValuable = itemRows(json, "top_valuable_items", 10);
    r.lowStock = itemRows(json, "low_stock_items", 15);
    // The limit cuts only the list. With 40 entries and a zero_stock_count of 40, zeroStock keeps
    // 20 rows while zeroStockCount still tells 40.
    r.zeroStock = itemRows(json, "zero_stock_items", 20);
    return r;
}
