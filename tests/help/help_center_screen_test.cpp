/*
 * Drives the help center page as a user would: opened with different arguments, searched by
 * typing, clicked open and closed, and reached from an error dialog. The open() helper builds the
 * navigation stack and hands back the page; openCards() and openEntries() then reduce its cards
 * and tiles to short values that can be compared in one line. Open and outlined are two separate
 * states of an entry, and several tests check both. Scrolling ends some time after the page opens,
 * so the tests that depend on it wait for it.
 */
#include "help_fixture.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "screen/local_screen/about/local_about_page.h"
#include "screen/shared_screen/help_center/help_center_screen.h"
#include "screen/shared_screen/help_center/help_content_paragraph.h"
#include "screen/shared_screen/help_center/help_related_errors_card.h"
#include "screen/shared_screen/help_center/help_section_card.h"
#include "screen/shared_screen/help_center/help_subsection_tile.h"
#include "widget/general/main_layout.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

namespace {

// Which cards are open, by position, e.g. "0001000000".
QString openCards(const HelpCenterScreen* s) {
    QString out;
    for (const HelpSectionCard* c : s->cards()) out.append(c->isExpanded() ? QLatin1Char('1') : QLatin1Char('0'));
    return out;
}

// The open and the outlined entries over all cards.
QStringList openEntries(const HelpCenterScreen* s, bool outlined = false) {
    // A tile counts by its own state, even when the card around it is closed, so openCards() is
    // needed beside this to know what can be seen.
    QStringList out;
    for (const HelpSectionCard* c : s->cards())
        for (const HelpSubsectionTile* t : c->tiles())
            if (outlined ? t->isHighlighted() : t->isExpanded()) out.append(helpTopicName(t->topic()));
    return out;
}

// Paragraph labels hold rich text. Passing it through a document drops the tags and turns escaped
// signs back, which leaves the words as a reader sees them.
QString plain(const QLabel* l) {
    QTextDocument d;
    d.setHtml(l->text());
    return d.toPlainText();
}

class HelpCenterScreenTest : public HelpScreensTest {
protected:
    // offAllNamed() first puts the about page at the bottom of the stack, so a second call in the
    // same test does not pile one help page on another. The callers check the result for null
    // before they use it.
    HelpCenterScreen* open(const QVariant& args = {}) {
        nav->offAllNamed(QStringLiteral("/localAboutPage"));
        nav->to(QStringLiteral("/helpCenter"), args);
        settle();
        return page<HelpCenterScreen>();
    }
};

// Covers the two forms a topic can arrive in, bare or in a map under "topic", and the two ways to
// arrive without a usable entry: no argument falls back to companyInfo, while a topic that has no
// entry opens nothing and leaves the list at its top.
TEST_F(HelpCenterScreenTest, OpensAtItsTopicWithOnlyThatSectionAndEntryOpenAndScrollsToIt) {
    const QVariant warehouses = QVariant::fromValue(HelpTopic::warehouses);
    const struct {
        const char* name;
        QVariant args;
        QString cards;
        QStringList entries;
        bool scrolls;
    } cases[] = {
        {"no argument", QVariant(), "1000000000", {"companyInfo"}, true},
        {"map", QVariantMap{{"topic", warehouses}}, "0001000000", {"warehouses"}, true},
        {"bare topic", warehouses, "0001000000", {"warehouses"}, true},
        {"topic without an entry", QVariant::fromValue(HelpTopic::financialReports), "0000000000", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HelpCenterScreen* s = open(c.args);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(openCards(s), c.cards);
        EXPECT_EQ(openEntries(s), c.entries);
        EXPECT_EQ(openEntries(s, true), c.entries);
        // With nothing to scroll to, the second settle() gives a late scroll time to show itself
        // before the position is checked.
        if (!c.scrolls) {
            settle();
            EXPECT_FALSE(s->hasScrolled());
            EXPECT_EQ(s->scrollArea()->verticalScrollBar()->value(), 0);
            continue;
        }
        HelpSectionCard* card = s->highlightCard();
        ASSERT_NE(card, nullptr);
        // The place of the '1' is the card's index: "0001000000" gives 3, the fourth card.
        EXPECT_EQ(card, s->cards().at(c.cards.indexOf(QLatin1Char('1'))));
        QScrollBar* bar = s->scrollArea()->verticalScrollBar();
        // A scroll bar cannot pass its own range, so a card near the end of the list may have a
        // target that the bar can't reach. Clamping gives the value where it really stops; without
        // it the wait below could run out.
        const int target = std::clamp(s->scrollTargetFor(card), bar->minimum(), bar->maximum());
        // Waits for the final position as well as the flag, so the geometry below is not measured
        // in the middle of a scroll.
        ASSERT_TRUE(waitFor([&] { return s->hasScrolled() && bar->value() == target; }));
        shot(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        // The first card may already stand at the top, where a target of 0 is right, so the checks
        // for a moved list are left to the other cards.
        if (card != s->cards().first()) {
            EXPECT_GT(target, 0);
            // The card's top is in view, near the top of the list.
            const int top = card->mapTo(s->scrollArea()->viewport(), QPoint(0, 0)).y();
            EXPECT_GE(top, 0);
            EXPECT_LT(top, s->scrollArea()->viewport()->height() / 4);
        }
    }
}

TEST_F(HelpCenterScreenTest, TypingFiltersByTitleAndClearingReturnsToTheFirstSection) {
    setLanguage(QStringLiteral("en"));
    HelpCenterScreen* s = open(QVariant::fromValue(HelpTopic::warehouses));
    ASSERT_NE(s, nullptr);
    // The opening scroll is let through first, so that it does not overlap with the typing.
    ASSERT_TRUE(waitFor([&] { return s->hasScrolled(); }));
    EXPECT_FALSE(s->clearAction()->isVisible());

    // "company" is found in an entry's title and not in its section's, so the card stays with that
    // one tile.
    QTest::keyClicks(s->searchField(), QStringLiteral("company"));
    ASSERT_EQ(s->cards().size(), 1);
    EXPECT_EQ(s->cards().first()->title(), "Getting Started");
    EXPECT_TRUE(s->cards().first()->isExpanded());
    ASSERT_EQ(s->cards().first()->tiles().size(), 1);
    EXPECT_EQ(s->cards().first()->tiles().first()->title(), "Company Information");
    // While searching nothing is outlined.
    EXPECT_EQ(openEntries(s, true), QStringList());
    EXPECT_TRUE(s->clearAction()->isVisible());

    s->searchField()->clear();
    // Here the section's own title matches and none of its entries do: the card is shown open, but
    // empty.
    QTest::keyClicks(s->searchField(), QStringLiteral("getting"));
    ASSERT_EQ(s->cards().size(), 1);
    EXPECT_TRUE(s->cards().first()->isExpanded());
    EXPECT_TRUE(s->cards().first()->tiles().isEmpty());

    s->searchField()->clear();
    QTest::keyClicks(s->searchField(), QStringLiteral("template"));
    EXPECT_TRUE(s->cards().isEmpty());
    EXPECT_TRUE(s->noResultView()->isVisible());
    EXPECT_FALSE(s->scrollArea()->isVisible());
    // Labels without text are left out, so the comparison holds the two messages alone.
    QStringList texts;
    for (const QLabel* l : s->noResultView()->findChildren<QLabel*>())
        if (!l->text().isEmpty()) texts.append(l->text());
    EXPECT_EQ(texts, (QStringList{"No results found", "Try different search terms"}));

    // Clearing goes back to the first section and companyInfo, not to the warehouses topic the
    // page was opened with.
    s->clearAction()->trigger();
    EXPECT_EQ(s->searchField()->text(), QString());
    EXPECT_FALSE(s->noResultView()->isVisible());
    EXPECT_EQ(openCards(s), "1000000000");
    EXPECT_EQ(openEntries(s, true), QStringList{"companyInfo"});
    EXPECT_EQ(openEntries(s), QStringList{"companyInfo"});
}

TEST_F(HelpCenterScreenTest, TilesOpenAndCloseByTheirTitleRows) {
    HelpCenterScreen* s = open();
    ASSERT_NE(s, nullptr);
    // Opened without an argument, the page has its first card open, so the second one starts
    // closed and one click must open it.
    HelpSectionCard* sales = s->cards().at(1);
    EXPECT_FALSE(sales->isExpanded());
    QTest::mouseClick(sales->header(), Qt::LeftButton);
    EXPECT_TRUE(sales->isExpanded());
    HelpSubsectionTile* reprint = sales->tile(HelpTopic::reprintInvoice);
    ASSERT_NE(reprint, nullptr);
    QTest::mouseClick(reprint->header(), Qt::LeftButton);
    EXPECT_TRUE(reprint->isExpanded());
    // A click opens an entry without outlining it; the outline belongs to the topic the page was
    // opened at.
    EXPECT_FALSE(reprint->isHighlighted());
    QTest::mouseClick(sales->header(), Qt::LeftButton);
    EXPECT_FALSE(sales->isExpanded());
}

TEST_F(HelpCenterScreenTest, EntriesShowTheirParagraphsAndTheCodesOfTheirErrors) {
    setLanguage(QStringLiteral("en"));
    HelpCenterScreen* s = open();
    ASSERT_NE(s, nullptr);
    HelpSubsectionTile* printer = s->cards().first()->tile(HelpTopic::printingSetup);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->title(), "Printer Setup");
    ASSERT_NE(printer->relatedErrors(), nullptr);
    // The order counts too, and the chips below must follow the same one.
    EXPECT_EQ(printer->relatedErrors()->codes(), (QStringList{"1523", "1524", "1528", "1530", "1517", "479"}));
    QStringList chips;
    for (const QLabel* l : printer->relatedErrors()->findChildren<QLabel*>(QStringLiteral("helpErrorChip")))
        chips.append(l->text());
    EXPECT_EQ(chips, printer->relatedErrors()->codes());
    // An entry without error codes has no card at all, rather than an empty one.
    EXPECT_EQ(s->cards().at(1)->tile(HelpTopic::reprintInvoice)->relatedErrors(), nullptr);

    // The literal entry in English: the title and its five emphasised lines.
    HelpSubsectionTile* favorites = s->cards().first()->tile(HelpTopic::favorites);
    ASSERT_NE(favorites, nullptr);
    EXPECT_EQ(favorites->title(), "Favorites (Quick Access)");
    ASSERT_EQ(favorites->paragraphs().size(), 5);
    const QLabel* first = favorites->paragraphs().first()->lineLabels().first();
    EXPECT_EQ(plain(first), "Purpose: Collect your most-used screens in one place, grouped by category.");
    EXPECT_TRUE(first->text().contains(QStringLiteral("<b style=\"color:")));

    // Built without a page, to check the drawn markers: "1- x" comes out as "1. x", the same form
    // as "2. y". The "<b>" must survive as visible text, which it does only if the paragraph
    // escapes it before it goes into the rich text label.
    HelpContentParagraph p(QStringLiteral("1- x\n2. y\n\u2022 z <b>"), QColor(Qt::blue));
    QStringList lines;
    for (const QLabel* l : p.lineLabels()) lines.append(plain(l));
    EXPECT_EQ(lines, (QStringList{"1. x", "2. y", QStringLiteral("\u2022 z <b>")}));
}

TEST_F(HelpCenterScreenTest, TheHelpButtonOfAnErrorDialogOpensThePageAtItsTopicInTheFrameOfTheMode) {
    for (const char* mode : {"local", "online"}) {
        SCOPED_TRACE(mode);
        // The mode is stored before the page opens, because the frame checked below follows it.
        // The route underneath stays the local about page in both rounds.
        prefs().setString(QStringLiteral("mode"), QString::fromLatin1(mode));
        nav->offAllNamed(QStringLiteral("/localAboutPage"));
        CustomDefaultDialogs::error(QStringLiteral("Error"), QStringLiteral("x"), QStringLiteral("1564"));
        ASSERT_TRUE(bool(dialogs->lastRequest().onHelp));
        // Calls what the dialog's help button would run. Code 1564 leads to the warehouses entry.
        dialogs->lastRequest().onHelp();
        settle();
        HelpCenterScreen* s = page<HelpCenterScreen>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(openEntries(s), QStringList{"warehouses"});
        const MainLayout* frame = s->findChild<MainLayout*>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->system(), QLatin1String(mode) == QLatin1String("online") ? AppSystem::Online : AppSystem::Local);
        ASSERT_NE(frame->titleBar(), nullptr);
        bool titled = false;
        for (const QLabel* l : frame->titleBar()->findChildren<QLabel*>()) titled |= l->text() == txt("6000");
        EXPECT_TRUE(titled);
        // Back where it came from, the controller goes with the page.
        nav->back();
        settle();
        EXPECT_FALSE(Services::isRegisteredNamed(QStringLiteral("HelpCenterController")));
        EXPECT_NE(page<LocalAboutPage>(), nullptr);
    }
}

}  // namespace
