#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One country with its currency: the installation's default currency is
// chosen as one of these and kept, as JSON text, in `selected_country`.
struct CountryCurrency {
    QString countryCode;     // two capital letters, "SA"
    QString countryNameAr;
    QString countryNameEn;
    QString currencyCode;    // three capital letters, "SAR"
    QString currencyNameAr;
    QString currencyNameEn;
    QString currencySymbol;  // the short symbol shown as text, "ر.س"
    QString iconAssetPath;   // "assets/currencies/sar.png"

    // All eight keys must be present with string values; anything else gives
    // nullopt, so a half-written record never counts as a choice.
    static std::optional<CountryCurrency> fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    // The stored form: one compact JSON object whose eight keys come in the
    // field order above (QJsonObject itself would sort them).
    QString toJsonText() const;

    // The offered records, in the picker's order.
    static const QList<CountryCurrency>& all();
    // Saudi Arabia with the Saudi riyal: what the tile shows while nothing
    // readable is stored.
    static const CountryCurrency& defaultRecord();

    // The country's name in the interface language.
    QString countryName() const;

    bool operator==(const CountryCurrency&) const = default;
};

// The stored choice; nullopt when `selected_country` is unset or unreadable
// (not JSON, not an object, a missing or non-text field).
std::optional<CountryCurrency> readSelectedCountry();

// The same read, telling why a stored value was refused: `error` is empty
// when nothing is stored or the record was read, and names the fault when a
// stored value could not be read.
struct SelectedCountryRead {
    std::optional<CountryCurrency> record;
    QString error;
};
SelectedCountryRead readSelectedCountryChecked();

// The records whose Arabic name, lower-cased English name, lower-cased
// currency code or symbol contains the trimmed, lower-cased query; all of
// them for an empty query. Table order is kept.
QList<CountryCurrency> filterCountryCurrencies(const QString& query);
