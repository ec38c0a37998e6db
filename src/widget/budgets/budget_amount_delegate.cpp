/*
 * Lets the base delegate paint the cell, then measures the same text in the same cell font to
 * place the currency symbol beside it.
 */
#include "widget/budgets/budget_amount_delegate.h"

#include "widget/dynamic_currency_image/currency_pixmaps.h"

#include <QFontMetrics>
#include <QPainter>

void BudgetAmountDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    TableCellDelegate::paint(p, option, index);
    const QPixmap symbol = CurrencyPixmaps::chosenSymbol(12);
    if (symbol.isNull()) return;
    // The amount stands centred; the symbol follows it in reading order.
    const int textWidth = QFontMetrics(TableCellDelegate::cellFont(option.font)).horizontalAdvance(index.data().toString());
    const QRect r = option.rect;
    const int half = textWidth / 2;
    // With text 60 wide centred at 100, the symbol starts at 134 left to right, and at 54 right to
    // left: 12 for itself and a gap of 4.
    const int x = option.direction == Qt::RightToLeft ? r.center().x() - half - 16 : r.center().x() + half + 4;
    p->drawPixmap(QRect(x, r.center().y() - 6, 12, 12), symbol);
}
