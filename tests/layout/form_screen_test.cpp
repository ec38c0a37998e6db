/*
 * The tests build form screens from the kit's field builders, drive them with simulated keys and
 * clicks, and read the outcome from controllers, error texts and a save counter. Tests that share
 * the standard page keep its controllers, focus nodes and form key in a PageState, which page()
 * passes to the screen by address. The state therefore has to be declared before the screen and
 * outlive it. After an input, settle() runs the queued submit steps, and only then are the results
 * checked. Later tests build their own screens or single fields to cover drop-downs, dates,
 * read-only fields and both kits together.
 */
#include "layout_fixture.h"

#include "core/class/focus_node.h"
#include "core/class/form_key.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_form_field_builder.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/custom_online_form_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/field_label.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/local_custom_form_field_builder.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using B = LocalCustomFormFieldBuilder;

// What an add or edit page's controller holds for the kit.
struct PageState {
    // The fields get the addresses of these controllers, so a test can fill them before the page
    // is built or read here what was typed into an editor.
    TextEditingController name, code, note;
    // Also handed over by address, which lets a test ask which field has the focus without looking
    // at the widgets.
    FocusNode nameFocus, codeFocus, noteFocus;
    FormKey key;
    // Goes up by one each time the page's save action runs: 0 means validation or the dialog held
    // it back, 2 means it ran twice.
    int saved = 0;
};

// Used for name and code but not for the note. The tests rely on an empty text failing with the
// text of key 79, and on "Dates" and "D-1" passing.
TextValidator required() {
    return [](const QString& v) { return validInput(v, 2, 20, QString()); };
}

// Supplies the three-field page and small helpers that send an input and then settle, so that
// checks made after them see the queued steps done.
class FormScreenTest : public LayoutTest {
protected:
    // name -> (Enter) code -> note; the note is the form's last text field.
    std::unique_ptr<CustomLocalFormScreen> page(const QString& buttonText, bool confirm, PageState& s,
                                                QWidget* extra = nullptr) {
        // The order of the text keys matters: "15" ends up as the dialog's message and "14" as its
        // title. Name and code share the first row and the note has the second to itself. Name
        // gets a next focus node and code gets none, so the two ways Enter can move on are both
        // covered. The note has an empty validator, so it passes when blank.
        auto p = std::make_unique<CustomLocalFormScreen>(
            buttonText, "15", "14", &s.key,
            QList<LocalFormRowModel>{
                {{B::textField(&s.name, "Name", AppIcon::Person, "Name", required(),
                               {.focusNode = &s.nameFocus, .nextFocusNode = &s.codeFocus, .isRequired = true}),
                  B::textField(&s.code, "Code", AppIcon::Qr, "Code", required(), {.focusNode = &s.codeFocus})}},
                {{B::textField(&s.note, "Note", AppIcon::Edit, "Note", {}, {.focusNode = &s.noteFocus, .maxLines = 3})}}},
            [&s] { ++s.saved; }, "12", StatusRequest::success,
            FormScreenOptions{.useConfirmationDialog = confirm, .additionalWidget = extra});
        // Focus checks need a shown and active window: without the activation, hasFocus() and
        // QApplication::focusWidget() could not be relied on in the tests.
        p->resize(1100, 800);
        p->show();
        QApplication::setActiveWindow(p.get());
        settle();
        return p;
    }
    // The click alone is not enough, because the submit steps are queued: reading the errors, the
    // dialog or the counter before settle() could see the old state.
    static void pressSubmit(FormScreen* p) {
        QTest::mouseClick(p->submitButton(), Qt::LeftButton);
        settle();
    }
    // Sends Return straight to the given widget, whether or not it has the focus, then lets the
    // focus change or submit take place.
    static void enter(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        settle();
    }
    static QWidget* editorOf(CustomTextForm* f) { return f->editor(); }
};

