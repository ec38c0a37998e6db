/*
 * Maps a stored period status to its display colour and picks Arabic or English text by the
 * interface language, asked for again on each call.
 */
#include "data/domain/period_closing/period_closing_views.h"

#include "core/localization/my_translation.h"

namespace PeriodClosingLook {

QColor statusColor(const QString& status) {
    if (status == QLatin1String("open")) return kOpen;
    if (status == QLatin1String("closed")) return kClosed;
    if (status == QLatin1String("locked")) return kLocked;
    // Also the answer for an empty status.
    return kOther;
}

bool arabic() {
    return MyTranslation::currentLanguage() == QLatin1String("ar");
}

QString tr2(const char* english, const char* arabicText) {
    return arabic() ? QString::fromUtf8(arabicText) : QString::fromUtf8(english);
}

}  // namespace PeriodClosingLook
