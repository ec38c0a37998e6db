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

// The chosen currency's symbol (the printed documents' picture) fitted in a
// size-by-size square, for painters that draw it after an amount; read at
// the call, so a painter that keeps it shows the choice of its creation.
QPixmap chosenSymbol(int size, qreal devicePixelRatio = 2.0);

}  // namespace CurrencyPixmaps
