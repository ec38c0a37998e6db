#pragma once

#include <QVariantMap>

#include <optional>

namespace JsonRead {
class Record;
}

// The six amounts of a sales or purchase invoice header, read tolerantly
// (text or number; absent when not a number) under their column names.
class InvoiceAmountsFields {
public:
    std::optional<double> totalAmount;
    std::optional<double> taxPercent;
    std::optional<double> discountPercent;
    std::optional<double> taxAmount;
    std::optional<double> discountAmount;
    std::optional<double> finalAmount;

protected:
    void readAmounts(const JsonRead::Record& json);
    void writeAmounts(QVariantMap& m) const;
};
