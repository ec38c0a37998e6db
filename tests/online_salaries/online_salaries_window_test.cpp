/*
 * Works the salary page through navigation, clicks and typing, and compares what its widgets show
 * with what the fake server received. Tests that need the page start with open(), find its dialogs
 * by object name through dialog() and their inputs through part(), and press row buttons by row,
 * column and position. The server and the dialog record come from the base fixture and last for a
 * whole test, so expected counts and indexes include the requests of earlier steps. Row numbers
 * hold until the next reload.
 */
#include "online_salaries_fixture.h"

#include "app/app_navigator.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/functions/money.h"
#include "core/constant/main_menu.h"
#include "core/services/my_services.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_employees/online_salary_management_view.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>

namespace {


// The online salary page as the program opens it, driven through the window.
class OnlineSalariesWindowTest : public OnlineSalariesTest {
protected:
    // The base fixture comes up before the screens and goes down after them, since the pages talk
    // to its server. English is set last, so that tests can compare month names literally.
    void SetUp() override {
        OnlineSalariesTest::SetUp();
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
    }
    // Also runs after a failed ASSERT, which can leave a dialog open. Such a dialog would still be
    // found by name in a later test, so all of them are closed before the screens go.
    void TearDown() override {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<ItemPanelDialog*>(w)) d->close();
        screens.reset();
        OnlineSalariesTest::TearDown();
    }
    // Needs a server that offers three rows and has no accounts request on record yet; a test that
    // opens the page twice must clear the requests in between. Failures are reported with EXPECT,
    // since ASSERT cannot be used in a function that returns a value, so the caller has to check
    // the result for null.
    OnlineSalaryManagementView* open() {
        screens->nav()->offAllNamed(QStringLiteral("/onlineSalaryManagementView"));
        RealScreens::settle();
        auto* v = qobject_cast<OnlineSalaryManagementView*>(screens->nav()->currentPage());
        EXPECT_TRUE(v && waitFor([&] { return v->table()->rowCount() == 3 && server->count(kAccounts) == 1; }));
        // The condition never holds, so this simply runs the event loop for 200 ms and lets the
        // remaining replies of the opening arrive.
        waitFor([] { return false; }, 200);
        return v;
    }
    // Polls for up to three seconds, because a dialog may open only after a reply. Visibility is
    // tested as well as the name, since a closed dialog can stay in the widget list until it is
    // deleted. Returns null when none appears.
    static ItemPanelDialog* dialog(const char* name) {
        ItemPanelDialog* found = nullptr;
        waitFor([&] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* d = qobject_cast<ItemPanelDialog*>(w); d && d->isVisible() && d->objectName() == QLatin1String(name))
                    found = d;
            return found != nullptr;
        }, 3000);
        return found;
    }
    // Passes a null dialog through as null, and findChild also gives null when no child has that
    // name and type.
    template <class W> static W* part(ItemPanelDialog* d, const char* name) {
        return d ? d->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    // Column 10 holds the row's buttons. The result -1 means there is no such row, which keeps it
    // apart from a row with 0 buttons.
    static int actions(OnlineSalaryManagementView* v, int row) {
        const TableRow* r = v->table()->rowAt(row);
        return r ? int(r->cells.value(10).actions.size()) : -1;
    }
    // Finds a row by the employee code in column 0, or gives -1. Tests look the row up again after
    // a reload, as its position is not fixed.
    static int rowOf(OnlineSalaryManagementView* v, const char* code) {
        for (int i = 0; i < v->table()->rowCount(); ++i)
            if (v->table()->cellText(i, 0) == QLatin1String(code)) return i;
        return -1;
    }
    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineSalariesWindowTest, MenuShowsItToAdministratorsAndTheRouteRefusesOthers) {
    // The first entry with this route decides, and it must carry the right label too. A user type
    // whose menu lacks the route gets false after all groups have been searched.
    const auto has = [](const QString& userType) {
        for (const MenuGroup& g : MainMenu::build(AppSystem::Online, userType, false))
            for (const MenuEntry& e : g.entries)
                if (e.route == QLatin1String("/onlineSalaryManagementView")) return e.text() == txt("875");
        return false;
    };
    EXPECT_TRUE(has(QStringLiteral("admin")));
    EXPECT_FALSE(has(QStringLiteral("cashier")));
    EXPECT_FALSE(has(QStringLiteral("accountant")));

    // Opened another way, a cashier does not reach the page, and nothing is asked of the server.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    // Goes to the route directly, past the menu, so the route itself has to refuse the cashier.
    // The zero count below shows that the refusal comes before the page loads anything.
    screens->nav()->offAllNamed(QStringLiteral("/onlineSalaryManagementView"));
    RealScreens::settle();
    EXPECT_FALSE(qobject_cast<OnlineSalaryManagementView*>(screens->nav()->currentPage()));
    EXPECT_EQ(server->count(kSalaries), 0);
}

