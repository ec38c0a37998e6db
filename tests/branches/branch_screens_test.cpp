/*
 * Drives the branch list, add and edit pages through real navigation and checks what the user
 * sees, what is posted and what is stored as the device's default. A test scripts the server's
 * replies first, then opens a page, clicks or types, and waits until the page or the recorded
 * requests show the result. The dialogs object records the questions and messages and answers them
 * on demand; the last test swaps in the widget presenter to look at real dialogs. The stored
 * default id and the signed-in user type are shared state that changes how the pages behave.
 */
#include "branch_screens_fixture.h"

#include "controller/branches/online_branches_add_controller.h"
#include "controller/branches/online_branches_edit_controller.h"
#include "controller/branches/online_branches_view_controller.h"
#include "data/services/branch_manager.h"
#include "core/localization/my_translation.h"
#include "screen/online_screen/branches/online_branches_add.h"
#include "screen/online_screen/branches/online_branches_edit.h"
#include "screen/online_screen/branches/online_branches_view.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"
#include "widget/general/handling_data_view.h"

#include "support/window_input.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QTest>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using View = OnlineBranchesView;

class BranchPagesTest : public BranchScreensTest {
protected:
    // The reply has to be scripted before the navigation, because opening the page loads the list.
    // The wait ends when the table has one row per branch. A timeout is recorded but does not stop
    // the test, and the result may be null, so callers assert on it.
    View* openList(const QJsonArray& branches) {
        branchesReply(branches);
        realNav->offAllNamed("/onlineBranchesView");
        EXPECT_TRUE(waitFor([&] {
            auto* v = page<View>();
            return v && v->list()->table()->rowCount() == branches.size();
        }));
        settle();
        return page<View>();
    }
    static void type(FormScreen* form, int field, const QString& text) {
        // Typed as an input method would: QTest types ASCII only.
        QLineEdit* edit = form->textFields().at(field)->lineEdit();
        // insert() replaces nothing that is already there, hence the clear(). It does respect the
        // field's length limit, which the test of overlong texts relies on.
        edit->clear();
        edit->insert(text);
    }
    // Gives the first success among all dialogs shown so far, or an empty text when there was
    // none. A test that expects a second success has to call dialogs->clear() in between, or it
    // reads the old message again.
    QString successMessage() const {
        for (const auto& s : dialogs->shown())
            if (s.request.kind == DialogPresenter::Kind::Success) return s.request.message;
        return {};
    }
};

TEST_F(BranchPagesTest, DefaultRowHasNoStarAndALockedDeleteOthersHaveBoth) {
    prefs().setString(BranchManager::kIdKey, "2");
    prefs().setString(BranchManager::kNameKey, "الرئيسي");
    // Ids come as numbers and as text.
    View* v = openList({branch(1, "الأول", "First"), branch("2", "الرئيسي", "Main"), branch(10, "العاشر", "Tenth")});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->defaultNameLabel()->text(), "الرئيسي");
    EXPECT_TRUE(v->missingDefaultStrip()->isHidden());
    CustomDataTable* t = v->list()->table();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const TableRow* r = t->rowAt(row);
        const bool isDefault = r->key.toString() == "2";
        const TableCell& editCell = r->cells[View::EditColumn];
        const TableCell& deleteCell = r->cells[View::DeleteColumn];
        // Action 0 opens the edit page and action 1 is the star. The default row lacks the star,
        // so it has one action where the others have two.
        EXPECT_EQ(editCell.actions.size(), isDefault ? 1 : 2);
        if (!isDefault) {
            EXPECT_EQ(editCell.actions[1].toolTip, txt("1404"));
        }
        ASSERT_EQ(deleteCell.actions.size(), 1);
        EXPECT_EQ(deleteCell.actions[0].enabled, !isDefault);
        EXPECT_EQ(deleteCell.actions[0].toolTip, isDefault ? txt("1405") : txt("34"));
        EXPECT_TRUE(r->cells[View::StatusColumn].text.contains(isDefault ? txt("1354") : txt("1403")));
        // The server sends 2024-01-01, see branch(); the table shows it with slashes.
        EXPECT_EQ(t->cellText(row, View::DateColumn), "2024/01/01");
    }
    // A click on the locked delete does nothing.
    clickAction(t, 1, View::DeleteColumn);
    EXPECT_EQ(dialogs->count(), 0);

    // The star asks, then stores the row's branch as the device's default.
    clickAction(t, 2, View::EditColumn, 1);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("1404"));
    EXPECT_TRUE(dialogs->lastRequest().message.contains("\"العاشر\""));
    dialogs->answer(true);
    settle();
    EXPECT_EQ(BranchManager::getSelectedBranchId().value_or(""), "10");
    EXPECT_EQ(successMessage(), txt("1371") + " \"العاشر\" " + txt("1372"));
    // The star has moved: row 2, now the default, lost its own, and row 1, the former default, got
    // one back.
    EXPECT_EQ(t->rowAt(2)->cells[View::EditColumn].actions.size(), 1);
    EXPECT_EQ(t->rowAt(1)->cells[View::EditColumn].actions.size(), 2);
    EXPECT_EQ(v->defaultNameLabel()->text(), "العاشر");
}

