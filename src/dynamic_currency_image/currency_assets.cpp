/*
 * Turns a picture path into a Qt resource name and reads its bytes, with resourceFor deciding
 * which paths bytesOf may open.
 */
#include "dynamic_currency_image/currency_assets.h"

#include "dynamic_currency_image/country_currency.h"

#include <QFile>

namespace CurrencyAssets {

QString placeholderPath() { return QStringLiteral("assets/svg/empty_currency_symbol.png"); }

QString resourceFor(const QString& assetPath) {
    bool shipped = assetPath == placeholderPath();
    for (const CountryCurrency& c : CountryCurrency::all()) shipped = shipped || c.iconAssetPath == assetPath;
    return shipped ? QStringLiteral(":/") + assetPath : QString();
}

QByteArray bytesOf(const QString& assetPath) {
    const QString resource = resourceFor(assetPath);
    if (resource.isEmpty()) return {};
    QFile f(resource);
    // A known name whose resource cannot be opened gives empty bytes too, just like an unknown
    // name.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace CurrencyAssets
