#pragma once

#include "documents/print/print_document.h"
#include "documents/returns_print/return_print_setup.h"

#include "data/data_source/local/returns/returns_register_rows.h"

#include <QList>
#include <QString>

// The filters a register's list was narrowed by, as its report names them:
// "all" for none.
struct ReturnsListFilters {
    QString period = QStringLiteral("all");        // "all", "today", "week", "month"
    QString refundMethod = QStringLiteral("all");  // as the report names it
    QString search{};
};

// The report of a return register's listed rows: an A4 table with its header
// (count and total included) on every page, or a narrow list on the roll.
class ReturnsListDocument {
public:
    // "Sales_Return_Invoices_Report_" / "Purchase_Return_Invoices_Report_" + ms + ".pdf".
    static QString fileName(bool purchases, qint64 msSinceEpoch);
    // The sum of the rows' final amounts.
    static double total(const QList<ReturnRegisterRow>& rows);
    static Print::PrintDocument build(bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters,
                                      const ReturnPrintSetup& setup);

private:
    // count and sum: read once, the head is built again for every page.
    static Print::BlockPtr _buildA4ReportHeader(bool purchases, qsizetype count, double sum, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildFiltersInfo(const ReturnsListFilters& filters, bool isThermalPrint);
    static Print::BlockPtr _buildReturnsTable(const QList<ReturnRegisterRow>& rows, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildReportSummary(const QList<ReturnRegisterRow>& rows, const ReturnPrintSetup& setup);
    static Print::Blocks _buildThermalReportHeader(bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildThermalReturnsList(bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnPrintSetup& setup);
};
