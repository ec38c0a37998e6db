/*
 * Drives the employee register, the add and edit forms and the dialogs through real clicks and
 * typing, with the pages reached by the program's own routes. Each test plants its rows, opens the
 * register and follows the navigator from page to page, asking for the current page again after
 * each move. Results are checked on the screen and in the database, since a save or a delete must
 * show in both. Much happens after the click returns, so the steps wait for a visible sign before
 * the next one. The user's role and the recorded dialogs are shared by the steps of a test.
 */
#include "app/app_navigator.h"
#include "controller/employees/employees_add_controller.h"
#include "controller/employees/employees_view_controller.h"
#include "core/class/file_picker.h"
#include "core/localization/my_translation.h"
#include "employees_fixture.h"
#include "expenses/expense_window_steps.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_employees/local_employees_add.h"
#include "screen/local_screen/local_employees/local_employees_edit.h"
#include "widget/employees/employees_view.h"
#include "support/real_screens.h"
#include "support/employee_form_steps.h"
#include "support/window_input.h"
#include "widget/employees/employee_dialogs.h"
#include "widget/employees/employee_form_page.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/items/item_panel_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using EmployeeFormSteps::choose;
using EmployeeFormSteps::typeField;

namespace {

// Answers every pick with `answer` ("" = cancelled).
class EmployeePhotoPicker : public FilePicker {
public:
    // Answers within the call and opens no dialog. The answer is read at the moment of the pick,
    // so a test can change it between two clicks.
    void pickFile(const QStringList&, Picked done) override { done(answer); }
    QString answer;
};

// The employee pages as the program opens them, driven through the window.
class EmployeesWindowTest : public EmployeesTest {
protected:
    // The pages rest on the database and services that the base sets up, so they are made after it
    // and dropped before its TearDown.
    void SetUp() override {
        EmployeesTest::SetUp();
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
    }
    // A failed ASSERT leaves a test halfway, perhaps with a dialog still open; it is closed here
    // so that it does not reach into the next test.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<ItemPanelDialog*>(w)) d->close();
        screens.reset();
        EmployeesTest::TearDown();
    }
    // Gives null when another kind of page is current, which lets a wait poll it until the right
    // page arrives.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    EmployeesView* openRegister() {
        // Clears the navigator's earlier pages, so the register is the one below whatever a test
        // opens next.
        screens->nav()->offAllNamed(QStringLiteral("/localEmployeesView"));
        RealScreens::settle();
        return page<EmployeesView>();
    }
    // The name must be one the form has: the field is used without a check.
    static QString errorOf(EmployeeFormPage* p, const char* name) { return p->field(QString::fromLatin1(name))->errorText(); }
    static QStringList codes(EmployeesView* v) {
        QStringList out;
        for (int r = 0; r < v->table()->rowCount(); ++r) out.append(v->table()->cellText(r, 2));
        return out;
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(EmployeesWindowTest, AddFormSavesAndTheRegisterListsIt) {
    EmployeesView* list = openRegister();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->table()->rowCount(), 0);
    // With no employee the average has nothing to divide by, and the card shows zero.
    EXPECT_EQ(list->cardValue(3)->text(), "0.00");
    WindowInput::click(list->addButton());
    RealScreens::settle();
    LocalEmployeesAdd* add = page<LocalEmployeesAdd>();
    ASSERT_TRUE(add);
    EmployeeFormPage* p = add->formPage();
    EXPECT_TRUE(p->field("employeeCodeController")->isReadOnly());
    // The form fills the code in by itself; it is kept here to compare with the one stored in the
    // end.
    const QString code = p->field("employeeCodeController")->text();
    typeField(p, "nameArController", QStringLiteral("Sara A"));
    typeField(p, "nameEnController", QStringLiteral("Sara Ahmed"));
    typeField(p, "emailController", QStringLiteral("sara@shop.sa"));
    typeField(p, "phoneController", QStringLiteral("0501234567"));
    typeField(p, "nationalIdController", QStringLiteral("1234567"));
    typeField(p, "basicSalaryController", QStringLiteral("5000"));
    typeField(p, "experienceController", QStringLiteral("3"));
    typeField(p, "bankAccountController", QStringLiteral("998877"));
    typeField(p, "emergencyPhoneController", QStringLiteral("0509999999"));
    ASSERT_TRUE(choose(p->departmentField(), "Financial Affairs"));
    // The list of positions follows the department, so the department has to be chosen first.
    ASSERT_EQ(p->positionField()->comboBox()->count(), 7) << p->positionField()->comboBox()->itemText(0).toStdString();
    ASSERT_TRUE(choose(p->positionField(), QStringLiteral("محاسب")));
    // The position picked, the focus moves on to the basic salary.
    EXPECT_TRUE(waitFor([&] { return p->field("basicSalaryController")->editor()->hasFocus(); }));
    ASSERT_TRUE(ExpenseWindowSteps::pickDate(p->hireDateField(), QDate(2020, 6, 10)));
    ASSERT_TRUE(p->tenureBadge()->isVisibleTo(add));

    WindowInput::scrollTo(p->addAllowanceButton());
    WindowInput::click(p->addAllowanceButton());
    // Two clicks without a wait between them must give two cards, neither replacing the other.
    WindowInput::click(p->addAllowanceButton());
    ASSERT_TRUE(waitFor([&] { return p->allowanceCards().size() == 2; }));
    EXPECT_EQ(p->allowanceCount()->text(), "2 Allowance");
    // The card and its fields are looked up anew on each call. Choosing a kind rebuilds the cards,
    // so a pointer kept from before the choice would lead to a deleted widget.
    auto kinds = [&](int i) { return p->allowanceCards()[i]->findChild<DropdownField*>("allowanceKind"); };
    auto amount = [&](int i) { return p->allowanceCards()[i]->findChild<CustomTextForm*>("allowanceAmount"); };
    ASSERT_TRUE(waitFor([&] { return kinds(0) && kinds(0)->isVisible(); }));
    ASSERT_TRUE(choose(kinds(0), "Housing Allowance"));
    // The empty amount belongs to the rebuilt card; typing before that could go into the one about
    // to vanish.
    ASSERT_TRUE(waitFor([&] { return amount(0) && amount(0)->text().isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return amount(0)->isVisible(); }));
    // The cards are made again for the kind just chosen: type into the new
    // one, in a window that has the focus back from the closed list.
    RealScreens::settle();
    ASSERT_TRUE(WindowInput::ready(amount(0)->lineEdit()));
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(amount(0)->lineEdit(), "500"));
    // The text is awaited before the next kind is chosen, because that choice rebuilds the cards
    // again and the 500 has to be in the form by then.
    ASSERT_TRUE(waitFor([&] { return amount(0)->text() == QLatin1String("500"); }));
    ASSERT_TRUE(waitFor([&] { return kinds(1) && kinds(1)->isVisible(); }));
    ASSERT_TRUE(choose(kinds(1), "Overtime Allowance"));
    ASSERT_TRUE(waitFor([&] { return amount(1) && amount(1)->text().isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return amount(1)->isVisible(); }));
    // The cards are made again for the kind just chosen: type into the new
    // one, in a window that has the focus back from the closed list.
    RealScreens::settle();
    ASSERT_TRUE(WindowInput::ready(amount(1)->lineEdit()));
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(amount(1)->lineEdit(), "10"));
    ASSERT_TRUE(waitFor([&] { return amount(1)->text() == QLatin1String("10"); }));
    EXPECT_EQ(p->basicSummary()->text(), "5000.00");
    // The overtime allowance is a percentage and does not enter the sum: 5000 + 500 = 5500.
    EXPECT_EQ(p->allowancesSummary()->text(), "500.00");
    EXPECT_EQ(p->netSummary()->text(), "5500.00");

    ExpenseWindowSteps::submit(add->form());
    // The page and its row are awaited together: the register may already be current while its
    // list is still being loaded.
    ASSERT_TRUE(waitFor([&] { return page<EmployeesView>() && page<EmployeesView>()->table()->rowCount() == 1; },
                        6000));
    // The page is asked for again, as the pointer from before the form was opened may no longer be
    // the current register.
    list = page<EmployeesView>();
    EXPECT_EQ(list->table()->cellText(0, 2).contains("Sara Ahmed"), true);
    EXPECT_EQ(list->cardValue(0)->text(), "1");
    // The average of a single salary of 5000; allowances are not part of it.
    EXPECT_EQ(list->cardValue(3)->text(), "5000.00");
    EXPECT_TRUE(list->table()->cellText(0, 3).contains("Allowances: 500.00"));
    // What was shown as the code must be what was stored, not a second one made at the time of
    // saving.
    EXPECT_EQ(scalar("SELECT employee_code FROM employees").toString(), code);
    EXPECT_EQ(scalar("SELECT hire_date FROM employees").toString(), "2020-06-10");
    // Both allowances are stored, the percentage too, though the sums on the screen leave it out.
    EXPECT_EQ(count("employee_allowances_data"), 2);
}

