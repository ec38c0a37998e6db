#pragma once

#include <QString>

#include <optional>

// The text rules of an item's fields, held by the item add and edit forms of
// both systems and by the Excel import, so that no way into the catalogue
// stores what the forms refuse. Each gives the form's message under the
// field, or nothing when the text is valid.
namespace ItemFieldRules {

std::optional<QString> nameAr(const QString& text);
std::optional<QString> nameEn(const QString& text);
std::optional<QString> description(const QString& text);
// The most characters a rule lets through (what the form's field takes).
int maxLength(std::optional<QString> (*rule)(const QString&));

}  // namespace ItemFieldRules
