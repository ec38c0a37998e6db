#include "screen/local_screen/items/local_items_view.h"

#include "controller/local_controller/items/local_view_items_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/items/barcode_copies_dialog.h"
#include "widget/items/item_image_dialog.h"
#include "widget/items/item_list_dialog.h"
#include "widget/items/items_list_parts.h"
#include "controller/local_controller/items_excel/local_items_excel_controller.h"
#include "widget/items_excel/items_excel_buttons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

LocalItemsView::LocalItemsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalItemsView"));
    m_controller = LocalViewItemsControllerImp::findOrCreate();
    QWidget* toolbar = buildToolbar();
    QWidget* filters = buildFilterCard();
    m_table = new CustomDataTable;
    m_table->setObjectName(QStringLiteral("itemsTable"));
    m_view = new HandlingDataView(ItemsListParts::listContent(toolbar, filters, m_table));
    auto* frame = new CustomLocalMainLayout(m_view, {.showBackButton = true, .title = QStringLiteral("13")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (LocalViewItemsControllerImp* c = m_controller) {
        connect(c, &Controller::changed, this, &LocalItemsView::refresh);
        connect(c, &LocalViewItemsControllerImp::filterChanged, this, &LocalItemsView::applyFilter);
        ItemsListParts::offerBarcodeCopies(c, this);
    }
    refresh();
}

QWidget* LocalItemsView::buildToolbar() {
    auto* card = ItemsListParts::card(QStringLiteral("itemsViewCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    m_search = ItemsListParts::searchField();
    row->addWidget(m_search, 5);
    m_add = ItemsListParts::addButton();
    row->addWidget(m_add, 2);
    m_excel = new QHBoxLayout;
    m_excel->setObjectName(QStringLiteral("excelActions"));
    row->addLayout(m_excel, 4);
    // Import and export belong to the list's controller, so they live with the route.
    m_excel->addWidget(new ItemsExcelButtons(
        LocalItemsExcelControllerImp::ownedBy(m_controller ? static_cast<QObject*>(m_controller) : this)));
    QPointer<LocalViewItemsControllerImp> c = m_controller;
    connect(m_search, &QLineEdit::textChanged, this, [c](const QString& text) {
        if (c) c->search(text);
    });
    connect(m_add, &QPushButton::clicked, this, [c] {
        if (c) c->goToAddItem();
    });
    return card;
}

QWidget* LocalItemsView::buildFilterCard() {
    auto* card = ItemsListParts::card(QStringLiteral("itemsViewCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 8, 12, 8);
    m_filter = ItemsListParts::addCategoryFilter(row);
    QPointer<LocalViewItemsControllerImp> c = m_controller;
    connect(m_filter, &QComboBox::activated, this, [this, c](int index) {
        const QString value = m_filter->itemData(index).toString();
        // The drop-down keeps no value: it shows its hint again.
        const QSignalBlocker block(m_filter);
        m_filter->setCurrentIndex(-1);
        if (c) c->chooseCategory(value);
    });
    return card;
}

void LocalItemsView::refresh() {
    LocalViewItemsControllerImp* c = m_controller;
    if (!c) return;
    m_view->setStatusRequest(c->statusRequest());
    if (c->statusRequest() == StatusRequest::loading) return;
    {
        const QSignalBlocker block(m_filter);
        m_filter->clear();
        for (const auto& [value, text] : c->categoryEntries()) m_filter->addItem(text, value);
        m_filter->setCurrentIndex(-1);
    }
    const ItemsListParts::Columns columns = ItemsListParts::Columns::current(false);
    m_table->setColumns(columns.headers());
    QPointer<LocalItemsView> self(this);
    QPointer<LocalViewItemsControllerImp> guard(c);
    QList<TableRow> rows = ItemsListParts::rows(
        c->items(), columns,
        {.showImage = [self](int p) { if (self) self->showImage(p); },
         .showUnits = [self](int p) { if (self) self->showUnits(p); },
         .showAddons = [self](int p) { if (self) self->showAddons(p); },
         .edit = [guard](int p) {
             if (const ItemsModel* m = ItemsListParts::itemAt(guard, p)) guard->goToEditItem(*m);
         },
         .remove = [guard](int p) {
             if (const ItemsModel* m = ItemsListParts::itemAt(guard, p)) guard->confirmDelete(m->itemsId.value_or(QString()));
         },
         .printBarcode = ItemsListParts::printBarcodeAction(c)});
    m_table->setRows(std::move(rows));
    applyFilter();
}

void LocalItemsView::applyFilter() {
    LocalViewItemsControllerImp* c = m_controller;
    if (!c) return;
    if (c->filteredPositions().size() == c->items().size()) {
        m_table->rowsModel()->setFilter({});
        return;
    }
    QPointer<LocalViewItemsControllerImp> guard(c);
    m_table->rowsModel()->setFilter([guard](const TableRow& row) { return guard && guard->isShown(row.key.toInt()); });
}

void LocalItemsView::showUnits(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    ItemsListParts::showUnits(m_controller->items().at(position), this);
}

void LocalItemsView::showAddons(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    ItemsListParts::showAddons(m_controller->items().at(position), false, this);
}

void LocalItemsView::showImage(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    ItemImageDialog::showFor(txt("372"), m_controller->items().at(position).itemsImage.value_or(QString()), this);
}
