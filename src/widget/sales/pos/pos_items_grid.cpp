/*
 * Lays out item cards in columns and keeps the delegate informed of card size and hovered card.
 * The body width picks the number of columns, while the viewport's own width sets how wide each
 * one is. Both setBodyWidth and a resize end in placeCards, which is the one place that changes
 * the grid.
 */
#include "widget/sales/pos/pos_items_grid.h"

#include "widget/sales/pos/custom_sales_invoice_items_list.h"

#include <QMouseEvent>
#include <QScrollBar>

PosItemsGrid::PosItemsGrid(QWidget* parent) : QListView(parent), m_cards(new CustomSalesInvoiceItemsList(this)) {
    setObjectName(QStringLiteral("posItemsGrid"));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setItemDelegate(m_cards);
    setStyleSheet(QStringLiteral("QListView#posItemsGrid { background: transparent; }"));
    // The cards are painted on the viewport, so that is the widget to update, not the view itself.
    connect(m_cards, &CustomSalesInvoiceItemsList::repaintNeeded, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QListView::clicked, this, [this](const QModelIndex& i) { emit itemTapped(i.row()); });
}

// Each limit belongs to the next step: 599 gives 2 columns and 600 gives 3.
int PosItemsGrid::columnsFor(double w) {
    if (w < 500) return 1;
    if (w < 600) return 2;
    if (w < 700) return 3;
    if (w < 900) return 4;
    if (w < 1000) return 5;
    if (w < 1200) return 6;
    if (w < 1600) return 7;
    return 8;
}

void PosItemsGrid::setBodyWidth(double width) {
    m_bodyWidth = width;
    placeCards();
}

void PosItemsGrid::resizeEvent(QResizeEvent* e) {
    QListView::resizeEvent(e);
    placeCards();
}

void PosItemsGrid::placeCards() {
    // Until a body width above 0 is set, the view's own width stands in for it.
    m_columns = columnsFor(m_bodyWidth > 0 ? m_bodyWidth : width());
    // The scroll bar's width is kept aside, so a list that starts to scroll
    // does not lose a column.
    const int usable = qMax(1, viewport()->width() - verticalScrollBar()->sizeHint().width() - kSpacing);
    // With 600 usable and 6 columns the cell is 100 wide, the card 94, and the cell's height
    // int(94 / 0.85) + 6 = 116. The floor of 40 keeps the card's size positive in a very narrow
    // view.
    const int cellWidth = qMax(40, usable / m_columns);
    const int cardWidth = cellWidth - kSpacing;
    const int cellHeight = int(cardWidth / kCardAspect) + kSpacing;
    const QSize cell(cellWidth, cellHeight);
    // A new grid size makes the view lay out again, which can lead to another resize; stopping at
    // an equal size ends that round.
    if (gridSize() == cell) return;
    m_cards->setCardSize(cell);
    setGridSize(cell);
}

void PosItemsGrid::mouseMoveEvent(QMouseEvent* e) {
    QListView::mouseMoveEvent(e);
    // Between cards indexAt gives an invalid index, the same value leaveEvent passes when the
    // pointer goes away.
    m_cards->setHovered(indexAt(e->position().toPoint()));
}

void PosItemsGrid::leaveEvent(QEvent* e) {
    QListView::leaveEvent(e);
    m_cards->setHovered(QModelIndex());
}
