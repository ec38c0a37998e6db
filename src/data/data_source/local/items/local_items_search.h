#pragma once

#include "data/model/items_model.h"

#include <QHash>
#include <QList>
#include <QString>

// The item search that lists and carts run over the loaded records: a
// fragment of either name, letter case ignored, or the exact barcode that a
// scanner types. Barcodes are hashed once, so a scan costs what one lookup
// does however many items there are; two items may share a barcode.
class LocalItemsSearch {
public:
    LocalItemsSearch() = default;
    explicit LocalItemsSearch(QList<ItemsModel> items);

    const QList<ItemsModel>& items() const { return m_items; }

    // Positions in items(), in list order. An empty fragment matches all.
    QList<int> byName(const QString& fragment) const;
    // Positions of the items whose barcode is exactly code (none for "").
    QList<int> byBarcode(const QString& code) const;

private:
    QList<ItemsModel> m_items;
    QHash<QString, QList<int>> m_barcodes;
};
