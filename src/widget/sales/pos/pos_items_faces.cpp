/*
 * Builds the widgets that show one items model in different ways, and the top part of an empty
 * page. Grid and table share the model and the tap handler, so a row number means the same from
 * either. Nothing here picks the page to show; the caller does that through the returned stack.
 */
#include "widget/sales/pos/pos_items_faces.h"

#include "widget/general/app_icons.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/pos/modern_table_view.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/pos_items_model.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

PosItemsFaces buildPosItemsFaces(PosItemsModel* model, QWidget* parent,
                                 const std::function<QWidget*(QStackedWidget*)>& emptyFace, QObject* context,
                                 const std::function<void(int)>& tapped) {
    PosItemsFaces f;
    f.stack = new QStackedWidget(parent);
    f.grid = new PosItemsGrid(f.stack);
    f.grid->setModel(model);
    f.table = new ModernTableView(f.stack);
    f.table->setModel(model);
    // The order of these three calls sets the page indexes: grid 0, table 1, empty face 2.
    f.stack->addWidget(f.grid);
    f.stack->addWidget(f.table);
    f.stack->addWidget(emptyFace(f.stack));
    f.area = new HandlingDataView(f.stack, parent);
    // With context as receiver, Qt drops the connection when context is destroyed, so tapped is
    // not called after that. Each connection keeps its own copy of the function.
    QObject::connect(f.grid, &PosItemsGrid::itemTapped, context, tapped);
    QObject::connect(f.table, &ModernTableView::itemTapped, context, tapped);
    return f;
}

QVBoxLayout* posEmptyFaceHead(QWidget* box, AppIcon icon, const QString& title, const QString& objectName) {
    // Constructing the layout on box installs it there, so box must not have a layout yet.
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    auto* picture = new QLabel(box);
    picture->setPixmap(AppIcons::pixmap(icon, KitPalette::grey, 56));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    auto* text = new QLabel(title, box);
    text->setObjectName(objectName);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("font-weight: bold; color: #162447; font-size: 16px;"));
    column->addWidget(text);
    return column;
}
