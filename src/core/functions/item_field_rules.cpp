#include "core/functions/item_field_rules.h"

#include "core/functions/valid_input.h"

namespace ItemFieldRules {

std::optional<QString> nameAr(const QString& text) { return validInput(text, 1, 50, QString()); }

std::optional<QString> nameEn(const QString& text) { return optionalInput(text, QString()); }

std::optional<QString> description(const QString& text) { return optionalInput(text, QString()); }

int maxLength(std::optional<QString> (*rule)(const QString&)) {
    return probeInputRule([rule] { rule(QStringLiteral("x")); }).maxLength;
}

}  // namespace ItemFieldRules
