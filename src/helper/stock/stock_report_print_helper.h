#pragma once

#include "data/model/stock_model.h"
#include "helper/print/print_document.h"
#include "helper/print/print_output.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

// The stock report of both systems: a framed page header with the logo, the
// company and the date, the four statistics, the hint box and the rows as a
// table whose header row repeats on every page. The local and the online
// screens gather the figures their own way and hand them over here.
struct StockReportData {
    QString companyName{};
    QImage logo{};  // null: the header goes without it
    QDateTime printedAt = QDateTime::currentDateTime();
    int totalItems = 0;
    int lowStockCount = 0;
    int outOfStockCount = 0;
    int totalEntries = 0;
    QList<StockModel> rows{};
};

class StockReportPrintHelper {
public:
    static Print::PrintDocument buildDocument(const StockReportData& data, const Print::PrintFont& font);
    // "Stock_Report_<epoch ms>" in the interface language, without ".pdf".
    static QString fileName(const QDateTime& at = QDateTime::currentDateTime());
    // Builds and outputs by "auto_print" and "printer_configured".
    static void print(const StockReportData& data, PrintOutput::Done done);

    // "9:5 on 5 January 2026" reads "5-1-2026 9:5".
    static QString headerDate(const QDateTime& at);
    // Red at the low band or below, green above 20, gold between.
    static QColor quantityColor(double quantity);

    static Print::BlockPtr _buildReportHeader(const StockReportData& data);
    static Print::Blocks _buildReportContent(const StockReportData& data);
    static Print::BlockPtr _buildReportFooter(const Print::PageContext& page);
};
