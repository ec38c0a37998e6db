#pragma once

#include <QByteArray>
#include <QString>

// The currency pictures shipped inside the program. A path read from the
// preferences only ever selects one of these: it is compared with the known
// asset names and never opened as a file.
namespace CurrencyAssets {

// "assets/svg/empty_currency_symbol.png".
QString placeholderPath();

// The resource name (":/assets/...") of a shipped asset, or an empty text
// when assetPath names no shipped picture.
QString resourceFor(const QString& assetPath);

// The PNG bytes of a shipped asset; empty when assetPath names none.
QByteArray bytesOf(const QString& assetPath);

}  // namespace CurrencyAssets
