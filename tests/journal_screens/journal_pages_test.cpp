/*
 * Drives the real journal screens with mouse and key events, once over the local database and once
 * against the fake company server. The fixture's helpers open a table cell, type into its editor,
 * pick from its pop-up and fill a whole balanced entry. The tests then follow that entry from the
 * form to the register, through posting and reversal, and into the details dialog. `openScreens`
 * has to run before any page is looked up, and entries or server replies needed for the first load
 * must be in place before it. What the user is told is read from the shared `dialogs`.
 */
#include "app/app_navigator.h"
#include "controller/journal/journal_register_controller.h"
#include "data/data_source/local/journal/local_journal_store.h"
#include "core/services/service_registry.h"
#include "journal_screens_fixture.h"
#include "routes/app_routes.h"
#include "screen/local_screen/journal/local_journal_entries_add.h"
#include "screen/local_screen/journal/local_journal_entries_view.h"
#include "screen/online_screen/journal/online_journal_entries_add.h"
#include "screen/online_screen/journal/online_journal_entries_view.h"
#include "support/real_screens.h"
#include "widget/general/custom_data_table.h"
#include "widget/journal_entries/journal_entry_details_dialog.h"
#include "widget/journal_entries/journal_entry_form_page.h"
#include "widget/journal_entries/journal_lines_model.h"
#include "widget/journal_entries/journal_picker_edit.h"
#include "widget/journal_entries/journal_register_page.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The entry form and the register as a user drives them: cells clicked,
// text typed, options chosen from the pop-up, buttons pressed.
class JournalPagesTest : public JournalScreensTest {
protected:
    // The screens go first, while the fixture they run on is still standing.
    void TearDown() override {
        screens.reset();
        JournalScreensTest::TearDown();
    }
    // The mode is stored before the screens are built, and the language is set after them but
    // before the route opens, so the page is built with English texts.
    void openScreens(bool online, const QString& route) {
        prefs().setString(QStringLiteral("mode"), online ? QStringLiteral("online") : QStringLiteral("local"));
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));  // the screens' services start in Arabic
        screens->nav()->offAllNamed(route);
        RealScreens::settle();
    }
    // NAVO_SHOTS=1 keeps a picture of the screen in /tmp/kit_shots/.
    void shot(const QString& name) const {
        if (qEnvironmentVariableIsEmpty("NAVO_SHOTS")) return;
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        screens->stack()->grab().save(QStringLiteral("/tmp/kit_shots/%1.png").arg(name));
    }
    // Null when another kind of page is showing, which lets the tests wait for a page change by
    // asking for the page they expect.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }

    // The editor that a click on the cell opens.
    static QLineEdit* openEditor(QTableView* view, int row, int column) {
        // Clicks the middle of the cell, then looks for a visible line edit lying over it. Both
        // checks matter, since the viewport may hold editors that are hidden or belong to another
        // cell. Null means the cell opened no editor, so callers check before typing.
        const QModelIndex index = view->model()->index(row, column);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        RealScreens::settle();
        for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible() && e->geometry().intersects(view->visualRect(index))) return e;
        return nullptr;
    }
    static void typeInto(QLineEdit* e, const QString& text) {
        // Characters go in one by one as key events, so the edit treats them as typing. `setText`
        // would not emit `textEdited`, and the pop-up and the running totals would not be tested
        // as a user meets them. The text of the event carries the character, so no key code is
        // needed.
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // Types part of a code into the account (or cost-center) cell and
    // takes the option whose label starts with `option` from the pop-up.
    static void pick(QTableView* view, int row, int column, const QString& typed, const QString& option) {
        // The cast gives null both when no editor opened and when the cell has a plain one without
        // a pop-up. A failed `ASSERT` leaves only this helper; the calling test runs on.
        auto* edit = qobject_cast<JournalPickerEdit*>(openEditor(view, row, column));
        ASSERT_TRUE(edit) << "row " << row;
        typeInto(edit, typed);
        // Read after typing, when the options are already narrowed. The position in this list is
        // used as the row in the pop-up below, so both have to be in the same order. If several
        // labels start with `option`, the last one is taken.
        const QStringList offered = edit->shownLabels();
        int n = -1;
        for (int i = 0; i < offered.size(); ++i)
            if (offered[i].startsWith(option)) n = i;
        ASSERT_GE(n, 0) << option.toStdString() << " not offered for " << typed.toStdString();
        QAbstractItemView* popup = edit->popup();
        ASSERT_TRUE(popup->isVisible());
        // Setting the current row only highlights it; Return is what takes the option.
        popup->setCurrentIndex(popup->model()->index(n, 0));
        QTest::keyClick(popup, Qt::Key_Return);
        RealScreens::settle();
    }
    static void typeAmount(QTableView* view, int row, int column, const QString& text) {
        QLineEdit* edit = openEditor(view, row, column);
        ASSERT_TRUE(edit) << "row " << row;
        // Selects what the cell already shows, so the typed amount replaces it instead of being
        // added to it.
        edit->selectAll();
        typeInto(edit, text);
        RealScreens::settle();
    }
    static void deleteRow(QTableView* view, int row) {
        // The delete button is drawn in the Action cell, so a click in the middle of that cell
        // presses it.
        const QModelIndex index = view->model()->index(row, JournalLinesModel::Action);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        RealScreens::settle();
    }
    // Fills Dr on the first line and Cr on the second, watching the bar.
    void fillEntry(JournalEntryFormPage* form, const QString& debitCode, const QString& creditCode, const QString& amount) {
        // Leaves a balanced entry with a third, empty line behind, which the caller has to delete
        // before the entry can be saved. It needs a fresh form with two lines.
        QTableView* lines = form->linesView();
        EXPECT_EQ(lines->model()->rowCount(), 2);
        EXPECT_FALSE(form->balanceBar()->isVisible()) << "no verdict on an entry without amounts";
        // Types the start of one code and the end of the other. For 1191 and 2191 that is "119"
        // and "191", so the picker has to match inside a code as well. "191" fits both accounts,
        // which is why the full code names the option.
        pick(lines, 0, JournalLinesModel::Account, debitCode.left(3), debitCode);
        typeAmount(lines, 0, JournalLinesModel::Debit, amount);
        EXPECT_FALSE(lines->model()->flags(lines->model()->index(0, JournalLinesModel::Credit)) & Qt::ItemIsEnabled)
            << "a debit closes the credit";
        pick(lines, 1, JournalLinesModel::Account, creditCode.right(3), creditCode);
        ASSERT_EQ(lines->model()->rowCount(), 3) << "the touched last line offers a new one";
        EXPECT_FALSE(form->balanceBarIsGreen());
        QLineEdit* credit = openEditor(lines, 1, JournalLinesModel::Credit);
        ASSERT_TRUE(credit);
        // The last digit is held back: for 500 this types "50", leaving 500 against 50. The final
        // "0" goes into the same open editor and makes it 500, so the bar must turn green while
        // typing, without the cell being left.
        typeInto(credit, amount.left(amount.size() - 1));
        RealScreens::settle();
        EXPECT_FALSE(form->balanceBarIsGreen());
        typeInto(credit, amount.right(1));
        RealScreens::settle();
        EXPECT_TRUE(form->balanceBarIsGreen()) << form->balanceBar()->text().toStdString();
        EXPECT_EQ(form->balanceBar()->text(), QStringLiteral("✔ Balanced — Difference 0.00"));
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(JournalPagesTest, LocalEntryTypedSavedPostedReversedAndShown) {
    // The starting balances to follow: posting 500 takes 1191 from 1000 to 1500 and 2191 from 200
    // to 700, and the reversal brings both back.
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 1000);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 200, QStringLiteral("2100"));
    openScreens(false, QStringLiteral("/localJournalEntriesView"));
    LocalJournalEntriesView* view = page<LocalJournalEntriesView>();
    ASSERT_TRUE(view);
    // With no entries yet there is nothing to print, so the button is off.
    EXPECT_TRUE(view->page()->emptyState()->isVisible());
    EXPECT_FALSE(view->page()->printButton()->isEnabled());
    QTest::mouseClick(view->page()->addButton(), Qt::LeftButton);
    RealScreens::settle();
    LocalJournalEntriesAdd* add = page<LocalJournalEntriesAdd>();
    ASSERT_TRUE(add);
    JournalEntryFormPage* form = add->page();
    EXPECT_EQ(form->numberField()->text(), QStringLiteral("JE-000001"));

    // Saving at once is refused with the totals.
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(lastDialog(), QStringLiteral("Entry is unbalanced. Debit: 0.0, Credit: 0.0"));

    fillEntry(form, QStringLiteral("1191"), QStringLiteral("2191"), QStringLiteral("500"));
    // The cost center is looked up in the database, so the test does not rest on a particular
    // seeded code.
    QSqlQuery center = run(QStringLiteral("SELECT id, code FROM cost_centers WHERE is_active = 1 ORDER BY code LIMIT 1"));
    ASSERT_TRUE(center.next());
    // Nothing is typed: opening the cell has to offer the cost centers by itself.
    pick(form->linesView(), 0, JournalLinesModel::CostCenter, QString(), center.value(1).toString());
    QLineEdit* note = openEditor(form->linesView(), 1, JournalLinesModel::Description);
    ASSERT_TRUE(note);
    typeInto(note, QStringLiteral("loan"));
    // The entry is balanced, but the empty third line has no account and blocks the save until it
    // is deleted.
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(lastDialog(), QStringLiteral("Please select an account for all lines")) << "the trailing empty line";
    shot(QStringLiteral("journal_form_local"));
    deleteRow(form->linesView(), 2);
    ASSERT_EQ(form->linesView()->model()->rowCount(), 2);
    EXPECT_EQ(form->linesView()->model()->index(1, JournalLinesModel::Action).data().toString(), QString())
        << "no delete button on the last two lines";

    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // A successful save leads back to the register by itself, so the return of that page is the
    // sign that it went through.
    ASSERT_TRUE(waitFor([&] { return page<LocalJournalEntriesView>() != nullptr; }, 4000));
    RealScreens::settle();
    // The navigator's idea of the current page and the widget on show must agree after going back.
    EXPECT_EQ(screens->nav()->currentPage(), screens->stack()->currentWidget());
    EXPECT_EQ(lastDialog(), QStringLiteral("Entry added successfully"));
    // No condition is needed, as the register was empty before and this save wrote the only entry.
    QSqlQuery saved = run(QStringLiteral("SELECT id, is_posted, created_by, reference_type FROM journal_entries"));
    ASSERT_TRUE(saved.next());
    const qint64 entryId = saved.value(0).toLongLong();
    EXPECT_EQ(saved.value(1).toInt(), 0);
    EXPECT_EQ(saved.value(2).toLongLong(), 7) << "the signed-in user";
    EXPECT_EQ(saved.value(3).toString(), QStringLiteral("manual"));
    // Ordered by line number, so the first row is the debit line and the second the credit line.
    QSqlQuery lines = run(QStringLiteral("SELECT account_id, debit, credit, cost_center_id, description FROM journal_entry_lines "
                                         "WHERE journal_entry_id = ? ORDER BY line_number"),
                        {entryId});
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toLongLong(), accountId(QStringLiteral("1191")));
    EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), 500);
    EXPECT_EQ(lines.value(3).toLongLong(), center.value(0).toLongLong());
    ASSERT_TRUE(lines.next());
    EXPECT_DOUBLE_EQ(lines.value(2).toDouble(), 500);
    // A line without a cost center stores null, not 0 or an id that points nowhere.
    EXPECT_TRUE(lines.value(3).isNull());
    EXPECT_EQ(lines.value(4).toString(), QStringLiteral("loan"));
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), 1000) << "a draft moves nothing";

    // The register: post, then reverse through both questions.
    JournalRegisterPage* reg = page<LocalJournalEntriesView>()->page();
    CustomDataTable* table = reg->table();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->cellText(0, JournalRegisterPage::Status), QStringLiteral("Unposted"));
    dialogs->clear();  // only the questions from here on wait for an answer
    // Action 0 means whatever the row offers first: posting on a draft, reversing on a posted
    // entry.
    RealScreens::clickAction(table, 0, JournalRegisterPage::Actions, 0);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Confirm Post"));
    dialogs->answer(true);
    RealScreens::settle();
    EXPECT_EQ(lastDialog(), QStringLiteral("Entry posted successfully"));
    // Both balances grow by 500, because 1191 is a debit account that was debited and 2191 a
    // credit account that was credited.
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), 1500);
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("2191")), 700);
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->cellText(0, JournalRegisterPage::Status), QStringLiteral("Posted"));
    // Checked before the next click, which relies on the first button having turned from post to
    // reverse.
    ASSERT_EQ(table->rowAt(0)->cells[JournalRegisterPage::Actions].actions.first().id, QStringLiteral("reverse"));

    dialogs->clear();  // only the questions from here on wait for an answer
    RealScreens::clickAction(table, 0, JournalRegisterPage::Actions, 0);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Confirm Reversal"));
    dialogs->answer(true);
    // The second question comes up only after the first is answered, so the screen is settled
    // between the two answers.
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Confirm Reverse"));
    dialogs->answer(true);
    RealScreens::settle();
    EXPECT_EQ(lastDialog(), QStringLiteral("Entry reversed successfully"));
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), 1000);
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("2191")), 200);
    ASSERT_EQ(table->rowCount(), 2);
    // Row 0 is the reversal and row 1 the original. Neither may be posted or reversed any more, so
    // only the details button is left on both.
    for (int r = 0; r < 2; ++r) {
        const QList<TableAction>& actions = table->rowAt(r)->cells[JournalRegisterPage::Actions].actions;
        ASSERT_EQ(actions.size(), 1) << r;
        EXPECT_EQ(actions.first().id, QStringLiteral("details")) << r;
    }
    EXPECT_EQ(table->cellText(1, JournalRegisterPage::Status), QStringLiteral("Reversed"));
    // The reversal's description is stored text and stays Arabic on an English screen. It carries
    // the number of the entry it reverses.
    EXPECT_EQ(table->cellText(0, JournalRegisterPage::Description), QStringLiteral("عكس قيد: JE-000001"));
    EXPECT_EQ(reg->totalsBadge()->text(), QStringLiteral("✔ Balanced"));
    EXPECT_EQ(reg->totalsCount()->text(), QStringLiteral("Total Entries: 2"));

    shot(QStringLiteral("journal_register_local"));
    // A tap on the row, beside its buttons, opens the details.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, JournalRegisterPage::Description)).center());
    RealScreens::settle();
    shot(QStringLiteral("journal_details_local"));
    JournalEntryDetailsDialog* details = JournalEntryDetailsDialog::current();
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->rowTexts().contains(QStringLiteral("Entry No.: JE-000001")));
    // The date keeps "yyyy-MM-dd" reading left to right in either language.
    bool dateIsolated = false;
    // 0x2066 opens a left-to-right isolate and 0x2069 closes it. The two hyphens stand for the
    // yyyy-MM-dd form, so the test does not depend on the day it runs.
    for (const QString& t : details->rowTexts())
        dateIsolated |= t.startsWith(QStringLiteral("Date: ") + QChar(0x2066)) && t.endsWith(QChar(0x2069)) && t.count('-') == 2;
    EXPECT_TRUE(dateIsolated) << details->rowTexts().join('|').toStdString();
    // The whole text is compared, so it also shows that a line without a cost center gets no cost
    // center part. The debit line below has one, and only its start is checked because the name
    // comes from the database.
    EXPECT_TRUE(details->rowTexts().contains(QStringLiteral("Account 2191  :  500.00"))) << details->rowTexts().join('|').toStdString();
    bool centerShown = false;
    for (const QString& t : details->rowTexts())
        centerShown |= t.startsWith(QStringLiteral("Account 1191  :  500.00 | Cost Center: "));
    EXPECT_TRUE(centerShown) << details->rowTexts().join('|').toStdString();
    details->reject();
}

