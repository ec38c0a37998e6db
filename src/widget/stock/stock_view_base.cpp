/*
 * Provides the body of a stock screen: statistics, controls, the searchable table and the menu of
 * a row. The constructor makes the table and the menu, buildBody makes the cards and buttons, and
 * setFrame fills the widget with the finished frame. refresh then copies the controller's state
 * into all of them, so it must not run before buildBody. Clicks and searches go to the controller
 * through QPointers and do nothing once it is gone.
 */
#include "widget/stock/stock_view_base.h"

#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/stock/stock_stat_card.h"
#include "widget/stock/stock_view_parts.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

StockViewBase::StockViewBase(StockViewController* c, const QString& namePrefix, QWidget* parent)
    : QWidget(parent), m_c(c), m_prefix(namePrefix) {
    QPointer<StockViewController> guard(c);
    m_list = new CustomTableViewScreen({.onSearch = [guard](const QString& q) { if (guard) guard->search(q); },
                                        .showSearch = true,
                                        .columns = {QStringLiteral("#"), txt("95"), txt("1252"), txt("197"), txt("59"),
                                                    txt("58"), txt("189"), txt("1342"), txt("869")}});
    m_view = new HandlingDataView(m_list);
    m_view->setMinimumHeight(420);
    m_menu = new QMenu(this);
    m_menu->setObjectName(partName(QStringLiteral("stockRowMenu")));
    // The adjustments log is the first menu entry; further addLogAction calls append below it.
    addLogAction(AppIcon::History, txt("1422"), QStringLiteral("adjustments"), [guard](const StockModel& m) {
        if (guard) guard->openAdjustmentLog(m);
    });
}

// Keeps object names distinct between screens. An empty prefix returns the name unchanged; with
// the prefix "online", "stockCard" becomes "onlineStockCard".
QString StockViewBase::partName(const QString& name) const {
    if (m_prefix.isEmpty()) return name;
    return m_prefix + name.left(1).toUpper() + name.mid(1);
}

void StockViewBase::addLogAction(AppIcon icon, const QString& text, const QString& data,
                                 std::function<void(const StockModel&)> open) {
    QAction* a = m_menu->addAction(QIcon(AppIcons::pixmap(icon, KitPalette::navy, 18)), text);
    a->setData(data);
    connect(a, &QAction::triggered, this, [this, open = std::move(open)] {
        if (!m_c) return;
        // The row is looked up by id when the entry is triggered, not when the menu opens, because
        // the displayed rows may have changed in between. If the row is no longer displayed,
        // nothing opens.
        if (const StockModel* m = m_c->displayedRow(m_menuRow)) open(*m);
    });
}

QWidget* StockViewBase::buildBody(QWidget* leading, QWidget* below) {
    auto* body = new QWidget;
    auto* col = paddedColumn(body, 10, 16);
    col->addWidget(buildStatistics());
    col->addWidget(buildControls(leading));
    if (below) col->addWidget(below);
    // The table alone has a stretch factor, so it takes the height the other parts leave.
    col->addWidget(m_view, 1);
    return body;
}

void StockViewBase::setFrame(QWidget* frame) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}

