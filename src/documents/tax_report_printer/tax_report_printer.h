#pragma once

#include "data/model/company_info_model.h"
#include "data/model/tax_report_figures.h"
#include "documents/print/print_document.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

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
    // The header names the company in the interface's language
    // (CompanyInfoModel::paperName), with its VAT number; without a company,
    // the local database's. done gets an empty text when the dialog closed
    // (printed or not), else why it failed.
    static void print(const TaxReportPrintData& data, const std::optional<CompanyInfoModel>& company,
                      std::function<void(const QString& error)> done);
    static Print::PrintDocument document(const TaxReportPrintData& data, const CompanyInfoModel& company);

    // 5 March 2025 as "5/3/2025".
    static QString dayMonthYear(const QDate& date);
    // The cells of a sales or purchase row (seven) and of a return row (six);
    // forDocument picks the document's English type texts.
    static QStringList invoiceCells(const TaxInvoiceRow& row);
    static QStringList returnCells(const TaxReturnRow& row, bool forDocument);
    static QStringList invoiceHeadings(bool sales);
    static QStringList returnHeadings();
};
