#pragma once

#include "documents/print/print_document.h"
#include "documents/returns_print/return_print_setup.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The report of a return register's listed rows: an A4 table with its header
// (count and total included) on every page, or a narrow list on the roll.
// filters: "date_filter" (or "date"), "refund_method", "search" (see ReturnsPrint).
class ReturnsListDocument {
public:
    // "Sales_Return_Invoices_Report_" / "Purchase_Return_Invoices_Report_" + ms + ".pdf".
    static QString fileName(bool purchases, qint64 msSinceEpoch);
    // The sum of final_return_amount; unreadable amounts add 0.
    static double total(const QVariantList& rows);
    // Throws PrintError when the roll cannot read a row's created_at.
    static Print::PrintDocument build(bool purchases, const QVariantList& rows, const QVariantMap& filters,
                                      const ReturnPrintSetup& setup);

private:
    // count and sum: read once, the head is built again for every page.
    static Print::BlockPtr _buildA4ReportHeader(bool purchases, qsizetype count, double sum, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildFiltersInfo(const QVariantMap& filters, bool isThermalPrint);
    static Print::BlockPtr _buildReturnsTable(const QVariantList& rows, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildReportSummary(const QVariantList& rows, const ReturnPrintSetup& setup);
    static Print::Blocks _buildThermalReportHeader(bool purchases, const QVariantList& rows, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildThermalReturnsList(bool purchases, const QVariantList& rows, const ReturnPrintSetup& setup);
};
