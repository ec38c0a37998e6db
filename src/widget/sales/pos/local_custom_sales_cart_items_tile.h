#pragma once

#include "data/model/cart_items_model.h"

#include <QStyledItemDelegate>

#include <functional>

class CartLines;

// Paints one cart line of the cart panel: its number, the name with the
// unit, quantity and price, the add-ons box, the total badge, and the edit
// and delete buttons, which it answers as clicks of their own.
class LocalCustomSalesCartItemsTile : public QStyledItemDelegate {
    Q_OBJECT
public:
    // What a tile shows, worked out from the line alone.
    struct Texts {
        QString number;
        QString title;       // name, then " | " unit when the line has one
        QString details;     // quantity and price
        QString addonNames;  // empty without add-ons
        QString addonsPrice;
        QString total;
        QString totalToolTip;
        bool greenTotal = false;  // add-ons while prices exclude tax
    };
    static Texts textsOf(const CartItemsModel& item, int index, bool taxInclusive, double effectiveUnitPrice,
                         double effectiveTotal);
    // Whole quantities without decimals, others with two.
    static QString quantityText(double quantity);

    enum class Button { None, Edit, Delete };
    static Button buttonAt(const QRect& tile, Qt::LayoutDirection dir, const QPoint& at);
    static QRect buttonRect(const QRect& tile, Qt::LayoutDirection dir, Button which);

    using QStyledItemDelegate::QStyledItemDelegate;

    // What a tile of this cart shows (the till's own texts when unset: the
    // quotation carts word their lines their own way).
    using TextsOf = std::function<Texts(const CartLines& cart, const CartItemsModel& line, int index)>;
    void setTextsOf(TextsOf textsOf) { m_textsOf = std::move(textsOf); }
    Texts textsFor(const CartLines& cart, int index) const;

    // Without an edit action the pencil is drawn grey and does nothing.
    void setEditEnabled(bool on) { m_editEnabled = on; }
    bool editEnabled() const { return m_editEnabled; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    void editRequested(int row);
    void deleteRequested(int row);

private:
    bool m_editEnabled = true;
    TextsOf m_textsOf;
};
