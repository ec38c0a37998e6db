/*
 * Tests the reader of the reference documents on small made-up texts, then holds the program's own
 * text table against the real documents. The path is the same in both parts: ReferenceTexts turns
 * documents into rows and quotes, and resolveCitedTexts settles them into one expected wording per
 * key or a conflict. The tests on the real documents then compare that wording, or the rows
 * themselves, with MyTranslation::keys(). Wordings changed on purpose are put in at that last step
 * through expectedEnglish and expectedArabic, so the reader and the settling rule know nothing of
 * them.
 */
#include "cited_texts.h"
#include "core/localization/my_translation.h"
#include "reference_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QFileInfo>

#include <algorithm>

namespace {

// Keys whose citations disagree, each with the numbered section that
// describes the screen showing the text; that section's wording wins. Today
// every key is cited alike wherever it appears, so nothing needs settling.
const QHash<QString, QString>& screenOwners() {
    // An entry pairs a key with a section number as it stands in the heading, such as "60" with
    // "4.106". While a disputed key has no entry here, it comes back as a conflict and fails
    // EveryCitedTextIsTheTableText.
    static const QHash<QString, QString> owners;
    return owners;
}

// The Arabic literals are UTF-8 bytes in narrow strings, so they are decoded explicitly before
// being compared.
QString u(const char* s) { return QString::fromUtf8(s); }

// Keeps failure messages short for keys cited in many places: six sources print as the first four
// followed by "2 more".
QString where(const QList<TextSource>& sources) {
    QStringList items;
    for (int i = 0; i < sources.size() && i < 4; ++i) items << sources[i].toString();
    if (sources.size() > 4) items << QStringLiteral("%1 more").arg(sources.size() - 4);
    return items.join(QStringLiteral(", "));
}

// A small reference table and the layouts that cite its keys elsewhere.
const char* const kTable =
    "# Section 3.102: Interface texts, keys 1 to 499\n"
    "- \"8\": \"Failed\"\n"
    "- \"12\": \"Departments\" — Arabic \"الفئات\"\n"
    "- \"60\": \"Search by name or number\"\n"
    "- \"145\": \"Add New Item\"\n"
    "- \"3014\": Arabic \"إيميل Gmail\" (no English text)\n"
    "- \"1164\": \"Sunday\"\n"
    "- \"70\": \"Name\"\n"
    "- \"123\": \"Alert\"\n";

// One case for the reader: text is placed in a document of its own, and key, ar and en are what
// must come out after unescaping and after the two languages are put in order. With a null key the
// other two are not looked at.
struct Citation {
    const char* name;
    const char* text;
    const char* key;  // nullptr: the text cites nothing
    const char* ar;
    const char* en;  // nullptr: no English given
};

// The cases with a null key matter as much as the others, since they look like citations but must
// give nothing. "8" is followed by "Select source treasury" while kTable has "Failed" for it, so
// the pair is a message of its own. In the range, "1164" stands before "Monday" but its row says
// "Sunday". "145" has the same loose shape and counts, because its English half equals the row's
// "Add New Item".
const Citation kCitations[] = {
    {"pair", "its hint \"60\" (\"ابحث بالاسم او الرقم\" / \"Search by name or number\"), then", "60",
     "ابحث بالاسم او الرقم", "Search by name or number"},
    {"pair, English first, nested parentheses", "| \"316\" (\"Debit\" / \"مدين (عليه دين لك)\") |", "316",
     "مدين (عليه دين لك)", "Debit"},
    {"pair with escapes", "\"99\" (\"سطر\\n\\\"ب\\\"\" / \"line\\n\\\"b\\\"\")", "99", "سطر\n\"ب\"", "line\n\"b\""},
    {"pair followed by more", "\"141\" (\"إلغاء\" / \"Cancel\", outlined)", "141", "إلغاء", "Cancel"},
    {"no quotes, blanks kept", "the label \"264\" (الكمية :  / Quantity : ) in the online mode", "264",
     "الكمية : ", "Quantity : "},
    {"no quotes, slash inside", "\"444\" (إضافي/ملاحظة / Additional Number), lorry icon", "444", "إضافي/ملاحظة",
     "Additional Number"},
    {"comma", "\"788\" (\"ثانوي\", \"Secondary\");", "788", "ثانوي", "Secondary"},
    {"comma, English first", "| \"260\" (\"Credit\", \"دائن\") |", "260", "دائن", "Credit"},
    {"comma without Arabic", "\"781\" (\"Pending\", \"pending\")", nullptr, nullptr, nullptr},
    {"English, Arabic", "\"290\" (\"List.pdf\"; Arabic \"قائمة.pdf\").", "290", "قائمة.pdf", "List.pdf"},
    {"Arabic, English", "\"389\" (Arabic \"متابعة\", English \"Continuing\") with", "389", "متابعة", "Continuing"},
    {"in English, in Arabic", "\"179\" (\"Invoice_\" in English, \"فاتورة_\" in Arabic)", "179", "فاتورة_",
     "Invoice_"},
    {"in Arabic only", "\"1948\" (in Arabic \"صنف\", item)", "1948", "صنف", nullptr},
    {"Arabic only", "| \"3014\" (\"إيميل Gmail\") | none |", "3014", "إيميل Gmail", nullptr},
    {"English only", "the title \"105\" (\"❌ Error\") and", nullptr, nullptr, nullptr},
    {"which reads", "gives \"2031\" (which reads \"غير معروف\") as", "2031", "غير معروف", nullptr},
    {"key, colon", "| \"45\": \"الرقم\" / \"Number\" | the id |", "45", "الرقم", "Number"},
    {"colon after a digit rule", "3. When it does not begin with \"3\": \"Must start with 3\" / \"يجب أن يبدأ بـ 3\".",
     nullptr, nullptr, nullptr},
    {"reads", "(\"33\" reads \"المستخدمين\" / \"Managers\")", "33", "المستخدمين", "Managers"},
    {"reads in each language", "\"1784\" reads \"كلمة المرور خاطئة\" in Arabic and \"Incorrect password\" in English",
     "1784", "كلمة المرور خاطئة", "Incorrect password"},
    {"key, then pair", "shows it with \"145\", \"إضافة عنصر جديد\" / \"Add New Item\", when", "145",
     "إضافة عنصر جديد", "Add New Item"},
    {"title key, then its message", "title key \"8\", \"اختر خزينة المصدر\" / \"Select source treasury\"", nullptr,
     nullptr, nullptr},
    {"range, then its first text", "(\"1158\" to \"1164\", \"الإثنين\" / \"Monday\" to \"الأحد\" / \"Sunday\")",
     nullptr, nullptr, nullptr},
    {"key, English, Arabic", "| 1 | Name: \"70\", \"Name\", \"الاسم\" | always |", "70", "الاسم", "Name"},
    {"keyboard keys", "\"123\", \"ع\", \"EN\", \"Next\"", nullptr, nullptr, nullptr},
};

TEST(ReferenceTextsReader, ReadsEveryCitationLayout) {
    for (const Citation& c : kCitations) {
        ReferenceTexts r;
        r.readDocuments({{QStringLiteral("table.md"), u(kTable)},
                         {QStringLiteral("screen.md"), u("# Section 4.106: A screen\n\n") + u(c.text) + '\n'}});
        SCOPED_TRACE(c.name);
        if (!c.key) {
            EXPECT_TRUE(r.quotes().isEmpty()) << r.quotes().value(0).key.toStdString();
            continue;
        }
        // Exactly one quote shows that the rows of kTable are not taken for citations and that no
        // second layout read the same key again. It has to be an ASSERT, because first() must not
        // be called on an empty list.
        ASSERT_EQ(r.quotes().size(), 1);
        const TextQuote& q = r.quotes().first();
        EXPECT_EQ(q.key, u(c.key));
        EXPECT_EQ(q.ar, u(c.ar));
        EXPECT_EQ(q.hasEn, c.en != nullptr);
        if (c.en) {
            EXPECT_EQ(q.en, u(c.en));
        }
        EXPECT_EQ(q.source.toString(), QStringLiteral("screen.md:3 (4.106)"));
    }
}

// Columns are found by their header, so English may stand before Arabic. A row with several keys
// is split by position: "167" / "168" with "Auto" / "Enter" gives 167 Auto and 168 Enter, both
// with the same line. The row "inline" gives nothing because its key cell holds no quoted number,
// and the second table gives nothing because it has no Arabic column.
TEST(ReferenceTextsReader, ReadsKeyTablesByTheirHeader) {
    const char* doc =
        "# Section 6.102: Settings\n"
        "| Key | English | Arabic |\n"
        "|---|---|---|\n"
        "| \"333\" | \"Show Images\" | \"عرض الصور\" |\n"
        "| \"167\" / \"168\" | \"Auto\" / \"Enter\" | \"تلقائي\" / \"أدخل\" |\n"
        "| \"447\", \"448\" | \"Name (Arabic)\", \"Name (English)\" | \"الاسم (عربي)\", \"الاسم (انجليزي)\" |\n"
        "| inline | \"Accounting\" | \"المحاسبة\" |\n"
        "\n"
        "| Value | Text key | English text |\n"
        "|---|---|---|\n"
        "| \"نقدي\" | \"592\" | Cash |\n";
    ReferenceTexts r;
    r.readDocuments({{QStringLiteral("settings.md"), u(doc)}});
    QStringList got;
    for (const TextQuote& q : r.quotes()) got << q.key + '=' + q.ar + '/' + q.en + '@' + q.source.toString();
    // Comparing whole lists also checks the order and that no sixth quote was read.
    EXPECT_EQ(got, QStringList({u("333=عرض الصور/Show Images@settings.md:4 (6.102)"),
                                u("167=تلقائي/Auto@settings.md:5 (6.102)"),
                                u("168=أدخل/Enter@settings.md:5 (6.102)"),
                                u("447=الاسم (عربي)/Name (Arabic)@settings.md:6 (6.102)"),
                                u("448=الاسم (انجليزي)/Name (English)@settings.md:6 (6.102)")}));
}

// Each key stands for one case of the rule. "12" has both languages in the table, so its differing
// citation is ignored. "60" has English only in the table and two different Arabic citations. "8"
// is cited twice alike, and "3014" has Arabic in the table and no English anywhere.
TEST(CitedTextsRule, TablesHoldThenTheScreensOwnDescription) {
    const char* screens =
        "# Section 4.106: List screen\n"
        "\"12\" (\"الأقسام\" / \"Sections\") and \"60\" (\"ابحث بالاسم او الرقم\" / \"Search by name or number\")\n"
        "# Section 5.107: Users screen\n"
        "\"60\" (\"ابحث\" / \"Search\") and \"8\" (\"فشل\" / \"Failed\")\n"
        "# Section 0.3: Services\n"
        "\"8\" (\"فشل\" / \"Failed\") and \"3014\" (\"إيميل\")\n";
    ReferenceTexts r;
    r.readDocuments({{QStringLiteral("table.md"), u(kTable)}, {QStringLiteral("screens.md"), u(screens)}});

    // With no owner named, "60" must be left out of expected and reported once. The citation
    // "Search" differs from the table's English too, but the row settles that language, so the
    // single conflict is about Arabic.
    const CitedTexts undecided = resolveCitedTexts(r, {});
    EXPECT_FALSE(undecided.expected.contains(QStringLiteral("60")));
    ASSERT_EQ(undecided.conflicts.size(), 1);
    EXPECT_TRUE(undecided.conflicts.first().startsWith(QStringLiteral("key 60: Arabic"))) << undecided.conflicts.first().toStdString();

    // Naming 4.106 makes that section's Arabic win over the "ابحث" cited in 5.107, and no conflict
    // is left.
    const CitedTexts decided = resolveCitedTexts(r, {{QStringLiteral("60"), QStringLiteral("4.106")}});
    EXPECT_TRUE(decided.conflicts.isEmpty()) << decided.conflicts.join('\n').toStdString();
    const auto& e = decided.expected;
    // The table's own Arabic and English hold over any citation.
    EXPECT_EQ(e.value(QStringLiteral("12")).ar, u("الفئات"));
    EXPECT_EQ(e.value(QStringLiteral("12")).en, u("Departments"));
    // Citations agreeing on a key the table gives in English only.
    EXPECT_EQ(e.value(QStringLiteral("8")).ar, u("فشل"));
    // Both places are kept, one in section 5.107 and one in 0.3, so that a failure message can
    // list them.
    EXPECT_EQ(e.value(QStringLiteral("8")).citedAt.size(), 2);
    // Disagreeing citations: the owning screen's wording.
    EXPECT_EQ(e.value(QStringLiteral("60")).ar, u("ابحث بالاسم او الرقم"));
    EXPECT_EQ(e.value(QStringLiteral("60")).en, u("Search by name or number"));
    // A key without English in the table and none cited asks nothing of English.
    EXPECT_EQ(e.value(QStringLiteral("3014")).ar, u("إيميل Gmail"));
    EXPECT_FALSE(e.value(QStringLiteral("3014")).hasEn);
}

// English texts mended on purpose where the reference table's English says
// something else than its Arabic: key -> the English we ship.
const QHash<QString, QString>& mendedEnglish() {
    // An entry replaces the reference wording whether it came from a row or from a citation, since
    // both tests on the real documents look it up here. TextsAreKeptExactly in texts_test.cpp also
    // states the English of "12", so the two must be changed together.
    static const QHash<QString, QString> mended{
        // The import summary's "… skipped items": the Arabic says item, the
        // table's English said "Category".
        {QStringLiteral("1948"), QStringLiteral("items")},
        // The menu's categories and users: the Arabic says "الفئات" and
        // "المستخدمين", the table's English "Departments" and "Managers".
        {QStringLiteral("12"), QStringLiteral("Categories")},
        {QStringLiteral("33"), QStringLiteral("Users")},
        // The continue button and the completion dialog's title: the Arabic
        // asks ("متابعة", "إتمام الفاتورة"), the table's English reported.
        {QStringLiteral("389"), QStringLiteral("Continue")},
        {QStringLiteral("391"), QStringLiteral("Complete Invoice")},
        // The backup security line named an encryption the backups do not
        // use; it names the one they do.
        {QStringLiteral("1815"), QStringLiteral("• Authenticated encryption (XChaCha20-Poly1305) with a slow key derivation")},
        // An empty field that must be filled says that it is required.
        {QStringLiteral("79"), QStringLiteral("This field is required")},
    };
    return mended;
}

// Arabic texts mended on purpose (the same reasons): key -> the Arabic we ship.
const QHash<QString, QString>& mendedArabic() {
    // The two maps are independent. "79" and "1815" are in both, while "882" is here alone, so its
    // English is still compared with the reference wording.
    static const QHash<QString, QString> mended{
        {QStringLiteral("1815"), QStringLiteral("• تشفير مصادق (XChaCha20-Poly1305) بمفتاح مشتق ببطء")},
        {QStringLiteral("79"), QStringLiteral("هذا الحقل مطلوب")},
        // The word "optional" spelt right.
        {QStringLiteral("882"), QStringLiteral("اختياري")},
    };
    return mended;
}

// The English a key must have: the mended text where there is one.
QString expectedEnglish(const QString& key, const QString& reference) {
    return mendedEnglish().value(key, reference);
}

// A key without an entry passes its reference wording through. For "12" that leaves the Arabic
// "الفئات" as the documents give it, although its English is replaced.
QString expectedArabic(const QString& key, const QString& reference) {
    return mendedArabic().value(key, reference);
}

// Reads the real documents afresh for each test. A missing folder skips the tests, as the
// documents live outside the repository, but a folder that is there and yields no rows or no
// quotes is a failure. Without those checks a change in the documents' format could leave the
// tests comparing nothing and still passing.
class ReferenceDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        const QString folder = ReferenceTexts::defaultFolder();
        if (!QFileInfo(folder).isDir()) GTEST_SKIP() << "reference documents not found at " << folder.toStdString();
        ASSERT_TRUE(reference.readFolder(folder)) << "no *.md in " << folder.toStdString();
        ASSERT_FALSE(reference.rows().isEmpty()) << "no text table rows read from " << folder.toStdString();
        ASSERT_FALSE(reference.quotes().isEmpty()) << "no cited texts read from " << folder.toStdString();
    }
    ReferenceTexts reference;
};

