#pragma once

#include "widget/general/write_through_delegate.h"

// The editors of the lines table: type-ahead pickers for the account and
// the cost center, decimal fields for the amounts, a text field for the
// note. Amounts and notes reach the form at every keystroke, so the totals
// and the balance bar follow the typing.
class JournalLinesDelegate : public WriteThroughDelegate {
    Q_OBJECT
public:
    using WriteThroughDelegate::WriteThroughDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void fillEditor(QWidget* editor, const QModelIndex& index) const override;
    // Gives an account or cost-center picker its list's keys first.
    bool eventFilter(QObject* object, QEvent* event) override;
};
