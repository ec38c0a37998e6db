#include "screen/local_screen/stock/local_stock_adjustments_history_view.h"

#include "controller/local_controller/stock/local_stock_adjustments_history_controller.h"
#include "controller/local_controller/stock/stock_adjustment_reasons.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "helper/print/print_format.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/stock/stock_stat_card.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct HistoryChoice {
    const char* value;
    const char* textKey;
};

QComboBox* historyFilterBox(const QList<HistoryChoice>& entries) {
    auto* box = new QComboBox;
    for (const HistoryChoice& e : entries) box->addItem(txt(e.textKey), QString::fromLatin1(e.value));
    return box;
}

QWidget* historyLabelled(const QString& label, QWidget* field) {
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto* l = new QLabel(label);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    col->addWidget(l);
    col->addWidget(field);
    return w;
}

QPushButton* historyIconButton(AppIcon icon, const QColor& color, const QString& tip) {
    auto* b = new QPushButton;
    b->setIcon(QIcon(AppIcons::pixmap(icon, color, 20)));
    b->setToolTip(tip);
    b->setFixedSize(40, 40);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(KitPalette::css(KitPalette::alpha(color, 0.12))));
    return b;
}

void historySelect(QComboBox* box, const QString& value) {
    const int i = box->findData(value);
    if (i >= 0 && i != box->currentIndex()) box->setCurrentIndex(i);
}

TableCell historyDifferenceBadge(double diff) {
    if (diff > 0) return TableCell::badged(QStringLiteral("+") + Print::money(diff), QColor(0xE8F5E0), KitPalette::green);
    return TableCell::badged(Print::money(diff), QColor(0xFDEDED), KitPalette::red);
}

}  // namespace

LocalStockAdjustmentsHistoryView::LocalStockAdjustmentsHistoryView(std::optional<QString> stockId,
                                                                   std::optional<QString> itemName, QWidget* parent)
    : QWidget(parent), m_title(titleFor(itemName)) {
    setObjectName(QStringLiteral("LocalStockAdjustmentsHistoryView"));
    // The route's tests and the navigator read what the page was opened with.
    if (stockId) setProperty("stock_id", *stockId);
    if (itemName) setProperty("item_name", *itemName);
    m_c = qobject_cast<LocalStockAdjustmentsHistoryController*>(
        Services::replaceNamed(Services::nameOf<LocalStockAdjustmentsHistoryController>(),
                               new LocalStockAdjustmentsHistoryController(stockId)));
    QPointer<LocalStockAdjustmentsHistoryController> c = m_c;
    m_list = new CustomTableViewScreen({.onSearch = [c](const QString& q) { if (c) c->search(q); },
                                        .showSearch = true,
                                        .columns = {QStringLiteral("#"), txt("961"), txt("1423"), txt("1385"), txt("1424"),
                                                    txt("1425"), txt("657"), txt("1426"), txt("231")}});
    m_view = new HandlingDataView(m_list);
    m_view->setMinimumHeight(360);

    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(12);
    col->addWidget(buildStatistics());
    col->addWidget(buildFilters());
    col->addWidget(m_view, 1);

    auto* frame = new CustomLocalMainLayout(body, {.showBackButton = true, .title = m_title});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (c) connect(c, &Controller::changed, this, &LocalStockAdjustmentsHistoryView::refresh);
    refresh();
}

QString LocalStockAdjustmentsHistoryView::titleFor(const std::optional<QString>& itemName) {
    return itemName ? txt("1421") + *itemName : txt("1422");
}

QWidget* LocalStockAdjustmentsHistoryView::buildStatistics() {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("historyStats"));
    bar->setStyleSheet(QStringLiteral("QFrame#historyStats { background: white; border: 1px solid %1; border-radius: 12px; }")
                           .arg(KitPalette::line.name()));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);
    m_cards = {new StockStatCard(AppIcon::History, QColor(0x1F3A6E), txt("1427"), true),
               new StockStatCard(AppIcon::Plus, QColor(0x3D6B2A), txt("464"), true),
               new StockStatCard(AppIcon::Minus, QColor(0xC0392B), txt("1428"), true),
               new StockStatCard(AppIcon::ShoppingCart, QColor(0xC9A84C), txt("912"), true),
               new StockStatCard(AppIcon::Receipt, QColor(0x2D5AA0), txt("1429"), true)};
    for (int i = 0; i < m_cards.size(); ++i) {
        if (i > 0) {
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::VLine);
            divider->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::line.name()));
            row->addWidget(divider);
        }
        row->addWidget(m_cards[i], 1);
    }
    return bar;
}

