#include "widget/stock/stock_adjustments_history_view_base.h"

#include "controller/local_controller/stock/stock_adjustment_reasons.h"
#include "core/localization/my_translation.h"
#include "helper/print/print_format.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/stock/stock_history_parts.h"
#include "widget/stock/stock_stat_card.h"

StockAdjustmentsHistoryViewBase::StockAdjustmentsHistoryViewBase(StockAdjustmentsHistoryBase* c,
                                                                 const std::optional<QString>& stockId,
                                                                 const std::optional<QString>& itemName, bool server,
                                                                 QWidget* parent)
    : QWidget(parent), m_c(c), m_server(server), m_title(titleFor(itemName)) {
    // The route's tests and the navigator read what the page was opened with.
    if (stockId) setProperty("stock_id", *stockId);
    if (itemName) setProperty("item_name", *itemName);
    QPointer<StockAdjustmentsHistoryBase> guard(c);
    QStringList columns{QStringLiteral("#"), txt("961"), txt("1423"), txt("1385"), txt("1424"),
                        txt("1425"), txt("657"), txt("1426"), txt("231")};
    if (server) columns.insert(2, txt("95"));
    m_list = new CustomTableViewScreen({.onSearch = [guard](const QString& q) { if (guard) guard->search(q); },
                                        .showSearch = true,
                                        .columns = columns});
    m_view = new HandlingDataView(m_list);
    if (server)
        m_view->setRetry([guard] {
            if (guard) guard->getData();
        });
    m_view->setMinimumHeight(360);
    m_cards = StockHistoryParts::adjustmentCards();
    m_filters = new StockAdjustmentsFilterBar(c);
}

QString StockAdjustmentsHistoryViewBase::titleFor(const std::optional<QString>& itemName) {
    return itemName ? txt("1421") + *itemName : txt("1422");
}

QWidget* StockAdjustmentsHistoryViewBase::body() {
    return StockHistoryParts::logBody(StockHistoryParts::statisticsBar(m_cards), m_filters, m_view);
}

void StockAdjustmentsHistoryViewBase::place(QWidget* frame) {
    StockHistoryParts::fillPage(this, frame);
    if (m_c) connect(m_c, &Controller::changed, this, &StockAdjustmentsHistoryViewBase::refresh);
    refresh();
}

void StockAdjustmentsHistoryViewBase::refresh() {
    if (!m_c) return;
    StockAdjustmentsHistoryBase* c = m_c;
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
        const QColor reasonColor = StockAdjustmentReasons::color(reason, m_server);
        QList<TableCell> cells{QString::number(++n),
                               translateDatabase(r.value(QStringLiteral("item_name_ar")).toString(),
                                                 r.value(QStringLiteral("item_name_en")).toString()),
                               Print::money(H::number(r, QStringLiteral("old_quantity"))),
                               Print::money(H::number(r, QStringLiteral("new_quantity"))),
                               StockHistoryParts::differenceBadge(H::number(r, QStringLiteral("difference"))),
                               TableCell::badged(StockAdjustmentReasons::format(reason, m_server),
                                                 KitPalette::alpha(reasonColor, 0.1), reasonColor),
                               StockHistoryParts::textOr(r, "notes", QStringLiteral("-")),
                               StockHistoryParts::textOr(r, "user_name", txt("457")),
                               H::_formatDate(H::createdAt(r))};
        if (m_server)
            cells.insert(2, translateDatabase(r.value(QStringLiteral("branch_name_ar")).toString(),
                                              r.value(QStringLiteral("branch_name_en")).toString()));
        // The server's rows carry no id of their own to key them by.
        rows.append(TableRow{m_server ? QVariant(n) : r.value(QStringLiteral("id")), std::move(cells)});
    }
    m_list->setRows(std::move(rows));
}
