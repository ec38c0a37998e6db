/*
 * Puts together the card grid, the table and an empty page for a selling page, and wires their
 * taps to one function. Both views read the same model, so the row passed on fits it whichever
 * view was tapped. The views are created with the stack as parent, and the stack is then handed to
 * the loading frame, while the returned struct holds plain pointers and owns nothing.
 */
#include "widget/sales/pos/pos_items_stack.h"

#include "widget/general/app_icons.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/pos/modern_table_view.h"
#include "widget/sales/pos/pos_items_grid.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

PosItemsStack PosItemsStack::build(PosItemsModel* model, QWidget* parent, QObject* context,
                                   const std::function<QWidget*(QStackedWidget*)>& emptyState,
                                   std::function<void(int row)> tapped) {
    PosItemsStack views;
    views.stack = new QStackedWidget(parent);
    views.grid = new PosItemsGrid(views.stack);
    views.grid->setModel(model);
    views.table = new ModernTableView(views.stack);
    views.table->setModel(model);
    views.stack->addWidget(views.grid);
    views.stack->addWidget(views.table);
    // Called once, right here; its widget becomes page 2, after the grid at 0 and the table at 1.
    views.stack->addWidget(emptyState(views.stack));
    views.area = new HandlingDataView(views.stack, parent);
    QObject::connect(views.grid, &PosItemsGrid::itemTapped, context, tapped);
    // Only this last connection may move tapped: moved one line earlier, the table would get an
    // emptied function. Both connections end when context is destroyed.
    QObject::connect(views.table, &ModernTableView::itemTapped, context, std::move(tapped));
    return views;
}

QVBoxLayout* startPosEmptyState(QWidget* box, AppIcon icon, const QString& title, const QString& objectName) {
    // The new layout is installed on box, which must not have one already.
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    auto* picture = new QLabel(box);
    picture->setPixmap(AppIcons::pixmap(icon, KitPalette::grey, 56));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    auto* head = new QLabel(title, box);
    head->setObjectName(objectName);
    head->setAlignment(Qt::AlignCenter);
    head->setStyleSheet(QStringLiteral("font-weight: bold; color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; font-size: 16px;"));
    column->addWidget(head);
    return column;
}
