#pragma once

#include "data/model/tax_report_figures.h"
#include "documents/print/print_document.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the VAT report prints: the range, and one load's figures and lists.
struct TaxReportPrintData : TaxReportFigures {
    QDate fromDate;
    QDate toDate;
};

// The VAT report as one A4 document: the navy header band (title, period,
// company and VAT number), four figure cards, the sales, purchases and
// returns tables (each only when it has rows) and the footer. It goes to the
// print dialog. The cell texts are shared with the screens.
class TaxReportPrinter {
public:
    // company: "name_ar", "name_en", "tax_number"; without it, the first
    // local company_info row. done gets an empty text when the dialog
    // closed (printed or not), else why it failed.
    static void print(const TaxReportPrintData& data, const std::optional<QVariantMap>& company,
                      std::function<void(const QString& error)> done);
    static Print::PrintDocument document(const TaxReportPrintData& data, const QVariantMap& company);

    // 5 March 2025 as "5/3/2025".
    static QString dayMonthYear(const QDate& date);
    // The cells of a sales or purchase row (seven) and of a return row (six);
    // forDocument picks the document's English type texts.
    static QStringList invoiceCells(const QVariantMap& row);
    static QStringList returnCells(const QVariantMap& row, bool forDocument);
    static QString amountCell(const QVariant& value);
    static QString percentCell(const QVariant& value);
    static QStringList invoiceHeadings(bool sales);
    static QStringList returnHeadings();
};
