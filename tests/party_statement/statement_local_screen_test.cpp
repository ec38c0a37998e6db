/*
 * Runs the local statement through the real routes: a party list is opened, its first row's
 * statement button is clicked, and the page that appears is checked by its labels, table cells and
 * dialogs. The tests put their documents in the database before opening the list, then compare the
 * screen with sums worked out from those amounts. Loads finish through the event loop, so each
 * action is followed by settling and, where data is reloaded, by waiting for the controller to
 * report success. Printing ends in a recorder whose PDF text can be searched.
 */
#include "controller/statement/statement_view_controller.h"
#include "core/services/service_registry.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_statement/local_statement_view.h"
#include "screen/local_screen/parties/local_customers_view.h"
#include "screen/local_screen/parties/local_supplier_view.h"
#include "statement_fixture.h"
#include "statement_screen_fixture.h"
#include "support/pdf_text.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/parties/party_list_page.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

using namespace StatementScreen;

// The local statement as a user meets it: opened from the customers list,
// every click and key through the window.
class StatementLocalScreenTest : public StatementTest {
protected:
    void SetUp() override {
        StatementTest::SetUp();
        // The recorder is in place before any screen exists, so a print started from one is
        // captured.
        recorder = recordPrints();
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        // The pages go before the base tears down what they were running on.
        screens.reset();
        StatementTest::TearDown();
    }
    // Null when the current page is of another type, which is how a failed navigation shows.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // Looked up on each call and not cached, because a test may open more than one statement. It
    // is null until a statement has registered its controller, hence the check in settled().
    StatementViewControllerImp* controller() const { return Services::find<StatementViewControllerImp>(); }
    // Success is the one status that ends the wait well; a load that ends in an error makes this
    // false.
    bool settled() {
        return waitFor([&] { return controller() && controller()->statusRequest() == StatusRequest::success; });
    }
    // The list of that kind, then the statement button of its first row.
    StatementPage* openFromList(const QString& route) {
        // Replaces the whole page stack, so a second call within a test starts from a list again
        // and not on top of the previous statement.
        screens->nav()->offAllNamed(route);
        RealScreens::settle();
        auto* host = qobject_cast<QWidget*>(screens->nav()->currentPage());
        PartyListPage* list = host ? host->findChild<PartyListPage*>() : nullptr;
        if (!list) return nullptr;
        CustomDataTable* table = list->list()->table();
        // The rows arrive after the page does; clicking before this would hit an empty table.
        if (!waitFor([&] { return table->rowCount() >= 1; })) return nullptr;
        const int column = actionColumn(table, "statement");
        if (column < 0) return nullptr;
        // Row 0 is the wanted party because each test creates a single party of each kind. With a
        // second one, the row would have to be searched for.
        WindowInput::clickAction(table, 0, column);
        RealScreens::settle();
        auto* view = page<LocalStatementView>();
        // Every miss on the way returns null, so callers must assert the result before using it.
        if (!view || !settled()) return nullptr;
        RealScreens::settle();
        return view->page();
    }
    RecordingPrintOutput* recorder = nullptr;
    std::unique_ptr<RealScreens> screens;
};