// The focus moves on a moment after a date is picked; a user who has
// clicked into another field in that moment keeps the focus there, and
// what they type stays in it.
TEST_F(EmployeesWindowTest, APickedDateMovesTheFocusOnUnlessTheUserWentElsewhere) {
    openRegister();
    screens->nav()->to(QStringLiteral("/localEmployeesAdd"));
    RealScreens::settle();
    LocalEmployeesAdd* add = page<LocalEmployeesAdd>();
    ASSERT_TRUE(add);
    EmployeeFormPage* p = add->formPage();
    ASSERT_TRUE(WindowInput::ready(add));
    QWidget* bank = p->field("bankAccountController")->editor();
    CustomTextForm* nationalId = p->field("nationalIdController");
    // While a move of the focus is still to come, the page holds an object of this name; once the
    // move is made or given up, it is gone.
    auto pending = [&] { return !add->findChildren<QObject*>(QStringLiteral("pendingFocusMove")).isEmpty(); };

    // The first pick shows the usual case: the focus goes to the bank account. The wait for the
    // move's end keeps it from being mistaken for the second one.
    ASSERT_TRUE(ExpenseWindowSteps::pickDate(p->hireDateField(), QDate(2020, 6, 10)));
    ASSERT_TRUE(waitFor([&] { return bank->hasFocus(); }));
    ASSERT_TRUE(waitFor([&] { return !pending(); }));

    ASSERT_TRUE(ExpenseWindowSteps::pickDate(p->hireDateField(), QDate(2021, 3, 4)));
    // Read right after the pick, before the typing can end the move. Without it, a later absence
    // of the object could not be told from a move that never began.
    const bool moveAwaited = pending();
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(nationalId->lineEdit(), QStringLiteral("42")));
    // Over once the focus has been pulled away or the move has given way.
    ASSERT_TRUE(waitFor([&] { return bank->hasFocus() || (moveAwaited && !pending()); }));
    EXPECT_TRUE(nationalId->editor()->hasFocus());
    EXPECT_FALSE(bank->hasFocus());
    // Typed to the page and not to a field, so it lands wherever the focus is: 42 becomes 427, and
    // the bank account stays empty.
    WindowInput::type(add, QStringLiteral("7"));
    EXPECT_EQ(nationalId->text(), QStringLiteral("427"));
    EXPECT_EQ(p->field("bankAccountController")->text(), QString());
}

