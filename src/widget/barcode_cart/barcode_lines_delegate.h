#pragma once

#include <QStyledItemDelegate>

// The cells of a barcode cart's lines table (BarcodeLinesModel): a text that
// fits on one line is drawn with the row's fill, its colour, weight and
// alignment as the styled delegate draws it, but laid out once rather than
// measured, cut and laid out again (a typed quantity repaints its cells on
// every key); a longer text goes to the styled delegate to be wrapped or
// cut, as does a focused or selected cell.
class BarcodeLinesDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
