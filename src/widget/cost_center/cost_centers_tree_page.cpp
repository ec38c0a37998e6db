/*
 * Shows the cost centers as a tree whose cells act as buttons, with a search and filter bar above
 * it. User actions go to the controller, and its change signal comes back to refresh, which
 * rewrites the bar and rebuilds the whole tree. Since a rebuild discards the view's state, refresh
 * saves the open rows and the scroll position first and restores them afterwards. onClicked uses
 * the clicked column to choose between an action and opening or closing the row.
 */
#include "widget/cost_center/cost_centers_tree_page.h"

#include "controller/cost_centers/cost_centers_view_controller.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/branches/controller_branch_filter.h"
#include "widget/cost_center/cost_center_tree_model.h"
#include "widget/general/app_icons.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/reading_item_delegate.h"
#include "widget/general/filtered_list_column.h"
#include "widget/general/system_page_frame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>
#include "core/constant/kit_palette.h"

namespace {

QPushButton* titleButton(const QString& text, AppIcon icon, const char* name) {
    auto* b = new QPushButton(AppIcons::icon(icon, Qt::white, 18), text);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(36);
    b->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; padding: 0 14px; }"));
    return b;
}

}  // namespace

// The online state is read once here and passed to the page frame; refresh does not read it again.
CostCentersTreePage::CostCentersTreePage(CostCentersViewController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller), m_online(controller && controller->isOnline()) {
    setObjectName(QStringLiteral("CostCentersTreePage"));
    m_model = new CostCenterTreeModel(this);
    m_tree = new QTreeView;
    m_tree->setObjectName(QStringLiteral("costCentersTree"));
    m_tree->setModel(m_model);
    m_tree->setItemDelegate(new ReadingItemDelegate(m_tree));
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setIndentation(24);
    // A single click already opens or closes a row in onClicked, so the view's own double-click
    // handling would toggle it a second time.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setMouseTracking(true);
    // Otherwise the last column, Delete, would take up spare width that belongs to Center.
    m_tree->header()->setStretchLastSection(false);
    // This sets every section, so the Stretch for Center has to come after it. The model must
    // already be set, because a single section can only be addressed once it exists.
    m_tree->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_tree->header()->setSectionResizeMode(CostCenterTreeModel::Center, QHeaderView::Stretch);
    m_tree->header()->resizeSection(CostCenterTreeModel::Status, 100);
    // With Status at 100 and three action cells at 44, 232 pixels are fixed and Center gets the
    // rest.
    for (int col : {int(CostCenterTreeModel::Report), int(CostCenterTreeModel::Edit), int(CostCenterTreeModel::Delete)})
        m_tree->header()->resizeSection(col, 44);
    connect(m_tree, &QTreeView::clicked, this, &CostCentersTreePage::onClicked);
    m_view = new HandlingDataView(m_tree);

    QWidget* content = filteredListColumn(buildBar(), m_view);

    const QString title = translateDatabase("المراكز التكاليفية", "Cost Centers");
    MainLayoutArgs args{.showBackButton = true, .title = title, .actions = buildTitleActions()};
    fillWithSystemLayout(this, content, args, m_online);
    if (m_c) connect(m_c, &Controller::changed, this, &CostCentersTreePage::refresh);
    // Runs after the bar and the status view are built, because refresh writes to both.
    refresh();
}

QWidget* CostCentersTreePage::buildTitleActions() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    m_add = titleButton(translateDatabase("إضافة مركز", "Add Center"), AppIcon::Plus, "costCentersAdd");
    connect(m_add, &QPushButton::clicked, this, [this] {
        // The page can outlive the controller; the QPointer is then null and the click does
        // nothing.
        if (m_c) m_c->goToAddCostCenter();
    });
    m_performance = titleButton(translateDatabase("أداء المراكز", "Centers Performance"), AppIcon::BarChart, "costCentersPerformance");
    connect(m_performance, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->goToPerformance();
    });
    row->addWidget(m_add);
    row->addWidget(m_performance);
    return box;
}

