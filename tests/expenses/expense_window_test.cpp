/*
 * Takes expenses through the add, list and edit pages and the delete button, then reads the
 * database and the cash box to see that the money moved as the pages said. Actions go through the
 * steps of ExpenseWindowSteps. A page change is waited for by asking the window for the page type
 * until it answers, and the page is then fetched anew. Because questions are answered yes by the
 * fixture, a delete goes through without a further click.
 */
#include "app/app_navigator.h"
#include "core/services/image_service.h"
#include "expense_window_steps.h"
#include "expense_window_fixture.h"
#include "screen/local_screen/local_expenses/local_expenses_add.h"
#include "screen/local_screen/local_expenses/local_expenses_edit.h"
#include "screen/local_screen/local_expenses/local_expenses_view.h"
#include "support/app_window.h"
#include "support/window_input.h"
#include "widget/expenses/expense_invoice_section.h"
#include "widget/expenses/expense_tax_section.h"
#include "widget/expenses/expenses_list_page.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

// The expense pages in the program's window, driven by clicks and keys sent
// to the window, then the books read back.
class ExpenseWindowTest : public ExpensePagesWindow {
protected:
    // A failed assertion in a void helper leaves the helper and not the test, so the test body
    // runs on with the failure recorded. choose() returns its result instead, and the tests assert
    // on it themselves.
    static void typeInto(QLineEdit* e, const QString& text) { ASSERT_TRUE(ExpenseWindowSteps::typeInto(e, text)); }
    static void typeDescription(FormScreen* form, const QString& text) { ExpenseWindowSteps::typeDescription(form, text); }
    static bool choose(DropdownField* f, const QString& text) { return ExpenseWindowSteps::choose(f, text); }
    static void pickDate(DateField* field, const QDate& date) { ASSERT_TRUE(ExpenseWindowSteps::pickDate(field, date)); }
    static void submit(FormScreen* form) { ExpenseWindowSteps::submit(form); }
    // Field 0 is the title, 1 the description and 2 the amount.
    static QLineEdit* field(FormScreen* form, int i) { return ExpenseWindowSteps::line(form, i); }
};

TEST_F(ExpenseWindowTest, UntouchedAddShowsEveryFieldsReason) {
    open(QStringLiteral("/localExpensesAdd"));
    auto* add = window->page<LocalExpensesAdd>();
    ASSERT_TRUE(add && add->form());
    FormScreen* form = add->form();
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("taxPercentField"))->text(), "15");
    // Submitting an untouched form must give the reason at each required field at once: text 79
    // for the three text fields and 894 for the category.
    submit(form);
    EXPECT_EQ(form->textFields().value(0)->errorText(), txt("79"));
    EXPECT_EQ(form->textFields().value(1)->errorText(), txt("79"));
    EXPECT_EQ(form->textFields().value(2)->errorText(), txt("79"));
    EXPECT_EQ(form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField"))->errorText(), txt("894"));
    EXPECT_EQ(form->findChild<DateField*>(QStringLiteral("expenseDateField"))->errorText(), QString()) << "the date starts at today";
    struct Case {
        int field;
        QString text;
        QString reason;
    };
    // A character past the rule's length is refused as it is typed: what
    // stands passes the length check.
    for (const Case& k : {Case{0, QString(101, QLatin1Char('a')), QString()}, Case{0, QString(100, QLatin1Char('a')), QString()},
                          Case{2, QStringLiteral("12345678.90"), QString()}, Case{2, QStringLiteral("1,000"), txt("1544")},
                          Case{2, QStringLiteral("1234567.89"), QString()}}) {
        // The cases share one form, and the typing replaces what the case before left behind. From
        // 101 letters 100 remain, and 12345678.90 is cut to 12345678.9, ten characters, so neither
        // gets a reason. 1,000 is short enough but is refused for its comma.
        typeInto(field(form, k.field), k.text);
        submit(form);
        EXPECT_EQ(form->textFields().value(k.field)->errorText(), k.reason) << k.text.toStdString();
        EXPECT_LE(form->textFields().value(k.field)->text().size(), k.field == 0 ? 100 : 10) << k.text.toStdString();
    }
    // The description and category are still empty, so no submit in the loop can save, not even
    // with a valid title or amount.
    EXPECT_EQ(count(QStringLiteral("expenses")), 0);
}

