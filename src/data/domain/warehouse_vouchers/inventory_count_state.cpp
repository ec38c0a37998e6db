/*
 * Holds the items of one stock count in code order, filters them as the user types, and hands them
 * to a save callback. The constructor sorts the list and joins the lower-cased texts of every item
 * into one string, keeping where each item starts. A search scans that string and stores only
 * positions in the sorted list; the items to display are rebuilt from those positions when next
 * asked for. Searching and saving both announce their result through changed().
 */
#include "data/domain/warehouse_vouchers/inventory_count_state.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"

#include <QDebug>
#include <QStringMatcher>

#include <algorithm>
#include <exception>
#include <utility>

namespace {
// Plain character order of the code, no locale collation.
QList<WarehouseItemModel> sortedByCode(QList<WarehouseItemModel> items) {
    // Items with equal codes keep the order they arrived in.
    std::stable_sort(items.begin(), items.end(),
                     [](const WarehouseItemModel& a, const WarehouseItemModel& b) { return a.code < b.code; });
    return items;
}
bool countArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }
// Closes each searched text, so that a match never runs from one text into the next.
constexpr QChar kCountSearchEnd = QChar(0);
// Both the joined search text and matchesByField take their fields from here, so the two ways of
// searching cover the same texts.
QList<QString> countSearchedTexts(const WarehouseItemModel& item) {
    return {item.code, item.nameAr, item.nameEn, item.categoryNameAr.value_or(QString())};
}
}  // namespace

InventoryCountState::InventoryCountState(QList<WarehouseItemModel> storeItems, SaveFn onSave, QObject* parent)
    : QObject(parent), m_storeItems(std::move(storeItems)), m_onSave(std::move(onSave)) {
    m_sorted = sortedByCode(m_storeItems);
    m_shown = m_sorted;
    m_searchStarts.reserve(m_sorted.size());
    m_positions.reserve(m_sorted.size());
    for (int i = 0; i < m_sorted.size(); ++i) {
        // The start is noted before the item's texts go in. An item with code "A1", English name
        // "Pen" and two blank texts adds 5 letters and 4 separators, so the next item starts 9
        // further on.
        m_searchStarts.append(m_searchText.size());
        for (const QString& text : countSearchedTexts(m_sorted.at(i))) {
            m_searchText += text.toLower();
            m_searchText += kCountSearchEnd;
        }
        m_positions.append(i);
    }
    for (const WarehouseItemModel& item : std::as_const(m_storeItems)) ++m_counts[size_t(stateOf(item.currentStock))];
}

InventoryCountState::StockState InventoryCountState::stateOf(double stock) {
    // Exactly 0 and anything below count as out, 10 is still low, and 10.5 is in stock.
    if (stock <= 0) return StockState::out;
    return stock <= 10 ? StockState::low : StockState::inStock;
}

const QList<WarehouseItemModel>& InventoryCountState::shownItems() const {
    // Several searches in a row cost one rebuild at most, made on the first call after them.
    if (m_shownStale) {
        m_shown.clear();
        m_shown.reserve(m_positions.size());
        for (int position : m_positions) m_shown.append(m_sorted.at(position));
        m_shownStale = false;
    }
    return m_shown;
}

bool InventoryCountState::matchesByField(int position, const QString& lowered) const {
    for (const QString& text : countSearchedTexts(m_sorted.at(position)))
        if (text.toLower().contains(lowered)) return true;
    return false;
}

void InventoryCountState::_search(const QString& text) {
    const QString q = text.toLower();
    // A longer text that holds the last one can only keep items already shown.
    const bool narrowing = !m_query.isEmpty() && q.contains(m_query) && !q.contains(kCountSearchEnd);
    // The old positions are taken out before the clear below. Going from "pe" to "pen" rescans
    // only those; going from "pen" to "pan" starts again from every item.
    const QList<int> previous = narrowing ? std::exchange(m_positions, {}) : QList<int>();
    m_query = q;
    m_positions.clear();
    m_shownStale = true;
    if (narrowing) {
        const QStringMatcher matcher(q);
        for (int position : previous) {
            // The text is cut where the next item begins, so that a match further on is not
            // credited to this item.
            const qsizetype end =
                position + 1 < m_searchStarts.size() ? m_searchStarts.at(position + 1) : m_searchText.size();
            if (matcher.indexIn(QStringView(m_searchText).first(end), m_searchStarts.at(position)) >= 0)
                m_positions.append(position);
        }
    } else if (q.isEmpty()) {
        for (int i = 0; i < m_sorted.size(); ++i) m_positions.append(i);
    } else if (q.contains(kCountSearchEnd)) {
        // Only a pasted oddity can hold the separator: look text by text.
        for (int i = 0; i < m_sorted.size(); ++i)
            if (matchesByField(i, q)) m_positions.append(i);
    } else {
        // Each match names its item; the search goes on at the next item.
        const QStringMatcher matcher(q);
        qsizetype from = 0;
        while ((from = matcher.indexIn(m_searchText, from)) >= 0) {
            // With starts 0, 9 and 20, a match at 12 finds 20 as the next start, which is index 2,
            // so the item is position 1. Going on from 20 lists an item once even when several of
            // its texts match, and keeps the positions in code order.
            const auto next = std::upper_bound(m_searchStarts.cbegin(), m_searchStarts.cend(), from);
            m_positions.append(int(next - m_searchStarts.cbegin()) - 1);
            if (next == m_searchStarts.cend()) break;
            from = *next;
        }
    }
    emit changed();
}

void InventoryCountState::_save(const QString& notes) {
    // A failed save leaves both flags down, so the user can try again; a successful one closes
    // this door for good.
    if (m_saving || m_saved || !m_onSave) return;
    m_saving = true;
    emit changed();
    try {
        // The whole list goes out in the order the constructor received it, whatever the search is
        // showing.
        m_onSave(m_storeItems, notes, [this](bool ok) { saveDone(ok); });
    } catch (const std::exception& e) {
        qDebug() << "inventory count not saved:" << e.what();
        saveDone(false, SqlRunner::refusalWords(e));
    }
}

void InventoryCountState::saveDone(bool ok, const QString& why) {
    // Only the first answer to a save counts. A callback that reports and then throws, or reports
    // twice, does not show a second dialog.
    if (!m_saving) return;
    m_saving = false;
    if (ok) {
        m_saved = true;
        CustomDefaultDialogs::success(countArabic() ? QStringLiteral("تم حفظ الجرد") : QStringLiteral("Inventory Saved"),
                                      countArabic() ? QStringLiteral("تم حفظ الجرد في قاعدة البيانات")
                                                    : QStringLiteral("Inventory saved to database"));
    } else {
        // A count that was not kept must say so, or the user walks away believing it was.
        const QString notSaved = countArabic() ? QStringLiteral("تعذر حفظ الجرد") : QStringLiteral("The inventory count was not saved");
        CustomDefaultDialogs::error(txt("105"), why.isEmpty() ? notSaved : notSaved + QStringLiteral(": ") + why);
    }
    emit changed();
}
