#pragma once

// Number and text forms shared by the printed documents.

#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <string>

namespace Print {

// Two decimals, rounded half away from zero, "." as the decimal point, no
// thousands separator, "-" before negatives (1234.5 -> "1234.50").
QString money(double value);
// An amount kept as text ("57.5", "300") with two decimals; a text that is
// no number prints as kept.
QString money(const QString& kept);
// Quantities in their shortest decimal form, "." as the point: 2, 1.5, 0.25.
QString quantity(double value);
// A rate in percent to two decimals at most, in the same form: "15%", "7.5%".
QString rate(double percent);
// A report's print time: day-month-year without leading zeros, the hour
// without and the minute always on two digits (9:07 on 5 March 2025 gives
// "5-3-2025 9:07"; "9:7" would read as seventy minutes past).
QString stamp(const QDateTime& at);

// Whether the interface language is Arabic (any other code is English).
bool isArabic();
// ar in the Arabic interface, en otherwise.
QString arEn(const QString& ar, const QString& en);

}  // namespace Print

// A failure while a document is made; what() is its UTF-8 text.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};
