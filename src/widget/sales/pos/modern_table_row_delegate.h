#pragma once

#include <QStyledItemDelegate>

// One row of the compact item list: the id in a badge 40 wide, then the name
// on one line cut with an ellipsis; odd rows (counting from 0) tinted.
class ModernTableRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