TEST_F(BranchPagesTest, WithoutADefaultTheCardSaysSoAndNoRowIsMarked) {
    View* v = openList({branch(1, "الأول", "First"), branch(2, "الثاني", "Second")});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->defaultNameLabel()->text(), txt("1407"));
    // isHidden() reads the widget's own flag, so the answer does not depend on whether its window
    // is on screen.
    EXPECT_FALSE(v->missingDefaultStrip()->isHidden());
    CustomDataTable* t = v->list()->table();
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(t->rowAt(row)->cells[View::StatusColumn].text.contains(txt("1403")));
        EXPECT_TRUE(t->rowAt(row)->cells[View::DeleteColumn].actions[0].enabled);
    }
    // Search "1" keeps id 1 only here; clearing shows both again.
    QTest::keyClicks(v->list()->searchField(), "1");
    EXPECT_EQ(t->rowCount(), 1);
    v->list()->searchField()->clear();
    EXPECT_EQ(t->rowCount(), 2);

    // A delete the server refuses keeps the row and says nothing.
    server->replyJson("/branches/deletebranches.php", {{"status", "failure"}});
    clickAction(t, 0, View::DeleteColumn);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith(txt("1413") + " \"الأول\"؟"));
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return server->count("/branches/deletebranches.php") == 1; }));
    settle();
    EXPECT_EQ(server->last().form.value("id"), "1");
    EXPECT_EQ(t->rowCount(), 2);
    // Still the one question from before: the refusal opened no further dialog.
    EXPECT_EQ(dialogs->count(), 1);
    // Accepted, the row leaves while a search is active and every other row shows.
    server->replyJson("/branches/deletebranches.php", {{"status", "success"}});
    // The search finds the English name too, although the question above showed the Arabic one.
    // Row 0 of the filtered table is therefore id 1. Once it is deleted, id 2 shows although
    // "Second" does not match "First", so the filter no longer applies.
    QTest::keyClicks(v->list()->searchField(), "First");
    clickAction(t, 0, View::DeleteColumn);
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return t->rowCount() == 1 && t->rowAt(0)->key.toString() == "2"; }));
    EXPECT_EQ(successMessage(), txt("25"));
}

TEST_F(BranchPagesTest, ListStatesFollowTheServersReply) {
    // Each script prepares one kind of reply, and expected is the state that both the controller
    // and the status view must end in. A silent server and an HTML page in place of JSON lead to
    // the same state, while HTTP 500 and an unknown status each have their own.
    struct Case {
        const char* why;
        std::function<void()> script;
        StatusRequest expected;
    };
    const QList<Case> cases = {
        {"empty", [&] { server->replyJson("/branches/viewbranches.php", {{"status", "empty"}}); }, StatusRequest::empty},
        {"html error page", [&] { server->replyHtmlError("/branches/viewbranches.php"); }, StatusRequest::serverException},
        {"http 500", [&] { server->replyStatus("/branches/viewbranches.php", 500); }, StatusRequest::serverFailure},
        {"other status", [&] { server->replyJson("/branches/viewbranches.php", {{"status", "failure"}}); },
         StatusRequest::failure},
        {"no reply", [&] { server->replyNever("/branches/viewbranches.php"); }, StatusRequest::serverException},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.script();
        realNav->offAllNamed("/onlineBranchesView");
        // Opening the page registers its controller, so it is looked up after the navigation and
        // again for each case.
        auto* list = Services::find<OnlineBranchesViewControllerImp>();
        ASSERT_NE(list, nullptr);
        // The wait has to outlast the request timeout of 800 ms set in the fixture, or the case
        // without a reply would still be loading.
        ASSERT_TRUE(waitFor([&] { return list->statusRequest() != StatusRequest::loading; }, 3000));
        EXPECT_EQ(list->statusRequest(), c.expected);
        settle();
        EXPECT_EQ(page<View>()->statusView()->statusRequest(), c.expected);
        // Moves away from the list, so that the next case opens it from another page.
        realNav->offAllNamed("/onlineHome");
    }
}

