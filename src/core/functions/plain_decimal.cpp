#include "core/functions/plain_decimal.h"

#include <charconv>

std::optional<double> plainDecimal(QStringView text) {
    char digits[40];
    const qsizetype n = text.size();
    if (n == 0 || n > qsizetype(sizeof digits)) return std::nullopt;
    qsizetype point = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
        } else if (c == u'.' && point < 0) {
            point = i;
        } else if (!(c == u'-' && i == 0)) {
            return std::nullopt;
        }
        digits[i] = char(c);
    }
    const qsizetype first = digits[0] == '-' ? 1 : 0;
    // A digit on both sides of the point, and at least one digit.
    if (n == first || point == first || point == n - 1) return std::nullopt;
    double d = 0;
    const auto [end, ec] = std::from_chars(digits, digits + n, d);
    if (ec != std::errc() || end != digits + n) return std::nullopt;
    return d;
}