TEST_F(StatementLocalScreenTest, CustomerStatementFromTheListThroughLinkWriteOffAndPrint) {
    // Opening balance 500, plus the invoice of 1000, minus the receipt of 400, leaves the 1100.00
    // expected below.
    const qint64 c = customer("Ali", 500, "0501234567");
    const qint64 inv = salesAt(c, 1000, "2024-03-10 10:00:00");
    receipt(c, 400, "2024-03-15T12:00:00.000");
    StatementPage* p = openFromList(QStringLiteral("/localCustomersView"));
    ASSERT_TRUE(p);
    EXPECT_EQ(controller()->entityId(), c);
    EXPECT_EQ(labelText(p, "statementEntityName"), "Ali");
    EXPECT_EQ(labelText(p, "statementTypeTag"), QStringLiteral("عميل"));
    EXPECT_EQ(labelText(p, "statementBalanceValue"), "1100.00");
    EXPECT_EQ(labelText(p, "statementBalanceLabel"), QStringLiteral("مدين"));
    CustomDataTable* table = p->movements()->table();
    // Newest first: the receipt, the invoice, then the opening balance as the last row.
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_TRUE(cellText(table, 0, 1).contains(QStringLiteral("تحت الحساب"))) << "the receipt is on account";
    EXPECT_EQ(cellText(table, 0, 5), "1100.00");
    EXPECT_EQ(cellText(table, 2, 1), QStringLiteral("رصيد افتتاحي"));

    // Pictures are saved on request through the environment variable; no check depends on them.
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        p->window()->grab().save(QStringLiteral("/tmp/kit_shots/statement_local.png"));
    }

    // From 2024-03-12, through the date picker and Show.
    ASSERT_TRUE(pickDate(p->filterBar()->fromField(), QDate(2024, 3, 12)));
    WindowInput::click(p->filterBar()->showButton());
    ASSERT_TRUE(settled());
    RealScreens::settle();
    // The start date drops the invoice of 10 March and the opening row, but their 1500 is still
    // carried into the running balance: 1500 - 400 = 1100. The totals cover the chosen period, so
    // debit is 0.00 and credit 400.00.
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(cellText(table, 0, 5), "1100.00");
    EXPECT_EQ(labelText(p, "statementTotalDebit"), "0.00");
    EXPECT_EQ(labelText(p, "statementTotalCredit"), "400.00");
    EXPECT_EQ(labelText(p, "statementFinalBalance"), "1100.00");

    // The Payments chip keeps only payments; Clear empties the dates and keeps the chip.
    WindowInput::click(p->chips()->chip("payment"));
    RealScreens::settle();
    WindowInput::click(p->filterBar()->clearButton());
    ASSERT_TRUE(settled());
    RealScreens::settle();
    EXPECT_TRUE(p->filterBar()->fromField()->text().isEmpty());
    EXPECT_EQ(controller()->movementFilter(), "payment");
    // With the dates gone all three movements are loaded again, yet the chip still lets one
    // through. The debit total ignores the chip: 500 opening plus 1000 invoice.
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(labelText(p, "statementTotalDebit"), "1500.00") << "the totals stay those of the whole statement";

    // Link the receipt to the invoice in the dialog.
    WindowInput::click(p->actions()->linkButton());
    RealScreens::settle();
    auto* link = openDialog<LinkPaymentDialog>(p);
    ASSERT_TRUE(link);
    // The lists are fetched from the database here, so their counts mean nothing until loading
    // ends.
    ASSERT_TRUE(waitFor([&] { return !link->isLoading(); }));
    RealScreens::settle();
    ASSERT_EQ(link->paymentsList()->count(), 1);
    ASSERT_EQ(link->invoicesList()->count(), 1);
    EXPECT_TRUE(link->invoicesList()->item(0)->text().contains(QStringLiteral("#%1").arg(inv)));
    EXPECT_FALSE(link->linkButton()->isEnabled());
    clickItem(link->paymentsList(), 0);
    EXPECT_FALSE(link->linkButton()->isEnabled()) << "no invoice chosen yet";
    clickItem(link->invoicesList(), 0);
    EXPECT_TRUE(link->linkButton()->isEnabled());
    // 400 against an invoice of 1000 is no overpayment.
    EXPECT_FALSE(link->overpaymentNote()->isVisible());
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) p->window()->grab().save(QStringLiteral("/tmp/kit_shots/statement_link.png"));
    // Emptied just before the click, so that a count of 1 can be none but the message of this
    // link.
    dialogs->clear();
    WindowInput::click(link->linkButton());
    RealScreens::settle();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم ربط الدفعة بالفاتورة"));
    EXPECT_FALSE(openDialog<LinkPaymentDialog>(p));
    // A link that succeeds reloads the statement. The payment filter is still on, so the one row
    // left is the same receipt, now without its on-account mark.
    ASSERT_TRUE(settled());
    RealScreens::settle();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_FALSE(cellText(table, 0, 1).contains(QStringLiteral("تحت الحساب")));

    // Write off the whole balance.
    ASSERT_TRUE(p->actions()->writeOffButton());
    WindowInput::click(p->actions()->writeOffButton());
    RealScreens::settle();
    auto* writeOff = openDialog<WriteOffDialog>(p);
    ASSERT_TRUE(writeOff);
    // Still 1100.00: linking ties the receipt to an invoice and leaves the customer's debt as it
    // was.
    EXPECT_TRUE(writeOff->infoLabel()->text().contains("1100.00"));
    WindowInput::click(writeOff->fullBalanceButton());
    EXPECT_EQ(writeOff->amountField()->text(), "1100.00");
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) p->window()->grab().save(QStringLiteral("/tmp/kit_shots/statement_write_off.png"));
    WindowInput::click(writeOff->reasonField());
    // The reason is typed because it must turn up in the journal entry, after the fixed bad-debt
    // prefix.
    WindowInput::type(writeOff->reasonField(), QStringLiteral("افلاس"));
    dialogs->clear();
    WindowInput::click(writeOff->submitButton());
    RealScreens::settle();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم شطب الدين بنجاح"));
    EXPECT_EQ(scalar("SELECT description FROM journal_entries WHERE reference_type = 'bad_debt'").toString(),
              QStringLiteral("ديون معدومة: افلاس"));
    ASSERT_TRUE(settled());
    RealScreens::settle();
    // 1100 written off from 1100 leaves zero, which has a label of its own, neither debit nor
    // credit.
    EXPECT_EQ(labelText(p, "statementBalanceLabel"), QStringLiteral("متوازن"));
    // At zero balance the button is absent, not merely disabled, so code using writeOffButton()
    // must expect null.
    EXPECT_FALSE(p->actions()->writeOffButton()) << "nothing left to write off";

    // Print.
    WindowInput::click(p->filterBar()->printButton());
    // The Payments chip is still on, yet the PDF must hold 1500.00, the opening balance plus the
    // invoice, a figure the filtered row does not show.
    ASSERT_TRUE(waitFor([&] { return recorder->dialogPrints.size() == 1; }));
    const QString text = PdfText::text(recorder->dialogPrints.first().pdf);
    EXPECT_TRUE(text.contains("Ali"));
    EXPECT_TRUE(text.contains("1500.00"));
}