// The first branch of a device becomes its default with the id the server
// gives, as text; the list then comes back alone and reloaded.
TEST_F(BranchPagesTest, FirstBranchBecomesTheDefaultWithTheServersId) {
    struct Case {
        const char* why;
        QJsonObject reply;
        QJsonArray listAfter;
        // The id expected in the preferences afterwards; no value means that nothing may be
        // stored.
        std::optional<QString> storedId;
    };
    // In the third case the reply has no id, so the branch is looked for in the reloaded list. Ids
    // 3 and "12" both carry the typed texts, and 12 has to win; an order by text would put "3"
    // above "12". Id 20 is larger still but has other names, so it is not taken. In the last case
    // it stands alone, and no default is stored rather than a wrong one.
    const QList<Case> cases = {
        {"id as a number", {{"status", "success"}, {"branch_id", 7}}, {branch(7, " فرع ", "Branch")}, "7"},
        {"id as text", {{"status", "success"}, {"branch_id", "8"}}, {branch(8, " فرع ", "Branch")}, "8"},
        {"no id: the reloaded list names it",
         {{"status", "success"}},
         {QJsonObject{{"id", 3}, {"name_ar", " فرع "}, {"name_en", "Branch"}, {"location_ar", "م"}, {"location_en", "L"}},
          QJsonObject{{"id", "12"}, {"name_ar", " فرع "}, {"name_en", "Branch"}, {"location_ar", "م"}, {"location_en", "L"}},
          branch(20, "آخر", "Other")},
         "12"},
        {"no id and not in the list", {{"status", "success"}}, {branch(20, "آخر", "Other")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case needs a device without a default, since that is what makes
        // isFirstBranchSetup() true. The old dialogs must go as well, or successMessage() would
        // return the previous case's text and end the wait below too early. With the requests
        // cleared, the first one recorded is the add.
        prefs().remove(BranchManager::kIdKey);
        dialogs->clear();
        server->clearRequests();
        realNav->offAllNamed("/onlineBranchesAdd");
        auto* add = page<OnlineBranchesAdd>();
        ASSERT_NE(add, nullptr);
        EXPECT_TRUE(Services::find<OnlineBranchesAddControllerImp>()->isFirstBranchSetup());
        server->replyJson("/branches/addbranches.php", c.reply);
        branchesReply(c.listAfter);
        type(add->form(), 0, " فرع ");
        type(add->form(), 1, "Branch");
        type(add->form(), 2, "م");
        type(add->form(), 3, "L");
        QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return !successMessage().isEmpty(); }));
        // Exactly the four texts, as typed.
        const auto posted = server->requests().first();
        EXPECT_EQ(posted.path, "/branches/addbranches.php");
        // The spaces around the Arabic name must reach the server untrimmed.
        EXPECT_EQ(posted.form, (QMap<QString, QString>{{"namear", " فرع "}, {"nameen", "Branch"}, {"locationar", "م"},
                                                        {"locationen", "L"}}));
        EXPECT_EQ(BranchManager::getSelectedBranchId(), c.storedId);
        // The message with the star appears when a default was stored; otherwise the plain one
        // does, even though the add itself succeeded.
        if (c.storedId)
            EXPECT_EQ(successMessage(), txt("1368") + "\n⭐ " + txt("1371") + " \" فرع \" " + txt("1372"));
        else
            EXPECT_EQ(successMessage(), txt("1369"));
        // Two seconds later the list is the only page, reloaded.
        const int loads = server->count("/branches/viewbranches.php");
        ASSERT_TRUE(waitFor([&] { return page<View>() != nullptr; }, 3500));
        EXPECT_EQ(dialogs->pending(), 0);  // the success dialog went with the form
        EXPECT_EQ(realNav->stack(), QStringList{"/onlineBranchesView"});
        ASSERT_TRUE(waitFor([&] { return server->count("/branches/viewbranches.php") > loads; }));
        ASSERT_TRUE(waitFor([&] { return page<View>()->list()->table()->rowCount() == c.listAfter.size(); }));
        // The strip that warns of a missing default is hidden exactly when an id was stored.
        EXPECT_EQ(page<View>()->missingDefaultStrip()->isHidden(), c.storedId.has_value());
    }
}

