#pragma once

#include <functional>

// A quantity no shop sells on one line (the size of a barcode's digits, as
// when a scan's digits land in a quantity field) is asked about before it
// reaches a cart: the line goes in only when the user says it is meant. The
// question must be answered: no scan, click beside it or Escape answers it.
namespace QuantityQuestion {

inline constexpr double kMostOnALine = 999'999;

inline bool needed(double quantity) { return quantity > kMostOnALine; }

// Asks about the quantity; add runs once the user confirms it.
void ask(double quantity, std::function<void()> add);

}  // namespace QuantityQuestion