TEST_F(EmployeesWindowTest, FieldChecksThenTheChoices) {
    openRegister();
    screens->nav()->to(QStringLiteral("/localEmployeesAdd"));
    RealScreens::settle();
    LocalEmployeesAdd* add = page<LocalEmployeesAdd>();
    ASSERT_TRUE(add);
    EmployeeFormPage* p = add->formPage();
    // The form is submitted untouched, so each required field has to report its own error.
    ExpenseWindowSteps::submit(add->form());
    EXPECT_EQ(errorOf(p, "emailController"), txt("79"));
    EXPECT_EQ(errorOf(p, "nationalIdController"), txt("79"));
    EXPECT_EQ(errorOf(p, "phoneController"), txt("79"));
    // A salary that is no number counts as 0 in the summary, instead of being read as far as the
    // 12.
    typeField(p, "basicSalaryController", "12a");
    EXPECT_EQ(p->basicSummary()->text(), "0.00");
    // Nine digits, one short of the length that the message names.
    typeField(p, "phoneController", "050123456");
    ExpenseWindowSteps::submit(add->form());
    EXPECT_EQ(errorOf(p, "phoneController"), txt("80") + " 10");
    // The shortest values that pass: from here on the text fields raise no error, and what is left
    // is the date and the two choices.
    typeField(p, "nameArController", "A");
    typeField(p, "nameEnController", "A");
    typeField(p, "emailController", "a@b.co");
    typeField(p, "phoneController", "0501234567");
    typeField(p, "nationalIdController", "1");
    typeField(p, "basicSalaryController", "1");
    typeField(p, "experienceController", "1");
    typeField(p, "bankAccountController", "1");
    typeField(p, "emergencyPhoneController", "0509999999");
    // Old dialogs are dropped, so that the count of 0 below speaks of the next submit alone.
    dialogs->clear();
    // The employment date is checked with the fields, under its box.
    ExpenseWindowSteps::submit(add->form());
    auto* hire = add->findChild<DateField*>(QStringLiteral("hireDateField"));
    ASSERT_NE(hire, nullptr);
    EXPECT_EQ(hire->errorText(), txt("79"));
    EXPECT_EQ(dialogs->count(), 0);
    // With the date in place the fields pass, and the missing department and position are reported
    // by a dialog. They come last, and nothing has been written by then.
    hire->setDate(QDate(2020, 6, 10));
    ExpenseWindowSteps::submit(add->form());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("717"));
    EXPECT_EQ(count("employees"), 0);
}