QWidget* CostCentersTreePage::buildBar() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The filter and its divider exist only if the controller has branches at this point. refresh
    // repeats the question before using them, so the answer must stay the same for the life of the
    // page.
    if (m_c->hasBranches()) {
        m_branchFilter = controllerBranchFilter(m_c.data());
        m_branchFilter->setObjectName(QStringLiteral("costCentersBranchFilter"));
        row->addWidget(m_branchFilter);
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::VLine);
        // Kept so that refresh can hide the line together with the filter.
        m_branchDivider = divider;
        row->addWidget(divider);
    }
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("costCentersSearch"));
    m_search->setPlaceholderText(translateDatabase("بحث", "Search"));
    m_search->setMinimumHeight(36);
    m_search->setClearButtonEnabled(true);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& t) {
        // refresh writes the controller's query into this field, which fires textChanged again.
        // Comparing first stops that echo from starting another search.
        if (m_c && t != m_c->searchQuery()) m_c->search(t);
    });
    row->addWidget(m_search, 1);

    m_switch = new QPushButton;
    m_switch->setObjectName(QStringLiteral("costCentersInactiveSwitch"));
    m_switch->setMinimumHeight(36);
    connect(m_switch, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->toggleShowInactive();
    });
    row->addWidget(m_switch);

    m_refresh = new QToolButton;
    m_refresh->setObjectName(QStringLiteral("costCentersRefresh"));
    m_refresh->setIcon(AppIcons::icon(AppIcon::Refresh, KitPalette::navy, 20));
    m_refresh->setToolTip(translateDatabase("تحديث", "Refresh"));
    m_refresh->setMinimumSize(36, 36);
    connect(m_refresh, &QToolButton::clicked, this, [this] {
        if (m_c) m_c->getData();
    });
    row->addWidget(m_refresh);
    return bar;
}

void CostCentersTreePage::onClicked(const QModelIndex& index) {
    const CostCenterModel* c = m_model->center(index);
    if (!c || !m_c) return;
    // Copied because a controller call may lead to refresh, whose setRoots replaces the nodes this
    // pointer leads into.
    const CostCenterModel center = *c;
    switch (index.column()) {
    case CostCenterTreeModel::Report:
        m_c->goToReport(center);
        return;
    case CostCenterTreeModel::Edit:
        m_c->goToEditCostCenter(center);
        return;
    case CostCenterTreeModel::Delete:
        // A row with children ignores the click, in line with its missing Delete icon. A center
        // without an id has nothing to pass on and is skipped as well.
        if (!m_model->data(index, CostCenterTreeModel::HasChildrenRole).toBool() && center.id)
            m_c->deleteCostCenter(QString::number(*center.id));
        return;
    default: {
        // Expansion and children belong to column 0, so a click on Status is moved to the row's
        // first cell before asking.
        const QModelIndex first = index.siblingAtColumn(0);
        if (m_model->rowCount(first) > 0) m_tree->setExpanded(first, !m_tree->isExpanded(first));
    }
    }
}

void CostCentersTreePage::refresh() {
    if (!m_c) return;
    // Writing only on a difference keeps the cursor in place while the user types, as setText
    // would move it to the end.
    if (m_search->text() != m_c->searchQuery()) m_search->setText(m_c->searchQuery());
    const bool inactive = m_c->showInactive();
    m_switch->setText(inactive ? translateDatabase("عرض الكل", "Show All") : translateDatabase("غير النشط", "Inactive"));
    m_switch->setIcon(AppIcons::icon(inactive ? AppIcon::Visibility : AppIcon::VisibilityOff, Qt::white, 18));
    m_switch->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 0 14px; }")
                                .arg(inactive ? KitPalette::hex(KitPalette::grey) : KitPalette::hex(KitPalette::navy)));
    if (m_c->hasBranches()) {
        // Both stay hidden from users who may not view all branches.
        const bool admin = m_c->branches().canViewAllBranches();
        m_branchFilter->setVisible(admin);
        m_branchDivider->setVisible(admin);
        m_branchFilter->refresh();
    }

    // A rebuild keeps the rows that were open open; new rows start collapsed.
    QStringList open;
    // Descends into open rows only. If A is open, B below it closed and C below B open, just A is
    // recorded, and C comes back collapsed. Codes are stored because indexes do not survive the
    // rebuild; std::function lets the lambda call itself.
    const std::function<void(const QModelIndex&)> collect = [&](const QModelIndex& parent) {
        for (int r = 0; r < m_model->rowCount(parent); ++r) {
            const QModelIndex i = m_model->index(r, 0, parent);
            if (!m_tree->isExpanded(i)) continue;
            open.append(m_model->center(i)->code);
            collect(i);
        }
    };
    collect({});
    // Read before setRoots, since the rebuild can move the view.
    const int scrolled = m_tree->verticalScrollBar()->value();
    m_model->setRoots(m_c->rootCostCenters());
    // A code that is no longer shown is skipped. If several rows share a code, only the first one
    // is opened again.
    for (const QString& code : open)
        if (const QModelIndex i = m_model->indexOfCode(code); i.isValid()) m_tree->expand(i);
    // Comes after the expanding: the bar's range depends on the open rows, and a collapsed tree
    // could cut the value short.
    m_tree->verticalScrollBar()->setValue(scrolled);
    m_view->setStatusRequest(m_c->statusRequest());
}
