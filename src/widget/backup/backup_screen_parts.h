#pragma once

#include "widget/general/kit_palette.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;

// Pieces the local and the online backup screens share.

// A wrapping label in one colour, bold when asked.
QLabel* backupLabel(const QString& text, const QColor& color = KitPalette::darkNavy, bool bold = false);

// Adds the backup list's heading row to `into`: the list's title and, at the
// far end, the count badge, which it returns (named `badgeName`, showing 0).
QLabel* addBackupListHead(QBoxLayout* into, const QString& badgeName);

// What a password dialog answers, exactly once: the password, or nothing
// when it is cancelled (`cancel`) or closed in any other way. The dialog
// closes before `answer` runs. Returns the step that gives the password.
using BackupPasswordAnswer = std::function<void(std::optional<QString>)>;
BackupPasswordAnswer answerPasswordOnce(QDialog* dialog, QPushButton* cancel, BackupPasswordAnswer answer);
