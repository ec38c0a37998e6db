#include "core/functions/json_read.h"

#include "core/functions/plain_decimal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace JsonRead {

namespace {

QString describe(const QVariant& value) {
    if (isNull(value)) return QStringLiteral("null");
    if (value.typeId() == QMetaType::QString) return QStringLiteral("text \"%1\"").arg(value.toString());
    if (value.typeId() == QMetaType::Bool) return QStringLiteral("boolean %1").arg(textOf(value));
    if (isNumber(value)) return QStringLiteral("number %1").arg(textOf(value));
    if (isList(value)) return QStringLiteral("a list");
    return QStringLiteral("a value of type %1").arg(QString::fromLatin1(value.typeName()));
}

[[noreturn]] void fail(const QString& key, const QString& expected, const QVariant& value) {
    throw RecordReadError(QStringLiteral("\"%1\": expected %2, got %3").arg(key, expected, describe(value)));
}

// Decimal reals as a user or a server writes them: digits with an optional
// sign, point and exponent, or the words NaN and Infinity. No group separators,
// no hexadecimal.
std::optional<double> parseReal(const QString& raw) {
    const QString t = raw.trimmed();
    if (t == QLatin1String("NaN")) return std::nan("");
    if (t == QLatin1String("Infinity") || t == QLatin1String("+Infinity")) return HUGE_VAL;
    if (t == QLatin1String("-Infinity")) return -HUGE_VAL;
    static const QRegularExpression kDecimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!kDecimal.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

std::optional<qint64> parseInteger(const QString& raw) {
    const QString t = raw.trimmed();
    static const QRegularExpression kDecimal(QStringLiteral("^[+-]?\\d+$"));
    static const QRegularExpression kHex(QStringLiteral("^([+-]?)0[xX]([0-9a-fA-F]+)$"));
    bool ok = false;
    if (kDecimal.match(t).hasMatch()) {
        const qint64 v = t.toLongLong(&ok);
        if (ok) return v;
        return std::nullopt;
    }
    const auto hex = kHex.match(t);
    if (hex.hasMatch()) {
        const qint64 v = hex.captured(2).toLongLong(&ok, 16);
        if (ok) return hex.captured(1) == QLatin1String("-") ? -v : v;
    }
    return std::nullopt;
}

}  // namespace

RecordReadError::RecordReadError(const QString& message) : std::runtime_error(message.toStdString()) {}

bool isNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

bool isInteger(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return !value.isNull();
    default:
        return false;
    }
}

bool isNumber(const QVariant& value) {
    return isInteger(value) ||
           ((value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) && !value.isNull());
}

bool isList(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

QString realText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const bool negative = std::signbit(value);
    if (value == 0) return negative ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest digits that read back to the same value, then laid out the way
    // JavaScript-family runtimes print numbers: plain up to 21 integer digits,
    // exponent form below 1e-6 and from 1e21 on. Built in a buffer on the
    // stack: a sale's request writes dozens of these.
    char sci[40];
    const std::to_chars_result made = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific);
    char digits[32];
    int k = 0;
    const char* p = sci;
    for (; p < made.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[k++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p + 1 < made.ptr && p[1] == '+' ? 1 : 0), made.ptr, exponent);
    const int n = exponent + 1;

    char out[64];
    int o = 0;
    if (negative) out[o++] = '-';
    const auto put = [&out, &o](const char* from, int count) {
        for (int i = 0; i < count; ++i) out[o++] = from[i];
    };
    if (k <= n && n <= 21) {
        put(digits, k);
        for (int i = k; i < n; ++i) out[o++] = '0';
        put(".0", 2);
    } else if (0 < n && n <= 21) {
        put(digits, n);
        out[o++] = '.';
        put(digits + n, k - n);
    } else if (-6 < n && n <= 0) {
        put("0.", 2);
        for (int i = 0; i < -n; ++i) out[o++] = '0';
        put(digits, k);
    } else {
        const int shown = n - 1;
        out[o++] = digits[0];
        if (k > 1) {
            out[o++] = '.';
            put(digits + 1, k - 1);
        }
        out[o++] = 'e';
        out[o++] = shown >= 0 ? '+' : '-';
        const std::to_chars_result e = std::to_chars(out + o, out + sizeof out, std::abs(shown));
        o = int(e.ptr - out);
    }
    return QString::fromLatin1(out, o);
}

