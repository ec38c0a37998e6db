#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

// The painting helpers the report blocks share.
namespace FinReport::PaintKit {

// The currency symbol of amounts painted by the blocks, read again when a
// build starts after a pause (a new choice shows on the next build).
QPixmap currencySymbol();
// c at percent opacity.
QColor alpha(const QColor& c, int percent);
// c at percent laid over white, opaque.
QColor over(const QColor& c, int percent);
QFont sized(const QFont& base, int pt, bool bold);
// The width of a text; a figure (plain ASCII, maybe isolated left to right)
// is summed from its characters' advances, without shaping the whole text.
int textWidth(const QFont& f, const QString& t);

}  // namespace FinReport::PaintKit
