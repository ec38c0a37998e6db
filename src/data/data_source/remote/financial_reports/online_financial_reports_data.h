#pragma once

// The thirteen financial reports of the online system: one form POST per
// report kind to the company server, the decoded reply handed back as it
// came. Fields, in this order, each only when it has a value: from_date,
// to_date, limit ("20", top-selling only), branch_id, source ("journal":
// salaries, cash flow and tax). A failed request (offline, another status,
// no JSON) answers exactly {"status": "failure"}. Keeps no state.

#include "data/data_source/remote/online_endpoints.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class OnlineFinancialReportsData : public OnlineEndpoints {
public:
    using Done = std::function<void(const QJsonObject& reply)>;
    using OptText = std::optional<QString>;
    using OptBranch = std::optional<qint64>;

    // crud: the registered one when null (looked up at each request).
    using OnlineEndpoints::OnlineEndpoints;

    // The request of one report kind ("sales", "tax", ...); done runs while
    // receiver lives. An unknown kind answers the failure map at once.
    void getReport(const QString& kind, const OptBranch& branchId, const OptText& from, const OptText& to,
                   QObject* receiver, Done done) const;

    void getProfitLossReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getSalesReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getPurchasesReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getExpensesReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getSalariesReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getCashFlowReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getInventoryValuationReport(const OptBranch& b, QObject* r, Done d) const;
    void getTopSellingItemsReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getCustomersReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getSuppliersReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getReturnsReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getTaxReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;
    void getEmployeePerformanceReport(const OptBranch& b, const OptText& f, const OptText& t, QObject* r, Done d) const;

    // The endpoint of a kind; empty for an unknown kind.
    static QString endpointOf(const QString& kind);
};