TEST_F(OnlineSalariesWindowTest, SearchFiltersPaymentsDeductionsDownloadAndPrint) {
    OnlineSalaryManagementView* v = open();
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->findChild<JournalAutoToggle*>());
    // Every loaded month shows; the filters read this month and year; the month names follow the interface.
    EXPECT_EQ(v->monthFilter()->currentData().toString(), month);
    EXPECT_EQ(v->yearFilter()->currentData().toString(), year);
    EXPECT_EQ(v->monthFilter()->itemText(0), QStringLiteral("January"));
    EXPECT_EQ(v->cardValue(0)->text(), "6000.50");
    EXPECT_EQ(v->cardValue(3)->text(), "2");
    // Rows are found by code, so these checks do not depend on the order of the table.
    const int omar = rowOf(v, "X100"), sara = rowOf(v, "E008"), ahmed = rowOf(v, "E007");
    EXPECT_EQ(v->table()->cellText(omar, 9), txt("726"));
    EXPECT_EQ(actions(v, sara), 1) << "nothing remains: details only";
    // The positions matter for clickAction later: 0 is the details button, 1 the full payment and
    // 2 the partial one.
    EXPECT_EQ(actions(v, ahmed), 3);

    // Search, then the status filter, then clear.
    WindowInput::typeInto(v->searchField(), QStringLiteral("ali"));
    // The table narrows while the text is typed; no button is pressed and no reply is waited for.
    ASSERT_EQ(v->table()->rowCount(), 1);
    EXPECT_EQ(v->table()->cellText(0, 0), "E007");
    WindowInput::click(v->clearButton());
    EXPECT_EQ(v->table()->rowCount(), 3);
    // Clearing leaves month and year with no entry chosen, index -1, while the status returns to
    // an entry of its own, "847".
    EXPECT_EQ(v->monthFilter()->currentIndex(), -1);
    EXPECT_EQ(v->yearFilter()->currentIndex(), -1);
    EXPECT_EQ(v->statusFilter()->currentText(), txt("847"));
    ASSERT_TRUE(WindowInput::pick(v->statusFilter(), QStringLiteral("paid")));
    ASSERT_EQ(v->table()->rowCount(), 1);
    EXPECT_EQ(v->cardValue(3)->text(), "2") << "the cards cover every loaded row";
    WindowInput::click(v->clearButton());

    // A paid row with something left still offers both payments.
    rows({row(12, 8, "E008", QStringLiteral("سارة"), "Sara", month, year, 2000, 1500, 500, "paid"),
          row(11, 7, "E007", QStringLiteral("أحمد"), "Ahmed ALI", month, year, "3000", "1500", "1500", "pending")});
    v->controller()->getSalariesList();
    ASSERT_TRUE(waitFor([&] { return v->table()->rowCount() == 2; }));
    // The remainder decides, not the status: Sara is marked paid but 500 of her 2000 is open, so
    // both payment buttons come back.
    EXPECT_EQ(actions(v, 0), 3);

    // Pay Sara's remainder in full with the preset amount.
    server->replyJson(kPay, {{"status", "success"}, {"payment_amount", 500}, {"total_paid", 2000}, {"remaining_balance", 0}});
    // Row 0 is Sara, as the first row the server now sends. Her 500 is exactly what the paying
    // account holds, and an equal amount passes the balance check.
    RealScreens::clickAction(v->table(), 0, 10, 1);
    ItemPanelDialog* full = dialog("salaryPaymentDialog");
    ASSERT_TRUE(full);
    EXPECT_EQ(part<QLineEdit>(full, "paymentAmount")->text(), "500.00");
    WindowInput::click(part<QPushButton>(full, "paymentConfirm"));
    // Three rows requests by now: opening the page, the reload asked for above, and the one that
    // follows the payment.
    ASSERT_TRUE(waitFor([&] { return server->count(kPay) == 1 && server->count(kSalaries) == 3; }));
    // The field showed "500.00" but the form carries "500.0": the amount is read as a number and
    // written anew, not copied from the field.
    EXPECT_EQ(to(kPay)[0].form.value("payment_amount"), "500.0");
    EXPECT_EQ(to(kPay)[0].form.value("action"), "pay_salary_full");

    // Pay part of Ahmed's: the whole remainder is refused ("758"), 0 in full is "301".
    RealScreens::clickAction(v->table(), 1, 10, 2);
    ItemPanelDialog* partial = dialog("salaryPartialDialog");
    ASSERT_TRUE(partial);
    // Ahmed has 1500 left, so a partial payment of 1500 would be the full one and is refused. The
    // 400 entered next is below it and goes out.
    WindowInput::typeInto(part<QLineEdit>(partial, "paymentAmount"), "1500");
    WindowInput::click(part<QPushButton>(partial, "paymentConfirm"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("758"));
    auto* amount = part<QLineEdit>(partial, "paymentAmount");
    WindowInput::click(amount);
    // Moves the cursor behind the last digit without selecting, because the click may have put it
    // elsewhere. The four backspaces then remove exactly "1500".
    amount->end(false);
    for (int i = 0; i < 4; ++i) WindowInput::key(amount, Qt::Key_Backspace);
    WindowInput::typeInto(amount, "400");
    WindowInput::click(part<QPushButton>(partial, "paymentConfirm"));
    ASSERT_TRUE(waitFor([&] { return server->count(kPay) == 2; }));
    EXPECT_EQ(to(kPay)[1].form.value("action"), "pay_salary_partial");
    EXPECT_EQ(to(kPay)[1].form.value("payment_amount"), "400.0");
    ASSERT_TRUE(waitFor([&] { return server->count(kSalaries) == 4; }));
}

