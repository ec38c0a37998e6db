/*
 * Maps each key figure to a number or to nothing, so that tiles can treat amounts and counts
 * alike.
 */
#include "controller/home/home_kpi_figures.h"

#include "core/functions/money.h"

namespace {

// Keeps an empty count empty; turned into 0, an unread low-stock count would show green.
template <typename T> std::optional<double> homeAsDouble(const std::optional<T>& v) {
    return v ? std::optional<double>(static_cast<double>(*v)) : std::nullopt;
}

}  // namespace

std::optional<double> HomeKpiFigures::valueOf(HomeKpi kpi) const {
    switch (kpi) {
    case HomeKpi::TodaySales: return todaySales;
    case HomeKpi::DeferredInvoices: return homeAsDouble(deferredInvoicesCount);
    case HomeKpi::MonthPurchases: return monthPurchases;
    case HomeKpi::LowStock: return homeAsDouble(lowStockCount);
    case HomeKpi::Treasury: return treasuryBalance;
    }
    return std::nullopt;
}

namespace HomeKpiText {

}  // namespace HomeKpiText