// Follows one edit page through its three stages: a press with empty fields stops at validation, a
// press with good fields stops at the dialog, and accepting the dialog saves.
TEST_F(FormScreenTest, EditPageValidatesThenAsksThenSaves) {
    PageState s;
    auto p = page("32", true, s);
    EXPECT_EQ(p->submitButton()->text(), txt("32"));
    EXPECT_EQ(p->submitButton()->height(), FormScreen::kButtonHeight);
    // The list follows the order of the rows, so 0 is name, 1 is code and 2 is the note. The tests
    // index it on that basis.
    QList<CustomTextForm*> f = p->textFields();
    ASSERT_EQ(f.size(), 3);

    pressSubmit(p.get());
    EXPECT_EQ(f[0]->errorText(), txt("79"));
    EXPECT_EQ(f[1]->errorText(), txt("79"));  // every field shows its error at once
    EXPECT_TRUE(f[2]->errorText().isEmpty());
    // The dialog comes after validation, so a form with errors must not ask anything.
    EXPECT_EQ(CustomConfirmationDialog::current(), nullptr);
    EXPECT_EQ(s.saved, 0);

    // The texts live in the page's controllers; errors stay until the next press.
    QTest::keyClicks(editorOf(f[0]), "Dates");
    // Name was typed into its editor and code is set through its controller, so the next two
    // checks cover both directions of the link between them.
    s.code.setText("D-1");
    EXPECT_EQ(s.name.text(), "Dates");
    EXPECT_EQ(qobject_cast<QLineEdit*>(editorOf(f[1]))->text(), "D-1");
    EXPECT_EQ(f[0]->errorText(), txt("79"));

    pressSubmit(p.get());
    EXPECT_TRUE(f[0]->errorText().isEmpty());
    CustomConfirmationDialog* dlg = CustomConfirmationDialog::current();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->title(), txt("14"));
    EXPECT_EQ(dlg->message(), txt("15"));
    // An open dialog has saved nothing yet; the count may change only once it is accepted.
    EXPECT_EQ(s.saved, 0);
    // The key goes to whichever widget has the focus, so this also requires that the dialog opened
    // with its accepting button focused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(s.saved, 1);
}

