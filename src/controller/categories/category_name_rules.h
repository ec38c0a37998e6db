#pragma once

#include <QString>

#include <optional>

// The rules of a category's two names, as both systems' forms show them:
// the company server keeps the same names as the local file.
struct CategoryNameRules {
    static std::optional<QString> validateNameAr(const QString& text);
    static std::optional<QString> validateNameEn(const QString& text);
};
