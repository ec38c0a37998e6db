/*
 * Assembles the adjustments log page from the StockLogPage pieces and redraws it from the
 * controller's current state. The constructor only creates the list, the cards and the filter bar;
 * the subclass then calls place, which frames them and runs the first refresh. After that, each
 * change signal of the controller leads back to refresh, which rewrites status, cards, filter
 * choices and rows. User input goes the other way, through the search callback and the filter bar
 * into the controller.
 */
#include "widget/stock/stock_adjustments_history_view_base.h"

#include "controller/stock/stock_adjustment_reasons.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/stock/stock_history_parts.h"
#include "widget/stock/stock_stat_card.h"

StockAdjustmentsHistoryViewBase::StockAdjustmentsHistoryViewBase(StockAdjustmentsHistoryController* c,
                                                                 const std::optional<QString>& stockId,
                                                                 const std::optional<QString>& itemName, bool server,
                                                                 QWidget* parent)
    : StockLogPage(titleFor(itemName), parent), m_c(c), m_server(server) {
    // The route's tests and the navigator read what the page was opened with.
    if (stockId) setProperty("stock_id", *stockId);
    if (itemName) setProperty("item_name", *itemName);
    QPointer<StockAdjustmentsHistoryController> guard(c);
    QStringList columns{QStringLiteral("#"), txt("961"), txt("1423"), txt("1385"), txt("1424"),
                        txt("1425"), txt("657"), txt("1426"), txt("231")};
    // The branch column goes in at index 2, after the item name. refresh inserts its branch cell
    // at the same index; if one moves without the other, headings and cells no longer line up.
    if (server) columns.insert(2, txt("95"));
    // Stays empty for a local log, and makeList then sets no retry on the status view.
    std::function<void()> retry;
    if (server)
        retry = [guard] {
            if (guard) guard->getData();
        };
    makeList(columns, [guard](const QString& q) { if (guard) guard->search(q); }, std::move(retry));
    QList<StockStatCard*> cards = StockHistoryParts::adjustmentCards();
    m_filters = new StockAdjustmentsFilterBar(c);
    setParts(std::move(cards), m_filters);
}

// A name that is present but empty still takes the first form, with nothing after the prefix; only
// nullopt gives the short title.
QString StockAdjustmentsHistoryViewBase::titleFor(const std::optional<QString>& itemName) {
    return itemName ? txt("1421") + *itemName : txt("1422");
}

void StockAdjustmentsHistoryViewBase::refresh() {
    if (!m_c) return;
    StockAdjustmentsHistoryController* c = m_c;
    statusView()->setStatusRequest(c->statusRequest());
    // The order is that of StockHistoryParts::adjustmentCards: index 1, the increases, lands on
    // the card with the plus icon. The loop runs over the cards, so a sixth card needs a sixth
    // value here or the read goes past the array.
    const int values[] = {c->totalCount(), c->increaseCount(), c->decreaseCount(), c->purchaseCount(), c->saleCount()};
    for (int i = 0; i < statCards().size(); ++i) statCards()[i]->setValue(values[i]);
    m_filters->showChoices();
    using H = StockAdjustmentsHistoryController;
    QList<TableRow> rows;
    rows.reserve(c->displayedAdjustments().size());
    // Counts displayed rows from 1 on each redraw, so a row's number depends on the current
    // filters and order.
    int n = 0;
    for (const QVariantMap& r : c->displayedAdjustments()) {
        // The raw reason picks both colour and wording, and m_server tells the helpers which
        // spelling to expect.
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
    list()->setRows(std::move(rows));
}
