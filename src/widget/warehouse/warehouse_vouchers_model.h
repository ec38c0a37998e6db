#pragma once

#include "core/table/kit_table_model.h"
#include "data/model/warehouse_transaction_model.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

// The vouchers tab's rows, made from the controller's shown vouchers only
// when the view asks for them: a filter change over a register of tens of
// thousands of vouchers swaps the list and repaints the visible rows. Row
// numbers count the shown rows, so they start at 1 after every filter.
class WarehouseVouchersModel : public KitTableModel {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(const WarehouseTransactionModel&)> view;
        std::function<void(const WarehouseTransactionModel&)> print;
        std::function<void(const QString& id)> remove;
        // Empty when the table has no branch column.
        std::function<QString(const WarehouseTransactionModel&)> branchName;
    };

    explicit WarehouseVouchersModel(Hooks hooks, QObject* parent = nullptr);

    // Swaps the shown list; the same (shared) list keeps the rows as they are.
    void setVouchers(const QList<WarehouseTransactionModel>& vouchers, bool branchColumn);
    const QList<WarehouseTransactionModel>& vouchers() const { return m_vouchers; }
    // Every row's print button follows the flag at once.
    void setPrinting(bool printing);
    bool branchColumn() const { return m_branchColumn; }
    int linesColumn() const { return m_branchColumn ? 5 : 4; }

    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // One text line per voucher line: name by language, ": ", quantity (5.0).
    static QString linesToolTip(const WarehouseTransactionModel& voucher);

private:
    TableRow buildRow(int row) const;
    const WarehouseTransactionModel* byKey(const QVariant& key) const;

    Hooks m_hooks;
    QList<WarehouseTransactionModel> m_vouchers;
    bool m_branchColumn = false;
    bool m_printing = false;
    mutable std::vector<std::unique_ptr<TableRow>> m_rows;
};
