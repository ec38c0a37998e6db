#include "support/navo_test.h"

#include "dynamic_currency_image/country_currency.h"
#include "dynamic_currency_image/currency_assets.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>

namespace {

class CountryCurrencyTest : public NavoTest {
protected:
    // What another process would read: the INI file on disk.
    QString storedOnDisk(const QString& key) {
        QSettings disk(prefs().filePath(), QSettings::IniFormat);
        return disk.value(key).toString();
    }
    static QByteArray shippedBytes(const QString& assetPath) {
        QFile f(QStringLiteral(":/") + assetPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static const CountryCurrency& record(const char* code) {
        for (const CountryCurrency& c : CountryCurrency::all())
            if (c.countryCode == QLatin1String(code)) return c;
        throw std::runtime_error("no such record");
    }
};

QStringList codesOf(const QList<CountryCurrency>& records) {
    QStringList codes;
    for (const CountryCurrency& c : records) codes.append(c.countryCode);
    return codes;
}

TEST_F(CountryCurrencyTest, EveryOfferedRecordHasItsOwnShippedPictureAndSaudiArabiaIsTheDefault) {
    const QList<CountryCurrency>& all = CountryCurrency::all();
    ASSERT_EQ(all.size(), 29);
    EXPECT_EQ(all.first().countryCode, "SA");
    EXPECT_EQ(CountryCurrency::defaultRecord().currencySymbol, QString::fromUtf8("ر.س"));
    EXPECT_EQ(all.last().countryCode, "RU");
    QSet<QByteArray> distinct;
    for (const CountryCurrency& c : all) {
        SCOPED_TRACE(c.countryCode.toStdString());
        EXPECT_EQ(c.iconAssetPath, "assets/currencies/" + c.currencyCode.toLower() + ".png");
        const QByteArray png = shippedBytes(c.iconAssetPath);
        QImage image;
        ASSERT_TRUE(image.loadFromData(png, "PNG"));
        EXPECT_FALSE(image.isNull());
        distinct.insert(png);
    }
    // China and Japan share "¥", so their pictures may match; no other two do.
    EXPECT_GE(distinct.size(), 28);
    QImage placeholder;
    ASSERT_TRUE(placeholder.loadFromData(shippedBytes(CurrencyAssets::placeholderPath()), "PNG"));
    EXPECT_EQ(placeholder.pixelColor(placeholder.width() / 2, placeholder.height() / 2).alpha(), 0);
}

TEST_F(CountryCurrencyTest, StoredTextKeepsTheEightKeysInRecordOrderAndReadsBack) {
    const CountryCurrency& uae = record("AE");
    const QString text = uae.toJsonText();
    QRegularExpression keyRe(QStringLiteral("\"(\\w+)\":"));
    QStringList keys;
    for (auto it = keyRe.globalMatch(text); it.hasNext();) keys.append(it.next().captured(1));
    EXPECT_EQ(keys, (QStringList{"countryCode", "countryNameAr", "countryNameEn", "currencyCode", "currencyNameAr",
                                 "currencyNameEn", "currencySymbol", "iconAssetPath"}));
    EXPECT_TRUE(text.contains(QString::fromUtf8("\"countryNameAr\":\"الإمارات\"")));  // not \u-escaped
    const auto back = CountryCurrency::fromJson(QJsonDocument::fromJson(text.toUtf8()).object());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, uae);
    EXPECT_EQ(CountryCurrency::fromJson(uae.toJson()), uae);
}

TEST_F(CountryCurrencyTest, AStoredValueCountsOnlyWhenItIsAWholeRecord) {
    const QString good = record("KW").toJsonText();
    QJsonObject missing = record("KW").toJson();
    missing.remove(QStringLiteral("iconAssetPath"));
    QJsonObject numeric = record("KW").toJson();
    numeric.insert(QStringLiteral("currencyCode"), 414);
    struct Case {
        const char* name;
        std::optional<QString> stored;
        bool readable;
    };
    const Case cases[] = {
        {"unset", std::nullopt, false},
        {"empty text", QString(), false},
        {"not JSON", QStringLiteral("Kuwait"), false},
        {"a JSON array", QStringLiteral("[\"KW\"]"), false},
        {"a field missing", QString::fromUtf8(QJsonDocument(missing).toJson()), false},
        {"a number for a text", QString::fromUtf8(QJsonDocument(numeric).toJson()), false},
        {"the whole record", good, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().remove(QStringLiteral("selected_country"));
        if (c.stored) prefs().setString(QStringLiteral("selected_country"), *c.stored);
        const SelectedCountryRead read = readSelectedCountryChecked();
        EXPECT_EQ(read.record.has_value(), c.readable);
        EXPECT_EQ(readSelectedCountry().has_value(), c.readable);
        // A stored value that was refused says why; nothing stored is no fault.
        EXPECT_EQ(read.error.isEmpty(), c.readable || !c.stored.has_value());
        if (c.readable) {
            EXPECT_EQ(read.record->countryCode, "KW");
        }
    }
}

TEST_F(CountryCurrencyTest, SearchLooksAtNamesCodesAndSymbolsButNotCurrencyNames) {
    struct Case {
        const char* query;
        QStringList codes;
    };
    const Case cases[] = {
        {"sa", {"SA"}},
        {" sa ", {"SA"}},
        {"SA", {"SA"}},
        {"riyal", {}},
        {"us", {"US", "AU", "RU"}},  // code USD, then English names in table order
        {"د.", {"AE", "JO", "KW", "BH", "IQ", "MA", "TN", "DZ", "LY"}},
        {"¥", {"CN", "JP"}},
        {"مصر", {"EG"}},
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(codesOf(filterCountryCurrencies(QString::fromUtf8(c.query))), c.codes);
    }
    EXPECT_EQ(filterCountryCurrencies(QStringLiteral("   ")).size(), 29);
}

TEST_F(CountryCurrencyTest, DocumentImageIsThePlaceholderUnlessAShippedPictureIsChosen) {
    const QByteArray placeholder = shippedBytes(CurrencyAssets::placeholderPath());
    ASSERT_FALSE(placeholder.isEmpty());
    EXPECT_EQ(loadDynamicCurrencyImage(), placeholder);  // fresh install: not the riyal

    prefs().setString(QStringLiteral("selected_country"), record("EG").toJsonText());
    EXPECT_EQ(loadDynamicCurrencyImage(), shippedBytes(QStringLiteral("assets/currencies/egp.png")));

    prefs().setString(QStringLiteral("selected_country"), QStringLiteral("{not json"));
    EXPECT_EQ(loadDynamicCurrencyImage(), placeholder);

    // A picture path from the preferences never opens a file, even a real one.
    const QString outside = tempPath() + QStringLiteral("/chosen.png");
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(outside));
    for (const QString& path : {outside, QStringLiteral("assets/currencies/../currencies/sar.png"),
                                QStringLiteral("assets/currencies/xyz.png"), QStringLiteral(":/assets/images/logo.png")}) {
        SCOPED_TRACE(path.toStdString());
        CountryCurrency forged = record("EG");
        forged.iconAssetPath = path;
        prefs().setString(QStringLiteral("selected_country"), forged.toJsonText());
        EXPECT_EQ(loadDynamicCurrencyImage(), placeholder);
    }
}

}  // namespace
