/*
 * Checks the help content and its logic without building the page: the table of sections and
 * entries, the parsing of paragraph text into lines and emphasised spans, and the controller that
 * picks a topic and filters by search. Titles and bodies are looked up in the current language at
 * the moment they are asked for, so the tests set the language before they read any. The
 * controller tests use ArgumentsNavigator to hand over route arguments, or call the controller
 * directly.
 */
#include "controller/help_center/help_center_controller.h"
#include "core/class/navigator.h"
#include "core/help_center/help_content_data.h"
#include "core/help_center/help_paragraph.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "support/navo_test.h"

#include <QRegularExpression>
#include <QSet>
#include <QVariantMap>

namespace {

// Follows the order of the sections, so the comparisons below fail on a moved section as well as
// on a changed title.
QStringList titles(const QList<HelpSection>& sections) {
    QStringList out;
    for (const HelpSection& s : sections) out.append(s.displayTitle());
    return out;
}

QStringList subTitles(const QList<HelpSubsection>& subs) {
    QStringList out;
    for (const HelpSubsection& s : subs) out.append(s.displayTitle());
    return out;
}

// Returns the first entry for the topic, or null when it has none. The pointer leads into the
// table itself, so it relies on helpContentData() handing out one lasting object; a table returned
// by value would be gone when this function ends.
const HelpSubsection* entryOf(HelpTopic topic) {
    for (const HelpSection& s : helpContentData())
        for (const HelpSubsection& sub : s.subsections)
            if (sub.topic == topic) return &sub;
    return nullptr;
}

class HelpContentTest : public NavoTest {};

// Every title and paragraph the page can show must exist in both languages:
// a key missing from the text tables shows as its digits, an entry missing
// from the table leaves a topic that the error dialogs open at unreachable.
TEST_F(HelpContentTest, EveryTopicWithAnEntryHasItOnceAndEveryTextExistsInBothLanguages) {
    const QRegularExpression digitsOnly(QStringLiteral("^\\d+$"));
    QList<HelpTopic> seen;
    for (const char* lang : {"ar", "en"}) {
        SCOPED_TRACE(lang);
        setLanguage(QString::fromLatin1(lang));
        const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
        // Starts afresh for each language. Otherwise a topic would be counted once in Arabic and
        // once in English, and the check for double entries below would fail on a correct table.
        seen.clear();
        for (const HelpSection& s : helpContentData()) {
            const QString title = s.displayTitle();
            EXPECT_FALSE(title.isEmpty() || digitsOnly.match(title).hasMatch()) << title.toStdString();
            // Works in both directions: an Arabic title needs at least one Arabic letter, and an
            // English one must have none.
            EXPECT_EQ(title.contains(arabic), QLatin1String(lang) == QLatin1String("ar")) << title.toStdString();
            for (const HelpSubsection& sub : s.subsections) {
                SCOPED_TRACE(helpTopicName(sub.topic).toStdString());
                seen.append(sub.topic);
                EXPECT_FALSE(sub.displayTitle().isEmpty() || digitsOnly.match(sub.displayTitle()).hasMatch());
                const QStringList body = sub.displayBody();
                EXPECT_GE(body.size(), 2);
                for (const QString& p : body) EXPECT_FALSE(digitsOnly.match(p).hasMatch()) << p.toStdString();
            }
        }
    }
    // A set keeps one of each topic, so the sizes differ as soon as a topic was listed twice. The
    // list holds the topics of the last language walked.
    QSet<HelpTopic> distinct(seen.begin(), seen.end());
    EXPECT_EQ(distinct.size(), seen.size()) << "a topic has two entries";
    for (HelpTopic t : allHelpTopics()) {
        // These two topics are expected to have no entry. The comparison is exact, so giving one
        // of them an entry fails the test just as dropping another topic's entry does.
        const bool noEntry = t == HelpTopic::financialReports || t == HelpTopic::salesPurchasesReports;
        EXPECT_EQ(distinct.contains(t), !noEntry) << helpTopicName(t).toStdString();
    }
}

TEST_F(HelpContentTest, TheTableKeepsItsOrderAndItsOwnWording) {
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(titles(helpContentData()),
              (QStringList{"Getting Started", "Sales", "Purchases", "Inventory & Items", "Accounting & Finance",
                           "Account Statement", "E-Invoicing (ZATCA)", "Printing", "Backup & Restore", "FAQ"}));
    EXPECT_EQ(subTitles(helpContentData().first().subsections),
              (QStringList{"Company Information", "Employees & Permissions", "Branch Setup", "Printer Setup",
                           "Lock Screen", "Favorites (Quick Access)", "Recent Settings"}));

    // This entry and the next are checked by pointer. The first is read again after the switch to
    // Arabic below, and the same object must then answer in the other language.
    const HelpSubsection* favorites = entryOf(HelpTopic::favorites);
    ASSERT_NE(favorites, nullptr);
    EXPECT_EQ(favorites->displayBody().size(), 5);
    EXPECT_EQ(favorites->displayBody().first(),
              "**Purpose:** Collect your most-used screens in one place, grouped by category.");
    // A keyed title over a body of its own.
    const HelpSubsection* journal = entryOf(HelpTopic::journalEntries);
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(journal->displayTitle(), "Journal Entries");
    EXPECT_EQ(journal->displayBody().size(), 5);
    // Keyed bodies from the inventory section on open with their title.
    EXPECT_EQ(entryOf(HelpTopic::warehouses)->displayBody().first(), "Warehouses");

    setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(favorites->displayTitle(), QString::fromUtf8("المفضّلة (الوصول السريع)"));
    EXPECT_TRUE(favorites->displayBody().first().startsWith(QString::fromUtf8("**الغرض:**")));
    EXPECT_EQ(helpContentData().at(5).displayTitle(), QString::fromUtf8("كشف الحساب"));
}

// A dropped paragraph leaves no blank behind: of five keys two remain, side by side and in their
// order. This lets an entry name a key that has no text without showing its digits.
TEST_F(HelpContentTest, AParagraphWhoseKeyHasNoTextDropsOut) {
    setLanguage(QStringLiteral("en"));
    HelpSubsection s;
    s.titleKey = QStringLiteral("6030");
    // "6004" and "6416" are in neither text table; "" translates to "".
    s.bodyKeys = {QStringLiteral("6050"), QStringLiteral("6004"), QString(), QStringLiteral("6416"),
                  QStringLiteral("6051")};
    EXPECT_EQ(s.displayBody(), (QStringList{txt("6050"), txt("6051")}));
    // A literal body replaces the keys; an Arabic one without English serves both.
    s.bodyAr = QStringList{QStringLiteral("نص")};
    EXPECT_EQ(s.displayBody(), QStringList{QStringLiteral("نص")});
}

TEST_F(HelpContentTest, LinesBecomeBulletsNumbersGapsAndEmphasis) {
    using K = HelpLine::Kind;
    struct Case {
        const char* text;
        QList<K> kinds;
        QStringList numbers;  // of the numbered lines
        QStringList texts;    // plain text after each marker; "" for gaps
    };
    // The second row shows what is forgiven: blanks before a mark, an empty line, which becomes a
    // gap, and several blanks after "12.". In the last row a dash needs no blank after it, and
    // only the first mark is taken off, so the bullet sign behind it stays as text.
    const Case cases[] = {
        {"1- x\n2. y\n\u2022 z", {K::Numbered, K::Numbered, K::Bullet}, {"1", "2"}, {"x", "y", "z"}},
        {"   - indented\n\n12.   far", {K::Bullet, K::Gap, K::Numbered}, {"12"}, {"indented", "", "far"}},
        // No blank after the mark, or no number: plain lines.
        {"3.no blank\n2026 is a year\n.5 off", {K::Plain, K::Plain, K::Plain}, {}, {"3.no blank", "2026 is a year", ".5 off"}},
        {"-\u2022", {K::Bullet}, {}, {"\u2022"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QList<HelpLine> lines = HelpParagraph::parse(QString::fromUtf8(c.text));
        // Stops the test here on a wrong count, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(lines.size(), c.kinds.size());
        QStringList numbers, texts;
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].kind, c.kinds[i]) << i;
            // Plain, bullet and gap lines add nothing, so the list can be shorter than the lines:
            // the first row has three lines and the numbers "1" and "2".
            if (lines[i].kind == K::Numbered) numbers.append(lines[i].number);
            texts.append(lines[i].plainText());
        }
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(texts, c.texts);
    }

