#include "screen/online_screen/online_stock/online_stock_adjustments_history_view.h"

#include "controller/local_controller/stock/stock_adjustments_history_base.h"
#include "controller/local_controller/stock/stock_adjustment_reasons.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "helper/print/print_format.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/stock/stock_adjustments_filter_bar.h"
#include "widget/stock/stock_history_parts.h"
#include "widget/stock/stock_stat_card.h"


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
    m_view->setRetry([c] {
        if (c) c->getData();
    });
    m_view->setMinimumHeight(360);

    m_cards = StockHistoryParts::adjustmentCards();

    QWidget* statistics = StockHistoryParts::statisticsBar(m_cards);
    QWidget* filters = buildFilters();
    StockHistoryParts::fillPage(this, new CustomOnlineMainLayout(StockHistoryParts::logBody(statistics, filters, m_view),
                                                             {.showBackButton = true, .title = m_title}));
    if (c) connect(c, &Controller::changed, this, &OnlineStockAdjustmentsHistoryView::refresh);
    refresh();
}

QString OnlineStockAdjustmentsHistoryView::titleFor(const std::optional<QString>& itemName) {
    return itemName ? txt("1421") + *itemName : txt("1422");
}

QWidget* OnlineStockAdjustmentsHistoryView::buildFilters() {
    m_filters = new StockAdjustmentsFilterBar(m_c);
    return m_filters;
}

void OnlineStockAdjustmentsHistoryView::refresh() {
    if (!m_c) return;
    OnlineStockAdjustmentsHistoryController* c = m_c;
    m_view->setStatusRequest(c->statusRequest());
    const int values[] = {c->totalCount(), c->increaseCount(), c->decreaseCount(), c->purchaseCount(), c->saleCount()};
    for (int i = 0; i < m_cards.size(); ++i) m_cards[i]->setValue(values[i]);
    m_filters->showChoices();
    using H = StockAdjustmentsHistoryBase;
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
                              StockHistoryParts::differenceBadge(H::number(r, QStringLiteral("difference"))),
                              TableCell::badged(StockAdjustmentReasons::format(reason, true),
                                                KitPalette::alpha(reasonColor, 0.1), reasonColor),
                              StockHistoryParts::textOr(r, "notes", QStringLiteral("-")),
                              StockHistoryParts::textOr(r, "user_name", txt("457")), H::_formatDate(H::createdAt(r))}});
    }
    m_list->setRows(std::move(rows));
}
