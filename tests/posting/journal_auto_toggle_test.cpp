/*
 * Shows the journal switch on a small form page and checks that clicks, stored preferences and
 * visibility agree. A click writes the key the toggle was built with, while journal_auto_enabled
 * decides whether the toggle appears at all. Preferences must be set before the page is built, or
 * be followed by refresh(), for the toggle to show them.
 */
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "support/navo_test.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// A form page as document screens hold the switch: fields, then the switch
// beside the save button.
class JournalAutoToggleTest : public NavoTest {
protected:
    // Replacing page destroys the former page with its child widgets, so a toggle returned earlier
    // must not be used after the next call.
    JournalAutoToggle* buildPage(const QString& key) {
        page = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(page.get());
        column->addWidget(new QLineEdit(page.get()));
        auto* toggle = new JournalAutoToggle(key, page.get());
        column->addWidget(toggle);
        column->addWidget(new QPushButton(QStringLiteral("save"), page.get()));
        page->resize(420, 300);
        page->show();
        return toggle;
    }
    std::unique_ptr<QWidget> page;
};

TEST_F(JournalAutoToggleTest, ClickingWritesTheKindsKeyAndShowsThePausedNote) {
    JournalAutoToggle* toggle = buildPage("journal_auto_vouchers");
    // Visibility checks and mouse clicks need the window to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    QAbstractButton* sw = toggle->switchButton();
    QLabel* note = toggle->pausedNote();
    // Never written: on, without the note.
    EXPECT_TRUE(toggle->isVisible());
    EXPECT_TRUE(sw->isChecked());
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(note->text(), txt("7068"));

    QTest::mouseClick(sw, Qt::LeftButton);
    // The fallback is the opposite of the expected value, here and after the second click, so a
    // key that was not written would fail the check.
    EXPECT_FALSE(prefs().getBool("journal_auto_vouchers", true));
    EXPECT_FALSE(FeaturesHelper::journalAutoVouchers());
    EXPECT_FALSE(sw->isChecked());
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(prefs().getBool("journal_auto_enabled", true));  // the master is never touched

    QTest::mouseClick(sw, Qt::LeftButton);
    EXPECT_TRUE(prefs().getBool("journal_auto_vouchers", false));
    EXPECT_TRUE(FeaturesHelper::journalAutoVouchers());
    EXPECT_FALSE(note->isVisible());
}

TEST_F(JournalAutoToggleTest, MasterSwitchOffHidesItAndAStoredOffShowsTheNote) {
    // Stored while the master is off as well, so the later steps can tell hidden by the master
    // from switched off by its own key.
    prefs().setBool("journal_auto_sales", false);
    prefs().setBool("journal_auto_enabled", false);
    JournalAutoToggle* hidden = buildPage("journal_auto_sales");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    EXPECT_FALSE(hidden->isVisible());

    // Turned back on, a refresh brings the same toggle back.
    prefs().setBool("journal_auto_enabled", true);
    // The preference was changed behind the widget's back, so refresh() is what makes it read the
    // master again.
    hidden->refresh();
    EXPECT_TRUE(hidden->isVisible());

    // A fresh page shows that the stored off state is picked up on construction, without a click.
    JournalAutoToggle* shown = buildPage("journal_auto_sales");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->switchButton()->isChecked());
    EXPECT_TRUE(shown->pausedNote()->isVisible());
}
