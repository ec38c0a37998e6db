#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints one purchase-order card from the cards model's roles: the number
// and supplier with the state pill, the order date with the delivery date
// (local) or branch (online) and the amount, a divider and the row of the
// order's action buttons. A press on a button asks for its action; a press
// elsewhere on the card opens the order.
class PurchaseOrderCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PurchaseOrderCardDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The label of an action ("Print", "→ Invoice", ...) and its colour.
    static QString actionLabel(const QString& action);
    static QColor actionColor(const QString& action);
    // Where each of the card's action buttons lies, mirrored for right to left.
    static QList<QRect> actionRects(const QRect& cell, const QStringList& actions, const QFont& font,
                                    Qt::LayoutDirection dir);
    // The rectangle of one action of the card at index, or an empty one.
    static QRect actionRect(const QStyleOptionViewItem& option, const QModelIndex& index, const QString& action);

Q_SIGNALS:
    void actionRequested(qint64 orderId, const QString& action);
    void cardOpened(qint64 orderId);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QPixmap m_currency;
};
