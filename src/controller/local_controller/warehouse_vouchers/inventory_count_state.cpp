/*
 * Serves the inventory count dialog from two lists: the items as given, used for the figures and
 * the save, and a copy sorted by code, which the search filters. The lower-cased keys share the
 * sorted copy's indexes, so one loop index picks both an item and its texts. A save runs through a
 * guard, the callback and saveDone(), which shows the outcome. Listeners hear changed() after a
 * search and at the start and end of a save.
 */
#include "controller/local_controller/warehouse_vouchers/inventory_count_state.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace {
// Plain character order of the code, no locale collation.
QList<WarehouseItemModel> sortedByCode(QList<WarehouseItemModel> items) {
    // Stable, so items with equal codes keep the order they were given in.
    std::stable_sort(items.begin(), items.end(),
                     [](const WarehouseItemModel& a, const WarehouseItemModel& b) { return a.code < b.code; });
    return items;
}
bool countArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }
}  // namespace

InventoryCountState::InventoryCountState(QList<WarehouseItemModel> storeItems, SaveFn onSave, QObject* parent)
    : QObject(parent), m_storeItems(std::move(storeItems)), m_onSave(std::move(onSave)) {
    m_sorted = sortedByCode(m_storeItems);
    m_shown = m_sorted;
    // Each item's searched texts lower-cased once, so a keystroke only looks.
    m_keys.reserve(m_sorted.size());
    m_positions.reserve(m_sorted.size());
    for (int i = 0; i < m_sorted.size(); ++i) {
        const WarehouseItemModel& item = m_sorted.at(i);
        m_keys.append({item.code.toLower(), item.nameAr.toLower(), item.nameEn.toLower(),
                       item.categoryNameAr.value_or(QString()).toLower()});
        m_positions.append(i);
    }
}

InventoryCountState::StockState InventoryCountState::stateOf(double stock) {
    // Zero and negative stock are both out; 10 is still low, while 10.5 is in stock.
    if (stock <= 0) return StockState::out;
    return stock <= 10 ? StockState::low : StockState::inStock;
}

int InventoryCountState::countOf(StockState s) const {
    // Counts over the full list, so a search does not alter the figures.
    return int(std::count_if(m_storeItems.cbegin(), m_storeItems.cend(),
                             [s](const WarehouseItemModel& i) { return stateOf(i.currentStock) == s; }));
}

void InventoryCountState::_search(const QString& text) {
    const QString q = text.toLower();
    // Rows and positions are emptied and refilled together, so entry k of one always belongs to
    // entry k of the other.
    m_shown.clear();
    m_positions.clear();
    for (int i = 0; i < m_sorted.size(); ++i) {
        const std::array<QString, 4>& key = m_keys.at(i);
        if (q.isEmpty() || key[0].contains(q) || key[1].contains(q) || key[2].contains(q) || key[3].contains(q)) {
            m_shown.append(m_sorted.at(i));
            m_positions.append(i);
        }
    }
    emit changed();
}

void InventoryCountState::_save(const QString& notes) {
    // Ignores a second request while one is pending or after a success; a failed save leaves both
    // flags false and can be tried again.
    if (m_saving || m_saved || !m_onSave) return;
    // Set before the callback runs, because it may call done at once and saveDone() ignores an
    // answer when no save is pending.
    m_saving = true;
    emit changed();
    try {
        m_onSave(m_storeItems, notes, [this](bool ok) { saveDone(ok); });
    } catch (const std::exception& e) {
        qDebug() << "inventory count not saved:" << e.what();
        saveDone(false);
    }
}

void InventoryCountState::saveDone(bool ok) {
    // Only the first answer counts: if the callback reports done and then throws, the second call
    // stops here and no second dialog appears.
    if (!m_saving) return;
    m_saving = false;
    if (ok) {
        m_saved = true;
        CustomDefaultDialogs::success(countArabic() ? QStringLiteral("تم حفظ الجرد") : QStringLiteral("Inventory Saved"),
                                      countArabic() ? QStringLiteral("تم حفظ الجرد في قاعدة البيانات")
                                                    : QStringLiteral("Inventory saved to database"));
    } else {
        // A count that was not kept must say so, or the user walks away believing it was.
        CustomDefaultDialogs::error(txt("105"), countArabic() ? QStringLiteral("تعذر حفظ الجرد")
                                                              : QStringLiteral("The inventory count was not saved"));
    }
    emit changed();
}
