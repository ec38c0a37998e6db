/*
 * Shows the controller's filtered items in a table under a bar of filters and buttons. User input
 * goes to the controller, which announces a change, and refresh() then rebuilds the filter
 * entries, the rows and the visible page from the controller's current state. Rows are known by
 * their position in the filtered list, so the table and that list have to stay in step. Search
 * text lives in both the field and the controller, and comparisons with signal blocking stop the
 * two from echoing each other.
 */
#include "widget/warehouse/warehouse_items_tab.h"

#include "controller/warehouse_vouchers/warehouse_stock_badge.h"
#include "controller/warehouse/warehouse_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/warehouse/warehouse_filter_choices.h"
#include "widget/warehouse/warehouse_icon_font.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton* itemsToolButton(AppIcon icon, const QColor& colour, const QString& tip, const QString& name,
                             QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(AppIcons::icon(icon, colour, 20));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // The background is a faint tint of the icon's own colour, so passing one colour styles both.
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 8px; padding: 7px; }")
                         .arg(KitPalette::css(KitPalette::alpha(colour, 0.10))));
    return b;
}

QComboBox* itemsFilterBox(const QString& name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setMinimumWidth(120);
    return box;
}

// A filter with its label in front, as one toolbar part.
QWidget* itemsLabelled(const QString& label, QComboBox* box, QWidget* parent) {
    auto* part = new QWidget(parent);
    auto* row = paddedRow(part, 0, 6);
    auto* caption = new QLabel(label, part);
    caption->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    row->addWidget(caption);
    row->addWidget(box, 1);
    return part;
}
}  // namespace

WarehouseItemsTab::WarehouseItemsTab(WarehouseController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("warehouseItemsTab"));
    // The widgets have to exist before the connections and the refresh() below, which use
    // m_search, m_category, m_table, m_body and m_overlay without null checks.
    _buildItemsTab();
    connect(m_c, &Controller::changed, this, &WarehouseItemsTab::refresh);
    // Picks up search text set from elsewhere in the program. When the user types, the field
    // already holds the same text and nothing happens here; otherwise the blocker keeps setText
    // from starting another search through the field's own handler.
    connect(&m_c->searchController, &TextEditingController::textChanged, this, [this](const QString& text) {
        if (m_search->text() != text) {
            const QSignalBlocker hush(m_search);
            m_search->setText(text);
        }
    });
    // Fills the tab from the state the controller already has, as changes announced before the
    // connection was made are not delivered.
    refresh();
}

// Defined here because the header only forward declares both classes, and the conversion to the
// base pointer needs the full CustomDataTable type.
QTableView* WarehouseItemsTab::table() const { return m_table; }