void appendJsonString(QByteArray& out, QStringView text) {
    static const char kHex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p < end) {
        const char16_t u = *p++;
        if (u < 0x80) {
            if (u >= 0x20 && u != '"' && u != '\\') {
                out += char(u);
                continue;
            }
            out += '\\';
            switch (u) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '\b': out += 'b'; break;
            case '\f': out += 'f'; break;
            case '\n': out += 'n'; break;
            case '\r': out += 'r'; break;
            case '\t': out += 't'; break;
            default:
                out += "u00";
                out += kHex[u >> 4];
                out += kHex[u & 0xf];
            }
            continue;
        }
        char32_t c = u;
        if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) {
            c = QChar::surrogateToUcs4(u, *p++);
        } else if (QChar::isSurrogate(u)) {
            // A lone half of a pair has no UTF-8 form: escaped.
            out += "\\u";
            out += kHex[(u >> 12) & 0xf];
            out += kHex[(u >> 8) & 0xf];
            out += kHex[(u >> 4) & 0xf];
            out += kHex[u & 0xf];
            continue;
        }
        if (c < 0x800) {
            out += char(0xc0 | (c >> 6));
        } else if (c < 0x10000) {
            out += char(0xe0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3f));
        } else {
            out += char(0xf0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3f));
            out += char(0x80 | ((c >> 6) & 0x3f));
        }
        out += char(0x80 | (c & 0x3f));
    }
    out += '"';
}

void appendJsonReal(QByteArray& out, double value) { out += realText(value).toLatin1(); }

void appendLineFields(QByteArray& out, QStringView productId, QStringView productName, double quantity,
                      double unitPrice, double totalPrice, QStringView unit) {
    out += "\"product_id\":";
    appendJsonString(out, productId);
    out += ",\"product_name\":";
    appendJsonString(out, productName);
    out += ",\"quantity\":";
    appendJsonReal(out, quantity);
    out += ",\"unit_price\":";
    appendJsonReal(out, unitPrice);
    out += ",\"total_price\":";
    appendJsonReal(out, totalPrice);
    out += ",\"unit\":";
    appendJsonString(out, unit);
}

QList<QVariantMap> dataObjectsOf(const QJsonObject& reply) {
    const QJsonValue data = reply.value(QStringLiteral("data"));
    if (!data.isArray()) throw RecordReadError(QStringLiteral("\"data\" is not a list"));
    QList<QVariantMap> out;
    for (const QJsonValue& v : data.toArray()) {
        if (!v.isObject()) throw RecordReadError(QStringLiteral("an element of \"data\" is not an object"));
        out.append(v.toObject().toVariantMap());
    }
    return out;
}

QString textOf(const QVariant& value) {
    if (isNull(value)) return QStringLiteral("null");
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return realText(value.toDouble());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return QString::number(value.toULongLong());
    default:
        break;
    }
    if (isInteger(value)) return QString::number(value.toLongLong());
    if (isList(value)) {
        QStringList parts;
        for (const QVariant& v : value.toList()) parts.append(textOf(v));
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash) {
        QStringList parts;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) parts.append(it.key() + QStringLiteral(": ") + textOf(it.value()));
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    return value.toString();
}

QString text(const QVariantMap& map, const QString& key) { return textOf(map.value(key)); }
QString text(const Record& record, const QString& key) { return textOf(record.value(key)); }

namespace {

std::optional<QString> textOrNullOf(const QVariant& v) {
    if (isNull(v)) return std::nullopt;
    return textOf(v);
}

std::optional<QString> stringOf(const QVariant& v, const QString& key) {
    if (isNull(v)) return std::nullopt;
    if (v.typeId() != QMetaType::QString) fail(key, QStringLiteral("text or null"), v);
    return v.toString();
}

QString requiredStringOf(const QVariant& v, const QString& key) {
    if (isNull(v) || v.typeId() != QMetaType::QString) fail(key, QStringLiteral("text"), v);
    return v.toString();
}

std::optional<qint64> integerOf(const QVariant& v, const QString& key) {
    if (isNull(v)) return std::nullopt;
    if (!isInteger(v)) fail(key, QStringLiteral("an integer or null"), v);
    return v.toLongLong();
}

std::optional<double> realOrNullOf(const QVariant& v) {
    if (isNull(v)) return std::nullopt;
    // A number's text form always reads back as the same number: skip the round trip.
    if (isNumber(v) && v.typeId() != QMetaType::ULongLong && v.typeId() != QMetaType::ULong) return v.toDouble();
    return parseReal(textOf(v));
}

std::optional<double> numberAsRealOf(const QVariant& v, const QString& key) {
    if (isNull(v)) return std::nullopt;
    if (!isNumber(v)) fail(key, QStringLiteral("a number or null"), v);
    return v.toDouble();
}

double requiredNumberOf(const QVariant& v, const QString& key) {
    if (!isNumber(v)) fail(key, QStringLiteral("a number"), v);
    return v.toDouble();
}

}  // namespace

