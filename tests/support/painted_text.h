#pragma once

#include <QStringList>

class QWidget;

// The texts a widget paints, each run as its painter drew it, read by
// painting the widget once more onto a device that keeps the text and
// nothing else: what a view's delegate draws (a card's figures) with no
// widget of its own to read.
namespace PaintedText {

QStringList of(QWidget* w);

}  // namespace PaintedText
