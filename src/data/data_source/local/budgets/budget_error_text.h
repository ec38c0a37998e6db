#pragma once

#include <QString>

#include <exception>

// The text an error dialog shows for a failed budget operation: a refusal
// or any raised message as it is, a database error as SQLite says it.
namespace BudgetErrorText {
QString of(const std::exception& e);
}
