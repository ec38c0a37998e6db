#include "screen/online_screen/online_items/online_items_view.h"

#include "controller/online_controller/items_excel/online_items_excel_controller.h"
#include "controller/online_controller/online_items_controller/online_items_add_controller.h"
#include "controller/online_controller/online_items_controller/online_items_view_controller.h"
#include "core/services/service_registry.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "screen/online_screen/online_items/online_excel_import_dialog.h"
#include "core/services/my_services.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/items/barcode_copies_dialog.h"
#include "widget/items/item_list_dialog.h"
#include "widget/items/items_list_parts.h"
#include "widget/items_excel/items_excel_buttons.h"
#include "widget/online_items/online_item_image_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

OnlineItemsView::OnlineItemsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineItemsView"));
    m_controller = OnlineItemsViewControllerImp::findOrCreate();
    // Looking the add form's controller up starts it, as the route wants:
    // without a branch on the installation its warnings show over this page.
    Services::find<OnlineItemsAddControllerImp>();
    // Import and export belong to the list's controller, so they live with the route.
    m_excel = OnlineItemsExcelControllerImp::ownedBy(m_controller ? static_cast<QObject*>(m_controller) : this);
    QWidget* toolbar = buildToolbar();
    QWidget* filters = buildFilterCard();
    m_table = new CustomDataTable;
    m_table->setObjectName(QStringLiteral("itemsTable"));
    m_view = new HandlingDataView(ItemsListParts::listContent(toolbar, filters, m_table));
    if (QPointer<OnlineItemsViewControllerImp> retry = m_controller) m_view->setRetry([retry] {
        if (retry) retry->getData();
    });
    auto* frame = new CustomOnlineMainLayout(m_view, {.showBackButton = true, .title = QStringLiteral("13")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (OnlineItemsViewControllerImp* c = m_controller) {
        connect(c, &Controller::changed, this, &OnlineItemsView::refresh);
        ItemsListParts::offerBarcodeCopies(c, this);
    }
    refresh();
}

QWidget* OnlineItemsView::buildToolbar() {
    auto* card = ItemsListParts::card(QStringLiteral("onlineItemsCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    m_search = ItemsListParts::searchField();
    row->addWidget(m_search, 5);
    m_add = ItemsListParts::addButton();
    row->addWidget(m_add, 2);
    row->addWidget(new ItemsExcelButtons(m_excel,
                                         [x = QPointer<OnlineItemsExcelControllerImp>(m_excel)](QWidget* from) {
                                             if (x) OnlineExcelImportDialog::showFor(x, from);
                                         }),
                   4);
    QPointer<OnlineItemsViewControllerImp> c = m_controller;
    connect(m_search, &QLineEdit::textChanged, this, [c](const QString& text) {
        if (c) c->search(text);
    });
    connect(m_add, &QPushButton::clicked, this, [c] {
        if (c) c->goToAddItems();
    });
    return card;
}

QWidget* OnlineItemsView::buildFilterCard() {
    auto* card = ItemsListParts::card(QStringLiteral("onlineItemsCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 8, 12, 8);
    m_filter = ItemsListParts::addCategoryFilter(row);
    QPointer<OnlineItemsViewControllerImp> c = m_controller;
    connect(m_filter, &QComboBox::activated, this, [this, c](int index) {
        const QString value = m_filter->itemData(index).toString();
        // The drop-down keeps no value: it shows its hint again.
        const QSignalBlocker block(m_filter);
        m_filter->setCurrentIndex(-1);
        if (c) c->selectCategory(value);
    });
    if (c) {
        m_branchFilter = new BranchFilterWidget(
            &c->branches(), {.selectedBranchId = [c]() -> std::optional<QString> {
                                 if (!c) return std::nullopt;
                                 return c->currentBranchFilter();
                             },
                             .onChanged = [c](const QString& id) {
                                 if (c) c->applyBranchFilter(id);
                             }});
        m_branchFilter->setObjectName(QStringLiteral("itemsBranchFilter"));
        row->addWidget(m_branchFilter);
    }
    m_clear = new QPushButton(AppIcons::icon(AppIcon::Close, KitPalette::red, 20), QString());
    m_clear->setObjectName(QStringLiteral("clearFiltersButton"));
    m_clear->setToolTip(txt("318"));
    m_clear->setAccessibleName(txt("318"));
    m_clear->setFixedSize(40, 40);
    m_clear->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_clear);
    connect(m_clear, &QPushButton::clicked, this, [c] {
        if (c) c->clearFilters();
    });
    return card;
}

QStringList OnlineItemsView::columnHeaders() const {
    return ItemsListParts::Columns::current(m_controller && m_controller->branches().canViewAllBranches()).headers();
}

void OnlineItemsView::refresh() {
    OnlineItemsViewControllerImp* c = m_controller;
    if (!c) return;
    m_view->setStatusRequest(c->statusRequest());
    if (m_branchFilter) m_branchFilter->refresh();
    // A load that is running or failed keeps the rows of the last good one
    // on screen under its overlay.
    const StatusRequest s = c->statusRequest();
    if (s != StatusRequest::success && s != StatusRequest::none) return;
    const bool admin = c->branches().canViewAllBranches();
    if (c->itemsGeneration() != m_builtGeneration || admin != m_builtForAdmin) rebuildRows();
    applyFilter();
}

void OnlineItemsView::rebuildRows() {
    OnlineItemsViewControllerImp* c = m_controller;
    m_builtGeneration = c->itemsGeneration();
    m_builtForAdmin = c->branches().canViewAllBranches();
    {
        const QSignalBlocker block(m_filter);
        m_filter->clear();
        for (const auto& choice : c->categoryChoices()) m_filter->addItem(choice.label, choice.value);
        m_filter->setCurrentIndex(-1);
    }
    const ItemsListParts::Columns columns = ItemsListParts::Columns::current(m_builtForAdmin);
    m_table->setColumns(columns.headers());
    QPointer<OnlineItemsView> self(this);
    QPointer<OnlineItemsViewControllerImp> guard(c);
    QList<TableRow> rows = ItemsListParts::rows(
        c->items(), columns,
        {.showImage = [self](int p) { if (self) self->showImage(p); },
         .showUnits = [self](int p) { if (self) self->showUnits(p); },
         .showAddons = [self](int p) { if (self) self->showAddons(p); },
         .edit = [guard](int p) {
             if (const ItemsModel* m = ItemsListParts::itemAt(guard, p)) guard->goToEditItems(*m);
         },
         .remove = [self](int p) { if (self) self->confirmDelete(p); },
         .printBarcode = ItemsListParts::printBarcodeAction(c)});
    m_table->setRows(std::move(rows));
}

void OnlineItemsView::applyFilter() {
    OnlineItemsViewControllerImp* c = m_controller;
    if (!c) return;
    if (c->filteredPositions().size() == c->items().size()) {
        m_table->rowsModel()->setFilter({});
        return;
    }
    QPointer<OnlineItemsViewControllerImp> guard(c);
    m_table->rowsModel()->setFilter([guard](const TableRow& row) { return guard && guard->isShown(row.key.toInt()); });
}

void OnlineItemsView::confirmDelete(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    const ItemsModel& m = m_controller->items().at(position);
    const QString id = m.itemsId.value_or(QString());
    const QString image = m.itemsImage.value_or(QString());
    QPointer<OnlineItemsViewControllerImp> guard = m_controller;
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"),
                             [guard, id, image](bool yes) {
                                 if (yes && guard) guard->deleteItems(id, image);
                             },
                             QStringLiteral("deleteItem"));
}

void OnlineItemsView::showUnits(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    ItemsListParts::showUnits(m_controller->items().at(position), this);
}

void OnlineItemsView::showAddons(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    ItemsListParts::showAddons(m_controller->items().at(position), true, this);
}

void OnlineItemsView::showImage(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    OnlineItemImageDialog::showFor(txt("372"), m_controller->items().at(position).itemsImage.value_or(QString()), this);
}
