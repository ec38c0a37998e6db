#pragma once

#include "data/model/items_model.h"

#include <QHash>
#include <QList>
#include <QString>

// The item browser's items by their own barcode (trimmed; a unit's barcode
// is not looked at), the first in load order winning. Made again only when
// the browser's list was replaced, so a scan costs one hash look-up.
class PosBarcodeIndex {
public:
    // The item whose trimmed barcode is exactly code, or null.
    const ItemsModel* find(const QList<ItemsModel>& items, const QString& code);

private:
    QHash<QString, int> m_byBarcode;
    const void* m_indexedList = nullptr;
    qsizetype m_indexedSize = -1;
};
