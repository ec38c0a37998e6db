#pragma once

#include "fuzz/readers/fuzz_input.h"

#include "data/data_source/remote/sent_once/online_sale_guard.h"

// Any bytes as the small durable files an online sale leaves beside the
// preferences (a stop can leave them from any earlier version): the sale's
// mark, and the numbers this till's documents were given; the first byte
// picks which. Read as the next post reads them.
namespace FuzzTargets {

inline void saleMarks(const QByteArray& input) {
    QByteArray data = input;
    if (FuzzInput::pick(data, 2) == 0) {
        (void)OnlineSaleGuard::readMark(data);
        return;
    }
    for (const OnlineSaleGuard::Owned& owned : OnlineSaleGuard::readOwned(data)) (void)owned.markAt.isValid();
}

}  // namespace FuzzTargets
