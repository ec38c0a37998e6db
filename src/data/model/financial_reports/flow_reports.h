#pragma once

// The returns, tax and cash flow reports as their papers print them (see
// trade_reports.h for how they are read).

#include "data/model/financial_reports/report_period.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A kind of returns in the period's summary.
struct ReturnsSummaryRow {
    QString typeName;
    QString totalReturns;
    double totalAmount = 0;
    double averageAmount = 0;
};

// How much of the period's trade came back.
struct ReturnRate {
    double returnRatePercentage = 0;
    QString totalReturns;
    double returnAmountPercentage = 0;
    double totalReturnAmount = 0;
};

// One return of the period.
struct ReturnListRow {
    QString returnId;
    std::optional<QString> partyName;  // the customer or the supplier
    double finalReturnAmount = 0;
    QString refundMethod;
    QString returnDate;
};

// A product that came back often.
struct ReturnedProductRow {
    QString productName;
    QString totalReturnedQuantity;
    double totalReturnAmount = 0;
    QString returnFrequency;
    double averageUnitPrice = 0;
};

// A reason for returns, or a way they were refunded.
struct ReturnAnalysisRow {
    QString name;        // the reason or the refund method
    QString sourceType;  // "sales" or another word
    QString frequency;
    double totalAmount = 0;
};

struct ReturnsReport {
    ReportPeriod period;
    QList<ReturnsSummaryRow> summary;
    std::optional<ReturnRate> rate;  // absent when the report has none
    QList<ReturnListRow> salesReturns;        // the first fifteen
    QList<ReturnListRow> purchaseReturns;     // the first fifteen
    QList<ReturnedProductRow> salesProducts;     // the first ten
    QList<ReturnedProductRow> purchaseProducts;  // the first ten
    QList<ReturnAnalysisRow> reasons;
    QList<ReturnAnalysisRow> refundMethods;

    static ReturnsReport fromJson(const QVariantMap& json);
};

// The tax of a kind of returns.
struct ReturnsTaxFigures {
    QString returnType;  // "sales_return", "purchase_return", or none for all
    QString count;
    double totalReturns = 0;
    double totalReturnsTax = 0;
};

// A tax kind's figures over the period.
struct TaxSummaryRow {
    QString description;
    QString taxType;  // "sales_tax" or another word
    QString transactionsCount;
    double totalBeforeTax = 0;
    double totalTaxAmount = 0;
    double totalAfterTax = 0;
    double averageTaxRate = 0;
};

// The net tax, when the report calculates one.
struct NetTaxFigures {
    double totalOutputTax = 0;
    double totalInputTax = 0;
    double netTaxPayable = 0;
};

struct TaxReport {
    ReportPeriod period;
    std::optional<NetTaxFigures> net;
    QList<ReturnsTaxFigures> returnsTax;
    QList<TaxSummaryRow> summary;

    double netTaxPayable() const { return net ? net->netTaxPayable : 0; }

    static TaxReport fromJson(const QVariantMap& json);
};

// A line of cash in or out.
struct CashFlowLine {
    QString description;
    double amount = 0;
};

struct CashFlowReport {
    ReportPeriod period;
    double openingBalance = 0;
    double totalInflows = 0;
    double totalOutflows = 0;
    double cashReturns = 0;
    double netCashFlow = 0;
    double closingBalance = 0;
    QList<CashFlowLine> inflows;
    QList<CashFlowLine> outflows;

    static CashFlowReport fromJson(const QVariantMap& json);
};
