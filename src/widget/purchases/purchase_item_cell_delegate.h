#pragma once

#include <QStyledItemDelegate>

// Paints one purchase grid cell: with pictures, the item's picture filling
// the card above its name (two lines) and the "Number : " strip, or the
// no-image mark when the file is missing or unreadable; without pictures,
// the name (three lines) over the same strip. Pictures are scaled once per
// cell size and kept in QPixmapCache.
class PurchaseItemCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PurchaseItemCellDelegate(bool showImages, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_showImages(showImages) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setCellSize(QSize size) { m_cell = size; }

    // The picture for a cell of that size, or a null pixmap when the path is
    // empty or the file cannot be read.
    static QPixmap pictureFor(const QString& path, QSize size);

private:
    bool m_showImages;
    QSize m_cell{160, 200};
};
