#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the currency tile and the country picker.
namespace CurrencyPixmaps {

// The shipped asset at assetPath cropped to fill a size-by-size square with
// rounded corners; a null pixmap when assetPath names no shipped picture.
QPixmap roundedAsset(const QString& assetPath, int size, qreal devicePixelRatio = 2.0);

// A small flag outline on a grey rounded square: a picker row whose picture
// cannot be loaded.
QPixmap flagPlaceholder(int size, qreal devicePixelRatio = 2.0);

}  // namespace CurrencyPixmaps