TEST_F(ExpenseWindowTest, AddWithTaxThenListEditAndDelete) {
    open(QStringLiteral("/localExpensesView"));
    auto* view = window->page<LocalExpensesView>();
    ASSERT_TRUE(view && view->page());
    WindowInput::click(view->page()->list()->addButton());
    // The add page may appear some time after the click, and until then the window gives null for
    // its type.
    ASSERT_TRUE(waitFor([&] { return window->page<LocalExpensesAdd>() != nullptr; }));
    auto* add = window->page<LocalExpensesAdd>();
    FormScreen* form = add->form();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->textFields().size(), 3);
    typeInto(field(form, 0), QStringLiteral("Fuel"));
    typeDescription(form, QStringLiteral("Van"));
    typeInto(field(form, 2), QStringLiteral("115"));
    // Labels are matched in English, the language that open() sets.
    ASSERT_TRUE(choose(form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField")), QStringLiteral("Vehicle Expenses")));
    auto* tax = form->findChild<ExpenseTaxSection*>();
    ASSERT_TRUE(tax);
    WindowInput::scrollTo(tax->taxSwitch());
    WindowInput::click(tax->taxSwitch());
    WindowInput::click(tax->inclusiveChip());
    // The amount typed already includes the tax: 115 / 1.15 is 100 net, which leaves 15 tax and an
    // unchanged total.
    EXPECT_EQ(tax->netText(), "100.00");
    EXPECT_EQ(tax->taxText(), "15.00");
    EXPECT_EQ(tax->totalText(), "115.00");
    pickDate(form->findChild<DateField*>(QStringLiteral("expenseDateField")), QDate(2025, 3, 5));
    auto* balanceRow = form->findChild<QLabel*>(QStringLiteral("_BalanceRow"));
    ASSERT_TRUE(balanceRow);
    // Just the end of the text is compared, so whatever stands before the balance is left open.
    // Nothing is saved yet, so the box still shows its full 1000.
    EXPECT_TRUE(balanceRow->text().endsWith(QStringLiteral("Balance: 1000.00")));
    submit(form);
    // When the save is refused the list never comes back, and the last dialog's message is printed
    // to tell why.
    ASSERT_TRUE(waitFor([&] { return window->page<LocalExpensesView>() != nullptr; })) << dialogs->lastRequest().message.toStdString();
    // The total with tax is what gets stored and what leaves the box: 1000 less 115 is 885.
    EXPECT_EQ(scalar(QStringLiteral("SELECT expense_amount FROM expenses")).toString(), "115.00");
    EXPECT_NEAR(balance(CashKind::Treasury, box), 885, 1e-6);
    expectBooksBalance();

    // The view is fetched again, as the pointer from before the add page may no longer be valid.
    view = window->page<LocalExpensesView>();
    // The rows may arrive after the page does, so the table is read when its one row is there.
    ASSERT_TRUE(waitFor([&] { return view->page()->list()->table()->model()->rowCount() == 1; }));
    CustomDataTable* table = view->page()->list()->table();
    EXPECT_EQ(table->model()->index(0, 3).data().toString(), "115.00");
    EXPECT_EQ(table->model()->index(0, 2).data().toString(), "Vehicle Expenses");
    EXPECT_EQ(view->page()->totalLabel()->text(), "115.00");

    // Edit: the title changes, the money does not.
    WindowInput::clickAction(table, 0, 6);
    ASSERT_TRUE(waitFor([&] { return window->page<LocalExpensesEdit>() != nullptr; }));
    auto* edit = window->page<LocalExpensesEdit>();
    // The amount cannot be typed over on the edit page, so an edit leaves the balance at 885.
    EXPECT_TRUE(field(edit->form(), 2)->isReadOnly());
    EXPECT_EQ(field(edit->form(), 2)->text(), "115.00");
    typeInto(field(edit->form(), 0), QStringLiteral("Diesel"));
    submit(edit->form());
    ASSERT_TRUE(waitFor([&] { return window->page<LocalExpensesView>() != nullptr; }));
    EXPECT_EQ(scalar(QStringLiteral("SELECT expense_title FROM expenses")).toString(), "Diesel");
    EXPECT_NEAR(balance(CashKind::Treasury, box), 885, 1e-6);

    // Delete ("34"), confirmed ("34").
    view = window->page<LocalExpensesView>();
    ASSERT_TRUE(waitFor([&] { return view->page()->list()->table()->model()->rowCount() == 1; }));
    // The record of dialogs is emptied here, so that the first one found below is the delete
    // question and not something shown earlier.
    dialogs->clear();
    WindowInput::clickAction(view->page()->list()->table(), 0, 7);
    QApplication::processEvents();
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("expenses")) == 0; }));
    // The question comes first and the result message, text 25, comes last, so one is read from
    // the start of the record and the other from its end.
    EXPECT_EQ(dialogs->shown().value(0).request.confirmText, txt("34"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
    // Deleting gives the 115 back: 885 plus 115 is the 1000 the box began with.
    EXPECT_NEAR(balance(CashKind::Treasury, box), 1000, 1e-6);
    EXPECT_EQ(view->page()->list()->table()->model()->rowCount(), 0);
    expectBooksBalance();
}

TEST_F(ExpenseWindowTest, DropsTakeOnlyAcceptedEndingsAndThePdfIsSavedAsPng) {
    open(QStringLiteral("/localExpensesAdd"));
    auto* add = window->page<LocalExpensesAdd>();
    auto* section = add->form()->findChild<ExpenseInvoiceSection*>();
    ASSERT_TRUE(section);
    // Writes a small file and drops it on the section. The content starts like a PDF whatever the
    // file is called, so just the name can make a difference. The enter event goes before the
    // drop, as in a real drag. sendEvent returns after delivery, so the data and events may live
    // on the stack.
    const auto drop = [&](const QString& path) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4 test");
        f.close();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QWidget* area = section->dropArea();
        QDragEnterEvent enter(area->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &enter);
        QDropEvent dropped(area->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &dropped);
        QApplication::processEvents();
    };
    // The ending is compared with its case: scan.PNG is expected to be passed over, with the
    // button still reading text 878, while bill.pdf is taken and changes it to text 883.
    drop(tempPath() + "/scan.PNG");
    EXPECT_EQ(section->mainButton()->text(), txt("878"));
    drop(tempPath() + "/bill.pdf");
    EXPECT_EQ(section->mainButton()->text(), txt("883"));
    // A PDF is attached without a picture, so the preview stays empty.
    EXPECT_TRUE(section->preview()->pixmap().isNull());

    FormScreen* form = add->form();
    typeInto(field(form, 0), QStringLiteral("Paper"));
    typeDescription(form, QStringLiteral("Bill"));
    typeInto(field(form, 2), QStringLiteral("20"));
    ASSERT_TRUE(choose(form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField")), QStringLiteral("Stationery")));
    pickDate(form->findChild<DateField*>(QStringLiteral("expenseDateField")), QDate(2025, 3, 5));
    submit(form);
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("expenses")) == 1; })) << dialogs->lastRequest().message.toStdString();
    const QString stored = scalar(QStringLiteral("SELECT expense_invoice FROM expenses")).toString();
    // The invoice is kept as a copy under a new name in the images folder, and the database holds
    // the path of that copy and not of bill.pdf.
    EXPECT_TRUE(QFileInfo(stored).fileName().startsWith("img_"));
    EXPECT_TRUE(stored.endsWith(".png"));
    // Both paths are made absolute first, so a relative images folder compares equal too.
    EXPECT_EQ(QFileInfo(stored).absolutePath(), QFileInfo(ImageService::imagesDir()).absoluteFilePath());
    QFile copy(stored);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The .png ending is a matter of the name alone: the bytes are those of the dropped file, with
    // no conversion to a picture. Code that opens a stored invoice cannot tell its format from the
    // ending.
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF-1.4 test"));
}


