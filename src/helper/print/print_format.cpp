#include "helper/print/print_format.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

#include <QLocale>

#include <cmath>

namespace Print {

QString money(double value) {
    if (!std::isfinite(value)) value = 0;
    // Rounding the cents first keeps halves away from zero (2.675 -> 2.68)
    // where the binary value sits just under the half.
    const double cents = std::round(value * 100.0 + (value >= 0 ? 1e-7 : -1e-7));
    QString s = QString::number(cents / 100.0, 'f', 2);
    if (s == QLatin1String("-0.00")) s = QStringLiteral("0.00");
    return s;
}

QString quantity(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (value == std::trunc(value) && std::abs(value) < 1e15) return QString::number(qint64(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

bool isArabic() {
    const MyServices* s = MyServices::instance();
    return (s ? s->lang : MyTranslation::currentLanguage()) == QLatin1String("ar");
}

QString arEn(const QString& ar, const QString& en) { return isArabic() ? ar : en; }

}  // namespace Print
