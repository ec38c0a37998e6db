#pragma once

#include "core/constant/app_icon.h"
#include "core/table/table_cell.h"

#include <QColor>
#include <QList>
#include <QString>

#include <utility>

class QDialog;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// Pieces both stock screens (local and online) are built from.
namespace StockViewParts {

// A white rounded card with the kit's border.
QFrame* card(const QString& objectName);
// A filled navy action button with a white icon.
QPushButton* button(const QString& text, AppIcon icon);
// A quantity as a coloured badge: red at or under the low-stock mark, green
// above 20, gold between.
TableCell quantityBadge(double quantity, double lowStock);

// The stock dialogs' pieces. A white rounded panel centred on the dialog,
// holding the returned column; the panel's object name is panelName.
QVBoxLayout* dialogColumn(QDialog* dialog, const QString& panelName);
// The dialog's bold title.
QLabel* dialogTitle(const QString& text, const QString& objectName);
// The tinted frame of "label : value" lines about the row, the first in bold.
QFrame* dialogInfo(const QString& objectName, const QList<std::pair<QString, QString>>& lines);
// A bold navy field label.
QLabel* fieldLabel(const QString& text);
// A three-line notes field.
QPlainTextEdit* notesField(const QString& objectName);
// Cancel on one side, the confirming button (filled with accent) on the other.
QHBoxLayout* dialogButtons(QPushButton* cancel, QPushButton* confirm, const QColor& accent);

}  // namespace StockViewParts
