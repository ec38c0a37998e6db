#pragma once

#include <QtGlobal>

#include <optional>

// The dashboard's key figures as a store reads them. Each starts at 0; a
// figure whose read failed is empty, so that a broken database or an
// unreachable server never passes for a quiet day.
struct HomeFigures {
    std::optional<double> todaySales = 0.0;
    std::optional<qint64> deferredInvoicesCount = 0;
    std::optional<double> monthPurchases = 0.0;
    std::optional<qint64> lowStockCount = 0;
    std::optional<double> treasuryBalance = 0.0;
};
