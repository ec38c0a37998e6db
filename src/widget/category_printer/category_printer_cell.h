#pragma once

#include "core/table/table_cell.h"
#include "data/model/categories_model.h"

#include <functional>

// The printer cell of both category lists: a status badge (the printer's
// name or "Not Specified" and its shortened address, or "Disabled") and the
// settings button, both opening the printer dialog of the row.
class CategoryPrinterCell {
public:
    static constexpr int kAddressShown = 15;

    // The Bluetooth address for a Bluetooth printer, the IP otherwise, cut to
    // its first 15 characters and "..." when longer; empty when there is none.
    static QString shownAddress(const CategoriesModel& category);
    // The badge's text: name (or "457") and the shown address, or "1516".
    static QString badgeText(const CategoriesModel& category);
    static TableCell make(const CategoriesModel& category, std::function<void(const QVariant& rowKey)> open);
};
