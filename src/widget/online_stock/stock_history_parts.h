#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QList>
#include <QString>

class QComboBox;
class QFrame;
class QPushButton;
class QWidget;
class StockStatCard;

// The pieces both online stock logs are drawn from: the filter dropdowns
// with their labels, the tinted icon buttons and the bar of statistic cards.
namespace StockHistoryParts {

struct Choice {
    const char* value;
    const char* textKey;
};

QComboBox* filterBox(const QList<Choice>& entries, const QString& objectName);
// The label above the field.
QWidget* labelled(const QString& label, QWidget* field);
QPushButton* iconButton(AppIcon icon, const QColor& color, const QString& tip);
// Cards side by side, parted by thin dividers.
QFrame* statisticsBar(const QList<StockStatCard*>& cards);
// Shows value without firing the box's own signals.
void select(QComboBox* box, const QString& value);

}  // namespace StockHistoryParts