TEST_F(EmployeesWindowTest, SearchFiltersDeleteAndEdit) {
    // Three employees with salaries of 3000, 2000 and 1000, so the average card must show 2000.00;
    // the status "odd" is none the program knows.
    const qint64 omar = employeeRow("E1", QStringLiteral("عمر"), "Omar Ali", 3000.0, "active", "Sales");
    employeeRow("E2", QStringLiteral("علي"), "Ali Omar", 2000.0, "inactive", "HR");
    employeeRow("E3", QStringLiteral("x"), "X", 1000.0, "odd", "Sales");
    EmployeesView* list = openRegister();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->table()->rowCount(), 3);
    // The newest row comes first, so row 0 is E3, whose unknown status is drawn in this colour. E1
    // is therefore at row 2 whenever no filter is set.
    EXPECT_EQ(list->table()->rowAt(0)->cells.at(4).foreground, QColor("#8A9BB5"));
    EXPECT_EQ(list->cardValue(3)->text(), "2000.00");
    // The leading space counts: " ali" is found in "Omar Ali" but not in "Ali Omar", so the search
    // text is not trimmed.
    WindowInput::typeInto(list->searchField(), " ali");
    EXPECT_EQ(list->table()->rowCount(), 1);
    EXPECT_TRUE(list->table()->cellText(0, 2).contains("Omar Ali"));
    WindowInput::click(list->clearButton());
    EXPECT_EQ(list->table()->rowCount(), 3);
    // The filters add up: Sales leaves E1 and E3, and the status then leaves E1 alone.
    ASSERT_TRUE(WindowInput::pick(list->departmentFilter(), QStringLiteral("Sales")));
    EXPECT_EQ(list->table()->rowCount(), 2);
    ASSERT_TRUE(WindowInput::pick(list->statusFilter(), QStringLiteral("active")));
    EXPECT_EQ(list->table()->rowCount(), 1);

    // A cashier is refused; nothing changes.
    prefs().setString("userType", "cashier");
    // Questions are answered by themselves from here on, so it is the role that stops the cashier
    // and not an unanswered question.
    dialogs->setAutoAnswer(true);
    // The action buttons are in column 5: 0 opens the details, 1 the edit form and 2 deletes.
    RealScreens::clickAction(list->table(), 0, 5, 2);
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().title == QStringLiteral("Access Denied"); }));
    EXPECT_EQ(scalar("SELECT employee_status FROM employees WHERE id = ?", {omar}).toString(), "active");
    // Cleared so that the title checked below comes from the edit and not from the refused delete.
    dialogs->clear();
    RealScreens::clickAction(list->table(), 0, 5, 1);
    RealScreens::settle();
    EXPECT_TRUE(page<EmployeesView>());
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Access Denied"));

    // The administrator's delete keeps the row, now inactive, under the same filters.
    prefs().setString("userType", "admin");
    dialogs->clear();
    RealScreens::clickAction(list->table(), 0, 5, 2);
    // The delete is awaited in the database, since the click returns before the question is
    // answered and the row changed.
    ASSERT_TRUE(waitFor([&] { return scalar("SELECT employee_status FROM employees WHERE id = ?", {omar}) == "inactive"; }));
    EXPECT_EQ(dialogs->shown().first().request.message, txt("848"));
    EXPECT_EQ(list->cardValue(0)->text(), "0");
    // The cards do not follow the filters: this one still shows 2 while the table has no row left.
    EXPECT_EQ(list->cardValue(1)->text(), "2");
    EXPECT_EQ(list->table()->rowCount(), 0);
    // The button drops the department and status filters as well as the search, or the table would
    // stay empty.
    WindowInput::click(list->clearButton());
    ASSERT_EQ(list->table()->rowCount(), 3);
    EXPECT_EQ(list->table()->cellText(2, 4), txt("724"));

    RealScreens::clickAction(list->table(), 2, 5, 1);
    RealScreens::settle();
    LocalEmployeesEdit* edit = page<LocalEmployeesEdit>();
    ASSERT_TRUE(edit);
    EmployeeFormPage* p = edit->formPage();
    EXPECT_EQ(p->field("employeeCodeController")->text(), "E1");
    // Unlike on the add form, the code can be changed here.
    EXPECT_FALSE(p->field("employeeCodeController")->isReadOnly());
    // The row was planted with "Sales", which is not among the form's departments, so none is
    // selected and one has to be chosen before saving.
    EXPECT_EQ(p->departmentField()->currentIndex(), -1);
    // The planted row has no email, phone or national id, and the form asks for them on an edit
    // too.
    typeField(p, "emailController", "omar@shop.sa");
    typeField(p, "phoneController", "0501112222");
    typeField(p, "nationalIdController", "77");
    typeField(p, "experienceController", "2");
    typeField(p, "bankAccountController", "5");
    typeField(p, "emergencyPhoneController", "0503334444");
    ASSERT_TRUE(choose(p->departmentField(), "Sales & Marketing"));
    ASSERT_TRUE(choose(p->positionField(), QStringLiteral("مدير المبيعات")));
    ExpenseWindowSteps::submit(edit->form());
    ASSERT_TRUE(waitFor([&] { return page<EmployeesView>() != nullptr; }, 6000));
    // The department is chosen by its English name and stored by its Arabic one. The row is found
    // by its old id, so it was updated and not added again.
    EXPECT_EQ(scalar("SELECT email || '|' || department_name FROM employees WHERE id = ?", {omar}).toString(),
              QStringLiteral("omar@shop.sa|المبيعات والتسويق"));
}

