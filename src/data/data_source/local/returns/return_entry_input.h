#pragma once

#include <QString>

#include <optional>

// What a return's automatic journal entry is posted with: the amounts the
// entry controller worked out, the user, the side's default cost center
// (none when absent or 0) and the returned lines' share of the invoice's
// discount (net + tax = final + discount).
struct ReturnEntryInput {
    double net = 0;
    double tax = 0;
    double finalAmount = 0;
    QString userId;
    std::optional<qint64> costCenterId;
    double discount = 0;
};
