#include "screen/local_screen/stock/local_stock_view.h"

#include "controller/local_controller/stock/local_stock_view_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/model/json_read.h"
#include "helper/print/print_format.h"
#include "helper/stock/stock_report_print_helper.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/dialog_host.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/stock/stock_stat_card.h"
#include "widget/stock/stock_view_parts.h"
#include "widget/stock/stock_update_dialog.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

LocalStockView::LocalStockView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalStockView"));
    m_c = Services::find<LocalStockViewControllerImp>();
    QPointer<LocalStockViewControllerImp> c = m_c;
    m_list = new CustomTableViewScreen({.onSearch = [c](const QString& q) { if (c) c->search(q); },
                                        .showSearch = true,
                                        .columns = {QStringLiteral("#"), txt("95"), txt("1252"), txt("197"), txt("59"),
                                                    txt("58"), txt("189"), txt("1342"), txt("869")}});
    m_view = new HandlingDataView(m_list);
    m_view->setMinimumHeight(420);

    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(16);
    col->addWidget(_buildStockStatistics());
    col->addWidget(_buildControlsSection());
    col->addWidget(m_view, 1);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("stockRowMenu"));
    QAction* log = m_menu->addAction(QIcon(AppIcons::pixmap(AppIcon::History, KitPalette::navy, 18)), txt("1422"));
    log->setData(QStringLiteral("adjustments"));
    connect(log, &QAction::triggered, this, [this] {
        if (!m_c) return;
        for (const StockModel& m : m_c->displayedStock())
            if (m.id == m_menuRow) {
                m_c->openAdjustmentLog(m);
                return;
            }
    });

    auto* frame = new CustomLocalMainLayout(body, {.showBackButton = true, .title = QStringLiteral("90")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (c) {
        c->pageOpened();
        connect(c, &Controller::changed, this, &LocalStockView::refresh);
        connect(c, &LocalStockViewControllerImp::updateDialogChanged, this, &LocalStockView::syncDialog);
    }
    refresh();
}

QString LocalStockView::_getStatisticsLabel(bool lowStock, bool searching) {
    QStringList parts;
    if (lowStock) parts.append(txt("1347"));
    if (searching) parts.append(txt("553"));
    return parts.isEmpty() ? txt("1447") : parts.join(QStringLiteral(" • "));
}

QWidget* LocalStockView::_buildStockStatistics() {
    QFrame* card = StockViewParts::card(QStringLiteral("stockCard"));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(txt("1445"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; background: transparent;"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_statsLabel = new QLabel;
    m_statsLabel->setObjectName(QStringLiteral("stockStatisticsLabel"));
    m_statsLabel->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px; padding: 3px 12px;")
                                    .arg(KitPalette::darkNavy.name()));
    head->addWidget(title, 1);
    head->addWidget(m_statsLabel);
    col->addLayout(head);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::line.name()));
    col->addWidget(divider);
    auto* cards = new QHBoxLayout;
    cards->setSpacing(12);
    m_cards = {new StockStatCard(AppIcon::Box, KitPalette::navy, txt("1345")),
               new StockStatCard(AppIcon::Clipboard, KitPalette::green, txt("1346")),
               new StockStatCard(AppIcon::Info, KitPalette::gold, txt("1347")),
               new StockStatCard(AppIcon::Cancel, KitPalette::red, txt("1348"))};
    for (StockStatCard* s : m_cards) cards->addWidget(s, 1);
    col->addLayout(cards);
    return card;
}