    struct SpanCase {
        const char* line;
        QList<HelpTextSpan> spans;
    };
    // The flag says whether a span is emphasised. The first line splits into four spans with the
    // blanks around the words kept, since " then " must still part its neighbours when they are
    // joined again. "****" has nothing between its marks and stays as it is.
    const SpanCase spanCases[] = {
        {"**Add:** then **more** end", {{"Add:", true}, {" then ", false}, {"more", true}, {" end", false}}},
        // The shortest stretch wins; an unpaired mark stays visible.
        {"**a** b **c", {{"a", true}, {" b **c", false}}},
        {"2 * 3 = 6", {{"2 * 3 = 6", false}}},
        {"****", {{"****", false}}},
    };
    for (const SpanCase& c : spanCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(HelpParagraph::spans(QString::fromUtf8(c.line)), c.spans);
    }
}

// Stands in for the navigator when a controller is tested alone.
class ArgumentsNavigator : public Navigator {
public:
    // Set by the test before a controller starts; arguments() hands it out as if the route had
    // been opened with it.
    QVariant args;
    void to(const QString&, const QVariant&, ResultCallback) override {}
    void off(const QString&, const QVariant&) override {}
    void offAllNamed(const QString&, const QVariant&) override {}
    void back(const QVariant&) override {}
    QString currentRoute() const override { return QStringLiteral("/helpCenter"); }
    QVariant arguments() const override { return args; }
    QStringList stack() const override { return {currentRoute()}; }
};

