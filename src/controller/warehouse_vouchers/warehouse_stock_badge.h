#pragma once

#include <QColor>
#include <QString>

// The stock pill of the items tab: the stock cut to a whole number, coloured
// by its class (above 10 green, above 0 gold, else red).
struct WarehouseStockBadge {
    QString text;
    QColor colour;

    static WarehouseStockBadge of(double stock);
};
