#pragma once

#include <QStyledItemDelegate>

// Qt's item delegate for views that are not kit tables (trees, plain lists):
// a cell whose text has no right-to-left letter (an amount such as
// "-107.44", a date, a code) is drawn isolated left to right, so a
// right-to-left view does not show "107.44-".
class ReadingItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