TEST_F(ReferenceDocuments, EveryCitedTextIsTheTableText) {
    const CitedTexts cited = resolveCitedTexts(reference, screenOwners());
    // A conflict is reported without ending the test, so the settled keys are still compared in
    // the same run.
    for (const QString& c : cited.conflicts) ADD_FAILURE() << c.toStdString();
    const auto& ar = MyTranslation::keys().value(QStringLiteral("ar"));
    const auto& en = MyTranslation::keys().value(QStringLiteral("en"));
    QStringList keys = cited.expected.keys();
    // The map orders its keys as text, which puts "100" before "12"; sorting by number lists the
    // failures in key order. The keys are digits only, because the reader captures nothing else as
    // a key.
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    for (const QString& key : keys) {
        const ExpectedText& e = cited.expected[key];
        // A key the program lacks is reported once, and the continue keeps it from being reported
        // again as a wrong Arabic and a wrong English text. A key lacking in English alone reads
        // as an empty text and shows up in the English comparison below.
        if (!ar.contains(key)) {
            ADD_FAILURE() << "key " << key.toStdString() << " is cited but not in the table; cited at "
                          << where(e.citedAt).toStdString();
            continue;
        }
        if (ar.value(key) != expectedArabic(key, e.ar)) {
            ADD_FAILURE() << "key " << key.toStdString() << " Arabic: expected \"" << expectedArabic(key, e.ar).toStdString()
                          << "\", have \"" << ar.value(key).toStdString() << "\"; cited at "
                          << where(e.citedAt).toStdString();
        }
        // Where neither the table nor a citation gives English, hasEn is false and the shipped
        // English is left unchecked.
        if (e.hasEn && en.value(key) != expectedEnglish(key, e.en)) {
            ADD_FAILURE() << "key " << key.toStdString() << " English: expected \"" << expectedEnglish(key, e.en).toStdString()
                          << "\", have \"" << en.value(key).toStdString() << "\"; cited at "
                          << where(e.citedAt).toStdString();
        }
    }
}

// Goes through the rows directly, so it also covers keys that no description cites. A row may
// carry one language or both, and just the ones it carries are compared. A key missing from the
// program gives an empty text, which fails against a row whose text is not empty.
TEST_F(ReferenceDocuments, EveryTableRowIsKept) {
    const auto& ar = MyTranslation::keys().value(QStringLiteral("ar"));
    const auto& en = MyTranslation::keys().value(QStringLiteral("en"));
    for (auto it = reference.rows().cbegin(); it != reference.rows().cend(); ++it) {
        const ReferenceRow& r = it.value();
        const std::string key = it.key().toStdString(), at = r.source.toString().toStdString();
        if (r.hasEn) {
            EXPECT_EQ(en.value(it.key()), expectedEnglish(it.key(), r.en)) << "key " << key << " English, " << at;
        }
        if (r.hasAr) {
            EXPECT_EQ(ar.value(it.key()), expectedArabic(it.key(), r.ar)) << "key " << key << " Arabic, " << at;
        }
    }
}

}  // namespace
