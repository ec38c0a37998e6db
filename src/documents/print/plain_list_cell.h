#pragma once

#include "documents/print/print_blocks.h"

#include <QImage>
#include <QString>

namespace Print {

// One line of text centred in a table cell, optionally with a small image on
// the text's trailing side (a currency symbol after an amount). Long lists
// have thousands of these: each is shaped only when painted and its height
// comes from the face's metrics, where the kit's text block lays the text out
// to measure it. Text wider than the cell is cut with an ellipsis.
// horizontal: Qt::AlignLeft or Qt::AlignRight (literal edges, as a table's
// columns are) sets the text against that edge instead of centring it.
BlockPtr plainCell(const QString& text, TextStyle style, double padding = 5, const QImage& image = {},
                   double imageSize = 0, Qt::Alignment horizontal = Qt::AlignHCenter);

}  // namespace Print
