/*
 * Fits the shared items list with its local parts: the toolbar with the Excel buttons, the filter
 * card, the frame and the row actions. The controller's changed signal runs refresh, which updates
 * status, categories and rows, while filterChanged goes straight to showCountedRows. Row actions
 * lead back to the controller.
 */
#include "screen/local_screen/items/local_items_view.h"

#include "controller/items/items_view_controller.h"
#include "controller/items_excel/items_excel_controller.h"
#include "data/data_source/local/items/local_items_excel_store.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/items/item_image_dialog.h"
#include "widget/items_excel/items_excel_buttons.h"

LocalItemsView::LocalItemsView(QWidget* parent)
    : ItemsListPage(Services::find<ItemsViewController>(),
                    {.add = &ItemsViewController::goToAddItem,
                     .chooseCategory = &ItemsViewController::chooseCategory,
                     .emptyAddonsWarns = false},
                    parent) {
    setObjectName(QStringLiteral("LocalItemsView"));
    // An out parameter: buildToolbar points it at the toolbar's layout, which then takes the Excel
    // buttons, and buildFilterCard receives the same variable afterwards.
    QHBoxLayout* row = nullptr;
    QWidget* toolbar = buildToolbar(QStringLiteral("itemsViewCard"), row);
    m_excel = new QHBoxLayout;
    m_excel->setObjectName(QStringLiteral("excelActions"));
    row->addLayout(m_excel, 4);
    // Import and export belong to the list's controller, so they live with the route.
    m_excel->addWidget(new ItemsExcelButtons(
        ItemsExcelController::ownedBy(m_controller ? static_cast<QObject*>(m_controller) : this,
                                      std::make_unique<LocalItemsExcelStore>())));
    QWidget* filters = buildFilterCard(QStringLiteral("itemsViewCard"), row);
    setFrame(new CustomLocalMainLayout(buildList(toolbar, filters), {.showBackButton = true, .title = QStringLiteral("13")}));
    if (ItemsViewController* c = m_controller) {
        connect(c, &Controller::changed, this, &LocalItemsView::refresh);
        connect(c, &ItemsViewController::filterChanged, this, &LocalItemsView::showCountedRows);
        ItemsListParts::offerBarcodeCopies(c, this);
    }
    // Signals sent before the connections above are not replayed, so the controller's present
    // state is fetched once here.
    refresh();
}

void LocalItemsView::refresh() {
    ItemsViewController* c = m_controller;
    if (!c) return;
    statusView()->setStatusRequest(c->statusRequest());
    // While loading, only the status view changes; the categories and rows of the previous pass
    // stay in place.
    if (c->statusRequest() == StatusRequest::loading) return;
    fillCategories(c->categoryEntries());
    // The row callbacks run after this method has returned, so they hold a QPointer. Each looks
    // its item up by position at that time and does nothing when itemAt gives null.
    QPointer<ItemsViewController> guard(c);
    fillCountedRows(
        ItemsListParts::Columns::current(false),
        [guard](int p) {
            if (const ItemsModel* m = ItemsListParts::itemAt(guard, p)) guard->goToEditItem(*m);
        },
        [guard](int p) {
            if (const ItemsModel* m = ItemsListParts::itemAt(guard, p)) guard->confirmDelete(m->itemsId.value_or(QString()));
        });
}

void LocalItemsView::showImage(const ItemsModel& item) {
    ItemImageDialog::showFor(txt("372"), item.itemsImage.value_or(QString()), this);
}
