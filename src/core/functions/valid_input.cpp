#include "core/functions/valid_input.h"

#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"

#include <QRegularExpression>


namespace {

bool matches(const QRegularExpression& re, const QString& value) { return re.match(value).hasMatch(); }

bool isUsername(const QString& v) {
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9][a-zA-Z0-9_.]+[a-zA-Z0-9]")));
    return matches(re, v);
}

bool isEmail(const QString& v) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(
        R"((([^<>()\[\]\\.,;:\s@"]+(\.[^<>()\[\]\\.,;:\s@"]+)*)|(".+")))"
        R"(@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})))")));
    return matches(re, v);
}

thread_local InputRule* t_probe = nullptr;

bool isNumber(const QString& v) {
    return JsonRead::finiteOrNull(latinDigits(v)).has_value();
}

bool isPhone(const QString& v) {
    if (v.size() < 9 || v.size() > 16) return false;
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([+]*[(]{0,1}[0-9]{1,4}[)]{0,1}[-\s\./0-9]*)")));
    return matches(re, latinDigits(v));
}

}  // namespace

InputRule probeInputRule(const std::function<void()>& runValidator) {
    InputRule rule;
    InputRule* outer = t_probe;
    t_probe = &rule;
    runValidator();
    t_probe = outer;
    return rule;
}

std::optional<QString> validInput(const QString& value, int min, int max, const QString& type) {
    if (t_probe && t_probe->maxLength == 0) {
        t_probe->maxLength = qMax(max, 1);
        t_probe->kind = type;
    }
    // Nothing typed is a missing value, not a badly typed one.
    if (value.isEmpty()) return txt("79");
    if (type == QLatin1String("username") && !isUsername(value)) return txt("76");
    if (type == QLatin1String("email") && !isEmail(value)) return txt("77");
    if (type == QLatin1String("number") && !isNumber(value)) return txt("1544");
    if (type == QLatin1String("phone") && !isPhone(value)) return txt("78");
    if (value.size() < min) return txt("80") + QLatin1Char(' ') + QString::number(min);
    if (value.size() > max) return txt("81") + QLatin1Char(' ') + QString::number(max);
    return std::nullopt;
}

std::optional<QString> optionalInput(const QString& value, const QString& type) {
    if (value.trimmed().isEmpty()) return std::nullopt;
    return validInput(value, 1, 50, type);
}