// A payment whose reply was lost: the server kept it, and the rows read
// again after the lost reply show it paid (nothing left, no button to pay
// it twice), in both languages at 1366x768.
TEST_F(OnlineSalariesWindowTest, ALostPaymentReplyLeavesTheRowsAsTheServerKeptThem) {
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        setLanguage(QString::fromLatin1(language));
        // Set anew in each round: the round before ended with Ahmed's salary paid, which would
        // leave no payment button to press.
        rows({row(11, 7, "E007", QStringLiteral("أحمد"), "Ahmed ALI", month, year, "3000", "1500", "1500", "pending"),
              row(12, 8, "E008", QStringLiteral("سارة"), "Sara", QStringLiteral("05"), year, 2000, 2000, 0, "paid"),
              row(13, 9, "X100", QStringLiteral("خالد"), "Omar", QStringLiteral("5"), QStringLiteral("2025"), "1000.5",
                  "0", "1000.5", "on_hold")});
        // The paying account holds the salary.
        accounts(QJsonArray{account(21, "1112", 900), account(22, "1111", 5000)});
        // open() waits for exactly one accounts request, and the payment below for exactly one
        // payment. The first round's requests would spoil both counts in the second.
        server->clearRequests();
        OnlineSalaryManagementView* v = open();
        ASSERT_TRUE(v);
        const int ahmed = rowOf(v, "E007");
        ASSERT_GE(ahmed, 0);
        ASSERT_EQ(actions(v, ahmed), 3);
        // The server keeps the payment and the reply never comes back.
        rows({row(11, 7, "E007", QStringLiteral("أحمد"), "Ahmed ALI", month, year, "3000", "3000", "0", "paid"),
              row(12, 8, "E008", QStringLiteral("سارة"), "Sara", QStringLiteral("05"), year, 2000, 2000, 0, "paid"),
              row(13, 9, "X100", QStringLiteral("خالد"), "Omar", QStringLiteral("5"), QStringLiteral("2025"), "1000.5",
                  "0", "1000.5", "on_hold")});
        server->dropAfterReading(kPay);
        // The dialog record is not cleared between the languages, so the wait looks for growth
        // over this number.
        const int shown = dialogs->count();
        RealScreens::clickAction(v->table(), ahmed, 10, 1);
        ItemPanelDialog* full = dialog("salaryPaymentDialog");
        ASSERT_TRUE(full);
        WindowInput::click(part<QPushButton>(full, "paymentConfirm"));
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > shown && server->count(kPay) == 1; }, 8000))
            << server->count(kPay) << " payments sent; " << dialogs->lastRequest().message.toStdString();
        // A default outcome, without an HTTP status, because the connection ended before any reply
        // came.
        EXPECT_EQ(dialogs->lastRequest().message, SentOnceKinds::salaryPayment().unreadText(OnlineSaleGuard::Outcome{}));
        // The row is looked up again on each poll, since the reload may refill the table between
        // two of them. Column 8 is what is left and column 7 what is paid.
        ASSERT_TRUE(waitFor([&] {
            const int r = rowOf(v, "E007");
            return r >= 0 && v->table()->cellText(r, 8) == Money::text(0);
        })) << v->table()->cellText(rowOf(v, "E007"), 7).toStdString() << " paid, "
            << v->table()->cellText(rowOf(v, "E007"), 8).toStdString() << " left";
        const int again = rowOf(v, "E007");
        EXPECT_EQ(v->table()->cellText(again, 7), Money::text(3000));
        EXPECT_EQ(actions(v, again), 1) << "nothing left to pay: details only";
        // The paid card adds up all three rows, Ahmed 3000, Sara 2000 and Omar 0, which makes
        // 5000.
        EXPECT_EQ(v->cardValue(1)->text(), Money::text(3000 + 2000 + 0));
        // The payment without an answer is still pending in the guard, which is reached through
        // the same salaryPayment() kind each time. It is cleared so that the next round does not
        // start with it.
        SentOnceKinds::salaryPayment().guard().clearPending();
        server->replyJson(kPay, {{"status", "success"}, {"payment_amount", 1500}, {"total_paid", 3000},
                                 {"remaining_balance", 0}, {"payment_status", "paid"}});
    }
}