void WarehouseItemsTab::_buildItemsTab() {
    auto* col = paddedColumn(this, 0, 0);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("warehouseItemsToolbar"));
    bar->setStyleSheet(QStringLiteral("QFrame#warehouseItemsToolbar { background: white; border-bottom: 1px solid %1; }")
                           .arg(KitPalette::line.name()));
    auto* tools = paddedRow(bar, 14, 0);

    // Decided once, at construction: without a branch store or the right to see all branches the
    // box is never made and m_branch stays null. Code that uses m_branch has to allow for that.
    if (m_c->store().branches() && m_c->branchState().canViewAllBranches()) {
        m_branch = itemsFilterBox(QStringLiteral("warehouseItemsBranchFilter"), bar);
        m_branch->setToolTip(txt("1578"));
        connect(m_branch, &QComboBox::activated, this, [this](int index) {
            m_c->filterByBranch(WarehouseFilterChoices::at(m_branch, index));
        });
        tools->addWidget(itemsLabelled(txt("1578"), m_branch, bar), 2);
        tools->addSpacing(10);
    }

    m_search = new QLineEdit(bar);
    m_search->setObjectName(QStringLiteral("warehouseItemsSearch"));
    m_search->setPlaceholderText(txt("1599"));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    // Set before the connection below, so taking over the existing text does not start a search.
    m_search->setText(m_c->searchController.text());
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The controller's text has to be updated before the search. If the search announces a
        // change, refresh() copies the controller's text into the field, and an outdated text
        // there would overwrite what was just typed.
        m_c->searchController.setText(text);
        m_c->search(text);
    });
    tools->addWidget(m_search, 3);
    tools->addSpacing(10);

    m_category = itemsFilterBox(QStringLiteral("warehouseItemsCategoryFilter"), bar);
    m_category->setToolTip(txt("805"));
    connect(m_category, &QComboBox::activated, this, [this](int index) {
        const QString name = m_category->itemData(index).toString();
        // Entry 0 is "All" and carries no data, so it is recognised by its index and sent as no
        // filter; the other entries send the department's display name.
        m_c->filterByCategory(index == 0 ? std::nullopt : std::optional<QString>(name));
    });
    tools->addWidget(itemsLabelled(txt("805"), m_category, bar), 2);
    tools->addSpacing(10);

    auto* reset = itemsToolButton(AppIcon::Refresh, KitPalette::navy, txt("1435"), QStringLiteral("warehouseItemsReset"), bar);
    connect(reset, &QToolButton::clicked, this, &WarehouseItemsTab::pressReset);
    tools->addWidget(reset);
    tools->addSpacing(4);
    auto* add = itemsToolButton(AppIcon::Plus, KitPalette::green, txt("48"), QStringLiteral("warehouseItemsAdd"), bar);
    connect(add, &QToolButton::clicked, this, &WarehouseItemsTab::pressAddItem);
    tools->addWidget(add);
    col->addWidget(bar);

    // The order of the pages matters: the table is page 0 and the empty message page 1, and both
    // showsEmptyState() and refresh() rely on these numbers. m_body also has to be set before
    // _buildItemsTable() runs, which uses it as the card's parent.
    m_body = new QStackedWidget(this);
    m_body->addWidget(_buildItemsTable());
    auto* empty = new QWidget(m_body);
    empty->setObjectName(QStringLiteral("warehouseItemsEmpty"));
    auto* emptyCol = new QVBoxLayout(empty);
    auto* emptyIcon = new QLabel(empty);
    emptyIcon->setPixmap(AppIcons::pixmap(AppIcon::Box, KitPalette::grey, 56));
    emptyIcon->setAlignment(Qt::AlignCenter);
    auto* emptyTitle = new QLabel(txt("1600"), empty);
    emptyTitle->setAlignment(Qt::AlignCenter);
    emptyTitle->setStyleSheet(QStringLiteral("color: %1; font-size: 17px; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    auto* emptySub = new QLabel(txt("1601"), empty);
    emptySub->setAlignment(Qt::AlignCenter);
    emptySub->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    auto* emptyAdd = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 16), txt("48"), empty);
    emptyAdd->setObjectName(QStringLiteral("warehouseItemsEmptyAdd"));
    emptyAdd->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 8px; "
                                           "padding: 8px 18px; }")
                                .arg(KitPalette::navy.name()));
    connect(emptyAdd, &QPushButton::clicked, this, &WarehouseItemsTab::pressAddItem);
    emptyCol->addStretch(1);
    emptyCol->addWidget(emptyIcon);
    emptyCol->addWidget(emptyTitle);
    emptyCol->addWidget(emptySub);
    emptyCol->addWidget(emptyAdd, 0, Qt::AlignHCenter);
    emptyCol->addStretch(1);
    m_body->addWidget(empty);

    // The overlay sits over the body only, so the toolbar stays usable while a write runs.
    auto* bodyHolder = new QWidget(this);
    auto* grid = new QGridLayout(bodyHolder);
    grid->setContentsMargins(0, 0, 0, 0);
    // The body and the overlay share cell 0,0, so they always have the same size. The overlay is
    // created later and therefore lies on top, where it also takes the mouse clicks meant for the
    // table.
    grid->addWidget(m_body, 0, 0);
    m_overlay = new QFrame(bodyHolder);
    m_overlay->setObjectName(QStringLiteral("warehouseItemsOverlay"));
    m_overlay->setStyleSheet(QStringLiteral("QFrame#warehouseItemsOverlay { background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::white, 170)) + QStringLiteral("; }"));
    auto* overlayCol = new QVBoxLayout(m_overlay);
    auto* spin = new QLabel(m_overlay);
    spin->setPixmap(WarehouseIconFont::spinner(KitPalette::navy, 36));
    spin->setAlignment(Qt::AlignCenter);
    auto* updating = new QLabel(txt("1418"), m_overlay);
    updating->setAlignment(Qt::AlignCenter);
    overlayCol->addStretch(1);
    overlayCol->addWidget(spin);
    overlayCol->addWidget(updating);
    overlayCol->addStretch(1);
    grid->addWidget(m_overlay, 0, 0);
    col->addWidget(bodyHolder, 1);
}

QWidget* WarehouseItemsTab::_buildItemsTable() {
    auto* card = new QWidget(m_body);
    auto* margin = new QVBoxLayout(card);
    margin->setContentsMargins(16, 16, 16, 16);
    // The six headings, the six column weights and the six cells that refresh() builds for a row
    // go together by position; a column added or moved in one has to follow in the others.
    m_table = new CustomDataTable({QStringLiteral("#"), txt("1566"), txt("219"), txt("805"), txt("75"), txt("869")}, {},
                                  card);
    m_table->setObjectName(QStringLiteral("warehouseItemsTable"));
    m_table->setColumnWeights({0.4, 1.2, 2.4, 1.5, 1, 1});
    margin->addWidget(m_table);
    return card;
}

bool WarehouseItemsTab::showsEmptyState() const { return m_body->currentIndex() == 1; }

// isHidden() tells whether the overlay itself was hidden. isVisible() would also be false whenever
// the tab or its window is not on screen, even during loading.
bool WarehouseItemsTab::showsLoadingOverlay() const { return !m_overlay->isHidden(); }

