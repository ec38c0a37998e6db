#pragma once

#include <QStringView>

#include <optional>

// A document's stored time as the shop's wall time: milliseconds from
// 1970-01-01 00:00 of the shop's clock; nothing when blank or unreadable.
// The local tables keep the shop's wall-clock text ("2025-03-01T14:05:09.123",
// "2025-03-01 14:05:09", or a day alone), read without Qt's zone look-ups (a
// statement reads thousands of rows); a text with a zone ("Z", "+03:00",
// after a "T" or a space) is moved to the shop's zone. The one reader of a
// stored time: DocumentTime (data/domain) and the registers' rules take it.
namespace StoredWallTime {

std::optional<qint64> ms(QStringView stored);

}  // namespace StoredWallTime
