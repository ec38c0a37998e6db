/*
 * Picks the text by the exception's dynamic type: the two known classes are tried first, and
 * what() read as UTF-8 serves for the rest.
 */
#include "data/data_source/local/budgets/budget_error_text.h"

#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/budgets/budget_refusal.h"
#include "core/functions/json_read.h"

namespace BudgetErrorText {

QString of(const std::exception& e) {
    if (const auto* r = dynamic_cast<const BudgetRefusal*>(&e)) return r->displayText();
    if (const auto* s = dynamic_cast<const SqlRunner::Error*>(&e)) return s->message();
    return QString::fromUtf8(e.what());
}

}  // namespace BudgetErrorText
