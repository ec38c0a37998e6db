/*
 * Tries the picture of the stored country first, then falls back to the placeholder, printing the
 * reason if there is one.
 */
#include "dynamic_currency_image/load_dynamic_currency_image.h"

#include "core/functions/console_print.h"
#include "dynamic_currency_image/country_currency.h"
#include "dynamic_currency_image/currency_assets.h"

QByteArray loadDynamicCurrencyImage() {
    const SelectedCountryRead read = readSelectedCountryChecked();
    QString error = read.error;
    if (read.record) {
        const QByteArray bytes = CurrencyAssets::bytesOf(read.record->iconAssetPath);
        if (!bytes.isEmpty()) return bytes;
        error = QStringLiteral("no shipped picture named ") + read.record->iconAssetPath;
    }
    // With nothing stored the error is empty, so the placeholder is used silently.
    if (!error.isEmpty()) Console::print(QStringLiteral("⚠️ خطأ أثناء تحميل صورة العملة: ") + error);
    return CurrencyAssets::bytesOf(CurrencyAssets::placeholderPath());
}