double realStrict(const QVariantMap& map, const QString& key) {
    const QVariant v = map.value(key);
    if (isNull(v)) return 0.0;
    // A number's text form always reads back as the same number: skip the round trip.
    if (isNumber(v) && v.typeId() != QMetaType::ULongLong && v.typeId() != QMetaType::ULong) return v.toDouble();
    const std::optional<double> d = parseReal(textOf(v));
    if (!d) fail(key, QStringLiteral("a decimal number"), v);
    return *d;
}

std::optional<QString> textOrNull(const QVariantMap& map, const QString& key) { return textOrNullOf(map.value(key)); }
std::optional<QString> textOrNull(const Record& r, const QString& key) { return textOrNullOf(r.value(key)); }
std::optional<QString> string(const QVariantMap& map, const QString& key) { return stringOf(map.value(key), key); }
std::optional<QString> string(const Record& r, const QString& key) { return stringOf(r.value(key), key); }
QString requiredString(const QVariantMap& map, const QString& key) { return requiredStringOf(map.value(key), key); }
QString requiredString(const Record& r, const QString& key) { return requiredStringOf(r.value(key), key); }
std::optional<qint64> integer(const QVariantMap& map, const QString& key) { return integerOf(map.value(key), key); }
std::optional<qint64> integer(const Record& r, const QString& key) { return integerOf(r.value(key), key); }
std::optional<double> realOrNull(const QVariantMap& map, const QString& key) { return realOrNullOf(map.value(key)); }
std::optional<double> realOrNull(const Record& r, const QString& key) { return realOrNullOf(r.value(key)); }
std::optional<double> numberAsReal(const QVariantMap& map, const QString& key) { return numberAsRealOf(map.value(key), key); }
std::optional<double> numberAsReal(const Record& r, const QString& key) { return numberAsRealOf(r.value(key), key); }
double requiredNumber(const QVariantMap& map, const QString& key) { return requiredNumberOf(map.value(key), key); }
double requiredNumber(const Record& r, const QString& key) { return requiredNumberOf(r.value(key), key); }

Record::List MapRecord::forEachObject(const QString& key, const std::function<void(const Record&)>& onObject) const {
    const QVariant value = m_map.value(key);
    if (isNull(value)) return List::Null;
    if (!isList(value)) return List::NotList;
    for (const QVariant& element : value.toList()) {
        if (element.typeId() != QMetaType::QVariantMap && element.typeId() != QMetaType::QVariantHash) return List::NotObject;
        const QVariantMap map = element.toMap();
        onObject(MapRecord(map));
    }
    return List::Read;
}

qint64 parsedIntegerOr(const QVariantMap& map, const QString& key, qint64 fallback) {
    const QVariant v = map.value(key);
    if (isNull(v)) return fallback;
    if (isInteger(v) && v.typeId() != QMetaType::ULongLong && v.typeId() != QMetaType::ULong) return v.toLongLong();
    return parseInteger(textOf(v)).value_or(fallback);
}

bool isOneOrTrue(const QVariantMap& map, const QString& key) {
    const QVariant v = map.value(key);
    if (isNull(v)) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return isNumber(v) && v.toDouble() == 1.0;
}

void console(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

double safeDouble(const QVariant& value) { return safeDoubleOrNull(value).value_or(0.0); }

double finiteDouble(const QVariant& value) {
    const double d = safeDouble(value);
    return std::isfinite(d) ? d : 0.0;
}

std::optional<double> realOrNull(const QVariant& value) { return realOrNullOf(value); }

std::optional<double> finiteOrNull(const QVariant& value) {
    const std::optional<double> d = realOrNullOf(value);
    if (!d || !std::isfinite(*d)) return std::nullopt;
    return d;
}

std::optional<double> groupedOrNull(const QVariant& value) {
    if (isNull(value) || isList(value) || value.typeId() == QMetaType::Bool ||
        value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash)
        return std::nullopt;
    const QString text = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float
                             ? QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest)
                             : value.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    // The C locale reads "," as its thousands separator.
    const double d = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

double groupedDouble(const QVariant& value) { return groupedOrNull(value).value_or(0.0); }

// readers for stored text

namespace {

// Text as QString::toDouble reads it (C locale, blanks around ignored, "inf"
// and "nan" taken); the common plain amount straight from its characters,
// which gives the same number faster on lists of many rows.
std::optional<double> storedTextNumber(const QString& text) {
    const QString t = text.trimmed();
    if (const std::optional<double> plain = plainDecimal(t)) return plain;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

}  // namespace

std::optional<double> safeDoubleOrNull(const QVariant& value) {
    if (isNull(value)) return std::nullopt;
    if (isNumber(value)) return value.toDouble();
    if (value.typeId() == QMetaType::QString) return storedTextNumber(value.toString());
    if (isList(value) || value.typeId() == QMetaType::QVariantMap) return std::nullopt;
    return storedTextNumber(textOf(value));
}

}  // namespace JsonRead
