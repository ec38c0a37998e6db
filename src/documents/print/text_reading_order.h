#pragma once

#include <QString>

namespace Print {

// Figures, each separator standing between two of them ("1230.50",
// "2026-03-01", "12:30"), isolated or not: every reader keeps these in their
// drawn order on a page of either direction, so such a run needs no text of
// its own. Isolates and marks draw nothing and turn no figure around (an
// override would); a sign or a percent makes the run need its text.
bool readsAsDrawn(const QString& text);

}  // namespace Print
