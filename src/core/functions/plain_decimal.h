#pragma once

#include <QStringView>

#include <optional>

// The common amount text ("3050", "-12.50": digits with at most one point
// between digits, an optional leading minus) read straight from its
// characters, for lists that read amounts of a hundred thousand rows.
// Anything else (exponents, blanks, a "+", letters, other digits) is empty,
// left to QString::toDouble; both round to the nearest double, so the
// number is the same either way.
std::optional<double> plainDecimal(QStringView text);
