#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A document's VAT rate as it was stored (nothing as 0); the report prints
// it as every rate is printed (Print::rate).
struct TaxRate {
    double value = 0;

    static TaxRate of(const QVariant& stored);
};

// One sales or purchase document of the VAT report. A text that was not
// there stays absent (the report shows "—"); an amount that was not there is
// 0, and one that is no number is absent (it shows "0").
//
// A purchase row carries documentType ("purchase_invoice", "expense",
// "asset_purchase", "asset_disposal"); an expense's number is its payment
// voucher's, an asset's its asset number.
struct TaxInvoiceRow {
    std::optional<QString> number{};
    std::optional<QString> createdAt{};
    std::optional<QString> partyName{};
    QString documentType{};
    std::optional<double> totalAmount = 0.0;
    TaxRate taxPercent{};
    std::optional<double> taxAmount = 0.0;
    std::optional<double> finalAmount = 0.0;

    // A row as the local query or the company's server names its columns:
    // "invoice_id", "created_at", "party_name", "document_type",
    // "total_amount", "tax_percent", "tax_amount", "final_amount".
    static TaxInvoiceRow fromJson(const QVariantMap& row);
};

// One sales or purchase return of the VAT report, read as TaxInvoiceRow is.
struct TaxReturnRow {
    std::optional<QString> number{};
    std::optional<QString> createdAt{};
    std::optional<QString> partyName{};
    bool salesReturn = false;
    TaxRate taxPercent{};
    std::optional<double> finalAmount = 0.0;

    // "return_id", "created_at", "party_name", "return_type" ("sales_return"
    // or another kind: a purchase return), "tax_return_percent",
    // "final_return_amount".
    static TaxReturnRow fromJson(const QVariantMap& row);
};

// A date range's VAT figures, as either system reads them: the output and
// input tax, the returns' tax and the net, with the rows behind each.
struct TaxReportFigures {
    double outputTax = 0;
    double inputTax = 0;
    double salesReturnsTax = 0;
    double purchaseReturnsTax = 0;
    double returnsTax = 0;
    double netTax = 0;
    QList<TaxInvoiceRow> salesRows;
    QList<TaxInvoiceRow> purchaseRows;
    QList<TaxReturnRow> returnRows;
};

Q_DECLARE_METATYPE(TaxReportFigures)
