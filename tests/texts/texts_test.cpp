/*
 * Checks the program's text table by itself, without the reference documents: its keys, some exact
 * wordings, and how the two languages compare. The remaining tests cover the functions that pick a
 * text, namely MyTranslation::lookup with a language given, txt and translateDatabase with the
 * current one, and the direction marks added by isolateIfNeutral. The current language is shared
 * state, so the tests that depend on it set it first.
 */
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "support/navo_test.h"

#include <QRegularExpression>

namespace {

class TextsTest : public NavoTest {};

TEST_F(TextsTest, BothLanguagesHoldEveryKey) {
    const auto& t = MyTranslation::keys();
    // The counts are fixed on purpose: adding or removing a key means changing both numbers, so a
    // key cannot come or go unnoticed.
    EXPECT_EQ(t.value("ar").size(), 2339);
    EXPECT_EQ(t.value("en").size(), 2339);
    // Equal counts could still hide different keys, hence the comparison as sets. It also lets the
    // loop below look at the Arabic keys alone.
    EXPECT_EQ(QSet<QString>(t.value("ar").keyBegin(), t.value("ar").keyEnd()),
              QSet<QString>(t.value("en").keyBegin(), t.value("en").keyEnd()));
    static const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]*$"));
    for (auto it = t.value("ar").keyBegin(); it != t.value("ar").keyEnd(); ++it)
        EXPECT_TRUE(decimal.match(*it).hasMatch()) << it->toStdString();
}

// Texts the application quotes verbatim: emoji, blanks and line feeds belong
// to them, and file-name texts keep their underscores.
TEST_F(TextsTest, TextsAreKeptExactly) {
    // A null text means that this language is not checked for the key. English comes before Arabic
    // here.
    struct Row {
        const char *key, *en, *ar;
    } rows[] = {
        {"14", "Confirm", "تأكيد"},
        {"16", "Yes", "نعم"},
        {"17", "No", "لا"},
        {"18", "Do you want to logout?", "هل تريد الخروج؟"},
        {"105", "❌ Error", nullptr},
        {"107", "✅ Saved", nullptr},
        {"102", "🛒 Add to Cart", nullptr},
        {"103", "Total : ", nullptr},
        {"261", " not found", nullptr},
        {"290", "Purchase_Invoices_List.pdf", "قائمة_بفواتير_المشتريات.pdf"},
        {"408", "Sales_Invoice", "فاتورة_مبيعات_"},
        // Mended: the Arabic names categories, the reference's English said "Departments".
        {"12", "Categories", "الفئات"},
        {"3014", nullptr, "إيميل Gmail الخاص بارسال الايميلات"},
    };
    for (const Row& r : rows) {
        if (r.en) {
            EXPECT_EQ(MyTranslation::lookup(r.key, "en"), QString::fromUtf8(r.en)) << r.key;
        }
        if (r.ar) {
            EXPECT_EQ(MyTranslation::lookup(r.key, "ar"), QString::fromUtf8(r.ar)) << r.key;
        }
    }
    // The names in braces must be the same and in the same order in both languages. The check for
    // an empty list matters, because two texts without braces would also compare equal.
    for (const char* key : {"1720", "1726"}) {
        const QString en = MyTranslation::lookup(key, "en");
        const QString ar = MyTranslation::lookup(key, "ar");
        static const QRegularExpression braces(QStringLiteral("\\{[a-zA-Z]+\\}"));
        QStringList a, b;
        for (auto m = braces.globalMatch(en); m.hasNext();) a << m.next().captured();
        for (auto m = braces.globalMatch(ar); m.hasNext();) b << m.next().captured();
        EXPECT_FALSE(a.isEmpty()) << key;
        EXPECT_EQ(a, b) << key;
    }
}

// Every Arabic text with words is Arabic; the only texts that may read the
// same in both languages are codes, numbers, symbols and extensions.
TEST_F(TextsTest, ArabicIsNeverACopyOfTheEnglishWords) {
    const auto& ar = MyTranslation::keys().value("ar");
    const auto& en = MyTranslation::keys().value("en");
    // Three Latin letters in a row count as a word, so "12.50" or "kg" may be the same in both
    // languages.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    for (auto it = en.begin(); it != en.end(); ++it) {
        const QString a = ar.value(it.key());
        if (a == it.value()) {
            EXPECT_FALSE(word.match(a).hasMatch()) << it.key().toStdString();
        }
    }
}

