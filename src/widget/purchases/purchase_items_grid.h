#pragma once

#include "data/model/items_model.h"

#include <QAbstractListModel>
#include <QListView>

#include <functional>

class PosItemBrowser;

// The items of the purchase grid as a list model over the items the entry
// controller shows now, read in place (a local catalogue a page at a time).
class PurchaseItemsGridModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, ImageRole };
    explicit PurchaseItemsGridModel(PosItemBrowser* items, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_items(items) {}

    // The controller replaced the items it shows: the view reads them again.
    void reload();
    const ItemsModel& itemAt(int row) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    PosItemBrowser* m_items;
};

// The purchase item grid: cells painted by one delegate (a picture card or
// a text card), pictures read from disk only when a cell is painted, so a
// catalogue of any size costs what the visible cells do. A click on a cell
// calls onPicked with its item.
class PurchaseItemsGrid : public QListView {
    Q_OBJECT
public:
    PurchaseItemsGrid(PosItemBrowser* items, bool showImages, std::function<void(const ItemsModel&)> onPicked,
                      QWidget* parent = nullptr);

    PurchaseItemsGridModel* itemsModel() const { return m_model; }
    // Columns and the cells' width-to-height ratio by the page's width.
    static int columnsFor(double pageWidth);
    static double cellRatioFor(double pageWidth);
    void setPageWidth(double width);
    int columns() const { return m_columns; }
    QRect cellRect(int row) const { return visualRect(m_model->index(row)); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fitCells();

    PurchaseItemsGridModel* m_model;
    double m_pageWidth = 1200;
    int m_columns = 4;
};
