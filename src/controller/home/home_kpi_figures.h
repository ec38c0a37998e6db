#pragma once

#include "controller/home/home_catalog.h"
#include "data/model/home_figures.h"

#include <QColor>
#include <QString>

#include <optional>

// The dashboard's key figures as its tiles read them: an unread figure
// shows "—", and "Low Stock" is not green for it.
struct HomeKpiFigures : HomeFigures {
    HomeKpiFigures() = default;
    HomeKpiFigures(const HomeFigures& f) : HomeFigures(f) {}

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