TEST_F(OnlineSalariesWindowTest, DeductionsDownloadAndPrintThroughThePage) {
    auto* out = new RecordingPrintOutput;
    Services::replaceNamed(QStringLiteral("PrintOutput"), out);
    OnlineSalaryManagementView* v = open();
    ASSERT_TRUE(v);

    // Add: an amount that is no number is refused ("766") and nothing is sent.
    WindowInput::click(v->addDeductionButton());
    ItemPanelDialog* add = dialog("addDeductionDialog");
    ASSERT_TRUE(add);
    auto* who = part<QComboBox>(add, "deductionEmployee");
    auto* type = part<QComboBox>(add, "deductionType");
    ASSERT_EQ(who->count(), 2) << "active employees only";
    ASSERT_TRUE(WindowInput::pick(who, who->itemData(0)));
    ASSERT_TRUE(WindowInput::pick(type, type->itemData(0)));
    // Employee and type are both chosen by now, so the negative amount is the one thing left to
    // refuse.
    WindowInput::typeInto(part<QLineEdit>(add, "deductionAmount"), "-50");
    WindowInput::click(part<QPushButton>(add, "deductionAdd"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("766"));
    EXPECT_EQ(server->count(kDeductions), 1) << "the types alone";
    auto* amount = part<QLineEdit>(add, "deductionAmount");
    WindowInput::click(amount);
    amount->end(false);
    for (int i = 0; i < 3; ++i) WindowInput::key(amount, Qt::Key_Backspace);
    WindowInput::typeInto(amount, "250");
    // Checks the field before pressing the button, so that a leftover character from "-50" is
    // reported here and not as a wrong amount in the form.
    ASSERT_EQ(amount->text(), "250");
    WindowInput::click(part<QPushButton>(add, "deductionAdd"));
    // Three requests: the types from opening, the new deduction, and the list read after it. Index
    // 1 is therefore the new deduction.
    ASSERT_TRUE(waitFor([&] { return server->count(kDeductions) == 3; }));
    const auto sent = to(kDeductions)[1].form;
    EXPECT_EQ(sent.value("action"), "add_employee_deduction");
    EXPECT_EQ(sent.value("employee_id"), "7");
    EXPECT_EQ(sent.value("deduction_amount"), "250");
    // Month and year were not picked in the dialog; they go along as the current ones.
    EXPECT_EQ(sent.value("salary_month"), month);
    EXPECT_EQ(sent.value("salary_year"), year);

    // The list: edit one entry, then delete one after the confirmation.
    WindowInput::click(v->manageDeductionsButton());
    ItemPanelDialog* list = dialog("deductionsListDialog");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->findChildren<QFrame*>(QStringLiteral("deductionCard")).size(), 2);
    // Two cards but one reason line: an entry without a reason gets no empty line.
    EXPECT_EQ(list->findChildren<QLabel*>(QStringLiteral("deductionReasonLine")).size(), 1);
    WindowInput::click(list->findChildren<QPushButton*>(QStringLiteral("deductionEdit")).first());
    ItemPanelDialog* edit = dialog("editDeductionDialog");
    ASSERT_TRUE(edit);
    auto* editAmount = part<QLineEdit>(edit, "deductionAmount");
    EXPECT_EQ(editAmount->text(), "100");
    WindowInput::click(editAmount);
    editAmount->end(false);
    for (int i = 0; i < 3; ++i) WindowInput::key(editAmount, Qt::Key_Backspace);
    WindowInput::typeInto(editAmount, "abc");
    WindowInput::click(part<QPushButton>(edit, "deductionUpdate"));
    // The edit dialog refuses with "774", where the add dialog uses "766" for a bad amount.
    EXPECT_EQ(dialogs->lastRequest().message, txt("774"));
    WindowInput::click(editAmount);
    editAmount->end(false);
    for (int i = 0; i < 3; ++i) WindowInput::key(editAmount, Qt::Key_Backspace);
    WindowInput::typeInto(editAmount, "120");
    ASSERT_EQ(editAmount->text(), "120");
    // After the change the list holds one entry: the open dialog shows no more.
    deductionList(QJsonArray{deductionJson(52, "Sara", "50", "")});
    const int before = server->count(kDeductions);
    WindowInput::click(part<QPushButton>(edit, "deductionUpdate"));
    // Each change makes two requests, the change itself and the list, so index before is the
    // update.
    ASSERT_TRUE(waitFor([&] { return server->count(kDeductions) == before + 2; }));
    EXPECT_EQ(to(kDeductions)[before].form.value("deduction_amount"), "120");
    ASSERT_TRUE(waitFor([&] { return list->findChildren<QFrame*>(QStringLiteral("deductionCard")).size() == 1; }));

    const int beforeDelete = server->count(kDeductions);
    // Answers questions still open with no until none is waiting. Automatic consent is switched on
    // only then, so that it meets the question about deleting.
    while (dialogs->answer(false)) {
    }
    dialogs->setAutoAnswer(true);
    WindowInput::click(list->findChildren<QPushButton*>(QStringLiteral("deductionDelete")).first());
    ASSERT_TRUE(waitFor([&] { return server->count(kDeductions) == beforeDelete + 2; }));
    bool asked = false;
    // Searches all dialogs shown, because the result message follows the question and the last one
    // is no longer it.
    for (const auto& s : dialogs->shown()) asked = asked || s.request.message == txt("772");
    EXPECT_TRUE(asked);
    EXPECT_EQ(to(kDeductions)[beforeDelete].form.value("action"), "delete_employee_deduction");
    EXPECT_EQ(to(kDeductions)[beforeDelete].form.value("deduction_id"), "52");
    // Turns automatic answers off again, so that later questions in this test are not agreed to
    // unseen.
    dialogs->setAutoAnswer(std::nullopt);
    list->close();

    // Download with e-mails off: English month names in the dialog.
    WindowInput::click(v->runButton());
    ItemPanelDialog* run = dialog("downloadSalariesDialog");
    ASSERT_TRUE(run);
    EXPECT_EQ(part<QComboBox>(run, "runMonth")->itemText(0), "January");
    EXPECT_EQ(part<QComboBox>(run, "runYear")->count(), 5);
    // The box starts out checked, so one click switches the e-mails off and the form carries "0".
    WindowInput::click(part<QCheckBox>(run, "runSendEmails"));
    WindowInput::click(part<QPushButton>(run, "runConfirm"));
    // The permission check on opening, the download, and the check after it: index 1 is the
    // download.
    ASSERT_TRUE(waitFor([&] { return to(kDownload).size() == 3; }));
    EXPECT_EQ(to(kDownload)[1].form.value("send_emails"), "0");
    EXPECT_EQ(to(kDownload)[1].form.value("month"), month);

    // Print: busy meanwhile, then the shared report of the shown rows.
    // The whole print may be done before the click returns: the button is
    // read each time the page is told of a change, after the page's own
    // refresh.
    QList<QPair<bool, QString>> whilePrinting;
    // Qt calls slots in the order they were connected. This one comes after the page's own, so it
    // sees the button as already refreshed.
    const QMetaObject::Connection watch =
        QObject::connect(v->onlineController(), &Controller::changed, v, [&whilePrinting, v] {
            if (v->onlineController()->isPrinting)
                whilePrinting.append({v->printButton()->isEnabled(), v->printButton()->text()});
        });
    WindowInput::click(v->printButton());
    // Both conditions are needed: the report can reach the output before the page has enabled its
    // button again.
    ASSERT_TRUE(waitFor([&] { return !out->shares.isEmpty() && v->printButton()->isEnabled(); }, 20000));
    // The lambda writes to a list local to this test, while the page lives on until TearDown. A
    // change signalled after the test body would otherwise write to a list that is gone.
    QObject::disconnect(watch);
    ASSERT_FALSE(whilePrinting.isEmpty());
    EXPECT_FALSE(whilePrinting.first().first);
    EXPECT_EQ(whilePrinting.first().second, txt("258"));
    EXPECT_TRUE(out->shares.last().fileName.startsWith("Salaries_Report_"));
    EXPECT_TRUE(PdfText::text(out->shares.last().pdf).contains("E007") ||
                PdfText::text(out->shares.last().pdf).contains("Ahmed"));
}

