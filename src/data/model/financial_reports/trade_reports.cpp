/*
 * Builds the sales, purchases and profit and loss records from a report map. Each fromJson reads
 * its own figures and passes the lists to shared helpers, whose arguments carry what differs
 * between the reports: key names, whether a payment kind is read, and how quantities are treated.
 * The readers throw at the first value they refuse, and each record is a local returned at the
 * end, so a caller gets either a complete record or an exception. No state is kept between calls.
 */
#include "data/model/financial_reports/trade_reports.h"

#include "data/model/financial_reports/report_fields.h"

using namespace ReportFields;

namespace {

// A credit sale's row keeps the cart's default card kind, so the kind is a
// text a sale's paper reads; a purchase has no kind.
enum class KindRead { none, strictText };

QList<ReportPaymentRow> paymentRows(const QVariantMap& m, KindRead kind) {
    QList<ReportPaymentRow> out;
    for (const QVariantMap& r : rowsOf(m, "payment_methods")) {
        ReportPaymentRow row;
        row.method = wordOf(r.value(QStringLiteral("selected_payment_method")));
        // With KindRead::none the key is not touched: kind stays empty, and a value there that is
        // no text cannot fail the report.
        if (kind == KindRead::strictText) row.kind = strictWord(r, "selected_network_or_cash_payment");
        row.amount = amountAt(r, "amount");
        row.count = countAt(r, "count");
        row.percentage = amountAt(r, "percentage");
        out.append(row);
    }
    return out;
}

QList<ReportPartyRow> partyRows(const QVariantMap& m, const char* list, const char* name) {
    QList<ReportPartyRow> out;
    // textOrNone keeps a missing name (absent) apart from an empty one (present but blank). The
    // values are positional, so they must follow the field order of ReportPartyRow.
    for (const QVariantMap& r : rowsOf(m, list, 10))
        out.append({textOrNone(r.value(QString::fromLatin1(name))), amountAt(r, "total_spent"), countAt(r, "invoice_count"),
                    amountAt(r, "average_invoice")});
    return out;
}

// asWritten keeps the text of a quantity that is no number, so that it can still be printed.
// grouped yields a number in every case, 0 for an unreadable one, and leaves quantityWritten
// empty.
enum class QuantityRead { asWritten, grouped };

QList<ReportProductRow> productRows(const QVariantMap& m, QuantityRead quantity) {
    QList<ReportProductRow> out;
    for (const QVariantMap& r : rowsOf(m, "top_products", 10)) {
        ReportProductRow row;
        row.productName = textAt(r, "product_name");
        row.totalQuantity = quantity == QuantityRead::grouped ? amountAt(r, "total_quantity")
                                                              : quantityAt(r, "total_quantity", row.quantityWritten);
        row.totalRevenue = amountAt(r, "total_revenue");
        row.averagePrice = amountAt(r, "average_price");
        row.invoiceCount = countAt(r, "invoice_count");
        out.append(row);
    }
    return out;
}

// What sets one list of days apart from another: the list's key, the keys of date and total within
// a row, and whether "day_name" is read. The pointers are not owned; the callers pass string
// literals.
struct DayKeys {
    const char* list;
    const char* date;
    const char* total;
    bool dayName;
};

QList<ReportDayRow> dayRows(const QVariantMap& m, const DayKeys& keys) {
    QList<ReportDayRow> out;
    for (const QVariantMap& r : lastRowsFirst(m, keys.list, 10)) {
        ReportDayRow row;
        row.average = amountAt(r, "daily_average");
        row.count = countAt(r, "daily_count");
        row.total = amountAt(r, keys.total);
        // When dayName is false the name stays absent and its kind is not checked. When it is
        // true, a missing name also stays absent, but one that is no text throws.
        if (keys.dayName) {
            const QVariant name = textValue(r, "day_name");
            if (present(name)) row.dayName = name.toString();
        }
        row.date = textAt(r, keys.date);
        out.append(row);
    }
    return out;
}

QList<ReportInvoiceRow> invoiceRows(const QVariantMap& m, const char* party) {
    QList<ReportInvoiceRow> out;
    // The values are positional and several neighbours are texts, so swapping two of them would
    // still compile and fill the wrong fields. Keep the order of ReportInvoiceRow.
    for (const QVariantMap& r : rowsOf(m, "invoices", 20))
        out.append({textAt(r, "id"), textAt(r, "created_at"), textOrNone(r.value(QString::fromLatin1(party))),
                    amountAt(r, "final_amount"), wordOf(r.value(QStringLiteral("selected_payment_method"))),
                    wordOf(r.value(QStringLiteral("selected_network_or_cash_payment")))});
    return out;
}

// The breakdown's discount and tax decide which lines it prints: they must
// be numbers.
TradeBreakdown breakdownOf(const QVariantMap& m) {
    TradeBreakdown b;
    b.totalDiscount = strictAt(m, "total_discount");
    b.totalTax = strictAt(m, "total_tax");
    // These two are read tolerantly, an unreadable one being 0, and are not checked against the
    // discount and tax.
    b.subtotal = amountAt(m, "subtotal");
    b.totalAmount = amountAt(m, "total_amount");
    return b;
}

}  // namespace

