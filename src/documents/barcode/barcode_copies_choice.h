#pragma once

#include <QString>

#include <optional>

// The rules of the copies field of the label dialog: a text that is no
// whole number counts as 1; the arrows stay within 1 and 100; "Print" takes
// 1 to 100 and refuses the rest with the key of its warning.
namespace BarcodeCopiesChoice {

constexpr int kMaxCopies = 100;

int countOf(const QString& fieldText);
// The field's text after the up (resp. down) arrow.
QString up(const QString& fieldText);
QString down(const QString& fieldText);
// The warning key ("1877" for 0 or less, "1878" above 100), or nothing.
std::optional<QString> refusal(const QString& fieldText);

}  // namespace BarcodeCopiesChoice
