#pragma once

#include "data/model/inventory_report_item_model.h"
#include "data/model/inventory_report_model.h"
#include "data/model/warehouse_item_model.h"
#include "documents/print/print_document.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

// The printed inventory count: a navy band on every page (title and a date),
// the four figures, the table of counted items (row number at the start
// edge), the notes when there are any, and "page n of m" under every page.
// A fresh count and a stored one print through the same layout; they differ
// only in where the figures and the date come from.
class InventoryCountDocument {
public:
    struct Figures {
        qint64 total = 0;
        qint64 inStock = 0;
        qint64 low = 0;
        qint64 out = 0;
    };
    struct Line {
        QString code;
        QString name;
        QString department;
        double stock = 0;
    };
    struct Content {
        bool arabic = true;
        QString dateText;        // at the band's far end
        double titleSize = 16;
        double figureSize = 14;  // the figures' values
        Figures figures;
        QList<Line> lines;       // printed in this order
        QString notes;           // empty: no notes box
        double notesGap = 14;
    };

    // A count being taken: figures counted from the items, the time stamp now.
    static Content ofCount(const QList<WarehouseItemModel>& items, const QString& notes, const QDateTime& now,
                           bool arabic);
    // A stored count: its own totals and date, whatever its lines say.
    static Content ofReport(const InventoryReportModel& report, const QList<InventoryReportItemModel>& lines,
                            bool arabic);
    static Print::PrintDocument build(const Content& content);

    // day/month/year, two blanks, hour:minutes (minutes always two digits).
    static QString stampOf(const QDateTime& at);
    static QString countFileName(const QDateTime& at);
    static QString reportFileName(const InventoryReportModel& report);
    // The stock as printed: its fraction kept, a whole number without decimals.
    static QString quantityText(double stock);
    // Out (0 and below) red, low (up to 10) orange, in stock green.
    static QColor paperColourOf(double stock);

    static Print::BlockPtr _pdfHeaderCell(const QString& text);
    static Print::BlockPtr _pdfCell(const QString& text, bool bold = false, const QColor& colour = Qt::black);
    static Print::BlockPtr _pdfStat(const QString& label, const QString& value, const QColor& colour, double valueSize);
};
