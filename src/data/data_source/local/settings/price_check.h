#pragma once

#include <QVariantList>

#include <functional>

// What the settings screens learn before they switch fixed prices or
// barcode mode on: whether units without a price stand in the way.
struct PriceCheckVerdict {
    enum class Outcome {
        Clear,    // nothing blocks (an online check that failed counts here)
        Blocked,  // unpriced units exist: the switch is not written
        Failed,   // the local database failed: the change ends without writing
    };
    Outcome outcome = Outcome::Clear;
    int count = 0;
    // Maps with "id", "name_ar" and "name_en" as text (the barcode check).
    QVariantList items;
};

// The two questions, answered by the local database or the company server.
class PriceCheck {
public:
    using Done = std::function<void(const PriceCheckVerdict&)>;
    virtual ~PriceCheck() = default;
    // Units without a price (the fixed-price switch).
    virtual void checkUnpricedUnits(Done done) = 0;
    // Items that have a unit without a price (the barcode switch).
    virtual void checkItemsWithoutPrice(Done done) = 0;
};
