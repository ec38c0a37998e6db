#pragma once

#include "data/data_source/local/settings/price_check.h"

#include <optional>

// The price checks on the local database: a unit whose unit_price is 0 or
// NULL has no price.
class LocalPriceCheckData : public PriceCheck {
public:
    // The number of such units; nothing when the query failed.
    static std::optional<int> countUnpricedUnits();
    // Each item with such a unit once, by id; nothing when the query failed.
    static std::optional<QVariantList> itemsWithoutPrice();

    void checkUnpricedUnits(Done done) override;
    void checkItemsWithoutPrice(Done done) override;
};
