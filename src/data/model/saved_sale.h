#pragma once

#include "data/model/company_info_model.h"
#include "data/model/customers_model.h"
#include "data/model/document_amounts.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// One add-on of a sold line.
struct SaleLineAddon {
    QString name;
    double price = 0;
    double quantity = 0;
};

// One line of a sale as the till rang it up: the name in the interface
// language, the price as entered, the line total rounded to cents.
struct SaleLine {
    QString productId;
    QString productName;
    QString unit;        // empty for none
    QString categoryId;  // empty when not asked for or the item has none
    double quantity = 0;
    double unitPrice = 0;
    double addonsPrice = 0;
    double totalPrice = 0;
    QList<SaleLineAddon> addons;

    // The stored columns: "product_id", "product_name", "quantity",
    // "unit_price", "addons_price", "total_price", "unit", "addons" (maps of
    // "addons_name", "addons_price", "addons_quantity") and, when it has one,
    // "category_id". Numbers are read tolerantly; a missing one is 0.
    static SaleLine fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
    static QList<SaleLine> listFromJson(const QVariantList& maps);
    static QVariantList listToJson(const QList<SaleLine>& lines);
};

// A sale once it is in the books: what its paper, its e-invoice, the
// cashier's success dialog and the customer display all show, so each of
// them reads the same figures the store kept.
struct SavedSale : DocumentAmounts {
    qint64 invoiceId = 0;
    // As stored (the company server answers none: the moment it accepted
    // the sale, in ISO form with milliseconds); empty when not known.
    QString createdAt;
    QList<SaleLine> lines;
    std::optional<CustomersModel> customer;
    QString paymentMethod;  // "cash" or "deferred"
    QString paymentKind;    // "cash_payment", "network_payment", "exchange_payment"
    QString deliveryNumber;
    bool taxEnabled = true;
    bool taxInclusive = false;
    double receivedAmount = 0;
    double changeAmount = 0;
    double exchangeAmount = 0;
    // The company the sale was admitted with, never with the mailbox
    // password; none when it was not read.
    std::optional<CompanyInfoModel> company;

    QString invoiceNumber() const { return QString::number(invoiceId); }

    // A kept invoice as its readers answer it: the sales_invoices columns,
    // "customer_name", "customer_tax_number" and "details" with their
    // "addons"; whether its prices hold the tax as
    // DocumentTotals::keptPricesIncludeTax reads it.
    static SavedSale fromStoredInvoice(const QVariantMap& invoice);
};