TEST_F(JournalPagesTest, LocalRegisterFiltersFromItsControls) {
    // Written before the screen opens, so that its first load finds them. The two posted entries
    // add up to 40 + 30 = 70, the total expected at the end; the draft of 10 must stay out of it.
    postEntry(QStringLiteral("2026-01-05"), {{QStringLiteral("1111"), 40, 0}, {QStringLiteral("3100"), 0, 40}}, true,
              QStringLiteral("opening_balance"));
    postEntry(QStringLiteral("2026-01-06"), {{QStringLiteral("1111"), 30, 0}, {QStringLiteral("3100"), 0, 30}}, true,
              QStringLiteral("opening_balance_customer"));
    postEntry(QStringLiteral("2026-02-01"), {{QStringLiteral("1111"), 10, 0}, {QStringLiteral("3100"), 0, 10}}, false);
    openScreens(false, QStringLiteral("/localJournalEntriesView"));
    JournalRegisterPage* reg = page<LocalJournalEntriesView>()->page();
    ASSERT_TRUE(reg);
    CustomDataTable* table = reg->table();
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_TRUE(reg->allChip()->isChecked());
    // One more than the ten types of `JournalRegisterLook::filterTypes`: index 0 stands for no
    // type filter, and clearing goes back to it.
    EXPECT_EQ(reg->typeFilter()->count(), 11);

    // Chooses by key and not by the translated label. `setCurrentIndex` from code does not emit
    // `activated`, which Qt keeps for a user's choice, so the signal is emitted by hand.
    auto chooseType = [&](const QString& key) {
        const int i = reg->typeFilter()->findData(key);
        ASSERT_GE(i, 0) << key.toStdString();
        reg->typeFilter()->setCurrentIndex(i);
        Q_EMIT reg->typeFilter()->activated(i);
        RealScreens::settle();
    };
    // Posted, unposted and all exclude each other: checking one chip has to release the one
    // before.
    QTest::mouseClick(reg->unpostedChip(), Qt::LeftButton);
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_TRUE(reg->unpostedChip()->isChecked());
    EXPECT_FALSE(reg->allChip()->isChecked());
    QTest::mouseClick(reg->allChip(), Qt::LeftButton);
    EXPECT_EQ(table->rowCount(), 3);
    chooseType(QStringLiteral("opening_balance"));
    ASSERT_EQ(table->rowCount(), 1) << "not the customers' opening balances";
    EXPECT_EQ(table->cellText(0, JournalRegisterPage::Type), QStringLiteral("Opening Balance"));
    EXPECT_EQ(table->rowAt(0)->cells[JournalRegisterPage::Actions].actions.size(), 1) << "automatic: details only";

    // Printing hands the shown entries and the period on.
    int printed = -1;
    // Listens on the controller the page itself uses. `reg` is the context object, so the
    // connection ends with the page.
    QObject::connect(Services::find<JournalRegisterController>(),
                     &JournalRegisterController::printRequested, reg,
                     [&](const std::optional<QString>&, const std::optional<QString>&, const QList<JournalEntryModel>& e) {
                         printed = int(e.size());
                     });
    QTest::mouseClick(reg->printButton(), Qt::LeftButton);
    // The type filter is still on, so the one shown entry is handed over and not all three.
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(reg->printButton()->isVisible());

    // Clearing has to reset the controls too, not just the list, or they would show a filter that
    // no longer applies.
    QTest::mouseClick(reg->clearButton(), Qt::LeftButton);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(reg->typeFilter()->currentIndex(), 0);
    EXPECT_TRUE(reg->allChip()->isChecked());
    QTest::mouseClick(reg->postedChip(), Qt::LeftButton);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(reg->totalsCount()->text(), QStringLiteral("Total Entries: 2"));
    EXPECT_EQ(reg->totalsDebit()->text(), QStringLiteral("70.00"));
}

