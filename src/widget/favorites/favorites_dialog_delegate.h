#pragma once

#include <QStyledItemDelegate>

// Paints the add dialog's rows: a category title in the accent colour, or a
// screen with its icon and title and, at the line's end, a check mark for a
// favorite (its row outlined in the same colour) or a circled plus.
class FavoritesDialogDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kHeaderHeight = 34;
    static constexpr int kRowHeight = 48;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
