/*
 * Checks the Arabic name with the bounds 1 and 50, and the English name as optional input.
 */
#include "controller/categories/category_name_rules.h"

#include "core/functions/valid_input.h"

std::optional<QString> CategoryNameRules::validateNameAr(const QString& text) {
    return validInput(text, 1, 50, QString());
}

std::optional<QString> CategoryNameRules::validateNameEn(const QString& text) {
    return optionalInput(text, QString());
}
