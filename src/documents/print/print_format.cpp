/*
 * Turns amounts, quantities, rates and times into the text that documents print, and picks between
 * Arabic and English wording by the interface language.
 */
#include "documents/print/print_format.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"

#include <QLocale>

#include <cmath>

namespace Print {

QString money(double value) { return Money::text(value); }

QString money(const QString& kept) {
    const std::optional<double> value = JsonRead::safeDoubleOrNull(kept);
    return value ? Money::text(*value) : kept;
}

QString quantity(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // Whole values go through qint64, which also prints -0.0 as "0"; the 1e15 bound keeps the cast
    // in range.
    if (value == std::trunc(value) && std::abs(value) < 1e15) return QString::number(qint64(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString rate(double percent) {
    // Rounds in hundredths: 7.456 becomes 746 / 100, printed "7.46%".
    return quantity(std::isfinite(percent) ? std::round(percent * 100) / 100 : 0) + QLatin1Char('%');
}

QString stamp(const QDateTime& at) { return at.toString(QStringLiteral("d-M-yyyy H:mm")); }

bool isArabic() {
    const MyServices* s = MyServices::instance();
    return (s ? s->lang : MyTranslation::currentLanguage()) == QLatin1String("ar");
}

QString arEn(const QString& ar, const QString& en) { return isArabic() ? ar : en; }

}  // namespace Print
