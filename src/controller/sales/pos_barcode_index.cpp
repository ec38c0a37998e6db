/*
 * Finds an item by barcode through a hash from trimmed barcode to list position, rebuilt when the
 * list's data pointer or size differs from the last indexing.
 */
#include "controller/sales/pos_barcode_index.h"

const ItemsModel* PosBarcodeIndex::find(const QList<ItemsModel>& items, const QString& code) {
    if (m_indexedList != items.constData() || m_indexedSize != items.size()) {
        m_byBarcode.clear();
        m_byBarcode.reserve(items.size());
        // Walked backwards so that the first item in load order wins.
        for (int i = int(items.size()) - 1; i >= 0; --i)
            m_byBarcode.insert(items.at(i).itemsBarcode.value_or(QString()).trimmed(), i);
        m_indexedList = items.constData();
        m_indexedSize = items.size();
    }
    const auto it = m_byBarcode.constFind(code);
    if (it == m_byBarcode.constEnd()) return nullptr;
    const ItemsModel& item = items.at(it.value());
    // The barcode is compared again, so an item edited in place since then is not returned under
    // its old code.
    return item.itemsBarcode.value_or(QString()).trimmed() == code ? &item : nullptr;
}
