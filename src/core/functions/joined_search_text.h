#pragma once

#include <QList>
#include <QString>
#include <QStringMatcher>
#include <QStringView>

#include <algorithm>
#include <initializer_list>

// The searchable texts of a list, lower case, one entry after another in one
// string: a keystroke is one scan of one text instead of a case-blind compare
// per field of every row. Separators no typed text holds keep a match inside
// one field of one entry.
class JoinedSearchText {
public:
    // Text as a search compares it: lower case, without the Arabic short
    // vowels and marks (U+064B..U+065F, U+0670) and the tatweel (U+0640), so
    // "صَنْفٌ" and "صنف" are one word.
    static QString folded(QStringView text) {
        QString out = text.toString().toLower();
        out.removeIf([](QChar c) {
            const char16_t u = c.unicode();
            return (u >= 0x064B && u <= 0x065F) || u == 0x0670 || u == 0x0640;
        });
        return out;
    }

    void clear() {
        m_text.clear();
        m_starts.clear();
    }
    void reserve(qsizetype entries) { m_starts.reserve(entries); }
    qsizetype entries() const { return m_starts.size(); }

    // The next entry's fields, in the order a caller wants them scanned.
    void add(std::initializer_list<QStringView> fields) {
        m_starts.append(m_text.size());
        bool first = true;
        for (QStringView f : fields) {
            if (!first) m_text += QChar(0x1f);
            first = false;
            m_text += folded(f);
        }
        m_text += QChar(0x1e);
    }

    // Calls onEntry(i) once for each entry holding text (any case, marks folded), in order.
    template <class F>
    void forEachMatch(const QString& text, F&& onEntry) const {
        const QStringMatcher needle(folded(text));
        qsizetype from = 0;
        while (true) {
            const qsizetype at = needle.indexIn(m_text, from);
            if (at < 0) break;
            const auto next = std::upper_bound(m_starts.cbegin(), m_starts.cend(), at);
            onEntry(qsizetype(next - m_starts.cbegin()) - 1);
            if (next == m_starts.cend()) break;
            from = *next;  // one hit per entry is enough
        }
    }

private:
    QString m_text;
    QList<qsizetype> m_starts;
};
