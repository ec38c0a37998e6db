#pragma once

#include "dynamic_currency_image/country_currency.h"

#include <QString>

#include <optional>

// The Arabic currency texts that frame an amount written in words: the
// currency's name after the whole part and its minor unit after the
// fraction. Either may be empty (no currency chosen, a currency whose minor
// unit we do not name).
struct CurrencyWordNames {
    QString currencyName;
    QString minorUnit;

    static CurrencyWordNames of(const CountryCurrency& record);
    // The installation's chosen currency; both texts empty when nothing
    // readable is stored.
    static CurrencyWordNames selected();
};

// The Arabic name of the minor unit of an ISO currency code ("SAR" ->
// "هللة"); empty for a code we have no name for.
QString minorUnitOf(const QString& currencyCode);

// n written out in Arabic words; "صفر" for 0. Counts of a thousand million
// and more read on in milliards ("ألف مليار" for 10^12).
QString arabicNumberWords(qint64 n);

// "فقط <words> <currency> و<minor words> <minor unit> لا غير" for amounts of
// 0 and more. Empty when the interface language is not Arabic, and for an
// amount that is negative, not finite or too large to be exact in cents: a
// voucher then shows no words line rather than wrong words.
QString amountInWords(double amount, const CurrencyWordNames& names);
// The same for an amount as typed or stored as text: thousands separators
// ("," and "٬") are read out and Arabic-Indic digits read as digits. A text
// that is still not a number gives the empty text.
QString amountInWords(const QString& amountText, const CurrencyWordNames& names);

// The amount a text holds under the reading above; nullopt when it is not
// a number.
std::optional<double> parseAmountText(const QString& text);