TEST_F(BranchPagesTest, AnAddWithADefaultLeavesItAndAFormRefusesOverlongTexts) {
    prefs().setString(BranchManager::kIdKey, "1");
    realNav->offAllNamed("/onlineBranchesAdd");
    auto* add = page<OnlineBranchesAdd>();
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(Services::find<OnlineBranchesAddControllerImp>()->isFirstBranchSetup());
    server->replyJson("/branches/addbranches.php", {{"status", "success"}, {"branch_id", 9}});
    const QString fifty(50, QLatin1Char('x'));
    // A field takes no more than its rule allows, as it is typed.
    for (int f = 0; f < 4; ++f) type(add->form(), f, fifty + "y");
    for (CustomTextForm* field : add->form()->textFields()) EXPECT_EQ(field->text(), fifty);
    EXPECT_EQ(server->count("/branches/addbranches.php"), 0);
    for (int f = 0; f < 4; ++f) type(add->form(), f, fifty);
    QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !successMessage().isEmpty(); }));
    // The server did return id 9, but a default exists already, so the message is the plain one
    // and id 1 stays stored.
    EXPECT_EQ(successMessage(), txt("1369"));
    EXPECT_EQ(BranchManager::getSelectedBranchId().value_or(""), "1");
}

TEST_F(BranchPagesTest, AnEditSendsTheIdAndAnUnchangedOneSendsNothing) {
    View* v = openList({branch(4, "الشمال", "North")});
    ASSERT_NE(v, nullptr);
    clickAction(v->list()->table(), 0, View::EditColumn);
    auto* edit = page<OnlineBranchesEdit>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->form()->textFields()[1]->lineEdit()->text(), "North");
    // Drops the list request that opening the page made, so that an empty record below means the
    // edit sent nothing.
    server->clearRequests();
    Services::find<OnlineBranchesEditControllerImp>()->editBranches();
    settle();
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
    // The form goes back to the list by itself after the warning.
    ASSERT_TRUE(waitFor([&] { return page<View>() != nullptr; }));

    clickAction(page<View>()->list()->table(), 0, View::EditColumn);
    edit = page<OnlineBranchesEdit>();
    ASSERT_NE(edit, nullptr);
    server->replyJson("/branches/editbranches.php", {{"status", "success"}});
    type(edit->form(), 1, "North Side");
    // From here dialogs are answered with yes as they appear, so a question cannot hold up the
    // save.
    dialogs->setAutoAnswer(true);
    Services::find<OnlineBranchesEditControllerImp>()->editBranches();
    ASSERT_TRUE(waitFor([&] { return successMessage() == txt("1373"); }));
    const auto posted = server->requests();
    bool sawEdit = false;
    // Searches all recorded requests instead of taking the last, since a list request can be among
    // them.
    for (const auto& r : posted)
        if (r.path == "/branches/editbranches.php") {
            sawEdit = true;
            EXPECT_EQ(r.form.value("id"), "4");
            EXPECT_EQ(r.form.value("nameen"), "North Side");
            // Only the English name was changed, yet the post carries the untouched location too.
            EXPECT_EQ(r.form.value("locationar"), "م");
        }
    EXPECT_TRUE(sawEdit);
    EXPECT_EQ(realNav->stack(), QStringList{"/onlineBranchesView"});
}

