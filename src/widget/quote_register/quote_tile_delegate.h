#pragma once

#include <QStyledItemDelegate>

// One quotation tile of the register's list: the number badge (green once
// converted, navy before), the customer over the date, and the final amount
// with a "Converted" chip under it. The highlighted tile is tinted with a
// bar on its leading edge.
class QuoteTileDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 64;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
