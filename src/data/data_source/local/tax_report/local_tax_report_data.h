#pragma once

#include "data/model/tax_report_figures.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The VAT figures of a date range from the local journal: the lines of
// account 2120 in posted, unreversed entries of the documents that carry
// VAT, each on its own side (a sales invoice's credit, a sales return's
// debit, a purchase return's credit; a purchase invoice's, an expense's and
// a fixed-asset purchase's debit and an asset disposal's credit, listed
// with the purchases as the input tax). Manual entries, reversals and the
// other side of a document's line never count, so the net is the period's
// movement of 2120 from documents. Throws SqlRunner::Error when a query
// fails.
class LocalTaxReportData {
public:
    // from and to "yyyy-MM-dd", both included.
    static TaxReportFigures load(QSqlDatabase& db, const QString& from, const QString& to);
    static QVariant toVariant(const TaxReportFigures& f);
    static TaxReportFigures fromVariant(const QVariant& v);
};