// Adds nothing to its base; it gives the test below a suite name of its own, by which it can be
// run alone.
class AfterWeekOne : public ExpenseWindowTest {};

// The edit form names the categories as the add form does: the category an
// expense was added under reads the same when it is edited.
TEST_F(AfterWeekOne, TheEditFormNamesTheCategoriesAsTheAddFormDoes) {
    open(QStringLiteral("/localExpensesView"));
    auto* view = window->page<LocalExpensesView>();
    ASSERT_TRUE(view && view->page());
    WindowInput::click(view->page()->list()->addButton());
    ASSERT_TRUE(waitFor([&] { return window->page<LocalExpensesAdd>() != nullptr; }));
    FormScreen* form = window->page<LocalExpensesAdd>()->form();
    ASSERT_TRUE(form);
    // The labels are copied as plain text while the add page is open, because saving leaves that
    // page and its box may go with it.
    QStringList added;
    QComboBox* addBox = form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField"))->comboBox();
    for (int i = 0; i < addBox->count(); ++i) added.append(addBox->itemText(i));
    typeInto(field(form, 0), QStringLiteral("Power"));
    typeDescription(form, QStringLiteral("March"));
    typeInto(field(form, 2), QStringLiteral("40"));
    // A category whose key is longer than its label, so finding it again on the edit page takes
    // the same key-to-label step as here.
    ASSERT_TRUE(choose(form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField")), QStringLiteral("Utilities")));
    pickDate(form->findChild<DateField*>(QStringLiteral("expenseDateField")), QDate(2025, 3, 5));
    submit(form);
    ASSERT_TRUE(waitFor([&] { return window->page<LocalExpensesView>() != nullptr; }));
    view = window->page<LocalExpensesView>();
    ASSERT_TRUE(waitFor([&] { return view->page()->list()->table()->model()->rowCount() == 1; }));

    // Column 6 opens the edit page for the expense just saved.
    WindowInput::clickAction(view->page()->list()->table(), 0, 6);
    ASSERT_TRUE(waitFor([&] { return window->page<LocalExpensesEdit>() != nullptr; }));
    QComboBox* editBox =
        window->page<LocalExpensesEdit>()->form()->findChild<DropdownField*>(QStringLiteral("expenseCategoryField"))->comboBox();
    // The saved category has to be selected already, without anyone opening the list.
    EXPECT_EQ(editBox->currentText(), "Utilities");
    QStringList edited;
    for (int i = 0; i < editBox->count(); ++i) edited.append(editBox->itemText(i));
    // The lists are compared entry by entry, so a different order or an extra category fails as
    // well as a different label.
    EXPECT_EQ(edited, added);
}

}  // namespace
