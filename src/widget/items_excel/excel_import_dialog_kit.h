#pragma once

#include "widget/general/app_icons.h"

#include <QColor>
#include <QString>

#include <optional>

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The parts both items import dialogs (local and online) are built from: the
// white panel with its title, the field labels, the category drop-down, the
// status note and the Cancel / "Choose Excel file and start" row.
namespace ExcelImportDialogKit {

struct StatusNote {
    QLabel* icon = nullptr;
    QLabel* text = nullptr;
};

struct Buttons {
    QPushButton* cancel = nullptr;
    QPushButton* start = nullptr;
};

// The centred panel (named panelName) inside dialog, with the title; the
// column the dialog's fields go in.
QVBoxLayout* panelColumn(QDialog* dialog, const QString& panelName);
// A field's label; required adds " *".
QLabel* fieldLabel(const QString& text, bool required);
// The category drop-down ("importCategory"), empty.
QComboBox* categoryBox();
StatusNote addStatusNote(QVBoxLayout* column);
void showStatus(const StatusNote& note, AppIcon icon, const QColor& colour, const QString& text);
// Cancel rejects the dialog; start is left to the caller.
Buttons addButtons(QVBoxLayout* column, QDialog* dialog);
// Arabic interface: the Arabic name; otherwise the English one, or the
// Arabic one when there is no English name.
QString displayName(const std::optional<QString>& ar, const std::optional<QString>& en);
// Over the window `from` belongs to, deleted when closed; returns at once.
void openOver(QDialog* dialog, QWidget* from);

}  // namespace ExcelImportDialogKit
