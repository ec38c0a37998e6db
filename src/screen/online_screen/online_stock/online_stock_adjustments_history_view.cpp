#include "screen/online_screen/online_stock/online_stock_adjustments_history_view.h"

#include "controller/local_controller/stock/local_stock_adjustments_history_controller.h"
#include "controller/local_controller/stock/stock_adjustment_reasons.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "helper/print/print_format.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/online_stock/stock_history_parts.h"
#include "widget/stock/stock_stat_card.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TableCell onlineHistoryDifference(double diff) {
    if (diff > 0)
        return TableCell::badged(QStringLiteral("+") + Print::money(diff), QColor(0xE8F5E0), KitPalette::green);
    return TableCell::badged(Print::money(diff), QColor(0xFDEDED), KitPalette::red);
}

QString onlineHistoryText(const QVariantMap& row, const char* key, const QString& missing) {
    const QVariant v = row.value(QString::fromLatin1(key));
    return !v.isValid() || v.isNull() ? missing : v.toString();
}

}  // namespace

OnlineStockAdjustmentsHistoryView::OnlineStockAdjustmentsHistoryView(std::optional<QString> stockId,
                                                                     std::optional<QString> itemName, QWidget* parent)
    : QWidget(parent), m_title(titleFor(itemName)) {
    setObjectName(QStringLiteral("OnlineStockAdjustmentsHistoryView"));
    if (stockId) setProperty("stock_id", *stockId);
    if (itemName) setProperty("item_name", *itemName);
    m_c = qobject_cast<OnlineStockAdjustmentsHistoryController*>(
        Services::replaceNamed(Services::nameOf<OnlineStockAdjustmentsHistoryController>(),
                               new OnlineStockAdjustmentsHistoryController(stockId)));
    QPointer<OnlineStockAdjustmentsHistoryController> c = m_c;
    m_list = new CustomTableViewScreen({.onSearch = [c](const QString& q) { if (c) c->search(q); },
                                        .showSearch = true,
                                        .columns = {QStringLiteral("#"), txt("961"), txt("95"), txt("1423"), txt("1385"),
                                                    txt("1424"), txt("1425"), txt("657"), txt("1426"), txt("231")}});
    m_view = new HandlingDataView(m_list);
    m_view->setMinimumHeight(360);

    m_cards = {new StockStatCard(AppIcon::History, QColor(0x1F3A6E), txt("1427"), true),
               new StockStatCard(AppIcon::Plus, QColor(0x3D6B2A), txt("464"), true),
               new StockStatCard(AppIcon::Minus, QColor(0xC0392B), txt("1428"), true),
               new StockStatCard(AppIcon::ShoppingCart, QColor(0xC9A84C), txt("912"), true),
               new StockStatCard(AppIcon::Receipt, QColor(0x2D5AA0), txt("1429"), true)};

    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(12);
    col->addWidget(StockHistoryParts::statisticsBar(m_cards));
    col->addWidget(buildFilters());
    col->addWidget(m_view, 1);

    auto* frame = new CustomOnlineMainLayout(body, {.showBackButton = true, .title = m_title});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (c) connect(c, &Controller::changed, this, &OnlineStockAdjustmentsHistoryView::refresh);
    refresh();
}

QString OnlineStockAdjustmentsHistoryView::titleFor(const std::optional<QString>& itemName) {
    return itemName ? txt("1421") + *itemName : txt("1422");
}

QWidget* OnlineStockAdjustmentsHistoryView::buildFilters() {
    using namespace StockHistoryParts;
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_period = filterBox({{"all", "97"}, {"today", "567"}, {"week", "1430"}, {"month", "1431"}},
                         QStringLiteral("historyPeriod"));
    m_reason = filterBox({{"all", "97"}, {"purchase", "1106"}, {"sale", "909"}, {"return_purchase", "1432"},
                          {"return_sale", "1433"}, {"manual_adjustment", "1388"}},
                         QStringLiteral("historyReason"));
    m_type = filterBox({{"all", "314"}, {"increase", "30"}, {"decrease", "1434"}}, QStringLiteral("historyType"));
    row->addWidget(labelled(txt("1013"), m_period), 1);
    row->addWidget(labelled(txt("1425"), m_reason), 1);
    row->addWidget(labelled(txt("687"), m_type), 1);
    m_refresh = iconButton(AppIcon::Refresh, QColor(0x1F3A6E), txt("775"));
    m_reset = iconButton(AppIcon::Close, QColor(0x8A9BB5), txt("1435"));
    row->addWidget(m_refresh, 0, Qt::AlignBottom);
    row->addWidget(m_reset, 0, Qt::AlignBottom);
    QPointer<OnlineStockAdjustmentsHistoryController> c = m_c;
    connect(m_period, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByDate(m_period->itemData(i).toString()); });
    connect(m_reason, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByReason(m_reason->itemData(i).toString()); });
    connect(m_type, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByType(m_type->itemData(i).toString()); });
    connect(m_refresh, &QPushButton::clicked, this, [c] { if (c) c->refreshData(); });
    connect(m_reset, &QPushButton::clicked, this, [c] { if (c) c->resetFilters(); });
    return bar;
}

void OnlineStockAdjustmentsHistoryView::refresh() {
    if (!m_c) return;
    OnlineStockAdjustmentsHistoryController* c = m_c;
    m_view->setStatusRequest(c->statusRequest());
    const int values[] = {c->totalCount(), c->increaseCount(), c->decreaseCount(), c->purchaseCount(), c->saleCount()};
    for (int i = 0; i < m_cards.size(); ++i) m_cards[i]->setValue(values[i]);
    StockHistoryParts::select(m_period, c->selectedPeriod());
    StockHistoryParts::select(m_reason, c->selectedReason());
    StockHistoryParts::select(m_type, c->selectedType());
    using H = LocalStockAdjustmentsHistoryController;
    QList<TableRow> rows;
    rows.reserve(c->displayedAdjustments().size());
    int n = 0;
    for (const QVariantMap& r : c->displayedAdjustments()) {
        const QString reason = r.value(QStringLiteral("reason")).toString();
        const QColor reasonColor = StockAdjustmentReasons::color(reason, true);
        ++n;
        rows.append(TableRow{n,
                             {QString::number(n),
                              translateDatabase(r.value(QStringLiteral("item_name_ar")).toString(),
                                                r.value(QStringLiteral("item_name_en")).toString()),
                              translateDatabase(r.value(QStringLiteral("branch_name_ar")).toString(),
                                                r.value(QStringLiteral("branch_name_en")).toString()),
                              Print::money(H::number(r, QStringLiteral("old_quantity"))),
                              Print::money(H::number(r, QStringLiteral("new_quantity"))),
                              onlineHistoryDifference(H::number(r, QStringLiteral("difference"))),
                              TableCell::badged(StockAdjustmentReasons::format(reason, true),
                                                KitPalette::alpha(reasonColor, 0.1), reasonColor),
                              onlineHistoryText(r, "notes", QStringLiteral("-")),
                              onlineHistoryText(r, "user_name", txt("457")), H::_formatDate(H::createdAt(r))}});
    }
    m_list->setRows(std::move(rows));
}