SalesReport SalesReport::fromJson(const QVariantMap& json) {
    SalesReport r;
    r.period = ReportPeriod::fromJson(json);
    r.growthRate = strictAt(json, "growth_rate");
    // The sales report refuses an average that is no number; the purchases report reads the same
    // key tolerantly.
    r.averageInvoiceValue = strictAt(json, "average_invoice_value");
    r.invoiceCount = countAt(json, "invoice_count");
    r.amounts = breakdownOf(json);
    r.paymentMethods = paymentRows(json, KindRead::strictText);
    r.topCustomers = partyRows(json, "top_customers", "customer_name");
    r.topProducts = productRows(json, QuantityRead::asWritten);
    // In order: the list's key, the date key, the total key, and whether the weekday name is read.
    r.days = dayRows(json, {"daily_sales", "sale_date", "daily_total", true});
    r.invoices = invoiceRows(json, "customer_name");
    return r;
}

PurchasesReport PurchasesReport::fromJson(const QVariantMap& json) {
    PurchasesReport r;
    r.period = ReportPeriod::fromJson(json);
    r.growthRate = strictAt(json, "growth_rate");
    r.averageInvoiceValue = amountAt(json, "average_invoice_value");
    r.invoiceCount = countAt(json, "invoice_count");
    r.amounts = breakdownOf(json);
    r.paymentMethods = paymentRows(json, KindRead::none);
    r.topSuppliers = partyRows(json, "top_supplier", "supplier_name");
    // A purchase quantity is always a number here, so these rows never carry a written text.
    r.topProducts = productRows(json, QuantityRead::grouped);
    r.days = dayRows(json, {"daily_purchases", "purchase_date", "daily_total", true});
    r.invoices = invoiceRows(json, "supplier_name");
    return r;
}

// Sales of 1000 with purchases of 400, salaries of 200 and general expenses of 100 give costs of
// 700, a net of 300 and a margin of 30. The costs must be summed before the net, and the net
// before the margin.
ProfitLossFigures ProfitLossFigures::fromJson(const QVariantMap& json) {
    ProfitLossFigures f;
    f.revenue = amountAt(json, "total_sales");
    f.purchases = amountAt(json, "total_purchases");
    f.salaries = amountAt(json, "total_salaries");
    f.expenses = amountAt(json, "general_expenses");
    f.costs = f.purchases + f.salaries + f.expenses;
    f.net = f.revenue - f.costs;
    // The test avoids dividing by zero. A loss gives a negative margin: revenue 500 with costs 700
    // gives -200 / 500 * 100 = -40.
    f.margin = f.revenue != 0 ? f.net / f.revenue * 100 : 0;
    return f;
}

ProfitLossReport ProfitLossReport::fromJson(const QVariantMap& json) {
    ProfitLossReport r;
    r.figures = ProfitLossFigures::fromJson(json);
    // This strict read can fail the full report, while ProfitLossFigures::fromJson alone would
    // still return figures from the same map.
    r.taxCollected = strictAt(json, "tax_collected");
    r.period = ReportPeriod::fromJson(json);
    r.totalReturns = amountAt(json, "total_returns");
    r.salesCount = countAt(json, "sales_count");
    r.returnsCount = countAt(json, "returns_count");
    r.purchasesCount = countAt(json, "purchases_count");
    r.expensesCount = countAt(json, "expenses_count");
    r.salaryPaymentsCount = countAt(json, "salary_payments_count");
    r.paymentMethods = paymentRows(json, KindRead::strictText);
    // Read without a limit, so a bad entry anywhere in the list fails the report.
    for (const QVariantMap& c : rowsOf(json, "expenses_by_category"))
        r.expensesByCategory.append({textAt(c, "expense_category"), amountAt(c, "amount"), countAt(c, "count")});
    // "daily_sales" appears twice on purpose: it is the key of the list and also the key of the
    // day's total inside each row.
    r.days = dayRows(json, {"daily_sales", "sale_date", "daily_sales", false});
    return r;
}