TEST_F(HelpContentTest, TheControllerOpensAtTheTopicItWasGivenOrAtTheCompanyInformation) {
    auto* navigator = new ArgumentsNavigator;
    // Takes the navigator's place in the registry before any controller exists. The test keeps the
    // pointer to change the arguments from case to case.
    Services::replaceNamed(Services::nameOf<Navigator>(), navigator, true);
    const QVariant warehouses = QVariant::fromValue(HelpTopic::warehouses);
    // The last three rows are refused: the topic has to be a HelpTopic value under the key
    // "topic", so its name as text, a bare number and a value under another key all end at
    // companyInfo. A topic without an entry is still accepted as given.
    const struct {
        const char* name;
        QVariant args;
        HelpTopic expected;
    } cases[] = {
        {"none", QVariant(), HelpTopic::companyInfo},
        {"map", QVariantMap{{"topic", warehouses}}, HelpTopic::warehouses},
        {"bare", warehouses, HelpTopic::warehouses},
        {"topic without an entry", QVariantMap{{"topic", QVariant::fromValue(HelpTopic::financialReports)}},
         HelpTopic::financialReports},
        {"name as text", QVariantMap{{"topic", "warehouses"}}, HelpTopic::companyInfo},
        {"number", QVariantMap{{"topic", 18}}, HelpTopic::companyInfo},
        {"other key", QVariantMap{{"subject", warehouses}}, HelpTopic::companyInfo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigator->args = c.args;
        HelpCenterController controller;
        // Construction selects nothing; the arguments take effect in onInit(), so they have to be
        // in place before that call.
        EXPECT_FALSE(controller.selectedTopic().has_value());
        controller.onInit();
        EXPECT_EQ(controller.selectedTopic(), c.expected);
        EXPECT_EQ(controller.searchQuery(), QString());
    }
}

TEST_F(HelpContentTest, SearchMatchesTitlesOnlyAndMovesTheSelectionToTheFirstShownEntry) {
    setLanguage(QStringLiteral("en"));
    HelpCenterController c;
    // onInit() is not called here, so this sets the selection that the first search starts from.
    c.navigateToTopic(HelpTopic::warehouses);

    // In order: each row starts from the selection the row above left.
    const struct {
        const char* query;
        QStringList sections;
        QStringList firstSectionEntries;
        // Traced down the rows: "getting" shows no entry and keeps warehouses, "COMPANY" moves to
        // companyInfo, "printer" to printingSetup and "ware" back to warehouses. The two searches
        // without a result leave it there, and the blank one resets it to companyInfo.
        HelpTopic selected;
    } cases[] = {
        // A section title alone: the section with no entries, the selection kept.
        {"getting", {"Getting Started"}, {}, HelpTopic::warehouses},
        {"  COMPANY ", {"Getting Started"}, {"Company Information"}, HelpTopic::companyInfo},
        {"printer", {"Getting Started", "Printing"}, {"Printer Setup"}, HelpTopic::printingSetup},
        {"ware", {"Inventory & Items"}, {"Warehouses"}, HelpTopic::warehouses},
        // "template" is only in the Excel import paragraphs.
        {"template", {}, {}, HelpTopic::warehouses},
        {"zzqx", {}, {}, HelpTopic::warehouses},
        {"   ", {}, {}, HelpTopic::companyInfo},
    };
    for (const auto& c2 : cases) {
        SCOPED_TRACE(c2.query);
        c.setSearch(QString::fromLatin1(c2.query));
        // The query is kept as typed, blanks and capitals included; "  COMPANY " still finds
        // "Company Information", so trimming and ignoring case belong to the matching.
        EXPECT_EQ(c.searchQuery(), QString::fromLatin1(c2.query));
        const QList<HelpSection> shown = c.filteredSections();
        // A query of blanks counts as no search: all ten sections come back, so the empty lists in
        // that row are not compared.
        if (QString::fromLatin1(c2.query).trimmed().isEmpty()) {
            EXPECT_EQ(shown.size(), 10);
            EXPECT_FALSE(c.searching());
        } else {
            EXPECT_EQ(titles(shown), c2.sections);
            // A search without a result has no first section to ask for entries.
            if (!shown.isEmpty()) {
                EXPECT_EQ(subTitles(c.filteredSubsections(shown.first())), c2.firstSectionEntries);
            }
        }
        EXPECT_EQ(c.selectedTopic(), c2.selected);
    }
}

}  // namespace
