/*
 * Lays the item browser's rows out as a grid whose cell size comes from two widths: the page's
 * picks the column count and the ratio, the viewport's is shared among the columns. fitCells()
 * works this out on a resize and on a new page width. The model keeps no rows of its own, so
 * reload() must follow a change in the browser's rows.
 */
#include "widget/purchases/purchase_items_grid.h"

#include "controller/sales/pos_item_browser.h"
#include "core/localization/my_translation.h"
#include "widget/purchases/purchase_item_cell_delegate.h"

#include <QResizeEvent>

#include <cmath>

void PurchaseItemsGridModel::reload() {
    // Nothing is copied: the empty reset makes the view drop its indexes and ask for the rows
    // again.
    beginResetModel();
    endResetModel();
}

const ItemsModel& PurchaseItemsGridModel::itemAt(int row) const { return m_items->filteredAt(row); }

int PurchaseItemsGridModel::rowCount(const QModelIndex& parent) const {
    // A null browser counts as no rows, which also keeps data() from reaching itemAt(), where
    // neither the pointer nor the row is checked.
    return parent.isValid() || !m_items ? 0 : m_items->filteredCount();
}

QVariant PurchaseItemsGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ItemsModel& item = itemAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return translateDatabase(item.itemsNameAr.value_or(QString()), item.itemsNameEn.value_or(QString()));
    case IdRole: return item.itemsId.value_or(QString());
    case ImageRole: return item.itemsImage.value_or(QString());
    default: return {};
    }
}

PurchaseItemsGrid::PurchaseItemsGrid(PosItemBrowser* items, bool showImages,
                                     std::function<void(const ItemsModel&)> onPicked, QWidget* parent)
    : QListView(parent), m_model(new PurchaseItemsGridModel(items, this)) {
    setObjectName(QStringLiteral("purchaseItemsGrid"));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setWrapping(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new PurchaseItemCellDelegate(showImages, this));
    setModel(m_model);
    connect(this, &QListView::clicked, this, [this, onPicked = std::move(onPicked)](const QModelIndex& index) {
        // A copy: the pick may read another page of the rows.
        if (index.isValid() && onPicked) onPicked(ItemsModel(m_model->itemAt(index.row())));
    });
}

int PurchaseItemsGrid::columnsFor(double pageWidth) {
    if (pageWidth < 700) return 2;
    if (pageWidth < 900) return 3;
    if (pageWidth < 1200) return 4;
    if (pageWidth < 1600) return 5;
    return 6;
}

double PurchaseItemsGrid::cellRatioFor(double pageWidth) {
    if (pageWidth < 600) return 0.75;
    if (pageWidth < 1200) return 0.8;
    if (pageWidth < 1600) return 0.9;
    return 1.0;
}

void PurchaseItemsGrid::setPageWidth(double width) {
    m_pageWidth = width;
    fitCells();
}

void PurchaseItemsGrid::resizeEvent(QResizeEvent* e) {
    QListView::resizeEvent(e);
    fitCells();
}

void PurchaseItemsGrid::fitCells() {
    m_columns = columnsFor(m_pageWidth);
    // For a page of 1200 and a viewport of 1000 there are 5 columns: room 998, width (998 - 48) /
    // 5 = 190, height 190 / 0.9 rounded to 211. The floor of 60 covers a viewport too narrow for
    // the gaps.
    const int room = viewport()->width() - 2;
    // 12 between columns, 8 between rows.
    const int w = qMax(60, (room - 12 * (m_columns - 1)) / m_columns);
    const int h = int(std::lround(w / cellRatioFor(m_pageWidth)));
    // Counts on the delegate set in the constructor; with one of another type this cast would be
    // undefined.
    auto* delegate = static_cast<PurchaseItemCellDelegate*>(itemDelegate());
    delegate->setCellSize(QSize(w, h));
    setGridSize(QSize(w + 12, h + 8));
    doItemsLayout();
}
