#include "controller/sales/pos_item_browser.h"

#include "core/functions/joined_search_text.h"
#include "core/functions/json_read.h"
#include "data/data_source/local/items/pos_item_catalogue.h"

#include <QStringMatcher>

#include <algorithm>

namespace {

constexpr QChar kBrowserKeyEnd = PosItemCatalogue::kKeyEnd;

}  // namespace


QList<InvoiceAddonsModel> PosItemBrowser::convertAddonsMapToList(const AddonsSelection& selection) {
    QList<InvoiceAddonsModel> out;
    out.reserve(selection.size());
    for (const auto& [name, choice] : selection) {
        InvoiceAddonsModel addon;
        addon.addonsName = name;
        addon.addonsPrice = JsonRead::safeDouble(choice.value(QStringLiteral("price")));
        addon.addonsQuantity = JsonRead::safeDouble(choice.value(QStringLiteral("quantity")));
        out.append(addon);
    }
    return out;
}

int PosItemBrowser::filteredCount() const {
    return m_showingCategory ? int(m_categoryItems.size()) : int(m_shown.size());
}

const ItemsModel& PosItemBrowser::filteredAt(int position) const {
    return m_showingCategory ? m_categoryItems.at(position) : m_allItems.at(m_shown.at(position));
}

QList<ItemsModel> PosItemBrowser::filteredItems() const {
    if (m_showingCategory) return m_categoryItems;
    QList<ItemsModel> out;
    out.reserve(m_shown.size());
    for (int p : m_shown) out.append(m_allItems.at(p));
    return out;
}

bool PosItemBrowser::matchesOneByOne(const ItemsModel& item, const QString& folded) const {
    return JoinedSearchText::folded(item.itemsNameAr.value_or(QString())).contains(folded) ||
           JoinedSearchText::folded(item.itemsNameEn.value_or(QString())).contains(folded) ||
           JoinedSearchText::folded(item.itemsBarcode.value_or(QString())).contains(folded);
}

void PosItemBrowser::filterData() {
    m_showingCategory = false;
    m_categoryItems.clear();
    m_shown.clear();
    const int count = int(m_allItems.size());
    if (m_searchQuery.isEmpty()) {
        m_shown.reserve(count);
        for (int i = 0; i < count; ++i) m_shown.append(i);
        return;
    }
    // Compared as the keys were built: case and Arabic marks folded.
    const QString q = JoinedSearchText::folded(m_searchQuery);
    if (q.contains(kBrowserKeyEnd)) {
        // The joined keys would let such a text match across two fields.
        for (int i = 0; i < count; ++i)
            if (matchesOneByOne(m_allItems.at(i), q)) m_shown.append(i);
        return;
    }
    const QStringMatcher matcher(q, Qt::CaseSensitive);
    qsizetype from = 0;
    auto item = m_keyStarts.cbegin();
    while (true) {
        const qsizetype at = matcher.indexIn(m_keys, from);
        if (at < 0) break;
        // The item whose fields hold the match; the search goes on after them.
        item = std::upper_bound(item, m_keyStarts.cend(), at) - 1;
        m_shown.append(int(item - m_keyStarts.cbegin()));
        from = *(item + 1);
        ++item;
        if (from >= m_keys.size()) break;
    }
}

void PosItemBrowser::setSearchQuery(const QString& text) {
    m_searchQuery = text;
    filterData();
    Q_EMIT changed();
}


void PosItemBrowser::takeAllItems(QList<ItemsModel> items) {
    QString keys;
    QList<qsizetype> starts;
    PosItemCatalogue::buildKeys(items, keys, starts);
    takeAllItems(std::move(items), std::move(keys), std::move(starts));
}

void PosItemBrowser::takeAllItems(QList<ItemsModel> items, QString keys, QList<qsizetype> keyStarts) {
    m_allItems = std::move(items);
    m_keys = std::move(keys);
    m_keyStarts = std::move(keyStarts);
    filterData();
}
