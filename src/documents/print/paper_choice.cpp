#include "documents/print/paper_choice.h"

#include "core/services/my_services.h"

namespace Print {

bool thermalChosen() {
    return prefs().getString(QStringLiteral("paper_size"), QStringLiteral("A4")) == QStringLiteral("حراري");
}

}  // namespace Print
