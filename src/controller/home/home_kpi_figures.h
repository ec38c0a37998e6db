#pragma once

#include "controller/home/home_catalog.h"

#include <QColor>
#include <QString>

#include <optional>

// The dashboard's key figures. Each starts at 0; a figure whose read failed
// is empty, so that a broken database or an unreachable server never passes
// for a quiet day (it shows "—", and "Low Stock" is not green for it).
struct HomeKpiFigures {
    std::optional<double> todaySales = 0.0;
    std::optional<qint64> deferredInvoicesCount = 0;
    std::optional<double> monthPurchases = 0.0;
    std::optional<qint64> lowStockCount = 0;
    std::optional<double> treasuryBalance = 0.0;

    // The figure of one tile, as a number; empty when its read failed.
    std::optional<double> valueOf(HomeKpi kpi) const;
};

// One tile of the strip as the page draws it.
struct HomeKpiTile {
    HomeKpi kpi = HomeKpi::TodaySales;
    QString label;
    QString value;  // money with two decimals, counts as integers, "—" when unread
    bool isCurrency = false;
    bool failed = false;
    AppIcon icon = AppIcon::None;
    QColor color;
    QString route;
};

namespace HomeKpiText {
inline const QString kUnread = QStringLiteral("—");
}  // namespace HomeKpiText
