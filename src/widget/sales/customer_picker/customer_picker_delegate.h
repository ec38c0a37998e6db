#pragma once

#include <QStyledItemDelegate>

// Paints one customer of the picker: a person icon in a tinted circle, the
// name, and under it the balance with its side ("Credit", "Zero", "Debit")
// in that side's colour, with a thin divider below.
class CustomerPickerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
