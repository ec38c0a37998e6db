#pragma once

#include <QString>

// A count or id as a reply or the local file writes it: digits, or a whole
// value with zero decimals ("7.0", as a server may send a count); anything
// else, the empty text included, reads as 0.
namespace WholeNumberText {

qint64 read(const QString& text);

}  // namespace WholeNumberText
