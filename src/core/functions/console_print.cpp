#include "core/functions/console_print.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>

namespace Console {

namespace {
const QString kMask = QStringLiteral("***");
}

void print(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool isSecretField(const QString& name) {
    static const char* const kWords[] = {"password", "passwd", "secret", "token", "key", "credential", "authorization"};
    const QString lower = name.toLower();
    for (const char* w : kWords)
        if (lower.contains(QLatin1String(w))) return true;
    return false;
}

QString describe(const QVariantMap& fields) {
    QStringList parts;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const QString value = isSecretField(it.key()) ? kMask
            : it.value().isNull() ? QStringLiteral("null") : it.value().toString();
        parts << it.key() + QStringLiteral(": ") + value;
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QJsonValue masked(const QJsonValue& value) {
    if (value.isObject()) {
        QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            it.value() = isSecretField(it.key()) ? QJsonValue(kMask) : masked(it.value());
        return o;
    }
    if (value.isArray()) {
        QJsonArray a;
        for (const QJsonValue& v : value.toArray()) a.append(masked(v));
        return a;
    }
    return value;
}

QString maskedReplyText(const QString& text) {
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('{') || text.at(i) == QLatin1Char('[')) {
            start = i;
            break;
        }
    }
    if (start < 0) return text;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.mid(start).toUtf8(), &err);
    if (err.error != QJsonParseError::NoError) return text;
    const QJsonValue m = masked(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
    const QJsonDocument out = m.isObject() ? QJsonDocument(m.toObject()) : QJsonDocument(m.toArray());
    return text.left(start) + QString::fromUtf8(out.toJson(QJsonDocument::Compact));
}

}  // namespace Console
