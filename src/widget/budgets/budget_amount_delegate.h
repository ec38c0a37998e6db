#pragma once

#include "widget/general/table_cell_delegate.h"

// The analysis table's money cells: the kit's cell with the chosen
// currency's symbol after the amount.
class BudgetAmountDelegate : public TableCellDelegate {
    Q_OBJECT
public:
    using TableCellDelegate::TableCellDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
