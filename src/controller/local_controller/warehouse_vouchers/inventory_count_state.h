#pragma once

#include "data/model/warehouse_item_model.h"

#include <QList>

#include <array>
#include <QObject>
#include <QString>

#include <functional>

// What the inventory count dialog shows and does, apart from its widgets:
// the table sorted by code, the search, the figures over every item, and a
// save that can succeed once per opening.
class InventoryCountState : public QObject {
    Q_OBJECT
public:
    // done(true) saved; done(false) refused. The caller may also throw.
    using SaveFn = std::function<void(const QList<WarehouseItemModel>& items, const QString& notes,
                                      std::function<void(bool)> done)>;
    enum class StockState { out, low, inStock };

    InventoryCountState(QList<WarehouseItemModel> storeItems, SaveFn onSave, QObject* parent = nullptr);

    static StockState stateOf(double stock);
    // Lower-case match on code, both names and the department's Arabic name.
    void _search(const QString& text);
    void _save(const QString& notes);

    const QList<WarehouseItemModel>& storeItems() const { return m_storeItems; }
    const QList<WarehouseItemModel>& shownItems() const { return m_shown; }
    // Every item in code order; shownPositions index it.
    const QList<WarehouseItemModel>& sortedItems() const { return m_sorted; }
    // Where each shown item stands in the code order of every item.
    const QList<int>& shownPositions() const { return m_positions; }
    int _total() const { return int(m_storeItems.size()); }
    int _inStock() const { return countOf(StockState::inStock); }
    int _low() const { return countOf(StockState::low); }
    int _out() const { return countOf(StockState::out); }
    bool saving() const { return m_saving; }
    bool saved() const { return m_saved; }

Q_SIGNALS:
    void changed();

private:
    int countOf(StockState s) const;
    void saveDone(bool ok);

    QList<WarehouseItemModel> m_storeItems;
    QList<WarehouseItemModel> m_sorted;  // sorted once: a search keeps this order
    QList<WarehouseItemModel> m_shown;
    QList<std::array<QString, 4>> m_keys;  // code, names, department lower-cased, in code order
    QList<int> m_positions;
    SaveFn m_onSave;
    bool m_saving = false;
    bool m_saved = false;
};
