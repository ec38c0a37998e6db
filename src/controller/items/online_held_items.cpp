/*
 * Keeps one list of held items together with the search keys built from it, and serves scans from
 * that same list.
 */
#include "controller/items/online_held_items.h"

#include "data/data_source/local/items/pos_item_catalogue.h"

void OnlineHeldItems::hold(QList<ItemsModel> items) {
    // Keys come first, since the move takes the items away.
    PosItemCatalogue::buildKeys(items, m_keys, m_keyStarts);
    m_held = std::move(items);
}

std::optional<ItemsModel> OnlineHeldItems::heldWithBarcode(const QString& code) {
    const QString wanted = code.trimmed();
    if (wanted.isEmpty()) return std::nullopt;
    const ItemsModel* found = m_barcodes.find(m_held, wanted);
    if (!found) return std::nullopt;
    return *found;
}
