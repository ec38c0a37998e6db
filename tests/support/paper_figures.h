#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

// A paper read back from its PDF's text as a customer reads its figures:
// the amounts on a line, a totals line's figure after its label, and each
// printed item line's amount.
namespace PaperFigures {

// Every two-decimal amount on a line, in reading order (no percent).
inline QList<double> amountsOn(const QString& line) {
    static const QRegularExpression amount(QStringLiteral("(?<![\\d.])-?\\d+\\.\\d\\d(?![\\d%])"));
    QList<double> out;
    for (auto it = amount.globalMatch(line); it.hasNext();) out.append(it.next().captured().toDouble());
    return out;
}

// The figure of a totals line: the line where the label reads first and
// its figure after it, ending the line ("Subtotal : 141.93", "+ Tax (15%)
// 21.29"); -1 when no line reads so, and why names the line that gives the
// figure first.
inline double figureAfter(const QString& page, const QString& label, QString* why) {
    const QString l = QRegularExpression::escape(label.trimmed());
    // At the start of its line, or apart from a stamp beside it.
    const QRegularExpression after(QStringLiteral("(^|\\s\\s)\\s*(\\+\\s*)?") + l +
                                       QStringLiteral("\\s*([()]\\d+%[()])?\\s*:?\\s*(-?\\d+\\.\\d\\d)\\s*$"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpression before(QStringLiteral("^\\s*(-?\\d+\\.\\d\\d)\\s+\\S*\\s*") + l,
                                    QRegularExpression::MultilineOption);
    QRegularExpressionMatch m;
    for (auto it = after.globalMatch(page); it.hasNext();) m = it.next();
    if (m.hasMatch()) return m.captured(4).toDouble();
    const QRegularExpressionMatch wrong = before.match(page);
    *why += QStringLiteral("no line reads \"%1\" then its figure%2\n")
                .arg(label, wrong.hasMatch() ? QStringLiteral(" (read: \"%1\")").arg(wrong.captured().trimmed()) : QString());
    return -1;
}

// Each printed line's amount: the largest figure on the line naming the
// item, or on the line under it when the name stands alone; with
// lastFigure, the figure its amount column ends the line with (a line whose
// amount is a share of the subtotal may print below its unit price).
inline QList<double> lineAmounts(const QString& page, const QStringList& names, bool lastFigure = false) {
    const QStringList lines = page.split(QLatin1Char('\n'));
    QList<double> out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        bool named = false;
        for (const QString& n : names)
            named = named || lines[i].contains(QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(n) +
                                                                  QStringLiteral("(\\s|$)")));
        if (!named) continue;
        QList<double> amounts = amountsOn(lines[i]);
        for (qsizetype j = i + 1; amounts.isEmpty() && j < lines.size() && j <= i + 2; ++j) amounts = amountsOn(lines[j]);
        if (!amounts.isEmpty()) out.append(lastFigure ? amounts.last() : *std::max_element(amounts.begin(), amounts.end()));
    }
    return out;
}

}  // namespace PaperFigures