// Declines in two ways on the same page. The second round also shows that a declined form can be
// submitted again and asks again.
TEST_F(FormScreenTest, DecliningLeavesTheFormAsItWas) {
    PageState s;
    s.name.setText("Dates");
    s.code.setText("D-1");
    auto p = page("32", true, s);
    // The first round closes the dialog with Escape. The second uses Right to move from the
    // accepting button to the declining one.
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Right)}) {
        pressSubmit(p.get());
        ASSERT_NE(CustomConfirmationDialog::current(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // The focused widget is looked up again here because Right has just moved the focus;
        // Return then presses the newly focused button.
        if (key == Qt::Key_Right) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        EXPECT_EQ(s.saved, 0);
        EXPECT_EQ(s.name.text(), "Dates");
    }
}

// With useConfirmationDialog false, a valid form runs the save action on the press itself, and no
// dialog is left open.
TEST_F(FormScreenTest, AddPageSavesAtOnceWithoutAsking) {
    PageState s;
    s.name.setText("Dates");
    s.code.setText("D-1");
    auto p = page("30", false, s);
    EXPECT_EQ(p->submitButton()->text(), txt("30"));
    pressSubmit(p.get());
    EXPECT_EQ(s.saved, 1);
    EXPECT_EQ(CustomConfirmationDialog::current(), nullptr);
    // The button never blocks a second press.
    pressSubmit(p.get());
    // The count goes from 1 to 2, so the page does not filter repeated presses; a save action has
    // to cope with being run again.
    EXPECT_EQ(s.saved, 2);
}

// Enter has three meanings here: go to the named next node, go to the next field in traversal
// order, or submit from the last text field. The counter and the focus nodes tell them apart.
TEST_F(FormScreenTest, EnterMovesThroughTheFieldsAndTheLastOneSubmits) {
    PageState s;
    auto p = page("30", false, s);
    QList<CustomTextForm*> f = p->textFields();
    // Focus is requested through the node, not the editor, and asserted first, since the steps
    // after it start from this field.
    s.nameFocus.requestFocus();
    settle();
    ASSERT_TRUE(s.nameFocus.hasFocus());
    // name has a next focus node: Enter goes there.
    enter(editorOf(f[0]));
    EXPECT_TRUE(s.codeFocus.hasFocus());
    // code has none: Enter moves on in the traversal order, to the note.
    enter(editorOf(f[1]));
    EXPECT_TRUE(s.noteFocus.hasFocus());
    EXPECT_EQ(s.saved, 0);
    // The note (three lines) takes no line break: Enter submits, which
    // fails validation here and saves nothing.
    QTest::keyClicks(editorOf(f[2]), "abc");
    // Name and code are still empty here, so Enter gets as far as validation. The text stays "abc"
    // with no line break added, and the error on name proves that a submit was attempted.
    enter(editorOf(f[2]));
    EXPECT_EQ(s.note.text(), "abc");
    EXPECT_EQ(s.saved, 0);
    EXPECT_EQ(f[0]->errorText(), txt("79"));
    s.name.setText("Dates");
    s.code.setText("D-1");
    enter(editorOf(f[2]));
    EXPECT_EQ(s.saved, 1);
    // A held Enter submits once.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    // The last constructor argument marks the press as an auto-repeat, which is what a key held
    // down produces. The count must stay at the 1 reached by the real press before it.
    QApplication::sendEvent(editorOf(f[2]), &held);
    settle();
    EXPECT_EQ(s.saved, 1);
}

// Enter in the note must take the same path as the button, dialog included, and not go straight to
// the save action.
TEST_F(FormScreenTest, EnterInTheLastFieldOfAnEditPageAsksLikeTheButton) {
    PageState s;
    s.name.setText("Dates");
    s.code.setText("D-1");
    auto p = page("32", true, s);
    enter(editorOf(p->textFields().last()));
    ASSERT_NE(CustomConfirmationDialog::current(), nullptr);
    EXPECT_EQ(s.saved, 0);
    // Space accepts as Return does in the first test, because the accepting button has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_EQ(s.saved, 1);
}

// With no rows there is nothing that could fail, so validation passes and the save action runs.
TEST_F(FormScreenTest, FormWithoutRowsGoesStraightOn) {
    int saved = 0;
    FormKey key;
    CustomLocalFormScreen p("30", "15", "14", &key, {}, [&] { ++saved; }, "t", StatusRequest::none,
                            {.useConfirmationDialog = false});
    p.show();
    pressSubmit(&p);
    EXPECT_EQ(saved, 1);
    // An attached key with no fields validates as true. A key whose form is gone gives false
    // instead, as a later test checks.
    EXPECT_TRUE(key.validate());
}

// A form both systems share is built with one kit's fields and shown in
// either frame: each frame shows the text fields of both kits.
TEST_F(FormScreenTest, EitherKitsFieldsKeysLookedUpReadyTextsShownUnchanged) {
    TextEditingController a, b, c;
    FormKey key;
    CustomOnlineFormScreen online(
        "Save now", "Sure?", "Confirm", &key,
        {FormRowModel{{CustomFormFieldBuilder::textField(&a, "60", AppIcon::Search, "12"),
                       LocalCustomFormFieldBuilder::textField(&b, "x", AppIcon::Person, "x"),
                       CustomFormFieldBuilder::dropdown<int>("12", AppIcon::Store, {{1, "One"}}, "12", {}, std::nullopt),
                       LocalCustomFormFieldBuilder::custom(new QLabel("custom"))}}},
        [] {}, "Plain title", StatusRequest::success);
    online.show();
    // Four cells but two text fields: the drop-down and the custom label are left out of the list,
    // while the text fields of both kits are in it.
    ASSERT_EQ(online.textFields().size(), 2);
    EXPECT_EQ(qobject_cast<QLineEdit*>(online.textFields()[0]->editor())->placeholderText(), txt("60"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(online.textFields()[1]->editor())->placeholderText(), txt("x"));
    QStringList labels;
    for (FieldLabel* l : online.findChildren<FieldLabel*>()) labels.append(l->text());
    // The first "12" is looked up and the last is not: one belongs to a text field, the other to
    // the online drop-down. The custom cell adds no label.
    EXPECT_EQ(labels, (QStringList{txt("12"), txt("x"), "12"}));  // the online drop-down label is shown as given
    EXPECT_EQ(online.findChild<QComboBox*>()->placeholderText(), "12");
    EXPECT_EQ(online.submitButton()->text(), "Save now");
    EXPECT_EQ(online.mainLayout()->findChild<QLabel*>("titleLabel")->text(), "Plain title");
    EXPECT_NE(online.findChild<QLabel*>(), nullptr);

    CustomLocalFormScreen local("32", "15", "14", &key,
                                {LocalFormRowModel{{CustomFormFieldBuilder::textField(&a, "x", AppIcon::Person, "x"),
                                                    B::dropdown<int>("12", AppIcon::Store, {{1, "One"}}, "12", {},
                                                                     std::nullopt)}}},
                                [] {}, "12", StatusRequest::success);
    ASSERT_EQ(local.textFields().size(), 1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(local.textFields()[0]->editor())->placeholderText(), txt("x"));
    // The local drop-down looks its hint up, where the online one above showed "12" as it was
    // given.
    EXPECT_EQ(local.findChild<QComboBox*>()->placeholderText(), txt("12"));
    QStringList localLabels;
    for (FieldLabel* l : local.findChildren<FieldLabel*>()) localLabels.append(l->text());
    EXPECT_EQ(localLabels, (QStringList{txt("x"), txt("12")}));
    EXPECT_EQ(local.mainLayout()->findChild<QLabel*>("titleLabel")->text(), txt("12"));
}

TEST_F(FormScreenTest, DropdownShowsOnlyAValueItHoldsOnceAndReportsChoices) {
    // The expected index in the drop-down, with -1 for no selection.
    struct Case {
        std::optional<int> value;
        QList<DropdownItem<int>> items;
        int shown;
    };
    const QList<Case> cases = {
        {2, {{1, "a"}, {2, "b"}}, 1},
        {std::nullopt, {{1, "a"}}, -1},
        {9, {{1, "a"}, {2, "b"}}, -1},  // a stale id
        {1, {{1, "a"}, {1, "b"}}, -1},  // held twice
    };
    for (const Case& c : cases) {
        // Starts at a value no case uses, so a validator that was never called would leave -7
        // behind and fail the check on it.
        std::optional<int> seen = -7;
        std::unique_ptr<QWidget> w(B::dropdown<int>("h", AppIcon::Store, c.items, "l", {}, c.value,
                                                    [&](const std::optional<int>& v) {
                                                        seen = v;
                                                        return v ? QString() : QStringLiteral("choose one");
                                                    }));
        auto* field = qobject_cast<DropdownField*>(w.get());
        EXPECT_EQ(field->currentIndex(), c.shown);
        // Validation must agree with what is shown. For value 2 in {1, 2}, index 1 is shown and
        // the validator gets 2; for the stale 9 nothing is shown, the validator gets no value and
        // its message becomes the error text.
        EXPECT_EQ(field->validateField(), c.shown >= 0);
        EXPECT_EQ(seen, c.shown >= 0 ? std::optional<int>(c.items[c.shown].value) : std::nullopt);
        EXPECT_EQ(field->errorText(), c.shown >= 0 ? QString() : QStringLiteral("choose one"));
    }
    int chosen = 0;
    std::unique_ptr<QWidget> w(B::dropdown<int>("h", AppIcon::Store, {{10, "a"}, {20, "b"}}, "l",
                                                [&](const int& v) { chosen = v; }, std::nullopt));
    auto* combo = w->findChild<QComboBox*>();
    // Setting the index from code does not emit activated(), which Qt keeps for a user's choice.
    // The signal is therefore emitted by hand, and index 1 must report 20, the item's value and
    // not its position.
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);
    EXPECT_EQ(chosen, 20);
}

// The callbacks write into locals declared before the field, so these are still alive whenever the
// field calls back.
TEST_F(FormScreenTest, DateBoxShowsDayMonthYearAndPicksInRange) {
    std::optional<QDate> seen;
    QDate picked;
    std::unique_ptr<QWidget> w(B::datePicker("pick", "Date", [&](const QDate& d) { picked = d; }, QDate(2026, 3, 5),
                                             [&](const std::optional<QDate>& d) {
                                                 seen = d;
                                                 return QString();
                                             }));
    w->show();
    auto* field = qobject_cast<DateField*>(w.get());
    // Day and month carry no leading zeros: 5 March 2026 reads 5/3/2026.
    EXPECT_EQ(field->shownText(), "5/3/2026");
    QTest::mouseClick(field->box(), Qt::LeftButton);
    auto* dlg = w->findChild<QDialog*>("datePickerDialog");
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    auto* cal = dlg->findChild<QCalendarWidget*>();
    // The calendar opens on the field's current date, limited to 2000-01-01 through 2100-01-01.
    EXPECT_EQ(cal->selectedDate(), QDate(2026, 3, 5));
    EXPECT_EQ(cal->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(cal->maximumDate(), QDate(2100, 1, 1));
    cal->setSelectedDate(QDate(2031, 12, 25));
    QTest::mouseClick(dlg->findChild<QPushButton*>("datePickerOk"), Qt::LeftButton);
    settle();
    EXPECT_EQ(picked, QDate(2031, 12, 25));
    EXPECT_EQ(field->shownText(), "25/12/2031");
    field->validateField();
    // The validator must receive the newly picked date, not the one the field was built with.
    EXPECT_EQ(seen, QDate(2031, 12, 25));

    // Cancelling changes nothing; a missing date shows the placeholder; read-only never opens.
    QDialog* again = field->openPicker();
    // This date lies inside the allowed range, so only the cancel can explain why the picked date
    // stays at 2031-12-25.
    again->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2001, 1, 1));
    QTest::mouseClick(again->findChild<QPushButton*>("datePickerCancel"), Qt::LeftButton);
    settle();
    EXPECT_EQ(picked, QDate(2031, 12, 25));
    std::unique_ptr<QWidget> empty(B::datePicker("pick", "Date", {}, std::nullopt));
    EXPECT_EQ(qobject_cast<DateField*>(empty.get())->shownText(), "pick");
    std::unique_ptr<QWidget> fixed(B::datePicker("pick", "Date", {}, QDate(2026, 1, 2), {}, true));
    // The last builder argument makes the box read-only; openPicker() then returns null although a
    // date is set, so callers have to check the result.
    EXPECT_EQ(qobject_cast<DateField*>(fixed.get())->openPicker(), nullptr);
}

