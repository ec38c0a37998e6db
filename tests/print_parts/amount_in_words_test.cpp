#include "core/services/my_services.h"
#include "dynamic_currency_image/country_currency.h"
#include "documents/print/amount_in_words.h"
#include "support/navo_test.h"

#include <cmath>

namespace {

// Adds nothing to the base; it gives the tests their own suite name along with prefs() and
// setLanguage().
class AmountInWordsTest : public NavoTest {};

// Latin letters stand out in an Arabic sentence, so a misplaced or missing currency or minor unit
// is easy to see.
const CurrencyWordNames kCM{QStringLiteral("C"), QStringLiteral("M")};

TEST_F(AmountInWordsTest, WritesAmountsWithCurrencyAndMinorUnit) {
    struct Case {
        double amount;
        const char* words;
    };
    // The count decides the form of the noun: 1000 and 2000 have words of their own, 3000 takes
    // the plural "آلاف" and 15000 goes back to "ألف". 1234567.89 is split into 1 million, 234
    // thousand, 567 and 89 minor units. 1.005 is stored slightly below its written value, so
    // rounding 1.005 * 100 plainly would give 100 and lose the one minor unit expected here.
    const Case cases[] = {
        {0, "فقط صفر C لا غير"},
        {5, "فقط خمسة C لا غير"},
        {110, "فقط مائة وعشرة C لا غير"},
        {200, "فقط مئتان C لا غير"},
        {1000, "فقط ألف C لا غير"},
        {1001, "فقط ألف وواحد C لا غير"},
        {2000, "فقط ألفان C لا غير"},
        {3000, "فقط ثلاثة آلاف C لا غير"},
        {15000, "فقط خمسة عشر ألف C لا غير"},
        {100000, "فقط مائة ألف C لا غير"},
        {101000, "فقط مائة وواحد ألف C لا غير"},
        {1000000, "فقط مليون C لا غير"},
        {2000000, "فقط مليونان C لا غير"},
        {10000000, "فقط عشرة ملايين C لا غير"},
        {1250000, "فقط مليون ومئتان وخمسون ألف C لا غير"},
        {21.5, "فقط واحد وعشرون C وخمسون M لا غير"},
        {1234567.89, "فقط مليون ومئتان وأربعة وثلاثون ألف وخمسمائة وسبعة وستون C وتسعة وثمانون M لا غير"},
        {12.004, "فقط اثنا عشر C لا غير"},
        {0.07, "فقط صفر C وسبعة M لا غير"},
        // A fraction of .995 and more is a whole unit more, not "مائة" minor units.
        {5.995, "فقط ستة C لا غير"},
        {999.999, "فقط ألف C لا غير"},
        {0.996, "فقط واحد C لا غير"},
        {1.005, "فقط واحد C وواحد M لا غير"},
        // A thousand million and more reads on in milliards.
        {1000000000, "فقط مليار C لا غير"},
        {2000000000, "فقط ملياران C لا غير"},
        {7000000000, "فقط سبعة مليارات C لا غير"},
        {12000000000, "فقط اثنا عشر مليار C لا غير"},
        {1250000000.25, "فقط مليار ومئتان وخمسون مليون C وخمسة وعشرون M لا غير"},
        {3000000000000, "فقط ثلاثة آلاف مليار C لا غير"},
        {999999999999, "فقط تسعمائة وتسعة وتسعون مليار وتسعمائة وتسعة وتسعون مليون وتسعمائة وتسعة وتسعون ألف "
                       "وتسعمائة وتسعة وتسعون C لا غير"},
    };
    // The message shows three decimals, because cases such as 5.995 and 12.004 turn on the third
    // one.
    for (const Case& c : cases)
        EXPECT_EQ(amountInWords(c.amount, kCM), QString::fromUtf8(c.words)) << qPrintable(QString::number(c.amount, 'f', 3));
}

TEST_F(AmountInWordsTest, MissingCurrencyTextsAreLeftOutOrReadAsHundredths) {
    // With no currency name the sentence closes up around the gap. With only the minor name
    // missing, the 25 of 7.25 is still read, as "من المئة".
    EXPECT_EQ(amountInWords(5, {}), QStringLiteral("فقط خمسة لا غير"));
    EXPECT_EQ(amountInWords(7.25, {QStringLiteral("C"), {}}), QStringLiteral("فقط سبعة C وخمسة وعشرون من المئة لا غير"));
}

TEST_F(AmountInWordsTest, WritesNothingWhereWordsWouldBeWrong) {
    // Negative amounts, not-a-number, infinity and a number beyond the range give an empty text,
    // which means no words line. 3000000000000 in the table above is still written out, 1e17 is
    // not.
    for (double amount : {-0.5, -1250.0, std::nan(""), HUGE_VAL, 1e17})
        EXPECT_EQ(amountInWords(amount, kCM), QString()) << amount;
    // Comes after the loop on purpose: in English every amount gives an empty text, so the
    // refusals above would prove nothing.
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(amountInWords(21.5, kCM), QString());
    EXPECT_EQ(amountInWords(QStringLiteral("21.5"), kCM), QString());
}

TEST_F(AmountInWordsTest, ReadsAmountTextsAsTheyAreTyped) {
    struct Case {
        const char* text;
        const char* words;  // empty: no words line
    };
    // Covers Latin, Arabic and Persian digits, the Arabic separators "٬" and "٫", and blanks
    // around the number. A text with anything else in it is refused as a whole: "12 ريال" gives no
    // words and is not read as 12.
    const Case cases[] = {
        {"1,500", "فقط ألف وخمسمائة C لا غير"},
        {"1,250,000.50", "فقط مليون ومئتان وخمسون ألف C وخمسون M لا غير"},
        {"١٬٥٠٠", "فقط ألف وخمسمائة C لا غير"},
        {"٢١٫٥", "فقط واحد وعشرون C وخمسون M لا غير"},
        {"۳۰۰", "فقط ثلاثمائة C لا غير"},
        {" 42.00 ", "فقط اثنان وأربعون C لا غير"},
        {"abc", ""},
        {"", ""},
        {"12 ريال", ""},
        {"-1,500", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amountInWords(QString::fromUtf8(c.text), kCM), QString::fromUtf8(c.words)) << c.text;
}

TEST_F(AmountInWordsTest, CurrencyTextsComeFromTheChosenCountry) {
    struct Case {
        const char* code;
        const char* minor;
    };
    // The code must match exactly: "sar" finds nothing although "SAR" does. An unlisted code such
    // as "MAD" gives an empty name, not a default one.
    for (const Case& c : {Case{"SAR", "هللة"}, Case{"YER", "فلس"}, Case{"AED", "فلس"}, Case{"KWD", "فلس"},
                          Case{"BHD", "فلس"}, Case{"IQD", "فلس"}, Case{"QAR", "درهم"}, Case{"OMR", "بيسة"},
                          Case{"JOD", "قرش"}, Case{"EGP", "قرش"}, Case{"SYP", "قرش"}, Case{"LBP", "قرش"},
                          Case{"USD", "سنت"}, Case{"EUR", "سنت"}, Case{"MAD", ""}, Case{"sar", ""}})
        EXPECT_EQ(minorUnitOf(QString::fromLatin1(c.code)), QString::fromUtf8(c.minor)) << c.code;

    // Must run before the preference is written below, as it checks the state with no country
    // chosen.
    EXPECT_EQ(CurrencyWordNames::selected().currencyName, QString()) << "nothing chosen yet";
    // Starts from the default record so that only the code and the Arabic name need setting; the
    // code leads to the minor unit "بيسة".
    CountryCurrency omr = CountryCurrency::defaultRecord();
    omr.currencyCode = QStringLiteral("OMR");
    omr.currencyNameAr = QStringLiteral("ريال عماني");
    prefs().setString(QStringLiteral("selected_country"), omr.toJsonText());
    EXPECT_EQ(amountInWords(3.5, CurrencyWordNames::selected()),
              QStringLiteral("فقط ثلاثة ريال عماني وخمسون بيسة لا غير"));
    // A preference that can't be parsed must not break the sentence: both names are missing, so
    // 3.5 reads as three and fifty hundredths.
    prefs().setString(QStringLiteral("selected_country"), QStringLiteral("{not json"));
    EXPECT_EQ(amountInWords(3.5, CurrencyWordNames::selected()), QStringLiteral("فقط ثلاثة وخمسون من المئة لا غير"));
}

}  // namespace
