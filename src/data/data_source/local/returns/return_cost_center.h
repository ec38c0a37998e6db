#pragma once

#include "data/data_source/local/returns/return_side.h"

#include <optional>

// The cost center the settings give a side's returns
// ("default_sales_cost_center" / "default_purchases_cost_center"); absent
// when the setting holds no whole number.
std::optional<qint64> storedReturnCostCenter(ReturnSide side);