TEST_F(TextsTest, LineStructureOfHelpParagraphsMatches) {
    const auto& ar = MyTranslation::keys().value("ar");
    const auto& en = MyTranslation::keys().value("en");
    for (auto it = en.begin(); it != en.end(); ++it) {
        // Keys below 6000 are not held to this. From there on, the numbers of line feeds and of
        // "**" must agree, though not their places.
        if (it.key().toInt() < 6000) continue;
        const QString a = ar.value(it.key());
        EXPECT_EQ(a.count('\n'), it.value().count('\n')) << it.key().toStdString();
        EXPECT_EQ(a.count(QStringLiteral("**")), it.value().count(QStringLiteral("**"))) << it.key().toStdString();
    }
}

// The fallback lets finished text go through txt unchanged, as with "Total: 12.50 SAR". "62"
// serves as a number that neither language has, so giving it a text would break this test. A
// language without a table, "fr", behaves the same way.
TEST_F(TextsTest, LookupReturnsTheKeyWhenTheLanguageLacksIt) {
    for (const char* lang : {"ar", "en"}) {
        setLanguage(lang);
        EXPECT_EQ(txt("62"), QStringLiteral("62"));
        EXPECT_EQ(txt("Total: 12.50 SAR"), QStringLiteral("Total: 12.50 SAR"));
    }
    EXPECT_EQ(MyTranslation::lookup("14", "fr"), QStringLiteral("14"));
}

TEST_F(TextsTest, SwitchingLanguageChangesLookupsAtOnce) {
    setLanguage("ar");
    EXPECT_EQ(txt("14"), QStringLiteral("تأكيد"));
    setLanguage("en");
    EXPECT_EQ(txt("14"), QStringLiteral("Confirm"));
    // The blank at the end of "103" parts the label from the amount.
    EXPECT_EQ(txt("103") + "5.00", QStringLiteral("Total : 5.00"));
}

// The language is compared exactly, so "AR" and "ar-SA" both get English. An empty text in the
// chosen language is returned as it is, without falling back to the other one.
TEST_F(TextsTest, TranslateDatabasePicksArabicOnlyForExactlyAr) {
    struct Case {
        const char *lang, *ar, *en, *expected;
    } cases[] = {
        {"ar", "قهوة", "Coffee", "قهوة"},
        {"ar", "", "Coffee", ""},
        {"en", "قهوة", "Coffee", "Coffee"},
        {"en", "قهوة", "", ""},
        {"AR", "قهوة", "Coffee", "Coffee"},
        {"ar-SA", "قهوة", "Coffee", "Coffee"},
    };
    for (const Case& c : cases) {
        MyServices::instance()->lang = QString::fromLatin1(c.lang);
        EXPECT_EQ(translateDatabase(QString::fromUtf8(c.ar), QString::fromUtf8(c.en)), QString::fromUtf8(c.expected))
            << c.lang << " " << c.en;
    }
}

}  // namespace

namespace {

// U+2066 and U+2069 open and close a left-to-right isolate, which keeps the minus of "-75.50" in
// front of the number within a right-to-left line. Latin letters do not prevent it, as "INV-0012"
// shows, but a text with Arabic words stays unmarked even with digits in it. An empty text gets no
// marks.
TEST(BidiText, NeutralValuesAreIsolatedLeftToRight) {
    const QString lri(QChar(0x2066)), pdi(QChar(0x2069));
    struct Case {
        const char* in;
        bool isolated;
    } cases[] = {{"-75.50", true}, {"2026-12-16", true}, {"INV-0012", true},
                 {"مؤسسة النور", false}, {"فاتورة 12", false}, {"", false}};
    for (const Case& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(isolateIfNeutral(in), c.isolated ? lri + in + pdi : in) << c.in;
    }
}

}  // namespace
