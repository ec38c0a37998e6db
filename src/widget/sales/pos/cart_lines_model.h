#pragma once

#include <QAbstractListModel>

class CartLines;

// The cart's lines for the cart panel's list, read in place from the cart.
class CartLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CartLinesModel(CartLines* cart, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the line's name line, as the tile draws it.
    QVariant data(const QModelIndex& index, int role) const override;
    CartLines* cart() const { return m_cart; }

    // The cart changed: rows are added or dropped, the rest repainted.
    void follow();

private:
    CartLines* m_cart;
    int m_rows = 0;
};
