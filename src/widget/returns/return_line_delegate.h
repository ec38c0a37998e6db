#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Paints one invoice line as a card (name, quantity and price chips, a tick
// box; when picked a second row with minus, the return quantity and plus)
// and turns clicks on those parts into the entry controller's operations.
class ReturnLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Part { Tick, Minus, Plus };
    struct Actions {
        std::function<void(qint64 lineId, bool tick)> onTick;
        std::function<void(qint64 lineId)> onMinus;
        std::function<void(qint64 lineId)> onPlus;
    };

    explicit ReturnLineDelegate(Actions actions, QObject* parent = nullptr);

    // Where a part of the card in cell lies (for a click), in view coordinates.
    static QRect partRect(const QRect& cell, Part part, Qt::LayoutDirection direction);
    static int rowHeight(bool picked) { return picked ? 116 : 66; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    Actions m_actions;
};
