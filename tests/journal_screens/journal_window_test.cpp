#include "app/app_navigator.h"
#include "journal_screens_fixture.h"
#include "routes/app_routes.h"
#include "screen/local_screen/journal/local_journal_entries_add.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/journal_entries/journal_entry_form_page.h"
#include "widget/journal_entries/journal_lines_model.h"
#include "widget/journal_entries/journal_picker_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTableView>

namespace {

// The manual entry form driven through its window, as the platform
// delivers a user's clicks and keys.
class JournalWindowTest : public JournalScreensTest {
protected:
    void SetUp() override {
        JournalScreensTest::SetUp();
        leaf(QStringLiteral("1191"), QStringLiteral("debit"), 1000);
        leaf(QStringLiteral("2191"), QStringLiteral("credit"), 200, QStringLiteral("2100"));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        screens = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
        screens->open(QStringLiteral("/localJournalEntriesAdd"));
        auto* add = screens->page<LocalJournalEntriesAdd>();
        ASSERT_TRUE(add);
        form = add->page();
        ASSERT_TRUE(WindowInput::ready(form));
    }
    void TearDown() override {
        screens.reset();
        JournalScreensTest::TearDown();
    }
    QTableView* lines() const { return form->linesView(); }
    QRect cell(int row, int column) const { return lines()->visualRect(lines()->model()->index(row, column)); }
    // The account editor open on that row, when there is one.
    JournalPickerEdit* pickerOn(int row) const {
        for (auto* e : lines()->viewport()->findChildren<JournalPickerEdit*>())
            if (e->isVisible() && e->geometry().intersects(cell(row, JournalLinesModel::Account))) return e;
        return nullptr;
    }
    static bool popupShown(JournalPickerEdit* e) { return e && e->isPopupShown(); }

    std::unique_ptr<AppWindow> screens;
    JournalEntryFormPage* form = nullptr;
};

TEST_F(JournalWindowTest, AccountPickerOpensByClickTypingAndF2) {
    // A click on the account cell opens the picker with its options.
    WindowInput::scrollTo(lines());
    WindowInput::click(lines()->viewport(), cell(0, JournalLinesModel::Account).center());
    JournalPickerEdit* first = pickerOn(0);
    ASSERT_TRUE(first) << "no editor after a click";
    EXPECT_TRUE(popupShown(first)) << "the options open on the click";
    // Typing narrows them; Down and Enter choose, as in any list.
    WindowInput::type(lines(), QStringLiteral("2191"));
    ASSERT_EQ(pickerOn(0), first) << "the editor stays open while typing";
    EXPECT_TRUE(popupShown(first));
    EXPECT_EQ(first->shownLabels(), QStringList{QStringLiteral("2191 - Account 2191")});
    WindowInput::key(lines(), Qt::Key_Down);
    WindowInput::key(lines(), Qt::Key_Return);
    EXPECT_EQ(lines()->model()->index(0, JournalLinesModel::Account).data().toString(), QStringLiteral("2191 - Account 2191"));
    EXPECT_FALSE(popupShown(first));

    // The keyboard: Escape leaves the cell, Down moves to the next line's
    // account and opens its picker.
    WindowInput::key(lines(), Qt::Key_Escape);
    ASSERT_FALSE(pickerOn(0));
    WindowInput::key(lines(), Qt::Key_Down);
    JournalPickerEdit* second = pickerOn(1);
    ASSERT_TRUE(second) << "moving onto the cell opens no picker";
    EXPECT_TRUE(popupShown(second));
    WindowInput::key(lines(), Qt::Key_Escape);  // the list
    EXPECT_FALSE(popupShown(second));
    ASSERT_EQ(pickerOn(1), second) << "the first Escape closes only the list";
    WindowInput::key(lines(), Qt::Key_Escape);  // the cell
    ASSERT_FALSE(pickerOn(1));

    // Typing on the selected cell opens the picker with what was typed.
    WindowInput::type(lines(), QStringLiteral("11"));
    second = pickerOn(1);
    ASSERT_TRUE(second) << "typing on the cell opens no picker";
    EXPECT_EQ(second->text(), QStringLiteral("11"));
    EXPECT_TRUE(popupShown(second));
    EXPECT_TRUE(second->shownLabels().contains(QStringLiteral("1191 - Account 1191")));
    WindowInput::key(lines(), Qt::Key_Escape);
    WindowInput::key(lines(), Qt::Key_Escape);
    ASSERT_FALSE(pickerOn(1));

    // F2 opens it too; a click on an option chooses it.
    WindowInput::key(lines(), Qt::Key_F2);
    second = pickerOn(1);
    ASSERT_TRUE(second) << "F2 opens no picker";
    second->clear();
    WindowInput::type(lines(), QStringLiteral("1191"));
    ASSERT_TRUE(popupShown(second));
    QAbstractItemView* list = second->popup();
    EXPECT_TRUE(WindowInput::visibleInWindow(list));
    WindowInput::click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(lines()->model()->index(1, JournalLinesModel::Account).data().toString(), QStringLiteral("1191 - Account 1191"));
    EXPECT_EQ(lines()->model()->rowCount(), 3) << "a chosen account on the last line offers a new one";
}

TEST_F(JournalWindowTest, AnEntryWithoutAmountsShowsNoVerdict) {
    EXPECT_FALSE(form->balanceBar()->isVisible()) << form->balanceBar()->text().toStdString();
    WindowInput::scrollTo(lines());
    WindowInput::click(lines()->viewport(), cell(0, JournalLinesModel::Debit).center());
    WindowInput::type(lines(), QStringLiteral("25"));
    EXPECT_TRUE(form->balanceBar()->isVisible());
    EXPECT_EQ(form->balanceBar()->text(), QStringLiteral("⚠ Not balanced — Difference 25.00"));
    EXPECT_FALSE(form->balanceBarIsGreen());
    // Clearing the amount takes the verdict away again.
    WindowInput::key(lines(), Qt::Key_Backspace);
    WindowInput::key(lines(), Qt::Key_Backspace);
    EXPECT_FALSE(form->balanceBar()->isVisible());
}

}  // namespace
