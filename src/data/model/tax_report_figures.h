#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// A date range's VAT figures, as either system reads them: the output and
// input tax, the returns' tax and the net, with the rows behind each.
//
// A purchase row carries "document_type" ("purchase_invoice", "expense",
// "asset_purchase", "asset_disposal"); an expense's number is its payment
// voucher's, an asset's its asset number.
struct TaxReportFigures {
    double outputTax = 0;
    double inputTax = 0;
    double salesReturnsTax = 0;
    double purchaseReturnsTax = 0;
    double returnsTax = 0;
    double netTax = 0;
    QList<QVariantMap> salesRows;
    QList<QVariantMap> purchaseRows;
    QList<QVariantMap> returnRows;
};

Q_DECLARE_METATYPE(TaxReportFigures)
