#pragma once

#include <QList>
#include <QString>

// A stretch of a help line, plain or emphasised ("**word**" in the texts).
struct HelpTextSpan {
    QString text;
    bool bold = false;

    bool operator==(const HelpTextSpan&) const = default;
};

// One line of a help paragraph as the page lays it out.
struct HelpLine {
    enum class Kind { Gap, Bullet, Numbered, Plain };
    Kind kind = Kind::Plain;
    // The number of a numbered line, without its full stop or hyphen.
    QString number;
    // The line's text after its marker.
    QList<HelpTextSpan> spans;

    QString plainText() const;
};

// How help texts are written: lines starting with "•" or "-" are bullets,
// "1." or "1-" followed by a blank starts a numbered line, an empty line is
// a small gap, and "**…**" marks emphasis.
namespace HelpParagraph {
QList<HelpLine> parse(const QString& text);
QList<HelpTextSpan> spans(const QString& line);
}  // namespace HelpParagraph
