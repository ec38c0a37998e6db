/*
 * Turns marked-up help texts into lines a page can lay out. parse cuts a text at its newlines,
 * decides each line's kind from its first characters and passes what follows the marker to spans,
 * which splits it into plain and bold runs. plainText joins those runs again, without the marker
 * or number.
 */
#include "core/help_center/help_paragraph.h"

#include <QRegularExpression>

QString HelpLine::plainText() const {
    QString out;
    for (const HelpTextSpan& s : spans) out += s.text;
    return out;
}

namespace HelpParagraph {

// "a **b** c" gives "a " plain, "b" bold and " c" plain. A "**" without a partner stays in the
// text as written.
QList<HelpTextSpan> spans(const QString& line) {
    static const QRegularExpression emphasis(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    QList<HelpTextSpan> out;
    qsizetype at = 0;
    auto it = emphasis.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > at) out.append({line.mid(at, m.capturedStart() - at), false});
        out.append({m.captured(1), true});
        at = m.capturedEnd();
    }
    if (at < line.size()) out.append({line.mid(at), false});
    return out;
}

QList<HelpLine> parse(const QString& text) {
    // The blank after the mark is required: "1. Open" gets number "1", while "1.5 kg" stays a
    // plain line.
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)[\\.\\-]\\s+(.+)$"));
    QList<HelpLine> lines;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        qsizetype start = 0;
        while (start < raw.size() && raw.at(start).isSpace()) ++start;
        const QString line = raw.mid(start);
        HelpLine l;
        if (line.isEmpty()) {
            l.kind = HelpLine::Kind::Gap;
        } else if (line.startsWith(QChar(0x2022)) || line.startsWith(QLatin1Char('-'))) {
            l.kind = HelpLine::Kind::Bullet;
            l.spans = spans(line.mid(1).trimmed());
        } else if (const QRegularExpressionMatch m = numbered.match(line); m.hasMatch()) {
            l.kind = HelpLine::Kind::Numbered;
            l.number = m.captured(1);
            l.spans = spans(m.captured(2));
        } else {
            l.spans = spans(line);
        }
        lines.append(std::move(l));
    }
    return lines;
}

}  // namespace HelpParagraph
