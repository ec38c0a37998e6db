#include "core/functions/console_print.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>

namespace Console {

namespace {

const QString kMask = QStringLiteral("***");

// A field whose name holds one of these words is a secret.
constexpr const char* kSecretWords[] = {"password", "passwd", "secret", "token", "key", "credential", "authorization"};

// The characters a field name is made of, percent-encoded and bracketed
// names ("user%5Bpassword%5D", "[password]") included.
bool isNameChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-'
        || u == u'.' || u == u'%' || u == u'[' || u == u']';
}

// Where an unquoted value ends.
bool endsBareValue(QChar c) {
    static const QString kEnds = QStringLiteral("&,;}])<>\"'");
    return c.isSpace() || kEnds.contains(c);
}

bool isLineEnd(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

// Scans the field-value pairs of any text. Everything is matched by hand
// rather than parsed because the texts that most need masking are the ones
// that do not parse: a reply with junk after its JSON, a PHP dump, an
// error page.
class SecretMasker {
public:
    explicit SecretMasker(const QString& text) : m_in(text) {}

    QString run() {
        qsizetype i = 0;
        while (i < m_in.size()) i = step(i);
        m_out += m_in.mid(m_copied);
        return m_out;
    }

private:
    // Looks for a field name at i; returns where scanning goes on.
    qsizetype step(qsizetype i) {
        QString quote;
        qsizetype nameStart = i;
        if (m_in.at(i) == QLatin1Char('"') || m_in.at(i) == QLatin1Char('\'')) {
            quote = m_in.at(i);
        } else if (m_in.at(i) == QLatin1Char('\\') && i + 1 < m_in.size() && m_in.at(i + 1) == QLatin1Char('"')) {
            quote = QStringLiteral("\\\"");  // a name inside JSON that sits in a JSON string
        } else if (!isNameChar(m_in.at(i)) || (i > 0 && isNameChar(m_in.at(i - 1)))) {
            return i + 1;
        }
        nameStart += quote.size();
        qsizetype nameEnd = nameStart;
        while (nameEnd < m_in.size() && isNameChar(m_in.at(nameEnd))) ++nameEnd;
        if (nameEnd == nameStart) return i + 1;
        qsizetype p = nameEnd;
        if (!quote.isEmpty()) {
            if (!QStringView(m_in).mid(p).startsWith(quote)) return i + 1;
            p += quote.size();
        }
        const qsizetype afterName = p;
        p = skipBlanks(p);
        if (p >= m_in.size() || (m_in.at(p) != QLatin1Char(':') && m_in.at(p) != QLatin1Char('='))) return afterName;
        ++p;
        if (p < m_in.size() && m_in.at(p - 1) == QLatin1Char('=') && m_in.at(p) == QLatin1Char('>')) ++p;  // "[key] => x"
        if (!isSecretField(m_in.mid(nameStart, nameEnd - nameStart))) return afterName;
        return maskValue(skipBlanks(p));
    }

    qsizetype skipBlanks(qsizetype p) const {
        while (p < m_in.size() && (m_in.at(p) == QLatin1Char(' ') || m_in.at(p) == QLatin1Char('\t'))) ++p;
        return p;
    }

    // Masks the value that starts at p; returns the position after it.
    qsizetype maskValue(qsizetype p) {
        if (p >= m_in.size()) return p;
        const QChar c = m_in.at(p);
        if (c == QLatin1Char('\\') && p + 1 < m_in.size() && m_in.at(p + 1) == QLatin1Char('"')) {
            const qsizetype close = m_in.indexOf(QStringLiteral("\\\""), p + 2);
            const qsizetype end = close < 0 ? lineEnd(p) : close;
            replace(p + 2, end);
            return close < 0 ? end : end + 2;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype close = closingQuote(p);
            const qsizetype end = close < 0 ? lineEnd(p) : close;
            replace(p + 1, end);
            return close < 0 ? end : end + 1;
        }
        if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            // A structured secret goes whole; one cut short hides the rest of the text.
            const qsizetype close = closingBracket(p);
            const qsizetype end = close < 0 ? m_in.size() : close + 1;
            replace(p, end, QStringLiteral("\"***\""));
            return end;
        }
        qsizetype end = bareEnd(p);
        const QString word = m_in.mid(p, end - p);
        if (word.isEmpty()) return p;
        static const QStringList kLiterals = {QStringLiteral("null"), QStringLiteral("true"), QStringLiteral("false")};
        if (kLiterals.contains(word)) return end;
        // "Authorization: Bearer x": the scheme is no secret, what follows it is.
        static const QStringList kSchemes = {QStringLiteral("basic"), QStringLiteral("bearer"), QStringLiteral("digest"),
                                             QStringLiteral("token"), QStringLiteral("negotiate")};
        if (kSchemes.contains(word.toLower()) && end < m_in.size() && m_in.at(end) == QLatin1Char(' ')) {
            const qsizetype next = skipBlanks(end);
            const qsizetype nextEnd = bareEnd(next);
            if (nextEnd > next) {
                replace(next, nextEnd);
                return nextEnd;
            }
        }
        replace(p, end);
        return end;
    }

    qsizetype bareEnd(qsizetype p) const {
        while (p < m_in.size() && !endsBareValue(m_in.at(p))) ++p;
        return p;
    }

    qsizetype lineEnd(qsizetype p) const {
        while (p < m_in.size() && !isLineEnd(m_in.at(p))) ++p;
        return p;
    }

    // The quote that closes the one at p, escapes honoured; -1 when none.
    qsizetype closingQuote(qsizetype p) const {
        const QChar q = m_in.at(p);
        for (qsizetype k = p + 1; k < m_in.size(); ++k) {
            if (m_in.at(k) == QLatin1Char('\\')) ++k;
            else if (m_in.at(k) == q) return k;
        }
        return -1;
    }

    // The bracket that closes the one at p, strings skipped; -1 when none.
    qsizetype closingBracket(qsizetype p) const {
        int depth = 0;
        for (qsizetype k = p; k < m_in.size(); ++k) {
            const QChar c = m_in.at(k);
            if (c == QLatin1Char('"')) {
                k = closingQuote(k);
                if (k < 0) return -1;
            } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
                ++depth;
            } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
                if (--depth == 0) return k;
            }
        }
        return -1;
    }

    void replace(qsizetype from, qsizetype to, const QString& with = kMask) {
        m_out += m_in.mid(m_copied, from - m_copied);
        m_out += with;
        m_copied = to;
    }

    const QString& m_in;
    QString m_out;
    qsizetype m_copied = 0;
};

}  // namespace

void print(const QString& line) {
    const QByteArray bytes = maskSecrets(line).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool isSecretField(const QString& name) {
    const QString lower = name.toLower();
    for (const char* w : kSecretWords)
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

QString maskSecrets(const QString& text) {
    // Field names are ASCII (isNameChar): a text without any of the words,
    // in any case, has nothing to mask and is not scanned.
    bool mayHold = false;
    for (const char* word : kSecretWords)
        if (text.contains(QLatin1StringView(word), Qt::CaseInsensitive)) {
            mayHold = true;
            break;
        }
    return mayHold ? SecretMasker(text).run() : text;
}

QString maskedReplyText(const QString& text) { return maskSecrets(text); }

}  // namespace Console