void WarehouseItemsTab::pressReset() { m_c->resetFilters(); }

void WarehouseItemsTab::pressAddItem() { m_c->showAddItemDialog(); }

// The position is looked up in the list as it stands at the click; one that is negative or past
// the end is ignored.
void WarehouseItemsTab::editRow(int row) {
    const QList<WarehouseItemModel>& items = m_c->filteredItems();
    if (row >= 0 && row < items.size()) m_c->showEditItemDialog(items.at(row));
}

// Uses the same lookup as editRow(), but hands on the item's id, or an empty string if it has
// none.
void WarehouseItemsTab::deleteRow(int row) {
    const QList<WarehouseItemModel>& items = m_c->filteredItems();
    if (row >= 0 && row < items.size()) m_c->deleteItem(items.at(row).id.value_or(QString()));
}

void WarehouseItemsTab::rebuildCategoryEntries() {
    // Only departments that have a loaded item, in the order they first appear.
    QStringList names;
    // The set answers whether a name was already taken, while the list keeps the order. Items of
    // "Fruit", "Dairy", "Fruit" give the entries "Fruit", "Dairy".
    QSet<QString> seen;
    // Walks all loaded items and not the filtered ones; otherwise choosing one department would
    // remove the others from the list.
    for (const WarehouseItemModel& item : m_c->items()) {
        // An item with neither department name has nothing to show as an entry and is left out.
        if (!item.categoryNameAr && !item.categoryNameEn) continue;
        const QString name = item.categoryDisplayName();
        if (seen.contains(name)) continue;
        seen.insert(name);
        names.append(name);
    }
    // Clearing and refilling moves the current index, and the blocker keeps listeners from taking
    // that for a choice.
    const QSignalBlocker hush(m_category);
    m_category->clear();
    m_category->addItem(txt("97"));
    // The name is both the label and the value, so departments with the same display name share
    // one entry.
    for (const QString& name : std::as_const(names)) m_category->addItem(name, name);
    // clear() lost the selection, so it is taken again from the controller. With "Fruit" and
    // "Dairy" listed, a selected "Dairy" is found at 2; a name no longer listed gives -1, which
    // the next line raises to 0, the "All" entry.
    const int at = m_c->selectedCategory() ? m_category->findData(*m_c->selectedCategory()) : 0;
    m_category->setCurrentIndex(std::max(0, at));
}

void WarehouseItemsTab::rebuildBranchEntries() {
    if (!m_branch || !m_c->store().branches()) return;
    WarehouseFilterChoices::fillBranches(m_branch, m_c->branches(), m_c->selectedBranchFilter());
}

void WarehouseItemsTab::refresh() {
    // setText moves the cursor to the end, so the field is left alone when the text already
    // matches; otherwise a refresh during typing would disturb editing in the middle of a word.
    if (m_search->text() != m_c->searchController.text()) {
        const QSignalBlocker hush(m_search);
        m_search->setText(m_c->searchController.text());
    }
    rebuildCategoryEntries();
    rebuildBranchEntries();

    const QList<WarehouseItemModel>& items = m_c->filteredItems();
    QList<TableRow> rows;
    rows.reserve(items.size());
    // One pair of actions serves all the rows. The handler receives the key of the row that was
    // pressed, which is the index given to TableRow below.
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon, .color = KitPalette::navy,
                           .onTriggered = [this](const QVariant& key) { editRow(key.toInt()); }};
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                             .look = TableAction::Look::Icon, .color = KitPalette::red,
                             .onTriggered = [this](const QVariant& key) { deleteRow(key.toInt()); }};
    // The index counts from 0 and the shown number from 1: the first row has key 0 and shows "1",
    // and its buttons act on items.at(0).
    for (int i = 0; i < items.size(); ++i) {
        const WarehouseItemModel& item = items.at(i);
        const WarehouseStockBadge stock = WarehouseStockBadge::of(item.currentStock);
        TableCell code(item.code);
        code.bold = true;
        TableCell department(item.categoryDisplayName());
        department.foreground = KitPalette::grey;
        // The key is the shown position: row numbers and actions follow what is on screen.
        rows.append(TableRow{i,
                             {QString::number(i + 1), code, translateDatabase(item.nameAr, item.nameEn), department,
                              TableCell::badged(stock.text, KitPalette::alpha(stock.colour, 0.10), stock.colour),
                              TableCell::withActions({edit, remove})}});
    }
    m_table->setRows(std::move(rows));
    const bool loading = m_c->statusRequest() == StatusRequest::loading;
    // The empty message needs both no items and no running load. No items during loading keeps
    // page 0 under the overlay, so the message does not flash up before the first data arrives; no
    // items afterwards gives page 1.
    m_body->setCurrentIndex(items.isEmpty() && !loading ? 1 : 0);
    // The overlay follows the status on each refresh, so the controller has to announce a change
    // when loading ends, or the overlay would stay up.
    m_overlay->setVisible(loading);
}