TEST_F(EmployeesWindowTest, PickedPhotoShowsAndACancelledPickDropsIt) {
    const QString png = tempPath() + "/face.png";
    // Wider than high and larger than the preview, so the size checked below shows that the
    // picture was fitted to the square.
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(png));
    auto* picker = new EmployeePhotoPicker;
    // The test's picker takes the place of the real one before the form is opened; the pointer is
    // kept to change its answer later.
    Services::putNamed(Services::nameOf<FilePicker>(), picker, true);
    openRegister();
    screens->nav()->to(QStringLiteral("/localEmployeesAdd"));
    RealScreens::settle();
    LocalEmployeesAdd* add = page<LocalEmployeesAdd>();
    ASSERT_TRUE(add);
    EmployeeFormPage* p = add->formPage();
    EXPECT_EQ(p->imageButton()->text(), txt("837"));
    picker->answer = png;
    // The button lies further down the form and has to be in view for the click to reach it.
    WindowInput::scrollTo(p->imageButton());
    WindowInput::click(p->imageButton());
    ASSERT_TRUE(waitFor([&] { return p->preview()->isVisible(); }));
    EXPECT_EQ(p->imageButton()->text(), txt("370"));
    EXPECT_EQ(p->preview()->pixmap().size(), QSize(150, 150));
    // The controller is taken from the services, as the page does not hand out the picked path.
    auto* c = Services::find<EmployeesAddControllerImp>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->imageFile.value_or(QString()), png);
    // An empty answer is a cancelled pick: it drops the earlier photo too, and the controller then
    // holds no value rather than an empty path.
    picker->answer.clear();
    WindowInput::click(p->imageButton());
    ASSERT_TRUE(waitFor([&] { return !p->preview()->isVisible(); }));
    EXPECT_EQ(p->imageButton()->text(), txt("837"));
    EXPECT_FALSE(c->imageFile.has_value());
}

