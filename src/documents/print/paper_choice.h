#pragma once

#include "documents/print/print_document.h"

namespace Print {

// Whether the preferences' "paper_size" is the thermal roll: stored as
// "حراري" in both languages, A4 when unset.
bool thermalChosen();

// Whether "thermal_paper_size" names the wide roll ("80mm"); any other
// value, and none, is the 58 mm roll.
bool wideRollChosen();
// The roll a paper laid out on the setting's roll is printed on, whichever
// way it goes out (saved, through the print dialog, straight to a printer):
// 72 mm wide for the wide roll (what an 80 mm roll prints across), else
// 58 mm; as long as its content, no margins.
PageFormat rollPaper(bool wide);
// rollPaper(wideRollChosen()).
PageFormat chosenRoll();

}  // namespace Print
