/*
 * Shows the transfers of an item between branches as three totals, a period filter and a table.
 * Searches, filter picks and button clicks go to the controller, and refresh() reads its state
 * back into the widgets. The constructor must find the controller before it builds the list and
 * filters, since their handlers capture it.
 */
#include "screen/online_screen/online_stock/online_stock_transfers_history_view.h"

#include "controller/stock/stock_history_log.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "documents/print/print_format.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/stock/stock_history_parts.h"
#include "widget/stock/stock_stat_card.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <cmath>

namespace {

// Picks one of a field's two language versions: the prefix "from_branch_name" reads
// "from_branch_name_ar" and "from_branch_name_en". A key missing from the row gives an empty
// string.
QString transferLogName(const QVariantMap& row, const QString& prefix) {
    return translateDatabase(row.value(prefix + QStringLiteral("_ar")).toString(),
                             row.value(prefix + QStringLiteral("_en")).toString());
}

}  // namespace

OnlineStockTransfersHistoryView::OnlineStockTransfersHistoryView(std::optional<QString> itemId,
                                                                 std::optional<QString> itemName, QWidget* parent)
    : StockLogPage(titleFor(itemName), parent) {
    setObjectName(QStringLiteral("OnlineStockTransfersHistoryView"));
    // Set only when a value was given, so reading the property otherwise yields an invalid
    // QVariant.
    if (itemId) setProperty("item_id", *itemId);
    if (itemName) setProperty("item_name", *itemName);
    // The controller its route registered for this item.
    m_c = Services::find<StockTransfersHistoryController>();
    // The handlers hold this weak copy and do nothing once the controller has been destroyed.
    QPointer<StockTransfersHistoryController> c = m_c;
    // Nine headings, in the same order as the nine cells refresh() puts in each row; change both
    // together.
    makeList({QStringLiteral("#"), txt("961"), txt("1379"), txt("1381"), txt("197"), txt("59"), txt("657"), txt("1426"),
              txt("231")},
             [c](const QString& q) { if (c) c->search(q); },
             [c] {
                 if (c) c->getData();
             });
    // refresh() fills these cards by index: 0 the transfer count, 1 the quantity, 2 the branch
    // count.
    QList<StockStatCard*> cards{new StockStatCard(AppIcon::Swap, KitPalette::navy, txt("252"), true),
                                new StockStatCard(AppIcon::Box, KitPalette::green, txt("59"), true),
                                new StockStatCard(AppIcon::Building, KitPalette::gold, txt("82"), true)};
    setParts(std::move(cards), buildFilters());
    place(new CustomOnlineMainLayout(body(), {.showBackButton = true, .title = title()}), c);
}

// Static because the constructor calls it for the base class's argument, before this object's own
// members exist.
QString OnlineStockTransfersHistoryView::titleFor(const std::optional<QString>& itemName) {
    return itemName ? txt("1440") + *itemName : txt("1441");
}

// Halves round away from zero: 12.4 gives 12, 12.5 gives 13 and -2.5 gives -3.
int OnlineStockTransfersHistoryView::wholeTotal(double total) { return int(std::lround(total)); }

QWidget* OnlineStockTransfersHistoryView::buildFilters() {
    using namespace StockHistoryParts;
    auto* bar = new QWidget;
    auto* row = paddedRow(bar, 0, 10);
    m_period = filterBox({{"all", "1442"}, {"today", "567"}, {"week", "1430"}, {"month", "1431"}},
                         QStringLiteral("transferPeriod"));
    row->addWidget(labelled(txt("587"), m_period), 1);
    m_refresh = iconButton(AppIcon::Refresh, KitPalette::navy, txt("775"));
    m_reset = iconButton(AppIcon::Close, KitPalette::grey, txt("1435"));
    row->addWidget(m_refresh, 0, Qt::AlignBottom);
    row->addWidget(m_reset, 0, Qt::AlignBottom);
    QPointer<StockTransfersHistoryController> c = m_c;
    // The entry's stored data goes to the controller, not its translated text. activated fires for
    // the user's picks only, so refresh() can set the box without starting another filter.
    connect(m_period, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByDate(m_period->itemData(i).toString()); });
    connect(m_refresh, &QPushButton::clicked, this, [c] { if (c) c->refreshData(); });
    connect(m_reset, &QPushButton::clicked, this, [c] { if (c) c->resetFilters(); });
    return bar;
}

// Redraws everything from the controller: status first, then the cards, the period box and the
// rows. The rows are rebuilt in full, so nothing of the previous list needs clearing.
void OnlineStockTransfersHistoryView::refresh() {
    if (!m_c) return;
    StockTransfersHistoryController* c = m_c;
    statusView()->setStatusRequest(c->statusRequest());
    statCards()[0]->setValue(c->transferCount());
    // Only the card is rounded; the rows format their own quantities. Two transfers of 2.4 make
    // 4.8, and the card shows 5.
    statCards()[1]->setValue(wholeTotal(c->totalQuantity()));
    statCards()[2]->setValue(c->branchCount());
    // Follows the controller, so the box is also right when the period was changed by something
    // other than a pick in it.
    StockHistoryParts::select(m_period, c->selectedPeriod());
    // The arrow points the way the text reads: from the source to the target.
    const QString arrow = layoutDirection() == Qt::RightToLeft || MyTranslation::currentLanguage() == QLatin1String("ar")
                              ? QStringLiteral("← ")
                              : QStringLiteral("→ ");
    QList<TableRow> rows;
    rows.reserve(c->displayedTransfers().size());
    int n = 0;
    for (const QVariantMap& r : c->displayedTransfers()) {
        // Counted from 1 and used both as the row's id and as its first cell. It is a position in
        // the displayed list, so the same transfer can get another number after filtering.
        ++n;
        rows.append(TableRow{
            n,
            {QString::number(n), transferLogName(r, QStringLiteral("item_name")),
             TableCell::badged(transferLogName(r, QStringLiteral("from_branch_name")), KitPalette::paleRed, KitPalette::red),
             TableCell::badged(arrow + transferLogName(r, QStringLiteral("to_branch_name")), KitPalette::paleGreen,
                               KitPalette::green),
             StockHistoryParts::textOr(r, "unit_name", QString()),
             TableCell::badged(Print::money(StockHistoryLog::number(r, QStringLiteral("quantity"))),
                               KitPalette::paleBlue, KitPalette::navy),
             StockHistoryParts::textOr(r, "notes", QStringLiteral("-")), StockHistoryParts::textOr(r, "user_name", txt("457")),
             StockHistoryLog::_formatDate(StockHistoryLog::createdAt(r))}});
    }
    list()->setRows(std::move(rows));
}
