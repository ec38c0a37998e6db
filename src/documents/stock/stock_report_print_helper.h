#pragma once

#include "core/functions/app_clock.h"
#include "data/model/stock_model.h"
#include "documents/print/print_document.h"
#include "documents/print/print_output.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <utility>
#include "core/constant/kit_palette.h"

// The stock report of both systems: a framed page header with the logo, the
// company and the date, the four statistics, the hint box and the rows as a
// table whose header row repeats on every page. The local and the online
// screens gather the figures their own way and hand them over here.
// The colours and boxes of the report. The defaults are the local
// screen's report; the online screen's report has its own.
struct StockReportLook {
    QColor itemsColor = KitPalette::navy;
    QColor lowColor = KitPalette::gold;
    QColor outColor = KitPalette::red;
    QColor entriesColor = KitPalette::green;
    QColor summaryBackground = KitPalette::neutral95;
    double summaryRadius = 4;
    double summaryPadding = 10;
    QString noteKey = QStringLiteral("1452");
    QColor noteText{Qt::black};
    QColor noteBackground = KitPalette::blueWash;
    QColor noteBorder = KitPalette::navy;
    double noteRadius = 4;
    QColor tableHeader = KitPalette::navy;
    QColor evenRow = KitPalette::blueWash;
    std::pair<double, double> headerCellPadding{2, 5};  // as Print::Edges::symmetric takes them
    double bodyCellPadding = 4;
    QColor quantityLow = KitPalette::red;
    QColor quantityMid = KitPalette::gold;
    QColor quantityHigh = KitPalette::green;
    QColor footer = KitPalette::Material::grey600;
    double headerBoxPadding = 8;
};

// The four figures of the stock rows shown: the distinct items, the rows,
// and of the rows those running low and those out of stock. The stock
// screens show them over the table and the stock report prints the same
// four, so the controller hands its figures to the report whole.
struct StockFigures {
    int totalItems = 0;
    int totalEntries = 0;
    int lowStockCount = 0;
    int outOfStockCount = 0;

    // Takes another holder's four figures; the rest of this one stays.
    void takeFigures(const StockFigures& other) { *this = other; }
};

struct StockReportData : StockFigures {
    QString companyName{};
    QImage logo{};  // null: the header goes without it
    QDateTime printedAt = AppClock::now();
    QList<StockModel> rows{};
    StockReportLook look{};
};

class StockReportPrintHelper {
public:
    static Print::PrintDocument buildDocument(const StockReportData& data, const Print::PrintFont& font);
    // "Stock_Report_<epoch ms>" in the interface language, without ".pdf".
    static QString fileName(const QDateTime& at = AppClock::now());
    // Builds and outputs by "auto_print" and "printer_configured".
    static void print(const StockReportData& data, PrintOutput::Done done);

    // "9:5 on 5 January 2026" reads "5-1-2026 9:5".
    static QString headerDate(const QDateTime& at);
    // Red at the low band or below, green above 20, gold between.
    static QColor quantityColor(double quantity);
    static QColor quantityColor(double quantity, const StockReportLook& look);

    static Print::BlockPtr _buildReportHeader(const StockReportData& data);
    static Print::Blocks _buildReportContent(const StockReportData& data);
    static Print::BlockPtr _buildReportFooter(const Print::PageContext& page);
    static Print::BlockPtr _buildReportFooter(const Print::PageContext& page, const StockReportLook& look);
};
