#pragma once

#include <QList>
#include <QVariant>

#include <optional>

// The value a dropdown may show: the wanted value when one of the entries
// holds it, otherwise nothing, so that a dropdown never shows a value that
// is not among its entries. An absent value always gives nothing, even when
// an entry's value is absent too.
template <class T>
std::optional<T> safeDropdownValue(const std::optional<T>& value, const QList<T>& items) {
    if (!value) return std::nullopt;
    for (const T& item : items)
        if (item == *value) return value;
    return std::nullopt;
}

template <class T>
std::optional<T> safeDropdownValue(const std::optional<T>& value, const QList<std::optional<T>>& items) {
    if (!value) return std::nullopt;
    for (const std::optional<T>& item : items)
        if (item && *item == *value) return value;
    return std::nullopt;
}

// The same for untyped entries: an invalid or null QVariant is absent.
inline QVariant safeDropdownValue(const QVariant& value, const QVariantList& items) {
    if (!value.isValid() || value.isNull()) return {};
    for (const QVariant& item : items)
        if (item.isValid() && !item.isNull() && item == value) return value;
    return {};
}
