/*
 * Turns a report kind into one form POST, driven by a table that says which address to use and
 * which optional fields the kind takes. The named report methods do no work of their own: each
 * passes its kind to getReport(), which looks up the row, builds the fields and sends them. A new
 * kind needs a row in the table, and a named method just for callers that want one.
 */
#include "data/data_source/remote/financial_reports/online_financial_reports_data.h"

#include "core/class/crud.h"
#include "core/constant/app_link.h"

#include <QHash>

namespace {

// One row of the table. The defaults describe the common report, which takes a period and nothing
// else, so most rows give just the address. The rows are filled by position, so reordering these
// members would silently change their meaning.
struct KindRequest {
    // A function instead of a text, so the address is asked for at each request and not fixed when
    // the table is first built.
    QString (*endpoint)();
    bool dated = true;
    bool limit = false;
    bool journalSource = false;
};

const QHash<QString, KindRequest>& kindRequests() {
    static const QHash<QString, KindRequest> table = {
        {QStringLiteral("profit_loss"), {&AppLink::profitLossReport}},
        {QStringLiteral("sales"), {&AppLink::salesReport}},
        {QStringLiteral("purchases"), {&AppLink::purchasesReport}},
        {QStringLiteral("expenses"), {&AppLink::expensesReport}},
        {QStringLiteral("salaries"), {&AppLink::salariesReport, true, false, true}},
        {QStringLiteral("cash_flow"), {&AppLink::cashFlowReport, true, false, true}},
        {QStringLiteral("inventory"), {&AppLink::inventoryValuationReport, false}},
        {QStringLiteral("top_selling"), {&AppLink::topSellingItemsReport, true, true}},
        {QStringLiteral("customers"), {&AppLink::customersReport}},
        {QStringLiteral("suppliers"), {&AppLink::suppliersReport}},
        {QStringLiteral("returns"), {&AppLink::returnsReport}},
        {QStringLiteral("tax"), {&AppLink::taxReport, true, false, true}},
        {QStringLiteral("employee_performance"), {&AppLink::employeePerformanceReport}},
    };
    return table;
}

// The single shape for an unknown kind, a missing client and a failed request, so a caller has one
// status to test.
QJsonObject failureReply() {
    return QJsonObject{{QStringLiteral("status"), QStringLiteral("failure")}};
}

}  // namespace

QString OnlineFinancialReportsData::endpointOf(const QString& kind) {
    const auto it = kindRequests().constFind(kind);
    return it == kindRequests().constEnd() ? QString() : it->endpoint();
}

void OnlineFinancialReportsData::getReport(const QString& kind, const OptBranch& branchId, const OptText& from,
                                           const OptText& to, QObject* receiver, Done done) const {
    const auto it = kindRequests().constFind(kind);
    Crud* crud = client();
    // Here done runs before getReport() returns; for a request that is sent, it runs from the
    // reply's callback.
    if (it == kindRequests().constEnd() || !crud) {
        if (done) done(failureReply());
        return;
    }
    Crud::FormFields fields;
    // A date given for a kind without a period is dropped. For "top_selling" with branch 3 and
    // just a start date, the fields are from_date, limit 20 and branch_id 3.
    if (it->dated && from) fields.append({QStringLiteral("from_date"), *from});
    if (it->dated && to) fields.append({QStringLiteral("to_date"), *to});
    if (it->limit) fields.append({QStringLiteral("limit"), QStringLiteral("20")});
    if (branchId) fields.append({QStringLiteral("branch_id"), QString::number(*branchId)});
    if (it->journalSource) fields.append({QStringLiteral("source"), QStringLiteral("journal")});
    crud->postDataInOrder(it->endpoint(), fields, receiver, [done](const CrudResult& r) {
        if (!done) return;
        // Success here means that a reply was received and decoded; its own status may still be a
        // failure, which the caller has to check.
        done(r.isSuccess() ? r.data : failureReply());
    });
}

// The kind must be a string literal, as QStringLiteral requires, and must equal a key of the
// table; a misspelt one still compiles and answers the failure reply.
#define NAVO_ONLINE_REPORT(method, kind)                                                                    \
    void OnlineFinancialReportsData::method(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, \
                                            Done d) const {                                                  \
        getReport(QStringLiteral(kind), b, f, t, r, std::move(d));                                           \
    }
NAVO_ONLINE_REPORT(getProfitLossReport, "profit_loss")
NAVO_ONLINE_REPORT(getSalesReport, "sales")
NAVO_ONLINE_REPORT(getPurchasesReport, "purchases")
NAVO_ONLINE_REPORT(getExpensesReport, "expenses")
NAVO_ONLINE_REPORT(getSalariesReport, "salaries")
NAVO_ONLINE_REPORT(getCashFlowReport, "cash_flow")
NAVO_ONLINE_REPORT(getTopSellingItemsReport, "top_selling")
NAVO_ONLINE_REPORT(getCustomersReport, "customers")
NAVO_ONLINE_REPORT(getSuppliersReport, "suppliers")
NAVO_ONLINE_REPORT(getReturnsReport, "returns")
NAVO_ONLINE_REPORT(getTaxReport, "tax")
NAVO_ONLINE_REPORT(getEmployeePerformanceReport, "employee_performance")
#undef NAVO_ONLINE_REPORT

void OnlineFinancialReportsData::getInventoryValuationReport(const OptBranch& b, QObject* r, Done d) const {
    // Written out by hand because this report has no period and its signature takes no dates.
    getReport(QStringLiteral("inventory"), b, std::nullopt, std::nullopt, r, std::move(d));
}
