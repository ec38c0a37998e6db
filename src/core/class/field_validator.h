#pragma once

#include <QString>

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>

// A field's validator: given the field's value, an error text or none. It
// takes any callable that returns either std::optional<QString> or QString
// (an empty text meaning "valid"), so a page can hand over a lambda around
// its rule without adapting it.
template <class T>
class FieldValidator {
public:
    FieldValidator() = default;
    FieldValidator(std::nullptr_t) {}

    template <class F>
        requires std::invocable<F&, const T&> && (!std::same_as<std::decay_t<F>, FieldValidator>)
    FieldValidator(F f) {
        using R = std::invoke_result_t<F&, const T&>;
        if constexpr (std::is_same_v<std::decay_t<R>, std::optional<QString>>) {
            m_fn = [f](const T& v) mutable { return std::optional<QString>(f(v)); };
        } else {
            static_assert(std::is_convertible_v<R, QString>, "a validator returns QString or std::optional<QString>");
            m_fn = [f](const T& v) mutable -> std::optional<QString> {
                const QString text = f(v);
                if (text.isEmpty()) return std::nullopt;
                return text;
            };
        }
    }

    explicit operator bool() const { return bool(m_fn); }
    // None when there is no validator or it accepts the value.
    std::optional<QString> operator()(const T& value) const {
        if (!m_fn) return std::nullopt;
        return m_fn(value);
    }

private:
    std::function<std::optional<QString>(const T&)> m_fn;
};

using TextValidator = FieldValidator<QString>;