QWidget* StockViewBase::buildStatistics() {
    QFrame* card = StockViewParts::card(partName(QStringLiteral("stockCard")));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(txt("1445"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; background: transparent;"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_statsLabel = new QLabel;
    m_statsLabel->setObjectName(partName(QStringLiteral("stockStatisticsLabel")));
    m_statsLabel->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px; padding: 3px 12px;")
                                    .arg(KitPalette::darkNavy.name()));
    head->addWidget(title, 1);
    head->addWidget(m_statsLabel);
    col->addLayout(head);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(KitPalette::textSheet(KitPalette::line));
    col->addWidget(divider);
    auto* cards = new QHBoxLayout;
    cards->setSpacing(12);
    // refresh fills these by position: items, entries, low stock, out of stock. Change both lists
    // together.
    m_cards = {new StockStatCard(AppIcon::Box, KitPalette::navy, txt("1345")),
               new StockStatCard(AppIcon::Clipboard, KitPalette::green, txt("1346")),
               new StockStatCard(AppIcon::Info, KitPalette::gold, txt("1347")),
               new StockStatCard(AppIcon::Cancel, KitPalette::red, txt("1348"))};
    for (StockStatCard* s : m_cards) cards->addWidget(s, 1);
    col->addLayout(cards);
    return card;
}

QWidget* StockViewBase::buildControls(QWidget* leading) {
    QFrame* card = StockViewParts::card(partName(QStringLiteral("stockCard")));
    auto* row = paddedRow(card, {12, 10, 12, 10}, 10);
    m_chip = new QPushButton(txt("1347"));
    m_chip->setObjectName(partName(QStringLiteral("lowStockChip")));
    // A checkable button flips itself on a click. refresh sets the state again from
    // showLowStockOnly, so the controller has the last word.
    m_chip->setCheckable(true);
    m_chip->setCursor(Qt::PointingHandCursor);
    m_refresh = StockViewParts::button(txt("775"), AppIcon::Refresh);
    m_refresh->setObjectName(partName(QStringLiteral("stockRefresh")));
    m_print = StockViewParts::button(txt("319"), AppIcon::Print);
    m_print->setObjectName(partName(QStringLiteral("stockPrint")));
    if (leading) row->addWidget(leading);
    row->addWidget(m_chip);
    row->addWidget(m_refresh);
    row->addWidget(m_print);
    row->addStretch(1);
    QPointer<StockViewController> c = m_c;
    connect(m_chip, &QPushButton::clicked, this, [c] { if (c) c->filterByLowStock(); });
    connect(m_refresh, &QPushButton::clicked, this, [c] { if (c) c->refreshData(); });
    connect(m_print, &QPushButton::clicked, this, [c] { if (c) c->printStockReport(); });
    return card;
}

TableAction StockViewBase::moreAction() {
    // The callback is stored in the action and may be kept longer than this view, hence the
    // QPointer instead of a bare this. The key it receives is the id that refresh gives each row.
    QPointer<StockViewBase> self(this);
    return {.id = QStringLiteral("more"), .text = QStringLiteral("⋮"), .toolTip = txt("294"),
            .look = TableAction::Look::Outlined,
            .onTriggered = [self](const QVariant& key) { if (self) self->openRowMenu(key.toLongLong()); }};
}

void StockViewBase::openRowMenu(qint64 stockId) {
    // Set before the menu shows, since the entries share one menu and learn their row only from
    // this field.
    m_menuRow = stockId;
    // popup returns without waiting for a choice. It comes before the geometry is read below, so
    // that the rectangle has the menu's real size and place.
    m_menu->popup(QCursor::pos());
    // Inside the window: the row's menu button sits at the window's edge in
    // either reading direction, where the menu would open past it.
    const QRect bounds(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    QRect shown = m_menu->geometry();
    // Right is corrected before left, and bottom before top, so a menu larger than the window
    // keeps its left and top edges visible. With a window spanning 0 to 999, a menu 200 wide at
    // 900 ends at 1099 and is moved to start at 800.
    if (shown.right() > bounds.right()) shown.moveRight(bounds.right());
    if (shown.left() < bounds.left()) shown.moveLeft(bounds.left());
    if (shown.bottom() > bounds.bottom()) shown.moveBottom(bounds.bottom());
    if (shown.top() < bounds.top()) shown.moveTop(bounds.top());
    if (shown.topLeft() != m_menu->geometry().topLeft()) m_menu->move(shown.topLeft());
}

void StockViewBase::refresh() {
    if (!m_c) return;
    StockViewController* c = m_c;
    m_view->setStatusRequest(c->statusRequest());
    // One value for each card, in the order buildStatistics creates them; the loop below indexes
    // this array by card.
    const int values[] = {c->totalItems(), c->totalEntries(), c->lowStockCount(), c->outOfStockCount()};
    for (int i = 0; i < m_cards.size(); ++i) m_cards[i]->setValue(values[i]);
    m_statsLabel->setText(statisticsText());
    const bool low = c->showLowStockOnly();
    // setChecked does not emit clicked, so updating the chip here does not call filterByLowStock
    // again.
    m_chip->setChecked(low);
    m_chip->setIcon(QIcon(AppIcons::pixmap(AppIcon::Info, low ? QColor(Qt::white) : KitPalette::gold, 18)));
    m_chip->setStyleSheet(low ? QStringLiteral("background: %1; color: white; border-radius: 14px; padding: 6px 14px;")
                                    .arg(KitPalette::gold.name())
                              : QStringLiteral("background: %1; color: %2; border-radius: 14px; padding: 6px 14px;")
                                    .arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.15)), KitPalette::darkNavy.name()));
    // Disabled with another caption while a report is printing, which keeps a second click from
    // starting another one.
    m_print->setEnabled(!c->isPrinting());
    m_print->setText(c->isPrinting() ? txt("505") : txt("319"));

    // Built once and copied into each row; the row's id tells the callbacks which row was meant.
    const TableCell actions = rowActions();
    QList<TableRow> rows;
    rows.reserve(c->displayedStock().size());
    int n = 0;
    for (const StockModel& m : c->displayedStock()) {
        // The id is the row's key, while the "#" cell is just its position from 1 in the current
        // display. A missing unit price is shown as 0.
        rows.append(TableRow{m.id,
                             {QString::number(++n), m.branchName(), m.itemName(), m.unitName,
                              StockViewParts::quantityBadge(m.quantity, StockViewController::kLowStock),
                              Print::money(m.unitPrice.value_or(0)), Print::money(m.total()),
                              StockViewController::_formatDate(m.lastUpdated), actions}});
    }
    m_list->setRows(std::move(rows));
}
