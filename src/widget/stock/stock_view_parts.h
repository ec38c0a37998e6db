#pragma once

#include "core/constant/app_icon.h"
#include "core/table/table_cell.h"

#include <QString>

class QFrame;
class QPushButton;

// Pieces both stock screens (local and online) are built from.
namespace StockViewParts {

// A white rounded card with the kit's border.
QFrame* card(const QString& objectName);
// A filled navy action button with a white icon.
QPushButton* button(const QString& text, AppIcon icon);
// A quantity as a coloured badge: red at or under the low-stock mark, green
// above 20, gold between.
TableCell quantityBadge(double quantity, double lowStock);

}  // namespace StockViewParts
