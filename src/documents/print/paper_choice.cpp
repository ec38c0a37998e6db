/*
 * Reads the paper settings anew on each call, with A4 and the 58 mm roll as defaults, and turns
 * the roll setting into a page format.
 */
#include "documents/print/paper_choice.h"

#include "core/constant/settings_keys.h"
#include "core/services/my_services.h"

namespace Print {

bool thermalChosen() {
    return prefs().getString(QStringLiteral("paper_size"), QStringLiteral("A4")) == QStringLiteral("حراري");
}

bool wideRollChosen() {
    return prefs().getString(SettingsKeys::thermalPaperSize, QStringLiteral("58mm")) == QLatin1String("80mm");
}

PageFormat rollPaper(bool wide) { return PageFormat::rollOf(wide ? 72 : 58, 0); }

PageFormat chosenRoll() { return rollPaper(wideRollChosen()); }

}  // namespace Print