TEST_F(JournalPagesTest, OnlineEntryTypedSavedThenPostedAndReversedOnTheServer) {
    startServer();
    // Fixed replies for the three writes. They do not change the list the server gives, so the
    // test replaces that itself once the entry counts as posted.
    server->replyJson("/journal_entries/add.php", {{"status", "success"}});
    server->replyJson("/journal_entries/post.php", {{"status", "success"}});
    server->replyJson("/journal_entries/reverse.php", {{"status", "success"}});
    openScreens(true, QStringLiteral("/onlineJournalEntriesView"));
    OnlineJournalEntriesView* view = page<OnlineJournalEntriesView>();
    ASSERT_TRUE(view);
    JournalRegisterPage* reg = view->page();
    // The list arrives over the network, so the rows are waited for instead of being read after
    // one settle as in the local test.
    ASSERT_TRUE(waitFor([&] { return reg->table()->rowCount() == 2; }, 6000));
    // The online register has no refresh button and gives null for it; further down the clear
    // button is used to load again.
    EXPECT_EQ(reg->refreshButton(), nullptr);
    EXPECT_EQ(reg->typeFilter()->count(), 15);
    EXPECT_EQ(reg->table()->rowAt(1)->cells[JournalRegisterPage::Actions].actions.size(), 1) << "an automatic entry";

    QTest::mouseClick(reg->addButton(), Qt::LeftButton);
    RealScreens::settle();
    OnlineJournalEntriesAdd* add = page<OnlineJournalEntriesAdd>();
    ASSERT_TRUE(add);
    JournalEntryFormPage* form = add->page();
    // Here the number comes from the server. The cost centers load on their own as well, and
    // typing starts only after both requests are seen.
    ASSERT_TRUE(waitFor([&] { return form->numberField()->text() == QStringLiteral("JE-000041"); }, 6000));
    ASSERT_TRUE(waitFor([&] { return !requestsTo("/cost_centers/view.php").isEmpty(); }, 6000));
    RealScreens::settle();
    fillEntry(form, QStringLiteral("1191"), QStringLiteral("2191"), QStringLiteral("250"));
    // Removes the empty third line `fillEntry` leaves, which would otherwise stop the save.
    deleteRow(form->linesView(), 2);
    // Holding the reply keeps the save running, so the second press lands in the middle of it.
    // Exactly one add request may arrive in the end, or the entry would be entered twice.
    server->hold("/journal_entries/add.php");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return server->heldCount("/journal_entries/add.php") == 1; }, 6000));
    EXPECT_FALSE(form->saveButton()->isEnabled()) << "Save waits for the running save";
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    RealScreens::settle();
    server->release("/journal_entries/add.php");
    // Waits for the page and the message together, so it does not matter which comes first.
    ASSERT_TRUE(waitFor([&] { return page<OnlineJournalEntriesView>() != nullptr &&
                                     lastDialog() == QStringLiteral("Journal entry added successfully"); }, 6000));
    ASSERT_EQ(requestsTo("/journal_entries/add.php").size(), 1);
    const QMap<QString, QString> sent = requestsTo("/journal_entries/add.php").last().form;
    EXPECT_EQ(sent.value("created_by"), QStringLiteral("9"));
    EXPECT_EQ(sent.value("total_credit"), QStringLiteral("250.0"));
    const QJsonArray lines = QJsonDocument::fromJson(sent.value("lines").toUtf8()).array();
    ASSERT_EQ(lines.size(), 2);
    // The accounts were picked by code, 1191 and 2191, but their ids are what is sent.
    EXPECT_EQ(lines[0].toObject().value("account_id").toString(), QStringLiteral("11"));
    EXPECT_EQ(lines[1].toObject().value("account_id").toString(), QStringLiteral("12"));

    reg = page<OnlineJournalEntriesView>()->page();
    // Still two rows, because the fake server's list does not grow with the save.
    ASSERT_TRUE(waitFor([&] { return reg->table()->rowCount() == 2; }, 6000));
    dialogs->clear();  // only the questions from here on wait for an answer
    RealScreens::clickAction(reg->table(), 0, JournalRegisterPage::Actions, 0);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Confirm Posting"));
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return lastDialog() == QStringLiteral("Entry posted successfully"); }, 6000));
    // 21 is the id of the entry in row 0, the one whose button was pressed.
    EXPECT_EQ(requestsTo("/journal_entries/post.php").last().form.value("entry_id"), QStringLiteral("21"));

    // The server now lists the entry posted: Reverse asks twice.
    QJsonArray posted = onlineEntries();
    // `toObject` gives a copy, so the changed object has to be put back into the array.
    QJsonObject first = posted[0].toObject();
    first["is_posted"] = 1;
    posted[0] = first;
    server->replyJson("/journal_entries/view.php", {{"status", "success"}, {"data", posted}});
    // Clearing the filters loads the list again and so fetches the new reply.
    reg->clearButton()->click();
    ASSERT_TRUE(waitFor([&] {
        // The row count alone would pass at once, as two rows were there before; the changed
        // status proves that the new list has arrived.
        return reg->table()->rowCount() == 2 && reg->table()->cellText(0, JournalRegisterPage::Status) == QStringLiteral("Posted");
    }, 6000));
    dialogs->clear();  // only the questions from here on wait for an answer
    RealScreens::clickAction(reg->table(), 0, JournalRegisterPage::Actions, 0);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Confirm Reversal"));
    EXPECT_TRUE(dialogs->lastRequest().message.endsWith(QStringLiteral("to cancel the effect of the original entry")));
    dialogs->answer(true);
    RealScreens::settle();
    // The second question has its own text. Waiting for the message alone would not show that both
    // were asked, so each is checked before it is answered.
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith(QStringLiteral("Do you want to reverse this entry?\n\nThis will:")));
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return lastDialog() == QStringLiteral("Entry reversed successfully"); }, 6000));
    EXPECT_EQ(requestsTo("/journal_entries/reverse.php").last().form.value("user_id"), QStringLiteral("9"));

    // A posted entry offers reverse at 0 and details at 1. The server's list still calls this one
    // posted after the reversal, so details is the second button.
    RealScreens::clickAction(reg->table(), 0, JournalRegisterPage::Actions, 1);
    JournalEntryDetailsDialog* details = JournalEntryDetailsDialog::current();
    ASSERT_TRUE(details);
    // The online labels are spelled a little differently from the local ones: "Entry No:" here,
    // "Entry No.:" there.
    EXPECT_EQ(details->rowTexts().first(), QStringLiteral("Entry No: JE-000021"));
    // The amounts are those of entry 21 from the server's list, not the 250 typed above. The Loan
    // line has no cost center and ends after its amount.
    EXPECT_TRUE(details->rowTexts().contains(QStringLiteral("Bank  :  250.50 | Cost Center : Branch CC")))
        << details->rowTexts().join('|').toStdString();
    EXPECT_TRUE(details->rowTexts().contains(QStringLiteral("Loan  :  250.50")));
    // Closes the dialog, so that none is left open when the screens are taken down.
    details->reject();
}

}  // namespace
