#pragma once

#include "data/model/warehouse_item_model.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

// What the inventory count dialog shows and does, apart from its widgets:
// the table sorted by code, the search, the figures over every item, and a
// save that can succeed once per opening.
class InventoryCountState : public QObject {
    Q_OBJECT
public:
    // done(true) saved; done(false) refused. The caller may also throw: a
    // refused write's words (SqlRunner::refusalWords: a closed period) are
    // then what the count's failure says.
    using SaveFn = std::function<void(const QList<WarehouseItemModel>& items, const QString& notes,
                                      std::function<void(bool)> done)>;
    enum class StockState { out, low, inStock };

    InventoryCountState(QList<WarehouseItemModel> storeItems, SaveFn onSave, QObject* parent = nullptr);

    static StockState stateOf(double stock);
    // Lower-case match on code, both names and the department's Arabic name.
    void _search(const QString& text);
    void _save(const QString& notes);

    const QList<WarehouseItemModel>& storeItems() const { return m_storeItems; }
    // Made when asked for: a keystroke only moves shownPositions.
    const QList<WarehouseItemModel>& shownItems() const;
    // Every item in code order; shownPositions index it.
    const QList<WarehouseItemModel>& sortedItems() const { return m_sorted; }
    // Where each shown item stands in the code order of every item.
    const QList<int>& shownPositions() const { return m_positions; }
    int _total() const { return int(m_storeItems.size()); }
    int _inStock() const { return countOf(StockState::inStock); }
    int _low() const { return countOf(StockState::low); }
    int _out() const { return countOf(StockState::out); }
    int shownCount() const { return int(m_positions.size()); }
    bool saving() const { return m_saving; }
    bool saved() const { return m_saved; }

Q_SIGNALS:
    void changed();

private:
    int countOf(StockState s) const { return m_counts[size_t(s)]; }
    bool matchesByField(int position, const QString& lowered) const;
    void saveDone(bool ok, const QString& why = {});

    QList<WarehouseItemModel> m_storeItems;
    QList<WarehouseItemModel> m_sorted;  // sorted once: a search keeps this order
    mutable QList<WarehouseItemModel> m_shown;
    mutable bool m_shownStale = false;
    // Every item's searched texts (code, both names, the department's Arabic
    // name) lower-cased once and laid end to end in code order, each text
    // closed by a separator, so that a keystroke is one scan of one string.
    QString m_searchText;
    QList<qsizetype> m_searchStarts;  // where each item's texts begin in m_searchText
    std::array<int, 3> m_counts{};    // by StockState, over every item
    QList<int> m_positions;
    QString m_query;  // the last search, lower-cased
    SaveFn m_onSave;
    bool m_saving = false;
    bool m_saved = false;
};
