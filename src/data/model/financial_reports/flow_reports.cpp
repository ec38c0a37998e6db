/*
 * Reads the returns, tax and cash flow answers into typed records. Each fromJson starts from a
 * fresh record, takes the period, then copies figures and lists by key; nothing is summed or
 * cross-checked here. The helpers ahead of them serve lists that share a row shape, with the
 * differing keys passed in. Rows are built from positional braces, so the values must follow the
 * field order in the header: two swapped doubles would still compile.
 */
#include "data/model/financial_reports/flow_reports.h"

#include "data/model/financial_reports/report_fields.h"

using namespace ReportFields;

namespace {

// Sales and purchase returns differ only in the key of the other party, given by party:
// "customer_name" or "supplier_name". That name may be absent, so it goes through textOrNone. At
// most fifteen rows are taken.
QList<ReturnListRow> returnRows(const QVariantMap& m, const char* list, const char* party) {
    QList<ReturnListRow> out;
    for (const QVariantMap& r : rowsOf(m, list, 15))
        out.append({textAt(r, "return_id"), textOrNone(r.value(QString::fromLatin1(party))), amountAt(r, "final_return_amount"),
                    textAt(r, "refund_method"), textAt(r, "return_date")});
    return out;
}

QList<ReturnedProductRow> productRows(const QVariantMap& m, const char* list) {
    QList<ReturnedProductRow> out;
    for (const QVariantMap& r : rowsOf(m, list, 10))
        out.append({textAt(r, "product_name"), countAt(r, "total_returned_quantity"), amountAt(r, "total_return_amount"),
                    countAt(r, "return_frequency"), amountAt(r, "average_unit_price")});
    return out;
}

// name is the key of the row's label, "return_reason" or "refund_method". No limit is passed to
// rowsOf, unlike in the two helpers above.
QList<ReturnAnalysisRow> analysisRows(const QVariantMap& m, const char* list, const char* name) {
    QList<ReturnAnalysisRow> out;
    for (const QVariantMap& r : rowsOf(m, list))
        out.append({textAt(r, name), wordOf(r.value(QStringLiteral("source_type"))), countAt(r, "frequency"),
                    amountAt(r, "total_amount")});
    return out;
}

QList<CashFlowLine> cashLines(const QVariantMap& m, const char* list) {
    QList<CashFlowLine> out;
    for (const QVariantMap& r : rowsOf(m, list)) out.append({textAt(r, "description"), amountAt(r, "amount")});
    return out;
}

}  // namespace

ReturnsReport ReturnsReport::fromJson(const QVariantMap& json) {
    ReturnsReport r;
    r.period = ReportPeriod::fromPeriodMap(json);
    for (const QVariantMap& s : rowsOf(json, "returns_summary"))
        r.summary.append({textAt(s, "return_type_name"), countAt(s, "total_returns"), amountAt(s, "total_amount"),
                          amountAt(s, "average_return_amount")});
    const QVariantMap rate = mapAt(json, "return_rate_analysis");
    // An empty map leaves the optional unset, which keeps a report without a rate apart from one
    // whose rate is 0. A map with even one key sets it.
    if (!rate.isEmpty())
        r.rate = ReturnRate{amountAt(rate, "return_rate_percentage"), countAt(rate, "total_returns"),
                            amountAt(rate, "return_amount_percentage"), amountAt(rate, "total_return_amount")};
    r.salesReturns = returnRows(json, "sales_returns", "customer_name");
    r.purchaseReturns = returnRows(json, "purchase_returns", "supplier_name");
    r.salesProducts = productRows(json, "most_returned_sales_products");
    r.purchaseProducts = productRows(json, "most_returned_purchase_products");
    r.reasons = analysisRows(json, "return_reasons_analysis", "return_reason");
    r.refundMethods = analysisRows(json, "refund_methods_analysis", "refund_method");
    return r;
}

TaxReport TaxReport::fromJson(const QVariantMap& json) {
    TaxReport r;
    r.period = ReportPeriod::fromPeriodMap(json);
    const QVariantMap net = mapAt(json, "net_tax_calculation");
    // Without this block net stays unset and netTaxPayable() answers 0, so code that must tell
    // "not calculated" from "zero tax" has to test net itself.
    if (!net.isEmpty())
        r.net = NetTaxFigures{amountAt(net, "total_output_tax"), amountAt(net, "total_input_tax"),
                              amountAt(net, "net_tax_payable")};
    for (const QVariantMap& t : rowsOf(json, "returns_tax"))
        r.returnsTax.append({textAt(t, "return_type"), countAt(t, "total_returns_count"), amountAt(t, "total_returns"),
                             amountAt(t, "total_returns_tax")});
    for (const QVariantMap& t : rowsOf(json, "tax_summary"))
        r.summary.append({textAt(t, "tax_description"), wordOf(t.value(QStringLiteral("tax_type"))),
                          countAt(t, "transactions_count"), amountAt(t, "total_before_tax"), amountAt(t, "total_tax_amount"),
                          amountAt(t, "total_after_tax"), amountAt(t, "average_tax_rate")});
    return r;
}

// Balances and totals are taken as the answer states them, not worked out from the lines: with
// inflow lines of 100 and 50 and a total_inflows of 160, totalInflows is 160.
CashFlowReport CashFlowReport::fromJson(const QVariantMap& json) {
    CashFlowReport r;
    r.period = ReportPeriod::fromPeriodMap(json);
    r.netCashFlow = amountAt(json, "net_cash_flow");
    r.closingBalance = amountAt(json, "closing_balance");
    r.openingBalance = amountAt(json, "opening_balance");
    r.totalInflows = amountAt(json, "total_inflows");
    r.totalOutflows = amountAt(json, "total_outflows");
    r.cashReturns = amountAt(json, "cash_returns");
    r.inflows = cashLines(json, "cash_inflows");
    r.outflows = cashLines(json, "cash_outflows");
    return r;
}
