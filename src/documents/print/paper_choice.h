#pragma once

namespace Print {

// Whether the preferences' "paper_size" is the thermal roll: stored as
// "حراري" in both languages, A4 when unset.
bool thermalChosen();

}  // namespace Print
