#pragma once

// The suppliers, customers, best-selling products and inventory valuation
// reports as their papers print them (see trade_reports.h for how they are
// read).

#include "data/model/financial_reports/report_period.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The general figures of the parties of a period.
struct PartyStatistics {
    QString activeParties;
    QString totalInvoices;
    double totalAmount = 0;  // purchases from suppliers, revenue from customers
    double averageInvoiceValue = 0;
    double totalOutstandingBalance = 0;
};

// A party in a ranking by amount or by invoice count.
struct PartyRankRow {
    QString name;
    QString phone;
    double amount = 0;
    QString invoicesCount;
    double averageInvoiceAmount = 0;
};

// A party that owes or is owed.
struct PartyBalanceRow {
    QString name;
    QString phone;
    double outstandingBalance = 0;
    QString deferredInvoicesCount;
    double totalDeferredAmount = 0;
};

// What the suppliers and customers reports open with.
struct PartyReportOpening {
    ReportPeriod period;
    PartyStatistics stats;
    QList<PartyRankRow> topByAmount;  // the first ten
    QList<PartyRankRow> topByCount;   // the first ten
    QList<PartyBalanceRow> balances;  // the first fifteen
};

// How the suppliers were paid.
struct SupplierPaymentRow {
    QString method;
    QString uniqueSuppliers;
    QString invoicesCount;
    double totalAmount = 0;
};

// A supplier first seen in the period.
struct NewSupplierRow {
    QString name;
    QString phone;
    QString registrationDate;
    QString purchasesCount;
    double totalPurchased = 0;
};

struct SuppliersReport : PartyReportOpening {
    QList<SupplierPaymentRow> paymentMethods;
    QList<NewSupplierRow> newSuppliers;  // the first ten

    static SuppliersReport fromJson(const QVariantMap& json);
};

// A customer's account over the period.
struct CustomerAccountRow {
    QString name;
    QString phone;
    QString totalInvoices;
    double totalPurchases = 0;
    double totalPayments = 0;
    double currentBalance = 0;
};

struct CustomersReport : PartyReportOpening {
    QList<CustomerAccountRow> accounts;  // the first fifteen

    static CustomersReport fromJson(const QVariantMap& json);
};

// A product among the best sold.
struct TopSellingRow {
    std::optional<QString> categoryName;
    QString productName;
    // The quantity, or (absent) the text written where it is no number.
    std::optional<double> quantitySold;
    QString quantityWritten;
    double totalRevenue = 0;
    double averagePrice = 0;
};

struct TopSellingReport {
    ReportPeriod period;
    qint64 uniqueProducts = 0;
    double totalQuantity = 0;
    double averageUnitPrice = 0;
    double totalRevenue = 0;
    QList<TopSellingRow> items;  // the first fifteen

    static TopSellingReport fromJson(const QVariantMap& json);
};

// A stock level's or a category's share of the stock.
struct StockShareRow {
    QString name;  // the level or the category
    QString itemsCount;
    QString totalQuantity;  // categories only
    double value = 0;
    double percentage = 0;
};

// An item of the stock.
struct StockItemRow {
    QString productName;
    QString categoryName;
    QString branchName;
    QString quantity;
    double unitPrice = 0;
    double totalValue = 0;
};

struct InventoryValuationReport {
    double totalInventoryValue = 0;
    QString totalItemsCount;
    double totalAddonsValue = 0;
    double grandTotalValue = 0;
    double averageItemValue = 0;
    QString lowStockCount;
    QString zeroStockCount;
    QList<StockShareRow> levels;
    QList<StockShareRow> categories;
    QList<StockItemRow> mostValuable;  // the first ten
    QList<StockItemRow> lowStock;      // the first fifteen
    QList<StockItemRow> zeroStock;     // the first twenty

    static InventoryValuationReport fromJson(const QVariantMap& json);
};
