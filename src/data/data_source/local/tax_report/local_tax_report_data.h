#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

// The VAT figures of a date range from the local journal: the lines of
// account 2120 in posted, unreversed entries of the four document kinds,
// each on its own side (a sales invoice's credit, a purchase invoice's
// debit, a sales return's debit, a purchase return's credit). Vouchers,
// manual entries, reversals and the other side of a document's line never
// count. Throws SqlRunner::Error when a query fails.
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
