#pragma once

#include <QString>
#include <QVariantMap>

// A document line keeps the item's and unit's names as they were written
// (in the language of the screen that made it). A line read for a screen or a
// paper names them in the interface's language where the stored text is one
// of the two names the catalogue holds for the line's item, or for its unit;
// any other text stands as stored.
namespace LineCatalogueNames {

// The extra columns of a read over a line table aliased `line` (with
// `product_id` and `unit`): the catalogue's two names of the item and of the unit.
QString columns(const QString& line);
// Takes the extra columns out of a read row and names its "product_name" and
// "unit" as above.
void name(QVariantMap& row);

}  // namespace LineCatalogueNames