// The three employees stand for three states of a photo: E1 has a real picture, E2 a file that is
// no picture, and E3 a path with no file behind it.
TEST_F(EmployeesWindowTest, DetailsAndPhotoDialogs) {
    const QString png = tempPath() + "/face.png";
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(png));
    const QString fake = tempPath() + "/fake.png";
    {
        // The block closes the file, which makes sure that its content is on the disk before a
        // page reads it.
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const qint64 a = employeeRow("E1", QStringLiteral("عمر"), "Omar", 3000.0, "x");
    run("UPDATE employees SET image = ?, gender = NULL WHERE id = ?", {png, a});
    const qint64 b = employeeRow("E2", QStringLiteral("علي"), "Ali", 3000.0, "active");
    run("UPDATE employees SET image = ? WHERE id = ?", {fake, b});
    const qint64 c = employeeRow("E3", QStringLiteral("سالم"), "Salem", 3000.0, "active");
    run("UPDATE employees SET image = ? WHERE id = ?", {tempPath() + "/removed.png", c});
    // The percentage is written before the fixed sum, and the amounts are expected in that order
    // below.
    allowanceRow(c, "overtime_allowance", 10.0, "percentage");
    allowanceRow(c, "housing_allowance", 250.5, "fixed");
    EmployeesView* list = openRegister();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->table()->rowCount(), 3);

    // The dialog is looked for both among the top-level windows and inside the register's window.
    // The search goes by name and visibility, so an earlier details dialog has to be closed first,
    // or it would be found instead. Gives null if none appears in time.
    const auto openDetails = [&](int row) {
        RealScreens::clickAction(list->table(), row, 5, 0);
        ItemPanelDialog* found = nullptr;
        waitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "employeeDetailsDialog" && w->isVisible()) found = qobject_cast<ItemPanelDialog*>(w);
            if (!found)
                for (ItemPanelDialog* d : list->window()->findChildren<ItemPanelDialog*>("employeeDetailsDialog"))
                    if (d->isVisible()) found = d;
            return found != nullptr;
        });
        return found;
    };
    // Each value label carries the text of its caption as a property, so a value can be looked up
    // by the translated caption rather than by its place.
    const auto shownValues = [](ItemPanelDialog* d) {
        QHash<QString, QString> values;
        for (QLabel* l : d->findChildren<QLabel*>("detailValue")) values.insert(l->property("label").toString(), l->text());
        return values;
    };

    // E1, no allowances, no gender, an unknown status.
    ItemPanelDialog* details = openDetails(2);
    ASSERT_TRUE(details);
    QHash<QString, QString> values = shownValues(details);
    EXPECT_EQ(values.value(txt("793")), "Female");
    // The status "x" shows the same fallback text that the photo title below uses for an employee
    // without a name.
    EXPECT_EQ(values.value(txt("813")), txt("457"));
    EXPECT_EQ(values.value(txt("807")), "3000.00");
    // The values and the title (an Arabic name, whatever the interface
    // language) start where the interface reads from, not by their text.
    const Qt::Alignment start = (details->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    for (QLabel* l : details->findChildren<QLabel*>("detailValue"))
        EXPECT_EQ(l->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute), start) << l->text().toStdString();
    EXPECT_EQ(details->findChild<QLabel*>("itemPanelTitle")->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute), start);
    EXPECT_EQ(values.value(txt("1329")), "0.00");
    // With no allowance the table is left out altogether, while the total above still shows 0.00.
    EXPECT_TRUE(details->findChildren<QWidget*>("allowancesTable").isEmpty());
    EXPECT_TRUE(details->findChild<QLabel*>("detailsPhoto")->property("hasPicture").toBool());
    details->close();
    RealScreens::settle();

    // E3: a fixed allowance is money, with two decimals; a percentage shows as kept.
    details = openDetails(0);
    ASSERT_TRUE(details);
    // The total holds the fixed allowance alone; the 10 percent is listed but not added.
    EXPECT_EQ(shownValues(details).value(txt("1329")), "250.50");
    QStringList amounts;
    for (QLabel* l : details->findChildren<QLabel*>("allowanceAmountText")) amounts.append(l->text());
    EXPECT_EQ(amounts, QStringList({"10.0 %", "250.50"}));
    details->close();

    EXPECT_EQ(EmployeeDialogs::photoTitle(EmployeeModel::fromJson({})), txt("849") + txt("457"));
    EXPECT_EQ(EmployeeDialogs::photoTitle(EmployeeModel::fromJson({{"name_en", "Sam"}})), txt("849") + "Sam");

    struct Case {
        int row;
        const char* expected;
    };
    // The newest comes first here as well: row 2 is E1, row 1 is E2 and row 0 is E3. An unreadable
    // file and a missing one lead to the same error view.
    for (const Case& k : {Case{2, "employeePhoto"}, Case{1, "_imageError"}, Case{0, "_imageError"}}) {
        ItemPanelDialog* photo = list->_showImageDialog(list->controller()->employees()[k.row]);
        RealScreens::settle();
        EXPECT_TRUE(photo->findChild<QWidget*>(QString::fromLatin1(k.expected))) << k.row;
        if (QString::fromLatin1(k.expected) == "_imageError") {
            EXPECT_EQ(photo->findChild<QLabel*>("imageErrorText")->text(), txt("851"));
            EXPECT_EQ(photo->findChild<QLabel*>("imageErrorHint")->text(), txt("852"));
        }
        photo->close();
    }
    // Closing deletes it: the pointer must follow it.
    QPointer<ItemPanelDialog> none = list->_showImageDialog(EmployeeModel::fromJson({}));
    // An employee with no photo at all gets a view of its own, apart from the error shown for a
    // photo that cannot be read.
    EXPECT_TRUE(none->findChild<QWidget*>("_noImageState"));
    WindowInput::click(none->findChild<QPushButton*>("photoCloseButton"));
    RealScreens::settle();
    // The pointer turns null once the dialog is deleted; one that is hidden but not yet deleted
    // passes too.
    EXPECT_FALSE(none && none->isVisible());
}


// The department and the position, without which the save is refused, say
// so with their "*" as the other required fields do.
class AfterWeekOne : public EmployeesWindowTest {};

TEST_F(AfterWeekOne, DepartmentAndPositionShowThatTheyAreRequired) {
    openRegister();
    screens->nav()->to(QStringLiteral("/localEmployeesAdd"));
    ASSERT_TRUE(waitFor([&] { return page<LocalEmployeesAdd>() != nullptr; }));
    LocalEmployeesAdd* add = page<LocalEmployeesAdd>();
    EmployeeFormPage* p = add->formPage();
    // The two fields are cast to a common type so that one list can hold them; a position field
    // that was not found is caught by the first ASSERT.
    for (QWidget* field : {static_cast<QWidget*>(p->departmentField()), add->findChild<QWidget*>(QStringLiteral("positionField"))}) {
        ASSERT_TRUE(field);
        QLabel* star = field->findChild<QLabel*>(QStringLiteral("requiredMark"));
        ASSERT_TRUE(star) << field->objectName().toStdString();
        // Asks whether the mark would show along with the page, so it does not depend on the
        // window itself being on the screen.
        EXPECT_TRUE(star->isVisibleTo(add)) << field->objectName().toStdString();
    }
}

}  // namespace
