#pragma once

#include "widget/general/kit_palette.h"

#include <QColor>
#include <QString>

class QBoxLayout;
class QLabel;

// Pieces the local and the online backup screens share.

// A wrapping label in one colour, bold when asked.
QLabel* backupLabel(const QString& text, const QColor& color = KitPalette::darkNavy, bool bold = false);

// Adds the backup list's heading row to `into`: the list's title and, at the
// far end, the count badge, which it returns (named `badgeName`, showing 0).
QLabel* addBackupListHead(QBoxLayout* into, const QString& badgeName);
