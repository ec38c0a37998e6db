#pragma once

// The sales, purchases and profit and loss reports as their papers print
// them: the figures, and the rows of each list the paper shows (a list the
// paper cuts short is read only as far as it prints). Each is read once from
// the report as the company's server answers it (the local system builds the
// same shape) by its fromJson, which throws JsonRead::RecordReadError where
// the report cannot be printed (see report_fields.h).

#include "data/model/financial_reports/report_period.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A row of a report's payment methods.
struct ReportPaymentRow {
    QString method;  // "cash", "deferred", ...
    QString kind;    // the till's payment kind; empty when not read
    double amount = 0;
    QString count;
    double percentage = 0;
};

// A row of the best customers (or suppliers) of a period.
struct ReportPartyRow {
    std::optional<QString> name;
    double totalSpent = 0;
    QString invoiceCount;
    double averageInvoice = 0;
};

// A row of the products sold (or bought) most.
struct ReportProductRow {
    QString productName;
    // The quantity, or (absent) the text written where it is no number.
    std::optional<double> totalQuantity;
    QString quantityWritten;
    double totalRevenue = 0;
    double averagePrice = 0;
    QString invoiceCount;
};

// A day of a period's trade.
struct ReportDayRow {
    QString date;
    std::optional<QString> dayName;  // English weekday name, when read
    double total = 0;
    QString count;
    double average = 0;
};

// An invoice of the period.
struct ReportInvoiceRow {
    QString id;
    QString createdAt;
    std::optional<QString> partyName;
    double finalAmount = 0;
    QString method;
    QString kind;
};

// The amounts a sales or purchases total is made of.
struct TradeBreakdown {
    double subtotal = 0;
    double totalDiscount = 0;
    double totalTax = 0;
    double totalAmount = 0;
};

struct SalesReport {
    ReportPeriod period;
    double growthRate = 0;
    double averageInvoiceValue = 0;
    QString invoiceCount;
    TradeBreakdown amounts;
    QList<ReportPaymentRow> paymentMethods;
    QList<ReportPartyRow> topCustomers;  // the first ten
    QList<ReportProductRow> topProducts; // the first ten
    QList<ReportDayRow> days;            // the last ten, the last first
    QList<ReportInvoiceRow> invoices;    // the first twenty

    static SalesReport fromJson(const QVariantMap& json);
};

struct PurchasesReport {
    ReportPeriod period;
    double growthRate = 0;
    double averageInvoiceValue = 0;
    QString invoiceCount;
    TradeBreakdown amounts;
    QList<ReportPaymentRow> paymentMethods;
    QList<ReportPartyRow> topSuppliers;  // the first ten
    QList<ReportProductRow> topProducts; // the first ten
    QList<ReportDayRow> days;            // the last ten, the last first
    QList<ReportInvoiceRow> invoices;    // the first twenty

    static PurchasesReport fromJson(const QVariantMap& json);
};

// The profit and loss figures, as the screen's card computes them: costs are
// purchases, salaries and the general expenses (the expense accounts less
// salaries and purchases), the net is revenue less costs. Read tolerantly:
// the card shows them whatever else the report holds.
struct ProfitLossFigures {
    double revenue = 0;
    double purchases = 0;
    double salaries = 0;
    double expenses = 0;
    double costs = 0;
    double net = 0;
    double margin = 0;  // percent of the revenue; 0 without revenue

    static ProfitLossFigures fromJson(const QVariantMap& json);
};

// An expense category's share of the period.
struct ReportExpenseCategoryRow {
    QString category;
    double amount = 0;
    QString count;
};

struct ProfitLossReport {
    ReportPeriod period;
    ProfitLossFigures figures;
    double taxCollected = 0;
    double totalReturns = 0;
    QString salesCount;
    QString returnsCount;
    QString purchasesCount;
    QString expensesCount;
    QString salaryPaymentsCount;
    QList<ReportPaymentRow> paymentMethods;
    QList<ReportExpenseCategoryRow> expensesByCategory;
    QList<ReportDayRow> days;  // the last ten, the last first

    static ProfitLossReport fromJson(const QVariantMap& json);
};