TEST_F(StatementLocalScreenTest, SupplierStatementWordsAndNoWriteOff) {
    // With no opening balance, the purchase of 250 alone makes the shop owe the supplier, which
    // reads as credit and is coloured green.
    const qint64 s = supplier("Sup", 0);
    purchaseAt(s, 250, "2024-05-01 10:00:00");
    StatementPage* p = openFromList(QStringLiteral("/localSupplierView"));
    ASSERT_TRUE(p);
    EXPECT_EQ(controller()->entityType(), EntityType::supplier);
    EXPECT_EQ(labelText(p, "statementBalanceLabel"), QStringLiteral("دائن"));
    EXPECT_TRUE(p->findChild<QLabel*>("statementBalanceValue")->styleSheet().contains("#3d6b2a")) << "green";
    EXPECT_EQ(labelText(p, "statementTypeTag"), QStringLiteral("مورد"));
    // Write-offs are for customers: on a supplier's page both the chip and the button are missing,
    // even with a balance open.
    EXPECT_FALSE(p->chips()->chip("writeoff"));
    EXPECT_FALSE(p->actions()->writeOffButton());
    EXPECT_EQ(cellText(p->movements()->table(), 0, 1), QStringLiteral("فاتورة مشتريات"));
}


// On an English screen every row's type is in English, for both parties.
TEST_F(StatementLocalScreenTest, EnglishStatementsNameEveryRowTypeInEnglish) {
    // Set before the first list is opened, so every page of this test is built in English.
    setLanguage("en");
    const qint64 s = supplier("Sup", 0);
    purchaseAt(s, 250, "2024-05-01 10:00:00");
    // Dated a day after the invoice, so each party has one row of either type to name.
    payment(s, 100, "2024-05-02 10:00:00");
    const qint64 c = customer("Cus", 0);
    salesAt(c, 300, "2024-05-01 10:00:00");
    receipt(c, 50, "2024-05-02 10:00:00");
    const struct {
        const char* party;
        QString route;
        QStringList types;
    } cases[] = {{"supplier", QStringLiteral("/localSupplierView"), {"Payment Voucher", "Purchase Invoice"}},
                 {"customer", QStringLiteral("/localCustomersView"), {"Receipt Voucher", "Sales Invoice"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.party);
        StatementPage* p = openFromList(k.route);
        ASSERT_TRUE(p);
        QStringList shown;
        // Keeps the part of the cell before the first " · ", where the type name stands; a cell
        // without that separator is taken whole.
        for (int row = 0; row < p->movements()->table()->rowCount(); ++row)
            shown.append(cellText(p->movements()->table(), row, 1).section(QStringLiteral(" · "), 0, 0));
        // Looks for the expected names without fixing the row count or order; the loop below then
        // covers whatever else is shown.
        for (const QString& type : k.types) EXPECT_TRUE(shown.contains(type)) << shown.join(" | ").toStdString();
        // Checks each character's Unicode script, so one untranslated word fails. Digits, spaces
        // and punctuation do not count as Arabic script and pass.
        for (const QString& t : shown)
            for (const QChar ch : t) EXPECT_NE(ch.script(), QChar::Script_Arabic) << t.toStdString();
    }
}

}  // namespace
