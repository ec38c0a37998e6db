#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

class CartLineForm;

// The line dialog's add-ons as one list: each row a card with its tick,
// name and price, and, once ticked, the quantity's minus and plus and the
// row's amount. The rows are painted, not made of widgets: an item may have
// hundreds of add-ons.
class CartAddonsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { PriceRole = Qt::UserRole + 1, TickedRole, QuantityRole, AmountRole };
    struct Addon {
        QString name;
        double price = 0;
    };

    CartAddonsModel(const CartLineForm* form, QList<Addon> addons, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const Addon& addon(int row) const { return m_addons.at(row); }
    // Another item's add-ons (a kept dialog shown again).
    void setAddons(QList<Addon> addons);
    // The form changed the row: its card is painted again.
    void rowChanged(int row);

private:
    const CartLineForm* m_form;
    QList<Addon> m_addons;
};

class CartAddonsList : public QListView {
    Q_OBJECT
public:
    enum class Part { Tick, Minus, Plus };
    static constexpr int kLineHeight = 36;
    static constexpr int kStepperHeight = 40;

    explicit CartAddonsList(CartAddonsModel* model, QWidget* parent = nullptr);

    CartAddonsModel* addons() const { return m_model; }
    // Where a part of row's card lies, in the viewport's coordinates
    // (empty: the row shows no such part).
    QRect partRect(int row, Part part) const;
    static QRect partRectIn(const QRect& cell, Part part, Qt::LayoutDirection direction);
    // The height of every card (the list does not scroll: the form around it does).
    void fitHeight();

signals:
    void partClicked(int row, CartAddonsList::Part part);

private:
    CartAddonsModel* m_model;
    friend class CartAddonsDelegate;
};
