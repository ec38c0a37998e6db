#pragma once

#include "core/constant/app_icon.h"
#include "core/table/table_cell.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>

class QComboBox;
class QFrame;
class QPushButton;
class QWidget;
class StockStatCard;

// The pieces the stock logs (local and online) are drawn from: the filter
// dropdowns with their labels, the tinted icon buttons, the bar of statistic
// cards and the cells every log shows alike.
namespace StockHistoryParts {

struct Choice {
    const char* value;
    const char* textKey;
};

QComboBox* filterBox(const QList<Choice>& entries, const QString& objectName);
// The label above the field.
QWidget* labelled(const QString& label, QWidget* field);
QPushButton* iconButton(AppIcon icon, const QColor& color, const QString& tip);
// The five cards of an adjustments log: adjustments, increases, decreases,
// purchases, sales.
QList<StockStatCard*> adjustmentCards();
// Cards side by side, parted by thin dividers.
QFrame* statisticsBar(const QList<StockStatCard*>& cards);
// The page column of a log: statistics, filters, then the list taking the
// rest of the height.
QWidget* logBody(QWidget* statistics, QWidget* filters, QWidget* list);
// Puts frame as the page's only child, edge to edge.
void fillPage(QWidget* page, QWidget* frame);
// Shows value without firing the box's own signals.
void select(QComboBox* box, const QString& value);
// A signed quantity change: green with a "+" when it adds, red otherwise.
TableCell differenceBadge(double diff);
// The field as text, or missing when it is absent or null.
QString textOr(const QVariantMap& row, const char* key, const QString& missing);

}  // namespace StockHistoryParts
