/*
 * Sets up a list whose rows are painted by ModernTableRowDelegate and turns a click into
 * itemTapped with the row. Selection and editing are off, so a click leaves no mark on the list.
 */
#include "widget/sales/pos/modern_table_view.h"

#include "widget/sales/pos/modern_table_row_delegate.h"
#include "core/constant/kit_palette.h"

ModernTableView::ModernTableView(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("modernTableView"));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(true);
    // setItemDelegate does not take ownership; the parent given here is what deletes the delegate.
    setItemDelegate(new ModernTableRowDelegate(this));
    setStyleSheet(QStringLiteral("QListView#modernTableView { background: white; border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; "
                                 "border-radius: 10px; }"));
    connect(this, &QListView::clicked, this, [this](const QModelIndex& i) { emit itemTapped(i.row()); });
}