TEST_F(OnlineSalariesWindowTest, AddDeductionNeedsItsFieldsAndTheEmployees) {
    OnlineSalaryManagementView* v = open();
    ASSERT_TRUE(v);
    // Nothing chosen: "766", the dialog stays and nothing is sent.
    WindowInput::click(v->addDeductionButton());
    ItemPanelDialog* add = dialog("addDeductionDialog");
    ASSERT_TRUE(add);
    // The amount is valid on purpose, so the refusal can come only from the missing choices.
    WindowInput::typeInto(part<QLineEdit>(add, "deductionAmount"), "40");
    WindowInput::click(part<QPushButton>(add, "deductionAdd"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("766"));
    EXPECT_TRUE(add->isVisible());
    EXPECT_EQ(server->count(kDeductions), 1);
    // Closed before the second half, whose scan at the end looks for a visible dialog of the same
    // name.
    add->close();
    RealScreens::settle();

    // The employees cannot be loaded: "737" and no dialog.
    server->replyStatus(kEmployees, 500);
    WindowInput::click(v->addDeductionButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("737"); }));
    RealScreens::settle();
    // Scans the widgets directly: dialog() would spend its full three seconds waiting for
    // something that must not appear.
    bool opened = false;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* d = qobject_cast<ItemPanelDialog*>(w); d && d->isVisible() && d->objectName() == "addDeductionDialog")
            opened = true;
    EXPECT_FALSE(opened);
}

