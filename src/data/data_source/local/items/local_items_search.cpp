/*
 * Builds a barcode index once, at construction, and answers both searches with positions in the
 * one list it owns, so no record is copied.
 */
#include "data/data_source/local/items/local_items_search.h"

LocalItemsSearch::LocalItemsSearch(QList<ItemsModel> items) : m_items(std::move(items)) {
    m_barcodes.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i) {
        const QString code = m_items[i].itemsBarcode.value_or(QString());
        // Empty barcodes stay out of the index. Items 2 and 5 sharing one code give the list 2, 5.
        if (!code.isEmpty()) m_barcodes[code].append(i);
    }
}

QList<int> LocalItemsSearch::byName(const QString& fragment) const {
    QList<int> out;
    for (int i = 0; i < m_items.size(); ++i) {
        const ItemsModel& m = m_items[i];
        if (fragment.isEmpty() || (m.itemsNameAr && m.itemsNameAr->contains(fragment, Qt::CaseInsensitive)) ||
            (m.itemsNameEn && m.itemsNameEn->contains(fragment, Qt::CaseInsensitive)))
            out.append(i);
    }
    return out;
}

QList<int> LocalItemsSearch::byBarcode(const QString& code) const {
    if (code.isEmpty()) return {};
    return m_barcodes.value(code);
}
