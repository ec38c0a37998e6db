/*
 * Searches items by folded text through one long joined string instead of three strings per item.
 * buildKeys() writes the string and the offset where each item begins; matching() finds the text
 * in it and maps the position back to an item by binary search over those offsets. Both calls must
 * get the same items in the same order.
 */
#include "data/data_source/local/items/pos_item_catalogue.h"

#include "core/functions/joined_search_text.h"

#include <QStringMatcher>

#include <algorithm>


// For example, fields "ab", "c", "12" take 8 characters with their end marks, and a second item
// "d", no English name, "9" takes 5, so keyStarts is 0, 8, 13.
void PosItemCatalogue::buildKeys(const QList<ItemsModel>& items, QString& keys, QList<qsizetype>& keyStarts) {
    keys.clear();
    keyStarts.clear();
    keyStarts.reserve(items.size() + 1);
    for (const ItemsModel& m : items) {
        keyStarts.append(keys.size());
        keys += JoinedSearchText::folded(m.itemsNameAr.value_or(QString()));
        keys += kKeyEnd;
        keys += JoinedSearchText::folded(m.itemsNameEn.value_or(QString()));
        keys += kKeyEnd;
        keys += JoinedSearchText::folded(m.itemsBarcode.value_or(QString()));
        keys += kKeyEnd;
    }
    keyStarts.append(keys.size());
    keys.squeeze();
}

QList<ItemsModel> PosItemCatalogue::matching(const QList<ItemsModel>& items, const QString& keys,
                                             const QList<qsizetype>& keyStarts, const QString& text) {
    if (text.isEmpty()) return items;
    QList<ItemsModel> out;
    // Compared as the keys were built: case and Arabic marks folded.
    const QString q = JoinedSearchText::folded(text);
    if (q.contains(kKeyEnd)) {
        // The joined keys would let such a text match across two fields.
        for (const ItemsModel& m : items)
            if (JoinedSearchText::folded(m.itemsNameAr.value_or(QString())).contains(q) ||
                JoinedSearchText::folded(m.itemsNameEn.value_or(QString())).contains(q) ||
                JoinedSearchText::folded(m.itemsBarcode.value_or(QString())).contains(q))
                out.append(m);
        return out;
    }
    // Offsets built from a list of another length cannot be mapped to these items, so nothing
    // matches.
    if (keyStarts.size() != items.size() + 1) return out;
    const QStringMatcher matcher(q, Qt::CaseSensitive);
    qsizetype from = 0;
    auto item = keyStarts.cbegin();
    while (true) {
        const qsizetype at = matcher.indexIn(keys, from);
        if (at < 0) break;
        // The item whose fields hold the match; the search goes on after them.
        item = std::upper_bound(item, keyStarts.cend(), at) - 1;
        out.append(items.at(item - keyStarts.cbegin()));
        // Jumping to the next item's start lists an item once even when several of its fields
        // match. With starts 0, 8, 13 a hit at 11 falls in item 1, and the search resumes at 13.
        from = *(item + 1);
        ++item;
        if (from >= keys.size()) break;
    }
    return out;
}
