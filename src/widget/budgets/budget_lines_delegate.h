#pragma once

#include "widget/general/write_through_delegate.h"

// Editors of the budget lines table: a drop-down of the accounts (code and
// Arabic name) or of the centers ("None" first), a line for the period and
// one for the amount; each choice and keystroke goes to the line at once.
// The amount cell shows the chosen currency's symbol after it.
class BudgetLinesDelegate : public WriteThroughDelegate {
    Q_OBJECT
public:
    using WriteThroughDelegate::WriteThroughDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void fillEditor(QWidget* editor, const QModelIndex& index) const override;
};