TEST_F(FormScreenTest, ReadOnlyAndPasswordFields) {
    TextEditingController code("AC-100"), pass;
    int taps = 0;
    // The model is filled in by hand here, which sets the read-only flag and the icon action
    // directly.
    LocalKit::FormFieldModel codeField;
    codeField.hint = "code";
    codeField.label = "code";
    codeField.icon = AppIcon::Refresh;
    codeField.controller = &code;
    codeField.readOnly = true;
    codeField.onIconTap = [&] { ++taps; };
    FormKey key;
    CustomLocalFormScreen p("30", "15", "14", &key,
                            {LocalFormRowModel{{codeField, B::passwordField(&pass)}}}, [] {}, "t",
                            StatusRequest::success);
    p.show();
    QList<CustomTextForm*> f = p.textFields();
    ASSERT_EQ(f.size(), 2);
    auto* codeEdit = qobject_cast<QLineEdit*>(f[0]->editor());
    EXPECT_TRUE(codeEdit->isReadOnly());
    QTest::keyClicks(codeEdit, "zz");
    EXPECT_EQ(code.text(), "AC-100");
    // Read-only stops typing, not the icon: its action still runs.
    QTest::mouseClick(f[0]->iconButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(taps, 1);
    auto* passEdit = qobject_cast<QLineEdit*>(f[1]->editor());
    EXPECT_EQ(passEdit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(passEdit->placeholderText(), txt("3013"));
}

TEST_F(FormScreenTest, KeyLetsGoWhenTheFormIsGoneAndStatusCoversThePage) {
    PageState s;
    s.name.setText("Dates");
    s.code.setText("D-1");
    {
        // The inner scope destroys the page while the state, and with it the key, lives on.
        auto p = page("30", false, s);
        EXPECT_TRUE(s.key.validate());
        p->setStatusRequest(StatusRequest::loading);
        EXPECT_TRUE(p->statusView()->isDimmed());
        p->setStatusRequest(StatusRequest::success);
        EXPECT_FALSE(p->statusView()->isDimmed());
    }
    // Once its form is destroyed the key reports itself detached, and validate() answers false, so
    // code holding the key cannot mistake a closed form for a valid one.
    EXPECT_FALSE(s.key.isAttached());
    EXPECT_FALSE(s.key.validate());
}

// What counts is the last item of the form, not the last text field: the date box comes after the
// single text field, so Enter there must not submit.
TEST_F(FormScreenTest, WhenTheLastItemIsNoTextFieldEnterNeverSubmits) {
    TextEditingController a;
    FormKey key;
    int saved = 0;
    CustomLocalFormScreen p("30", "15", "14", &key,
                            {LocalFormRowModel{{B::textField(&a, "a", AppIcon::Person, "a"),
                                                B::datePicker("d", "d", {}, QDate(2026, 1, 1))}}},
                            [&] { ++saved; }, "t", StatusRequest::success, {.useConfirmationDialog = false});
    p.show();
    QApplication::setActiveWindow(&p);
    // The form has no dialog and would save at once, so a wrongly triggered submit would show as a
    // count of 1.
    enter(p.textFields()[0]->editor());
    EXPECT_EQ(saved, 0);
}

}  // namespace