QWidget* LocalStockAdjustmentsHistoryView::buildFilters() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_period = historyFilterBox({{"all", "97"}, {"today", "567"}, {"week", "1430"}, {"month", "1431"}});
    m_period->setObjectName(QStringLiteral("historyPeriod"));
    m_reason = historyFilterBox({{"all", "97"}, {"purchase", "1106"}, {"sale", "909"}, {"return_purchase", "1432"},
                                 {"return_sale", "1433"}, {"manual_adjustment", "1388"}});
    m_reason->setObjectName(QStringLiteral("historyReason"));
    m_type = historyFilterBox({{"all", "314"}, {"increase", "30"}, {"decrease", "1434"}});
    m_type->setObjectName(QStringLiteral("historyType"));
    row->addWidget(historyLabelled(txt("1013"), m_period), 1);
    row->addWidget(historyLabelled(txt("1425"), m_reason), 1);
    row->addWidget(historyLabelled(txt("687"), m_type), 1);
    m_refresh = historyIconButton(AppIcon::Refresh, QColor(0x1F3A6E), txt("775"));
    m_reset = historyIconButton(AppIcon::Close, QColor(0x8A9BB5), txt("1435"));
    row->addWidget(m_refresh, 0, Qt::AlignBottom);
    row->addWidget(m_reset, 0, Qt::AlignBottom);
    QPointer<LocalStockAdjustmentsHistoryController> c = m_c;
    connect(m_period, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByDate(m_period->itemData(i).toString()); });
    connect(m_reason, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByReason(m_reason->itemData(i).toString()); });
    connect(m_type, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByType(m_type->itemData(i).toString()); });
    connect(m_refresh, &QPushButton::clicked, this, [c] { if (c) c->refreshData(); });
    connect(m_reset, &QPushButton::clicked, this, [c] { if (c) c->resetFilters(); });
    return bar;
}

void LocalStockAdjustmentsHistoryView::refresh() {
    if (!m_c) return;
    LocalStockAdjustmentsHistoryController* c = m_c;
    m_view->setStatusRequest(c->statusRequest());
    const int values[] = {c->totalCount(), c->increaseCount(), c->decreaseCount(), c->purchaseCount(), c->saleCount()};
    for (int i = 0; i < m_cards.size(); ++i) m_cards[i]->setValue(values[i]);
    historySelect(m_period, c->selectedPeriod());
    historySelect(m_reason, c->selectedReason());
    historySelect(m_type, c->selectedType());
    using H = LocalStockAdjustmentsHistoryController;
    QList<TableRow> rows;
    rows.reserve(c->displayedAdjustments().size());
    int n = 0;
    for (const QVariantMap& r : c->displayedAdjustments()) {
        const QString reason = r.value(QStringLiteral("reason")).toString();
        const QColor reasonColor = StockAdjustmentReasons::color(reason);
        TableCell reasonCell = TableCell::badged(StockAdjustmentReasons::format(reason), KitPalette::alpha(reasonColor, 0.1), reasonColor);
        const QVariant notes = r.value(QStringLiteral("notes"));
        const QVariant user = r.value(QStringLiteral("user_name"));
        rows.append(TableRow{r.value(QStringLiteral("id")),
                             {QString::number(++n),
                              translateDatabase(r.value(QStringLiteral("item_name_ar")).toString(),
                                                r.value(QStringLiteral("item_name_en")).toString()),
                              Print::money(H::number(r, QStringLiteral("old_quantity"))),
                              Print::money(H::number(r, QStringLiteral("new_quantity"))),
                              historyDifferenceBadge(H::number(r, QStringLiteral("difference"))), reasonCell,
                              notes.isNull() || !notes.isValid() ? QStringLiteral("-") : notes.toString(),
                              user.isNull() || !user.isValid() ? txt("457") : user.toString(),
                              H::_formatDate(H::createdAt(r))}});
    }
    m_list->setRows(std::move(rows));
}
