/*
 * Holds a fixed table of countries with their currencies, converts a record to and from JSON,
 * reads the stored choice and filters the table by a search text. One array of JSON keys and one
 * of member pointers run in parallel, so the three JSON methods walk both with a single index. The
 * table is built at the first call of CountryCurrency::all(), and the default record and the
 * filter draw on that same list. A stored choice passes through parsing, a shape check and a field
 * check, and the first one to fail supplies the error text.
 */
#include "dynamic_currency_image/country_currency.h"

#include "core/localization/locale_controller.h"
#include "core/services/my_services.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <array>

namespace {

// registryShowsZatca in the screen registry reads the same preference through its own literal, so
// the two names must change together.
const QString kSelectedCountryKey = QStringLiteral("selected_country");

// The JSON keys in the order the record is written.
constexpr std::array<const char*, 8> kCountryCurrencyKeys{
    "countryCode", "countryNameAr", "countryNameEn", "currencyCode",
    "currencyNameAr", "currencyNameEn", "currencySymbol", "iconAssetPath"};

// Entry i must belong to key i: index 3 pairs "currencyCode" with the currencyCode field. All
// fields are QString, so reordering only one of the arrays would still compile and would store
// values under the wrong keys.
std::array<QString CountryCurrency::*, 8> countryCurrencyFields() {
    return {&CountryCurrency::countryCode,    &CountryCurrency::countryNameAr, &CountryCurrency::countryNameEn,
            &CountryCurrency::currencyCode,   &CountryCurrency::currencyNameAr, &CountryCurrency::currencyNameEn,
            &CountryCurrency::currencySymbol, &CountryCurrency::iconAssetPath};
}

CountryCurrency makeCountryCurrency(const char* code, const char* nameAr, const char* nameEn, const char* currency,
                                    const char* currencyAr, const char* currencyEn, const char* symbol,
                                    const char* icon) {
    // The values fill the struct in the order its fields are declared, so moving a field there
    // means moving it here too. The literals hold Arabic text and currency signs, hence fromUtf8.
    return {QString::fromUtf8(code),       QString::fromUtf8(nameAr),     QString::fromUtf8(nameEn),
            QString::fromUtf8(currency),   QString::fromUtf8(currencyAr), QString::fromUtf8(currencyEn),
            QString::fromUtf8(symbol),     QString::fromUtf8(icon)};
}

QList<CountryCurrency> buildCountryCurrencies() {
    using M = CountryCurrency;
    const auto r = makeCountryCurrency;
    // The first row doubles as the default record. The icon paths are also the list that
    // CurrencyAssets::resourceFor accepts, so a row added here admits its picture as well.
    return QList<M>{
        r("SA", "السعودية", "Saudi Arabia", "SAR", "ريال سعودي", "Saudi Riyal", "ر.س", "assets/currencies/sar.png"),
        r("AE", "الإمارات", "UAE", "AED", "درهم إماراتي", "UAE Durham", "د.إ", "assets/currencies/aed.png"),
        r("EG", "مصر", "Egypt", "EGP", "جنيه مصري", "Egyptian Pound", "ج.م", "assets/currencies/egp.png"),
        r("JO", "الأردن", "Jordan", "JOD", "دينار أردني", "Jordanian Dinar", "د.ا", "assets/currencies/jod.png"),
        r("KW", "الكويت", "Kuwait", "KWD", "دينار كويتي", "Kuwaiti Dinar", "د.ك", "assets/currencies/kwd.png"),
        r("QA", "قطر", "Qatar", "QAR", "ريال قطري", "Qatari Riyal", "ر.ق", "assets/currencies/qar.png"),
        r("BH", "البحرين", "Bahrain", "BHD", "دينار بحريني", "Bahrain Dinar", "د.ب", "assets/currencies/bhd.png"),
        r("OM", "عمان", "Oman", "OMR", "ريال عماني", "Omani Rial", "ر.ع", "assets/currencies/omr.png"),
        r("IQ", "العراق", "Iraq", "IQD", "دينار عراقي", "Iraqi Dinar", "د.ع", "assets/currencies/iqd.png"),
        r("LB", "لبنان", "Lebanon", "LBP", "ليرة لبنانية", "Lebanese Pound", "ل.ل", "assets/currencies/lbp.png"),
        r("SY", "سوريا", "Syria", "SYP", "ليرة سورية", "Syrian Pound", "ل.س", "assets/currencies/syp.png"),
        r("MA", "المغرب", "Morocco", "MAD", "درهم مغربي", "Moroccan Durham", "د.م", "assets/currencies/mad.png"),
        r("TN", "تونس", "Tunisia", "TND", "دينار تونسي", "Tunisian Dinar", "د.ت", "assets/currencies/tnd.png"),
        r("DZ", "الجزائر", "Algeria", "DZD", "دينار جزائري", "Algerian Dinar", "د.ج", "assets/currencies/dzd.png"),
        r("LY", "ليبيا", "Libya", "LYD", "دينار ليبي", "Libyan Dinar", "د.ل", "assets/currencies/lyd.png"),
        r("SD", "السودان", "Sudan", "SDG", "جنيه سوداني", "Sudanese Pound", "ج.س", "assets/currencies/sdg.png"),
        r("YE", "اليمن", "Yemen", "YER", "ريال يمني", "Yemeni Rial", "ر.ي", "assets/currencies/yer.png"),
        r("PS", "فلسطين", "Palestine", "PHG", "جنيه فلسطيني", "Palestine PHG", "ج.ف", "assets/currencies/phg.png"),
        r("US", "الولايات المتحدة", "United States", "USD", "دولار أمريكي", "US Dollar", "$", "assets/currencies/usd.png"),
        r("GB", "المملكة المتحدة", "United Kingdom", "GBP", "جنيه إسترليني", "British Pound", "£",
          "assets/currencies/gbp.png"),
        r("EU", "منطقة اليورو", "Eurozone", "EUR", "يورو", "Euro", "€", "assets/currencies/eur.png"),
        r("TR", "تركيا", "Turkey", "TRY", "ليرة تركية", "Turkish Lira", "₺", "assets/currencies/try.png"),
        r("IN", "الهند", "India", "INR", "روبية هندية", "Indian Rupee", "₹", "assets/currencies/inr.png"),
        r("CN", "الصين", "China", "CNY", "يوان صيني", "Chinese Yuan", "¥", "assets/currencies/cny.png"),
        r("JP", "اليابان", "Japan", "JPY", "ين ياباني", "Japanese Yen", "¥", "assets/currencies/jpy.png"),
        r("CA", "كندا", "Canada", "CAD", "دولار كندي", "Canadian Dollar", "C$", "assets/currencies/cad.png"),
        r("AU", "أستراليا", "Australia", "AUD", "دولار أسترالي", "Australian Dollar", "A$", "assets/currencies/aud.png"),
        r("CH", "سويسرا", "Switzerland", "CHF", "فرنك سويسري", "Swiss Franc", "CHF", "assets/currencies/chf.png"),
        r("RU", "روسيا", "Russia", "RUB", "روبل روسي", "Russian Ruble", "₽", "assets/currencies/rub.png"),
    };
}

// A JSON string literal of text, quotes and escapes included.
QByteArray jsonStringLiteral(const QString& text) {
    // QJsonDocument holds an array or an object at its top level, so the text travels in a
    // one-element array whose brackets are then cut off: SA becomes ["SA"], 6 bytes, and mid(1, 4)
    // leaves "SA" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

}  // namespace

std::optional<CountryCurrency> CountryCurrency::fromJson(const QJsonObject& json) {
    CountryCurrency record;
    const auto fields = countryCurrencyFields();
    for (size_t i = 0; i < kCountryCurrencyKeys.size(); ++i) {
        const QJsonValue v = json.value(QLatin1String(kCountryCurrencyKeys[i]));
        // A missing key yields an undefined value, which is not a string either, so absent, null
        // and numeric fields are all refused here. An empty string passes.
        if (!v.isString()) return std::nullopt;
        record.*fields[i] = v.toString();
    }
    return record;
}

QJsonObject CountryCurrency::toJson() const {
    QJsonObject json;
    const auto fields = countryCurrencyFields();
    for (size_t i = 0; i < kCountryCurrencyKeys.size(); ++i)
        json.insert(QLatin1String(kCountryCurrencyKeys[i]), this->*fields[i]);
    return json;
}

QString CountryCurrency::toJsonText() const {
    QByteArray out = "{";
    const auto fields = countryCurrencyFields();
    for (size_t i = 0; i < kCountryCurrencyKeys.size(); ++i) {
        // The comma goes before each pair but the first, which leaves none trailing.
        if (i > 0) out += ',';
        out += '"';
        out += kCountryCurrencyKeys[i];
        out += "\":";
        // Only the values need escaping; the keys are plain ASCII letters.
        out += jsonStringLiteral(this->*fields[i]);
    }
    out += '}';
    return QString::fromUtf8(out);
}

const QList<CountryCurrency>& CountryCurrency::all() {
    // Built once and kept until the program ends, so references handed out by all() and
    // defaultRecord() stay valid.
    static const QList<CountryCurrency> records = buildCountryCurrencies();
    return records;
}

const CountryCurrency& CountryCurrency::defaultRecord() { return all().first(); }

QString CountryCurrency::countryName() const { return isArabicUi() ? countryNameAr : countryNameEn; }

SelectedCountryRead readSelectedCountryChecked() {
    MyServices* services = MyServices::instance();
    // Without services the result equals that of an unset preference: no record and no error.
    if (!services) return {};
    Preferences& store = services->sharedPreferences();
    // Tested before reading, so that an unset preference is not reported as a parse error.
    if (!store.contains(kSelectedCountryKey)) return {};
    const QByteArray text = store.getString(kSelectedCountryKey).toUtf8();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError) return {std::nullopt, err.errorString()};
    // Text such as [] is valid JSON and passes the parser. Without this check doc.object() would
    // give an empty object and the error would wrongly speak of a missing field.
    if (!doc.isObject()) return {std::nullopt, QStringLiteral("the stored value is not a JSON object")};
    std::optional<CountryCurrency> record = CountryCurrency::fromJson(doc.object());
    if (!record) return {std::nullopt, QStringLiteral("the stored record lacks a text field")};
    return {std::move(record), {}};
}

std::optional<CountryCurrency> readSelectedCountry() { return readSelectedCountryChecked().record; }

QList<CountryCurrency> filterCountryCurrencies(const QString& query) {
    const QString q = query.toLower().trimmed();
    // Trimming comes first, so a query of blanks alone also returns the whole table.
    if (q.isEmpty()) return CountryCurrency::all();
    QList<CountryCurrency> shown;
    for (const CountryCurrency& c : CountryCurrency::all()) {
        // The query is already lower case, so the English name and the code are lowered to meet
        // it: " Sau " becomes "sau" and is found in "saudi arabia". Arabic script has no case, so
        // that name is compared as it stands.
        if (c.countryNameAr.contains(q) || c.countryNameEn.toLower().contains(q) ||
            c.currencyCode.toLower().contains(q) || c.currencySymbol.contains(q))
            shown.append(c);
    }
    return shown;
}
