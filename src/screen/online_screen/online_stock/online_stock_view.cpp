#include "screen/online_screen/online_stock/online_stock_view.h"

#include "controller/local_controller/stock/local_stock_view_controller.h"
#include "core/class/branch_manager.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/model/json_read.h"
#include "helper/print/print_format.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/dialog_host.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/online_stock/online_stock_dialogs.h"
#include "widget/stock/stock_stat_card.h"
#include "widget/stock/stock_view_parts.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

OnlineStockView::OnlineStockView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineStockView"));
    m_c = Services::find<OnlineStockViewControllerImp>();
    QPointer<OnlineStockViewControllerImp> c = m_c;
    m_list = new CustomTableViewScreen({.onSearch = [c](const QString& q) { if (c) c->search(q); },
                                        .showSearch = true,
                                        .columns = {QStringLiteral("#"), txt("95"), txt("1252"), txt("197"), txt("59"),
                                                    txt("58"), txt("189"), txt("1342"), txt("869")}});
    m_view = new HandlingDataView(m_list);
    m_view->setRetry([c] {
        if (c) c->getData();
    });
    m_view->setMinimumHeight(420);

    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(16);
    col->addWidget(_buildStockStatistics());
    col->addWidget(_buildControlsSection());
    col->addWidget(_buildCurrentBranchInfo());
    col->addWidget(m_view, 1);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("onlineStockRowMenu"));
    QAction* adjustments = m_menu->addAction(QIcon(AppIcons::pixmap(AppIcon::History, KitPalette::navy, 18)), txt("1422"));
    adjustments->setData(QStringLiteral("adjustments"));
    QAction* transfers = m_menu->addAction(QIcon(AppIcons::pixmap(AppIcon::Swap, KitPalette::navy, 18)), txt("1441"));
    transfers->setData(QStringLiteral("transfers"));
    connect(adjustments, &QAction::triggered, this, [this] {
        if (const StockModel* m = rowById(m_menuRow); m && m_c) m_c->openAdjustmentLog(*m);
    });
    connect(transfers, &QAction::triggered, this, [this] {
        if (const StockModel* m = rowById(m_menuRow); m && m_c) m_c->openTransferLog(*m);
    });

    auto* frame = new CustomOnlineMainLayout(body, {.showBackButton = true, .title = QStringLiteral("90")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (c) {
        connect(c, &Controller::changed, this, &OnlineStockView::refresh);
        connect(c, &OnlineStockViewControllerImp::dialogsChanged, this, &OnlineStockView::syncDialog);
    }
    refresh();
}

const StockModel* OnlineStockView::rowById(qint64 id) const {
    if (!m_c) return nullptr;
    for (const StockModel& m : m_c->displayedStock())
        if (m.id == id) return &m;
    return nullptr;
}

QString OnlineStockView::_getStatisticsLabel(const OnlineStockViewControllerImp& c) {
    QStringList parts;
    const std::optional<QString> chosen = c.selectedBranchId();
    if (chosen && !chosen->isEmpty()) {
        QString name;
        for (const BranchesModel& b : c.branches())
            if (b.id.value_or(QString()) == *chosen) name = translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
        parts.append(name);
    } else if (!c.canViewAllBranches()) {
        parts.append(txt("1446"));
    }
    if (c.showLowStockOnly()) parts.append(txt("1347"));
    if (!c.searchText().isEmpty()) parts.append(txt("553"));
    return parts.isEmpty() ? txt("1447") : parts.join(QStringLiteral(" • "));
}

QWidget* OnlineStockView::_buildStockStatistics() {
    QFrame* card = StockViewParts::card(QStringLiteral("onlineStockCard"));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(txt("1445"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; background: transparent;"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_statsLabel = new QLabel;
    m_statsLabel->setObjectName(QStringLiteral("onlineStockStatisticsLabel"));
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

QWidget* OnlineStockView::_buildControlsSection() {
    QFrame* card = StockViewParts::card(QStringLiteral("onlineStockCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    m_branchFilter = new QComboBox;
    m_branchFilter->setObjectName(QStringLiteral("onlineStockBranchFilter"));
    m_branchFilter->setFixedSize(200, 46);
    m_branchFilter->setToolTip(txt("95"));
    m_chip = new QPushButton(txt("1347"));
    m_chip->setObjectName(QStringLiteral("onlineLowStockChip"));
    m_chip->setCheckable(true);
    m_chip->setCursor(Qt::PointingHandCursor);
    m_refresh = StockViewParts::button(txt("775"), AppIcon::Refresh);
    m_refresh->setObjectName(QStringLiteral("onlineStockRefresh"));
    m_print = StockViewParts::button(txt("319"), AppIcon::Print);
    m_print->setObjectName(QStringLiteral("onlineStockPrint"));
    row->addWidget(m_branchFilter);
    row->addWidget(m_chip);
    row->addWidget(m_refresh);
    row->addWidget(m_print);
    row->addStretch(1);
    QPointer<OnlineStockViewControllerImp> c = m_c;
    connect(m_branchFilter, &QComboBox::activated, this, [this, c](int i) {
        if (!c) return;
        const QVariant v = m_branchFilter->itemData(i);
        c->filterByBranch(v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt);
    });
    connect(m_chip, &QPushButton::clicked, this, [c] { if (c) c->filterByLowStock(); });
    connect(m_refresh, &QPushButton::clicked, this, [c] { if (c) c->refreshData(); });
    connect(m_print, &QPushButton::clicked, this, [c] { if (c) c->printStockReport(); });
    return card;
}

QWidget* OnlineStockView::_buildCurrentBranchInfo() {
    auto* banner = new QFrame;
    banner->setObjectName(QStringLiteral("onlineStockBranchBanner"));
    banner->setStyleSheet(QStringLiteral("QFrame#onlineStockBranchBanner { background: %1; border-radius: 12px; }"
                                         "QLabel { color: white; background: transparent; }")
                              .arg(KitPalette::navy.name()));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(16, 10, 16, 10);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Store, Qt::white, 24));
    auto* texts = new QVBoxLayout;
    auto* small = new QLabel(txt("1443"));
    small->setStyleSheet(QStringLiteral("font-size: 11px;"));
    const std::optional<QString> name = BranchManager::getSelectedBranchName();
    m_branchName = new QLabel(name && !name->isEmpty() ? *name : txt("1444"));
    m_branchName->setObjectName(QStringLiteral("onlineStockCurrentBranch"));
    m_branchName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    texts->addWidget(small);
    texts->addWidget(m_branchName);
    m_allPill = new QLabel(txt("1357"));
    m_allPill->setObjectName(QStringLiteral("onlineStockAllBranchesPill"));
    m_allPill->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px; padding: 3px 12px;")
                                 .arg(KitPalette::css(KitPalette::alpha(Qt::white, 0.2))));
    row->addWidget(icon);
    row->addLayout(texts, 1);
    row->addWidget(m_allPill);
    return banner;
}

void OnlineStockView::openRowMenu(qint64 stockId) {
    m_menuRow = stockId;
    m_menu->popup(QCursor::pos());
}

void OnlineStockView::refresh() {
    if (!m_c) return;
    OnlineStockViewControllerImp* c = m_c;
    const bool admin = c->canViewAllBranches();
    m_view->setStatusRequest(c->statusRequest());
    const int values[] = {c->totalItems(), c->totalEntries(), c->lowStockCount(), c->outOfStockCount()};
    for (int i = 0; i < m_cards.size(); ++i) m_cards[i]->setValue(values[i]);
    m_statsLabel->setText(_getStatisticsLabel(*c));

    m_branchFilter->setVisible(admin);
    m_print->setVisible(admin);
    m_allPill->setVisible(admin);
    m_branchFilter->clear();
    m_branchFilter->addItem(AppIcons::pixmap(AppIcon::Building, KitPalette::navy, 16), txt("1349"));
    for (const BranchesModel& b : c->branches())
        m_branchFilter->addItem(translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString())),
                                b.id.value_or(QString()));
    const std::optional<QString> chosen = c->selectedBranchId();
    m_branchFilter->setCurrentIndex(chosen && !chosen->isEmpty() ? std::max(0, m_branchFilter->findData(*chosen)) : 0);

    const bool low = c->showLowStockOnly();
    m_chip->setChecked(low);
    m_chip->setIcon(QIcon(AppIcons::pixmap(AppIcon::Info, low ? QColor(Qt::white) : KitPalette::gold, 18)));
    m_chip->setStyleSheet(low ? QStringLiteral("background: %1; color: white; border-radius: 14px; padding: 6px 14px;")
                                    .arg(KitPalette::gold.name())
                              : QStringLiteral("background: %1; color: %2; border-radius: 14px; padding: 6px 14px;")
                                    .arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.15)), KitPalette::darkNavy.name()));
    m_print->setEnabled(!c->isPrinting());
    m_print->setText(c->isPrinting() ? txt("505") : txt("319"));

    QPointer<OnlineStockViewControllerImp> guard(c);
    QPointer<OnlineStockView> self(this);
    const auto onRow = [self](void (OnlineStockViewControllerImp::*open)(const StockModel&)) {
        return [self, open](const QVariant& key) {
            if (!self || !self->m_c) return;
            if (const StockModel* m = self->rowById(key.toLongLong())) (self->m_c->*open)(*m);
        };
    };
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon, .onTriggered = onRow(&OnlineStockViewControllerImp::showUpdateDialog)};
    const TableAction transfer{.id = QStringLiteral("transfer"), .icon = AppIcon::Swap, .toolTip = txt("1383"),
                               .look = TableAction::Look::Icon,
                               .onTriggered = onRow(&OnlineStockViewControllerImp::showTransferDialog)};
    const TableAction more{.id = QStringLiteral("more"), .text = QStringLiteral("⋮"), .toolTip = txt("294"),
                           .look = TableAction::Look::Outlined,
                           .onTriggered = [self](const QVariant& key) { if (self) self->openRowMenu(key.toLongLong()); }};
    QList<TableRow> rows;
    rows.reserve(c->displayedStock().size());
    int n = 0;
    for (const StockModel& m : c->displayedStock()) {
        rows.append(TableRow{m.id,
                             {QString::number(++n), m.branchName(), m.itemName(), m.unitName, StockViewParts::quantityBadge(m.quantity, OnlineStockViewControllerImp::kLowStock),
                              Print::money(m.unitPrice.value_or(0)), Print::money(m.total()),
                              LocalStockViewControllerImp::_formatDate(m.lastUpdated),
                              admin ? TableCell::withActions({edit, transfer, more}) : TableCell(QString())}});
    }
    m_list->setRows(std::move(rows));
}

void OnlineStockView::syncDialog() {
    if (!m_c) return;
    using Kind = OnlineStockChangeDialog::Kind;
    std::optional<Kind> wanted;
    if (m_c->updateDialogRecord()) wanted = Kind::Update;
    else if (m_c->transferDialogRecord()) wanted = Kind::Transfer;
    if (m_dialog && (!wanted || m_dialog->kind() != *wanted)) {
        OnlineStockChangeDialog* d = m_dialog;
        m_dialog = nullptr;
        d->close();
    }
    if (wanted && !m_dialog) {
        m_dialog = new OnlineStockChangeDialog(*wanted, m_c);
        embedInWindow(m_dialog, this);
        dimBehind(m_dialog);
        const bool update = *wanted == Kind::Update;
        connect(m_dialog, &QDialog::rejected, this, [this, update] {
            if (!m_c) return;
            if (update) m_c->closeUpdateDialog();
            else m_c->closeTransferDialog();
        });
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_dialog->open();
    }
}
