#pragma once

#include "data/data_source/local/returns/return_side.h"

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints one return card of a register from the cards model's roles: the
// number pill and date chip, the returned invoice, party and item count,
// the reason, the amount with its refund-method pill and the "View Details"
// button. Only that button reacts to the pointer.
class ReturnCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Part { NumberPill, DateChip, DetailsButton };

    ReturnCardDelegate(ReturnSide side, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // One height for every card, whatever its row holds.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    static int cardHeight();

    // Where a part of the card lies inside its cell, mirrored for right to left.
    static QRect partRect(const QRect& cell, Part part, Qt::LayoutDirection dir);

Q_SIGNALS:
    void detailsRequested(qint64 returnId);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    ReturnSide m_side;
    QPixmap m_currency;  // drawn after the amount
};
