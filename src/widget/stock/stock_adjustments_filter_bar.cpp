/*
 * Lays out three labelled dropdowns and two icon buttons in one row and forwards what the user
 * picks to the history controller. Nothing is filtered here: the controller holds the choices, and
 * showChoices reads them back into the boxes. The controller is held through a QPointer, so once
 * it is destroyed the widgets do nothing.
 */
#include "widget/stock/stock_adjustments_filter_bar.h"

#include "controller/stock/stock_adjustments_history_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/padded_box.h"
#include "widget/stock/stock_history_parts.h"

#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include "core/constant/kit_palette.h"

StockAdjustmentsFilterBar::StockAdjustmentsFilterBar(StockAdjustmentsHistoryController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    using namespace StockHistoryParts;
    auto* row = paddedRow(this, 0, 10);
    // Each pair is the value handed to the controller and the text key of the caption. A value has
    // to equal what selectedPeriod returns, or showChoices finds no entry and leaves the box as it
    // was.
    m_period = filterBox({{"all", "97"}, {"today", "567"}, {"week", "1430"}, {"month", "1431"}},
                         QStringLiteral("historyPeriod"));
    m_reason = filterBox({{"all", "97"}, {"purchase", "1106"}, {"sale", "909"}, {"return_purchase", "1432"},
                          {"return_sale", "1433"}, {"manual_adjustment", "1388"}},
                         QStringLiteral("historyReason"));
    m_type = filterBox({{"all", "314"}, {"increase", "30"}, {"decrease", "1434"}}, QStringLiteral("historyType"));
    row->addWidget(labelled(txt("1013"), m_period), 1);
    row->addWidget(labelled(txt("1425"), m_reason), 1);
    row->addWidget(labelled(txt("687"), m_type), 1);
    m_refresh = iconButton(AppIcon::Refresh, KitPalette::navy, txt("775"));
    m_reset = iconButton(AppIcon::Close, KitPalette::grey, txt("1435"));
    row->addWidget(m_refresh, 0, Qt::AlignBottom);
    row->addWidget(m_reset, 0, Qt::AlignBottom);
    const QPointer<StockAdjustmentsHistoryController> c = m_c;
    // activated fires when the user picks an entry, not on setCurrentIndex, so showChoices cannot
    // set off a new filter run. Picking index 2 here passes "week".
    connect(m_period, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByDate(m_period->itemData(i).toString()); });
    connect(m_reason, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByReason(m_reason->itemData(i).toString()); });
    connect(m_type, &QComboBox::activated, this, [this, c](int i) { if (c) c->filterByType(m_type->itemData(i).toString()); });
    connect(m_refresh, &QPushButton::clicked, this, [c] { if (c) c->refreshData(); });
    connect(m_reset, &QPushButton::clicked, this, [c] { if (c) c->resetFilters(); });
}

void StockAdjustmentsFilterBar::showChoices() {
    if (!m_c) return;
    StockHistoryParts::select(m_period, m_c->selectedPeriod());
    StockHistoryParts::select(m_reason, m_c->selectedReason());
    StockHistoryParts::select(m_type, m_c->selectedType());
}
