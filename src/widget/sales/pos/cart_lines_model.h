#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QListView>
#include <QPointer>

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

    // The cart changed: rows are added or dropped, and of the rest only
    // those whose tile would show something else are painted again (a typed
    // quantity repaints its own tile, not every tile in sight). onlyRow
    // names the one line the change touched (the others are not looked at),
    // -1 when any may have changed.
    void follow(int onlyRow = -1);
    // A list painting these rows (the tile tells it as it paints). A list
    // view lays every row out again and repaints all of them on any
    // dataChanged; a changed row of a list whose rows are all of one height
    // is repainted on it directly instead.
    void paintedOn(const QWidget* view) const;

private:
    // What row's tile shows (the line's texts and amounts, the cart's tax
    // mode and the language), folded into one number.
    size_t shownOf(int row) const;
    void rowShownChanged(int row);

    CartLines* m_cart;
    int m_rows = 0;
    QList<size_t> m_shown;
    mutable QList<QPointer<QListView>> m_views;
};
