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
    // referenceNumbers: the row's referenceId holds its reference number,
    // shown in the Reference Number column ("-" when none).
    static TableRow buildRow(const CashMovementRow& movement, bool referenceNumbers = false);
    void setShowsReferenceNumbers(bool on) { m_referenceNumbers = on; }
    // "yyyy-MM-dd HH:mm" of a stored time, "-" when there is none.
    static QString shownTime(const QString& createdAt);

private:
    Rows m_rows;
    bool m_referenceNumbers = false;
    mutable std::unordered_map<int, TableRow> m_cache;
};