QWidget* LocalStockView::_buildControlsSection() {
    QFrame* card = StockViewParts::card(QStringLiteral("stockCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    m_chip = new QPushButton(txt("1347"));
    m_chip->setObjectName(QStringLiteral("lowStockChip"));
    m_chip->setCheckable(true);
    m_chip->setCursor(Qt::PointingHandCursor);
    m_refresh = StockViewParts::button(txt("775"), AppIcon::Refresh);
    m_refresh->setObjectName(QStringLiteral("stockRefresh"));
    m_print = StockViewParts::button(txt("319"), AppIcon::Print);
    m_print->setObjectName(QStringLiteral("stockPrint"));
    row->addWidget(m_chip);
    row->addWidget(m_refresh);
    row->addWidget(m_print);
    row->addStretch(1);
    QPointer<LocalStockViewControllerImp> c = m_c;
    connect(m_chip, &QPushButton::clicked, this, [c] { if (c) c->filterByLowStock(); });
    connect(m_refresh, &QPushButton::clicked, this, [c] { if (c) c->refreshData(); });
    connect(m_print, &QPushButton::clicked, this, [c] { if (c) c->printStockReport(); });
    return card;
}

void LocalStockView::openRowMenu(qint64 stockId) {
    m_menuRow = stockId;
    m_menu->popup(QCursor::pos());
    // Inside the window: the row's menu button sits at the window's edge in
    // either reading direction, where the menu would open past it.
    const QRect bounds(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    QRect shown = m_menu->geometry();
    if (shown.right() > bounds.right()) shown.moveRight(bounds.right());
    if (shown.left() < bounds.left()) shown.moveLeft(bounds.left());
    if (shown.bottom() > bounds.bottom()) shown.moveBottom(bounds.bottom());
    if (shown.top() < bounds.top()) shown.moveTop(bounds.top());
    if (shown.topLeft() != m_menu->geometry().topLeft()) m_menu->move(shown.topLeft());
}

void LocalStockView::refresh() {
    if (!m_c) return;
    LocalStockViewControllerImp* c = m_c;
    m_view->setStatusRequest(c->statusRequest());
    for (int i = 0; i < m_cards.size(); ++i) {
        const int values[] = {c->totalItems(), c->totalEntries(), c->lowStockCount(), c->outOfStockCount()};
        m_cards[i]->setValue(values[i]);
    }
    m_statsLabel->setText(_getStatisticsLabel(c->showLowStockOnly(), !c->searchText().isEmpty()));
    const bool low = c->showLowStockOnly();
    m_chip->setChecked(low);
    m_chip->setIcon(QIcon(AppIcons::pixmap(AppIcon::Info, low ? QColor(Qt::white) : KitPalette::gold, 18)));
    m_chip->setStyleSheet(low ? QStringLiteral("background: %1; color: white; border-radius: 14px; padding: 6px 14px;")
                                    .arg(KitPalette::gold.name())
                              : QStringLiteral("background: %1; color: %2; border-radius: 14px; padding: 6px 14px;")
                                    .arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.15)), KitPalette::darkNavy.name()));
    m_print->setEnabled(!c->isPrinting());
    m_print->setText(c->isPrinting() ? txt("505") : txt("319"));

    QPointer<LocalStockViewControllerImp> guard(c);
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon,
                           .onTriggered = [guard](const QVariant& key) {
                               if (!guard) return;
                               for (const StockModel& m : guard->displayedStock())
                                   if (m.id == key.toLongLong()) {
                                       guard->showUpdateDialog(m);
                                       return;
                                   }
                           }};
    QPointer<LocalStockView> self(this);
    const TableAction more{.id = QStringLiteral("more"), .text = QStringLiteral("⋮"), .toolTip = txt("294"),
                           .look = TableAction::Look::Outlined,
                           .onTriggered = [self](const QVariant& key) { if (self) self->openRowMenu(key.toLongLong()); }};
    QList<TableRow> rows;
    rows.reserve(c->displayedStock().size());
    int n = 0;
    for (const StockModel& m : c->displayedStock()) {
        rows.append(TableRow{m.id,
                             {QString::number(++n), m.branchName(), m.itemName(), m.unitName, StockViewParts::quantityBadge(m.quantity, LocalStockViewControllerImp::kLowStock),
                              Print::money(m.unitPrice.value_or(0)), Print::money(m.total()),
                              LocalStockViewControllerImp::_formatDate(m.lastUpdated), TableCell::withActions({edit, more})}});
    }
    m_list->setRows(std::move(rows));
}

void LocalStockView::syncDialog() {
    if (!m_c) return;
    if (m_c->isUpdateDialogOpen() && !m_dialog) {
        m_dialog = new StockUpdateDialog(m_c);
        embedInWindow(m_dialog, this);
        dimBehind(m_dialog);
        connect(m_dialog, &QDialog::rejected, this, [this] { if (m_c) m_c->closeUpdateDialog(); });
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_dialog->open();
    } else if (!m_c->isUpdateDialogOpen() && m_dialog) {
        StockUpdateDialog* d = m_dialog;
        m_dialog = nullptr;
        d->close();
    }
}
