#pragma once

#include "widget/general/app_icons.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The pieces of a cart's side panel, shared by the till's and the
// quotation's: the white card, an icon label, a captioned field, the
// clear-all chip and the tax-inclusive note.
namespace CartSummaryParts {

QFrame* card(QWidget* parent);
QLabel* icon(AppIcon icon, const QColor& color, int size, QWidget* parent);
// The caption over the field, the icon inside it at its start.
QWidget* labelledField(const QString& label, AppIcon icon, QLineEdit* edit, QWidget* parent);
QPushButton* deleteAllChip(QWidget* parent);
QLabel* taxNote(QWidget* parent);

}  // namespace CartSummaryParts