TEST_F(BranchPagesTest, OnlyAnAdministratorOpensTheAddAndEditPages) {
    View* v = openList({branch(4, "الشمال", "North")});
    ASSERT_NE(v, nullptr);
    // The user changes while the list is already open. The two clicks are still refused, so the
    // permission is checked at the click and not just when the page was built.
    signIn("5", "cashier");
    QTest::mouseClick(v->list()->addButton(), Qt::LeftButton);
    settle();
    clickAction(v->list()->table(), 0, View::EditColumn);
    EXPECT_EQ(realNav->stack(), QStringList{"/onlineBranchesView"});
    // One refusal for the add button and one for the edit action, with the list still the only
    // page.
    ASSERT_EQ(dialogs->count(), 2);
    for (const auto& s : dialogs->shown()) EXPECT_EQ(s.request.kind, DialogPresenter::Kind::PermissionDenied);
}

}  // namespace

namespace {

TEST_F(BranchPagesTest, DeleteQuestionIsRedAndTheAddSuccessClosesWhenTheListReturns) {
    prefs().setString(BranchManager::kIdKey, "2");
    prefs().setString(BranchManager::kNameKey, "الرئيسي");
    setLanguage("en");
    View* v = openList({branch(1, "الأول", "First"), branch("2", "الرئيسي", "Main")});
    ASSERT_NE(v, nullptr);
    // Replaces the recording presenter, so from here on dialogs are real windows and are inspected
    // through presenter->current().
    auto* presenter = new WidgetDialogPresenter(stack);
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);
    WindowInput::clickAction(v->list()->table(), 0, View::DeleteColumn);
    settle();
    QDialog* ask = presenter->current();
    ASSERT_NE(ask, nullptr);
    const QColor red = WidgetDialogPresenter::colorOf(DialogPresenter::Kind::Error);
    auto* message = ask->findChild<QLabel*>(QStringLiteral("dialogMessage"));
    auto* note = ask->findChild<QLabel*>(QStringLiteral("dialogNote"));
    // Asserted rather than expected, because both pointers are dereferenced right after.
    ASSERT_TRUE(message && note);
    // The language is English here, so the question names the branch "First".
    EXPECT_EQ(message->text(), txt("1413") + " \"First\"؟");
    EXPECT_EQ(note->text(), txt("1414"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->styleSheet().contains(red.name())) << note->styleSheet().toStdString();
    EXPECT_EQ(ask->findChild<QWidget*>(QStringLiteral("dialogIcon"))->property("inkColor").value<QColor>(), red);
    auto* yes = ask->findChild<QPushButton*>(QStringLiteral("dialogAccept"));
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->text(), txt("16"));
    EXPECT_TRUE(yes->styleSheet().contains(red.name())) << yes->styleSheet().toStdString();
    EXPECT_FALSE(yes->icon().isNull());
    // Its red shows on screen: the note's text is drawn in red.
    const QImage shot = note->grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Counts a pixel when red is above 150 and green and blue are both below 110. A pixel
            // of (220, 50, 50) counts, while white, black and grey do not. A style sheet can name
            // a colour that is never painted; this checks the painted result.
            redPixels += c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
    EXPECT_GT(redPixels, 10);
    auto* no = ask->findChild<QPushButton*>(QStringLiteral("dialogReject"));
    ASSERT_TRUE(no);
    WindowInput::click(no);
    settle();
    EXPECT_EQ(presenter->current(), nullptr);

    // The add's success dialog closes as the list comes back.
    server->replyJson("/branches/addbranches.php", {{"status", "success"}, {"branch_id", 9}});
    // to() puts the form on top of the list instead of replacing it, so the list is waiting
    // underneath when the form closes.
    realNav->to("/onlineBranchesAdd");
    settle();
    auto* add = page<OnlineBranchesAdd>();
    ASSERT_NE(add, nullptr);
    // Fills the four fields with x0 to x3, so that none is empty when the form is submitted.
    for (int i = 0; i < 4; ++i) type(add->form(), i, QStringLiteral("x%1").arg(i));
    WindowInput::click(add->form()->submitButton());
    ASSERT_TRUE(waitFor([&] { return presenter->current() != nullptr; }));
    // The dialog may be destroyed or merely hidden when it closes. The QPointer turns null in the
    // first case, so the check below can accept either without touching a dead object.
    QPointer<QDialog> success(presenter->current());
    ASSERT_TRUE(waitFor([&] { return page<View>() != nullptr; }, 3500));
    settle();
    EXPECT_TRUE(success.isNull() || !success->isVisible());
    EXPECT_EQ(presenter->current(), nullptr);
}

}  // namespace
