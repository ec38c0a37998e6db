#pragma once

#include "widget/sales/pos/pos_picture_cache.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QVariantAnimation;

// Paints one item card of the point-of-sale grid: the picture (or a
// placeholder) with a "#id" badge, and the name under it in at most two
// lines. The card under the pointer grows to 1.03 of its size over 150 ms
// and darkens its border; leaving runs the growth back.
class CustomSalesInvoiceItemsList : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr double kHoverScale = 1.03;
    static constexpr int kHoverMs = 150;

    explicit CustomSalesInvoiceItemsList(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The card under the pointer (an invalid index for none).
    void setHovered(const QModelIndex& index);
    QModelIndex hovered() const { return m_hovered; }
    double scaleOf(const QModelIndex& index) const;
    void setCardSize(const QSize& size) { m_cardSize = size; }
    PosPictureCache& pictures() const { return m_pictures; }

Q_SIGNALS:
    void repaintNeeded();

private:
    QPersistentModelIndex m_hovered;
    QPersistentModelIndex m_leaving;
    QVariantAnimation* m_grow;
    QVariantAnimation* m_shrink;
    QSize m_cardSize{120, 141};
    mutable PosPictureCache m_pictures;
};
