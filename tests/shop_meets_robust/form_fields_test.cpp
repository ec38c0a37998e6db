// The form kit's fields as a user types into them: what is required is
// marked and said so, a field holds no more than its rule allows, and
// numbers take the digits an Arabic keyboard types.

#include "core/functions/money.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "expenses/expense_window_steps.h"
#include "screen/local_screen/local_employees/local_employees_add.h"
#include "shop_meets_robust/shop_meets_fixture.h"
#include "widget/employees/employee_form_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/field_frame.h"
#include "widget/general/field_label.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The employee form's page as the window shows it.
LocalEmployeesAdd* employeeAdd(RealWindow* w) {
    if (!w || !w->page()) return nullptr;
    if (auto* add = qobject_cast<LocalEmployeesAdd*>(w->page())) return add;
    return w->page()->findChild<LocalEmployeesAdd*>();
}

}  // namespace

TEST_F(WhatTheShopMeets, TheEmployeeFormMarksWhatItRequiresAndSaysRequiredForAnEmptyField) {
    LocalEmployeesAdd* add = employeeAdd(openWindow("en", "/localEmployeesAdd"));
    ASSERT_NE(add, nullptr);
    EmployeeFormPage* p = add->formPage();
    ExpenseWindowSteps::submit(add->form());
    struct Case {
        const char* field;
        bool required;
    };
    const Case cases[] = {{"emailController", true},         {"nationalIdController", true},
                          {"experienceController", true},    {"bankAccountController", true},
                          {"emergencyPhoneController", true}, {"addressController", false},
                          {"ibanController", false},          {"emergencyContactController", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CustomTextForm* f = p->field(QString::fromLatin1(c.field));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->frame()->isRequired(), c.required);
        EXPECT_EQ(f->errorText(), c.required ? QStringLiteral("This field is required") : QString());
    }
    // The employment date is checked with them, under its box, before any dialog.
    auto* hire = add->findChild<DateField*>("hireDateField");
    ASSERT_NE(hire, nullptr);
    EXPECT_EQ(hire->errorText(), QStringLiteral("This field is required"));
    auto* hireLabel = hire->findChild<FieldLabel*>();
    ASSERT_NE(hireLabel, nullptr);
    EXPECT_TRUE(hireLabel->isRequired());
    EXPECT_EQ(dialogs->count(), 0);
    window->shot("employee_form_required_en");
}

TEST_F(WhatTheShopMeets, AmountsTakeArabicIndicAndPersianDigits) {
    // The shared check, as every form's number fields use it.
    EXPECT_EQ(validInput(QStringLiteral("١٢٣٫٥"), 1, 10, "number"), std::nullopt);
    EXPECT_EQ(validInput(QStringLiteral("۴۵۰"), 1, 10, "number"), std::nullopt);
    EXPECT_EQ(validInput(QStringLiteral("٠٥٠١٢٣٤٥٦٧"), 1, 15, "phone"), std::nullopt);
    EXPECT_EQ(validInput(QStringLiteral("١٢a"), 1, 10, "number"), txt("1544"));

    LocalEmployeesAdd* add = employeeAdd(openWindow("ar", "/localEmployeesAdd"));
    ASSERT_NE(add, nullptr);
    EmployeeFormPage* p = add->formPage();
    CustomTextForm* salary = p->field("basicSalaryController");
    ASSERT_NE(salary, nullptr);
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(salary->lineEdit(), QStringLiteral("٤٥٠٠٫٥")));
    EXPECT_EQ(salary->text(), QStringLiteral("4500.5"));
    EXPECT_EQ(p->basicSummary()->text(), Money::text(4500.5));
    CustomTextForm* experience = p->field("experienceController");
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(experience->lineEdit(), QStringLiteral("۷")));
    ExpenseWindowSteps::submit(add->form());
    EXPECT_EQ(salary->errorText(), QString());
    EXPECT_EQ(experience->errorText(), QString());
    EXPECT_EQ(experience->text(), QStringLiteral("7"));
    window->shot("employee_form_required_ar");
}

TEST_F(WhatTheShopMeets, AFieldHoldsNoMoreThanItsRuleAllowsAsItIsTyped) {
    LocalEmployeesAdd* add = employeeAdd(openWindow("en", "/localEmployeesAdd"));
    ASSERT_NE(add, nullptr);
    EmployeeFormPage* p = add->formPage();
    CustomTextForm* name = p->field("nameEnController");
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(name->lineEdit(), QString(60, QLatin1Char('n'))));
    EXPECT_EQ(name->text().size(), 50);
    // A hundred thousand characters pasted: cut at the rule at once.
    QGuiApplication::clipboard()->setText(QString(100000, QLatin1Char('x')));
    name->lineEdit()->selectAll();
    WindowInput::key(name->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QString(50, QLatin1Char('x')));
    // A field without a rule of its own has the kit's.
    CustomTextForm* address = p->field("addressController");
    ASSERT_NE(address, nullptr);
    WindowInput::scrollTo(address->lineEdit());
    WindowInput::click(address->lineEdit());
    WindowInput::key(address->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(address->text().size(), CustomTextForm::kDefaultMaxLength);
}
