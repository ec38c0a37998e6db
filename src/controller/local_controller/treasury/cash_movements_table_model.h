#pragma once

#include "core/table/kit_table_model.h"
#include "data/data_source/local/treasury/local_cash_data.h"

#include <memory>
#include <unordered_map>

// The movement table of a cash box or bank: rows are made into cells only
// when the view asks for them, so a box with half a million movements opens
// as fast as its rows can be read.
class CashMovementsTableModel : public KitTableModel {
    Q_OBJECT
public:
    using Rows = std::shared_ptr<const CashMovementRows>;

    explicit CashMovementsTableModel(QObject* parent = nullptr);

    void setRows(Rows rows);
    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;

    // The nine column titles of the movement screens.
    static QStringList headers();
    // One movement's nine cells.
    static TableRow buildRow(const CashMovementRow& movement);
    // "yyyy-MM-dd HH:mm" of a stored time, "-" when there is none.
    static QString shownTime(const QString& createdAt);

private:
    Rows m_rows;
    mutable std::unordered_map<int, TableRow> m_cache;
};
