/*
 * Holds the parts common to the stock log pages and ties their redrawing to a controller. A
 * subclass calls makeList and setParts, wraps body in its frame and hands that to place.
 */
#include "widget/stock/stock_log_page.h"

#include "core/class/controller.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/stock/stock_history_parts.h"
#include "widget/stock/stock_stat_card.h"

StockLogPage::StockLogPage(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {}

void StockLogPage::makeList(const QStringList& columns, std::function<void(const QString&)> search,
                            std::function<void()> retry) {
    m_list = new CustomTableViewScreen({.onSearch = std::move(search), .showSearch = true, .columns = columns});
    m_view = new HandlingDataView(m_list);
    if (retry) m_view->setRetry(std::move(retry));
    m_view->setMinimumHeight(360);
}

void StockLogPage::setParts(QList<StockStatCard*> cards, QWidget* filters) {
    m_cards = std::move(cards);
    m_filters = filters;
}

QWidget* StockLogPage::body() const {
    return StockHistoryParts::logBody(StockHistoryParts::statisticsBar(m_cards), m_filters, m_view);
}

// Comes last, from a subclass constructor: it calls the virtual refresh at once, which may already
// use the list and the cards. Without a controller that single call is the only one made here.
void StockLogPage::place(QWidget* frame, Controller* c) {
    StockHistoryParts::fillPage(this, frame);
    if (c) connect(c, &Controller::changed, this, &StockLogPage::refresh);
    refresh();
}
