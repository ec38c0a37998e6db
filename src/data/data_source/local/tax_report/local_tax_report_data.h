#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

// The VAT figures of a date range from the local journal: the lines of
// account 2120 in posted, unreversed entries of the documents that carry
// VAT, each on its own side (a sales invoice's credit, a sales return's
// debit, a purchase return's credit; a purchase invoice's, an expense's and
// a fixed-asset purchase's debit and an asset disposal's credit, listed
// with the purchases as the input tax). Manual entries, reversals and the
// other side of a document's line never count, so the net is the period's
// movement of 2120 from documents. Throws SqlRunner::Error when a query
// fails.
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

class LocalTaxReportData {
public:
    // from and to "yyyy-MM-dd", both included.
    static TaxReportFigures load(QSqlDatabase& db, const QString& from, const QString& to);
    static QVariant toVariant(const TaxReportFigures& f);
    static TaxReportFigures fromVariant(const QVariant& v);
};

Q_DECLARE_METATYPE(TaxReportFigures)
