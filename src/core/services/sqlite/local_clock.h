#pragma once

#include <QString>

// The local wall-clock time as the tables store it. A document writes a
// stamp per line (stock moves, cash moves, entries); Qt's current local time
// re-reads the zone file on every call, which cost more than the row write
// itself, so these read the clock and the zone rules the C library already
// holds.
namespace LocalClock {

// "yyyy-MM-ddTHH:mm:ss.zzz" in local time.
QString nowText();
// "yyyy-MM-dd" in local time.
QString todayText();

}  // namespace LocalClock
