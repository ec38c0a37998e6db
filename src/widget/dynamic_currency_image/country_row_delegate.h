#pragma once

#include <QStyledItemDelegate>

// Paints a picker row: the picture at the line's start, the country's name,
// the currency symbol at the line's end; the current choice highlighted and
// its name in bold.
class CountryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kRowHeight = 48;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
