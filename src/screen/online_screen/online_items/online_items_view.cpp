/*
 * Assembles the online items page from the shared list page's toolbar, filter card and table, and
 * keeps it in step with the items controller. Each change signal leads to refresh, which updates
 * the status and the branch filter, rebuilds the rows only when the data or the user's branch
 * rights changed, and then applies the filter. Row buttons carry a position, which is turned into
 * an item only when the button is pressed. Callbacks that can run late hold guarded pointers to
 * the page or the controller.
 */
#include "screen/online_screen/online_items/online_items_view.h"

#include "controller/items_excel/items_excel_controller.h"
#include "data/data_source/remote/items_data/online_items_excel_store.h"
#include "controller/branches/branches_mixin.h"
#include "controller/items/item_add_controller.h"
#include "controller/items/items_view_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/online_items/online_excel_import_dialog.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/items_excel/items_excel_buttons.h"
#include "widget/online_items/online_item_image_dialog.h"

OnlineItemsView::OnlineItemsView(QWidget* parent)
    : ItemsListPage(Services::find<ItemsViewController>(),
                    {.add = &ItemsViewController::goToAddItem,
                     .chooseCategory = &ItemsViewController::chooseCategory,
                     .emptyAddonsWarns = true},
                    parent) {
    setObjectName(QStringLiteral("OnlineItemsView"));
    // Looking the add form's controller up starts it, as the route wants:
    // without a branch on the installation its warnings show over this page.
    Services::find<ItemAddController>();
    // Import and export belong to the list's controller, so they live with the route.
    m_excel = ItemsExcelController::ownedBy(m_controller ? static_cast<QObject*>(m_controller) : this,
                                           std::make_unique<OnlineItemsExcelStore>());
    // row is null until buildToolbar fills it, so the Excel buttons can be added only after that
    // call. The same variable then goes through buildFilterCard before the page's own filters are
    // added.
    QHBoxLayout* row = nullptr;
    QWidget* toolbar = buildToolbar(QStringLiteral("onlineItemsCard"), row);
    row->addWidget(new ItemsExcelButtons(m_excel,
                                         [x = QPointer<ItemsExcelController>(m_excel)](QWidget* from) {
                                             if (x) OnlineExcelImportDialog::showFor(x, from);
                                         }),
                   4);
    QWidget* filters = buildFilterCard(QStringLiteral("onlineItemsCard"), row);
    addOwnFilters(row);
    HandlingDataView* view = buildList(toolbar, filters);
    if (QPointer<ItemsViewController> retry = m_controller) view->setRetry([retry] {
        if (retry) retry->getData();
    });
    setFrame(new CustomOnlineMainLayout(view, {.showBackButton = true, .title = QStringLiteral("13")}));
    if (ItemsViewController* c = m_controller) {
        connect(c, &Controller::changed, this, &OnlineItemsView::refresh);
        ItemsListParts::offerBarcodeCopies(c, this);
    }
    // The connection above only reports later changes, so this call shows what the controller
    // already holds.
    refresh();
}

// Adds the branch filter and the clear button to the given row. Without a controller there is no
// branch filter, so m_branchFilter stays null and its users must check it; the clear button is
// still created, but pressing it does nothing.
void OnlineItemsView::addOwnFilters(QHBoxLayout* row) {
    QPointer<ItemsViewController> c = m_controller;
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
}

// Asks for the branch right at the time of the call instead of using m_builtForAdmin. A missing
// controller counts as a user who can't view all branches.
QStringList OnlineItemsView::columnHeaders() const {
    return ItemsListParts::Columns::current(m_controller && m_controller->branches().canViewAllBranches()).headers();
}

// Runs on every change signal, so it has to stay cheap when only the status or a filter changed.
// The status goes to the view first, before the early return, so that loading and failure are
// shown as well.
void OnlineItemsView::refresh() {
    ItemsViewController* c = m_controller;
    if (!c) return;
    statusView()->setStatusRequest(c->statusRequest());
    if (m_branchFilter) m_branchFilter->refresh();
    // A load that is running or failed keeps the rows of the last good one
    // on screen under its overlay.
    const StatusRequest s = c->statusRequest();
    if (s != StatusRequest::success && s != StatusRequest::none) return;
    const bool admin = c->branches().canViewAllBranches();
    // m_builtGeneration starts at the largest quint64, so a first load with generation 1, for
    // example, differs and builds the rows. A later signal with generation 1 and the same branch
    // right skips the rebuild and only filters again. The right is compared too because it decides
    // which columns are shown.
    if (c->itemsGeneration() != m_builtGeneration || admin != m_builtForAdmin) rebuildRows();
    applyFilter();
}

// Needs a controller, which refresh has checked. It records the generation and the branch right it
// builds for, so that the next refresh can tell whether the rows are out of date.
void OnlineItemsView::rebuildRows() {
    ItemsViewController* c = m_controller;
    m_builtGeneration = c->itemsGeneration();
    m_builtForAdmin = c->branches().canViewAllBranches();
    fillCategories(c->categoryEntries());
    QPointer<OnlineItemsView> self(this);
    QPointer<ItemsViewController> guard(c);
    fillRows(
        ItemsListParts::Columns::current(m_builtForAdmin),
        [guard](int p) {
            // The position is looked up at the moment of the press, and one that no longer has an
            // item is ignored.
            if (const ItemsModel* m = ItemsListParts::itemAt(guard, p)) guard->goToEditItem(*m);
        },
        [self](int p) { if (self) self->confirmDelete(p); });
}

void OnlineItemsView::confirmDelete(int position) {
    const ItemsModel* m = at(position);
    if (!m) return;
    // The id and the picture name are copied because the dialog answers later, when a reload may
    // have replaced the list that m points into.
    const QString id = m->itemsId.value_or(QString());
    const QString image = m->itemsImage.value_or(QString());
    QPointer<ItemsViewController> guard = m_controller;
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"),
                             [guard, id, image](bool yes) {
                                 // Deletes only on a yes, and only if the controller still exists
                                 // by then.
                                 if (yes && guard) guard->deleteItem(id, image);
                             },
                             QStringLiteral("deleteItem"));
}

void OnlineItemsView::showImage(const ItemsModel& item) {
    OnlineItemImageDialog::showFor(txt("372"), item.itemsImage.value_or(QString()), this);
}
