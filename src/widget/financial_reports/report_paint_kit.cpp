/*
 * Gives the painted report blocks a shared currency symbol, colour tints, font variants and text
 * widths; apart from the symbol cached in currencySymbol, the functions keep no state.
 */
#include "widget/financial_reports/report_paint_kit.h"

#include "dynamic_currency_image/country_currency.h"
#include "dynamic_currency_image/currency_assets.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <cmath>

namespace FinReport::PaintKit {

QPixmap currencySymbol() {
    static QPixmap cached;
    static QElapsedTimer age;
    // The 500 ms run from the last load, not from the last call, so steady calls still read the
    // choice again.
    if (!cached.isNull() && age.isValid() && age.elapsed() < 500) return cached;
    const SelectedCountryRead read = readSelectedCountryChecked();
    cached = QPixmap();
    if (read.record) {
        const QString resource = CurrencyAssets::resourceFor(read.record->iconAssetPath);
        if (!resource.isEmpty()) cached.load(resource);
    }
    if (cached.isNull()) cached.load(CurrencyAssets::resourceFor(CurrencyAssets::placeholderPath()));
    age.start();
    return cached;
}

QColor alpha(const QColor& c, int percent) {
    QColor out = c;
    out.setAlphaF(percent / 100.0);
    return out;
}

QColor over(const QColor& c, int percent) {
    const double a = percent / 100.0;
    // A channel of 0 at 30 percent gives 255 * 0.7 = 178.5, cut to 178.
    return QColor(int(c.red() * a + 255 * (1 - a)), int(c.green() * a + 255 * (1 - a)), int(c.blue() * a + 255 * (1 - a)));
}

QFont sized(const QFont& base, int pt, bool bold) {
    QFont f = base;
    f.setPointSize(pt);
    f.setBold(bold);
    return f;
}

int textWidth(const QFont& f, const QString& t) {
    const QFontMetricsF fm(f);
    qreal w = 0;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        // Isolation marks add no width, and without this skip they would trigger the non-ASCII
        // fallback below.
        if (u == 0x2066 || u == 0x2069) continue;
        if (u >= 0x80) return QFontMetrics(f).horizontalAdvance(t);
        w += fm.horizontalAdvance(c);
    }
    return int(std::ceil(w));
}

}  // namespace FinReport::PaintKit
