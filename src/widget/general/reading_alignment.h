#pragma once

#include <QWidget>

// The start of the interface's reading direction as an absolute alignment.
// Labels and line edits otherwise align by their text's own direction, so a
// date, a number or an English name would jump to the left in the Arabic
// interface; pinning them to the language's start keeps a column even.
inline Qt::Alignment readingStart(const QWidget* w, Qt::Alignment vertical = Qt::AlignVCenter) {
    return (w->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | vertical;
}