// The online payment goes out as a bank transfer from the server's paying
// account: its dialogs offer no method, cash box or bank to choose.
class AfterWeekOne : public OnlineSalariesWindowTest {};

// Opens the full and then the partial payment for the same row. Both dialogs are cancelled, so
// nothing is paid and the row keeps its three buttons for the second round.
TEST_F(AfterWeekOne, OnlinePaymentDialogsOfferOnlyWhatIsSent) {
    OnlineSalaryManagementView* v = open();
    ASSERT_TRUE(v);
    const int ahmed = rowOf(v, "E007");
    ASSERT_GE(ahmed, 0);
    ASSERT_EQ(actions(v, ahmed), 3);
    struct Case {
        int action;
        const char* dialogName;
    };
    for (const Case& k : {Case{1, "salaryPaymentDialog"}, Case{2, "salaryPartialDialog"}}) {
        RealScreens::clickAction(v->table(), ahmed, 10, k.action);
        ItemPanelDialog* d = dialog(k.dialogName);
        ASSERT_TRUE(d) << k.dialogName;
        EXPECT_TRUE(d->findChildren<QComboBox*>().isEmpty()) << k.dialogName << ": no method, cash box or bank to pick";
        for (QLabel* l : d->findChildren<QLabel*>()) {
            EXPECT_NE(l->text(), txt("274")) << k.dialogName;
            EXPECT_NE(l->text(), txt("2118")) << k.dialogName;
        }
        ASSERT_TRUE(part<QLineEdit>(d, "paymentAmount")) << k.dialogName;
        ASSERT_TRUE(part<QLineEdit>(d, "paymentReference")) << k.dialogName;
        // The dialog may be deleted once it is closed. QPointer turns null in that case, where the
        // plain pointer d would dangle inside the polled condition.
        const QPointer<ItemPanelDialog> open(d);
        WindowInput::click(d->findChild<QPushButton*>(QStringLiteral("salaryDialogCancel")));
        ASSERT_TRUE(waitFor([&] { return !open || !open->isVisible(); })) << k.dialogName;
    }
}

}  // namespace
