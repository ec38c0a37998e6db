#pragma once

#include <QString>

// The one rounding and the one text of money. A document's amounts are
// rounded once, where the document fixes them, so that what is stored,
// posted, moved in a cash box, sent and printed is the same number.
namespace Money {

// Two decimals, half away from zero (2.675 -> 2.68, -0.005 -> -0.01). The
// cents are nudged before rounding: a binary value just under the half
// (77.775 is 77.77499...) still rounds as the decimal the user typed.
// Anything not finite is 0.
double round(double value);

// The amount as screens and paper show it: two decimals, "." as the point,
// no thousands separator, "-" before negatives, never "-0.00".
QString text(double value);

// The same amount with comma thousands separators ("1,234.50", "-20.00"),
// for the papers and dialogs that group their figures.
QString grouped(double value);

// A typed amount as a document keeps it: as typed when it reads as a number
// in whole halalas (or not as a number at all, for the checks to refuse),
// else the two decimals it rounds to.
QString typed(const QString& entered);

// Where a payment would come from, for the refusal of a short balance.
enum class Source { CashBox, Bank };

// "The cash box's (bank's) balance is not enough, available: 12.50" in the
// interface's language: every payment that finds its source short says so
// in these words.
QString shortBalanceText(Source source, double available);
// The same with the amount the payment needed on a line of its own.
QString shortBalanceText(Source source, double available, double required);

// The line under a form's cash-box or bank choice, for a payment of
// `required` from what it holds: "الرصيد: 500.00" / "Balance: 500.00" while
// it holds enough, else the short-balance refusal with both amounts, told
// before the save in the words the save refuses with. `enough` is false
// when it is short or holds nothing.
struct BalanceHint {
    QString text;
    bool enough = false;
};
BalanceHint balanceHint(Source source, double available, double required);

}  // namespace Money
