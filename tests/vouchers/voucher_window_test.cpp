/*
 * Runs the voucher forms inside the program's window, with clicks, keys and wheel turns sent to
 * the window itself, so scrolling, focus and visibility count as they do for a user. The first
 * tests follow an invoice reduced by a return from the amount offered on the form to the journal.
 * Later ones turn the wheel over a drop-down, print a voucher on each paper and try to delete a
 * voucher from a closed period. The last two fill in the payment form object directly, since what
 * they check lies behind the screen. Expected figures are set up by SQL or the fixture and read
 * back the same way.
 */
#include "core/functions/app_clock.h"
#include "app/app_navigator.h"
#include "core/localization/bidi_text.h"
#include "screen/local_screen/vouchers/local_payment_voucher_add.h"
#include "screen/local_screen/vouchers/local_receipt_voucher_add.h"
#include "screen/local_screen/vouchers/local_payment_voucher_view.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/voucher_registers/voucher_register_page.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "support/window_wheel.h"
#include "documents/print/voucher_print_helper.h"
#include "support/pdf_text.h"
#include "vouchers_fixture.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/vouchers/voucher_paper_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The voucher forms in the program's window, driven by clicks and keys sent
// to the window, then the books read back.
class VoucherWindowTest : public VoucherFormsWindowTest {
protected:
    // The language is set after the window exists and before the route is opened, so the page is
    // built with its texts in that language.
    void open(const QString& route, const QString& language = QStringLiteral("en")) {
        window = std::make_unique<AppWindow>();
        setLanguage(language);
        window->open(route);
    }
    static DropdownField* field(QWidget* page, const char* name) { return page->findChild<DropdownField*>(QString::fromLatin1(name)); }
    // Opens the drop-down with a click and clicks the entry containing text.
    static bool choose(DropdownField* f, const QString& text) { return f && WindowInput::chooseText(f->comboBox(), text); }
    // Every posted entry balances, and so does the journal as a whole.
    static void expectBooksBalance() {
        // Gives one row for each entry, with the totals kept on the entry beside the sums of its
        // lines.
        QSqlQuery q = run(QStringLiteral("SELECT e.id, e.total_debit, e.total_credit, SUM(l.debit), SUM(l.credit) "
                                         "FROM journal_entries e JOIN journal_entry_lines l ON l.journal_entry_id = e.id "
                                         "GROUP BY e.id"));
        int entries = 0;
        while (q.next()) {
            ++entries;
            // Two things must agree: the lines' debit with their credit, and the entry's stored
            // total with its lines. Half a cent of tolerance absorbs the rounding of summed
            // doubles, while a difference of a whole cent still fails.
            EXPECT_NEAR(q.value(3).toDouble(), q.value(4).toDouble(), 0.005) << "entry " << q.value(0).toLongLong();
            EXPECT_NEAR(q.value(1).toDouble(), q.value(3).toDouble(), 0.005) << "entry " << q.value(0).toLongLong();
        }
        // With no entries the loop above would pass without checking anything, so at least one is
        // demanded.
        EXPECT_GT(entries, 0);
    }
    // Writes the return's row only, with no journal entry or stock change. Tax is 0, so the total
    // and the final amount are the same figure.
    static void addReturn(const QString& table, qint64 invoice, double amount) {
        run(QStringLiteral("INSERT INTO %1 (original_invoice_id, total_return_amount, tax_return_percent, final_return_amount) "
                           "VALUES (?, ?, 0, ?)")
                .arg(table),
            {invoice, amount, amount});
    }
};

TEST_F(VoucherWindowTest, ReceiptProposesWhatIsDueAfterAReturnAndBooksIt) {
    // The box starts at 0, so its balance at the end is the receipt and nothing else.
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("0"));
    const qint64 c = customer(QStringLiteral("Client"));
    // What is due is 70.15 - 13.80 = 56.35, the figure to be found in the entry's text, the amount
    // field, the refusal and the books.
    const qint64 sale = salesInvoice(c, 70.15);
    // The drop-down shows the invoice's day, so the creation time is fixed to make the whole text
    // predictable.
    run(QStringLiteral("UPDATE sales_invoices SET created_at = '2026-12-17T15:32:00.103' WHERE id = ?"), {sale});
    addReturn(QStringLiteral("returns_sales_invoices"), sale, 13.80);

    // In Arabic the entry's number, amount and day read left to right.
    open(QStringLiteral("/local-receipt-voucher-add"), QStringLiteral("ar"));
    auto* add = window->page<LocalReceiptVoucherAdd>();
    ASSERT_TRUE(add && add->form());
    ASSERT_TRUE(choose(field(add, "voucherPartyField"), QStringLiteral("Client")));
    DropdownField* invoices = field(add, "voucherInvoiceField");
    ASSERT_TRUE(invoices);
    // Number, amount and day are each isolated on their own, while the Arabic word stays outside.
    // Otherwise the bidi rules could reorder the digits and signs within the right-to-left line.
    EXPECT_EQ(invoices->comboBox()->itemText(0), QStringLiteral("فاتورة ") + ltrIsolate(QStringLiteral("#") + QString::number(sale)) +
                                                     QStringLiteral(" | ") + ltrIsolate(QStringLiteral("56.35")) +
                                                     QStringLiteral(" | ") + ltrIsolate(QStringLiteral("2026-12-17")));
    // Assigning a new window to the pointer would build it before the old one is destroyed. The
    // reset makes sure that the two never exist together.
    window.reset();

    open(QStringLiteral("/local-receipt-voucher-add"));
    add = window->page<LocalReceiptVoucherAdd>();
    ASSERT_TRUE(add && add->form());
    ASSERT_TRUE(choose(field(add, "voucherPartyField"), QStringLiteral("Client")));
    invoices = field(add, "voucherInvoiceField");
    ASSERT_EQ(invoices->comboBox()->count(), 1);
    EXPECT_EQ(invoices->comboBox()->itemText(0), QStringLiteral("Invoice #%1 | 56.35 | 2026-12-17").arg(sale));
    // Choosing the invoice is what copies its remaining amount into the field.
    ASSERT_TRUE(choose(invoices, QStringLiteral("#") + QString::number(sale)));
    QLineEdit* amount = add->form()->textFields().value(2)->lineEdit();
    EXPECT_EQ(amount->text(), QStringLiteral("56.35"));

    // A cent more than is due is refused; what is due is taken.
    typeInto(amount, QStringLiteral("56.36"));
    // The click goes to a position in the window, so the button has to be scrolled into view
    // first.
    WindowInput::scrollTo(add->form()->submitButton());
    WindowInput::click(add->form()->submitButton());
    // 56.36 is a single cent above the limit, so this also shows that the comparison does not
    // round the excess away.
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Amount exceeds invoice remaining (56.35)"));
    EXPECT_EQ(count(QStringLiteral("receipt_vouchers")), 0);
    // Paying exactly what is due must pass. A comparison of raw doubles could trip here, as 70.15
    // - 13.80 need not equal 56.35 to the last bit.
    typeInto(amount, QStringLiteral("56.35"));
    WindowInput::scrollTo(add->form()->submitButton());
    WindowInput::click(add->form()->submitButton());
    ASSERT_TRUE(waitFor([] { return paperDialog() != nullptr; }, 3000)) << dialogs->lastRequest().message.toStdString();
    WindowInput::click(paperDialog()->findChild<QPushButton*>(QStringLiteral("paperSkip")));
    ASSERT_TRUE(waitFor([this] { return window->nav()->currentRoute() == QLatin1String("/local-receipt-voucher-view"); }, 3000));

    // The books hold what the screen said.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT amount FROM receipt_vouchers")).toDouble(), 56.35);
    QSqlQuery p = run(QStringLiteral("SELECT invoice_id, paid_amount FROM customers_payments WHERE customer_id = ?"), {c});
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toLongLong(), sale);
    EXPECT_DOUBLE_EQ(p.value(1).toDouble(), 56.35);
    EXPECT_NEAR(balance(CashKind::Treasury, box), 56.35, 0.001);
    // The receipt has to be posted to the journal as well as to the cash box and the customer's
    // payments.
    expectBooksBalance();
    EXPECT_TRUE(LocalCustomersData().getUnpaidInvoices(QString::number(c)).isEmpty()) << "the invoice is settled";
}

TEST_F(VoucherWindowTest, PaymentOffersWhatIsDueAfterAReturnAndShowsOnlyTheFieldsOfItsKind) {
    cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    const qint64 s = supplier(QStringLiteral("Acme"));
    // Here 120.45 - 20.30 leaves 100.15 due.
    const qint64 bought = purchaseInvoice(s, 120.45);
    addReturn(QStringLiteral("returns_purchases_invoices"), bought, 20.30);
    open(QStringLiteral("/local-payment-voucher-add"));
    auto* add = window->page<LocalPaymentVoucherAdd>();
    ASSERT_TRUE(add && add->form());
    CustomTextForm* expense = add->form()->textFields().value(2);
    ASSERT_TRUE(expense);
    DropdownField* kinds = add->form()->findChildren<DropdownField*>().value(0);
    ASSERT_TRUE(kinds);

    // The expense type, label and all, shows for an expense only.
    const auto expenseShown = [&] {
        // A field can be hidden through a container around it, so its parents are checked along
        // with it.
        for (QWidget* w = expense; w; w = w->parentWidget())
            if (!w->isVisible()) return false;
        return true;
    };
    const auto labelShown = [&] {
        // The label is found by its text property, whatever its class; a widget without that
        // property yields an empty string and is passed over. This catches a label left behind
        // after its field was hidden.
        for (QWidget* w : add->findChildren<QWidget*>())
            if (w->isVisible() && w->property("text").toString().contains(QStringLiteral("Expense Type"))) return true;
        return false;
    };
    EXPECT_FALSE(expenseShown());
    EXPECT_FALSE(labelShown()) << "supplier";
    // Supplier, the kind shown at the start, was checked just above, so together with these two
    // each kind other than Expense is covered.
    for (const QString& kind : {QStringLiteral("Employee"), QStringLiteral("Other")}) {
        ASSERT_TRUE(choose(kinds, kind));
        EXPECT_FALSE(labelShown()) << kind.toStdString();
    }
    ASSERT_TRUE(choose(kinds, QStringLiteral("Expense")));
    EXPECT_TRUE(expenseShown());
    EXPECT_TRUE(labelShown());

    // Back to the supplier: an Add without one shows its reason at the field.
    ASSERT_TRUE(choose(kinds, QStringLiteral("Supplier")));
    EXPECT_FALSE(labelShown());
    // An amount is given, so that the missing supplier is what the form has to complain about.
    typeInto(add->form()->textFields().value(3)->lineEdit(), QStringLiteral("10"));
    WindowInput::scrollTo(add->form()->submitButton());
    DropdownField* party = field(add, "voucherPartyField");
    ASSERT_TRUE(party);
    // This must hold before the click. If the party were already in view, finding it visible
    // afterwards would not prove that the form had scrolled to it.
    EXPECT_FALSE(WindowInput::visibleInWindow(party)) << "the form is taller than the window: the party is above the fold";
    WindowInput::click(add->form()->submitButton());
    EXPECT_FALSE(party->errorText().isEmpty());
    EXPECT_TRUE(WindowInput::visibleInWindow(party)) << "the refused field is scrolled into view";
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 0);

    // The invoice offers what is due after the return.
    ASSERT_TRUE(choose(party, QStringLiteral("Acme")));
    DropdownField* invoices = field(add, "voucherInvoiceField");
    ASSERT_TRUE(choose(invoices, QStringLiteral("#") + QString::number(bought)));
    // Only the start of the text is compared, since this invoice's date is not fixed by the test.
    EXPECT_TRUE(invoices->comboBox()->itemText(0).startsWith(QStringLiteral("Invoice #%1 | 100.15 | ").arg(bought)));
    EXPECT_EQ(add->form()->textFields().value(3)->lineEdit()->text(), QStringLiteral("100.15"));
}

}  // namespace

namespace {

// Adds nothing to the fixture; it groups the tests below under a suite name of their own.
class AfterWeekOne : public VoucherWindowTest {};

// The wheel turned over a form scrolls it: a closed drop-down that comes
// under the pointer keeps its choice unless it has the focus, also the one
// last chosen from its list.
TEST_F(AfterWeekOne, TheWheelOverAnUnfocusedDropDownScrollsTheForm) {
    cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    // Low enough that the form scrolls in the window.
    window = std::make_unique<AppWindow>(QSize(1000, 460));
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/local-payment-voucher-add"));
    auto* add = window->page<LocalPaymentVoucherAdd>();
    ASSERT_TRUE(add && add->form());
    DropdownField* kinds = add->form()->findChildren<DropdownField*>().value(0);
    ASSERT_TRUE(kinds);
    QComboBox* box = kinds->comboBox();
    QLineEdit* amount = add->form()->textFields().value(3)->lineEdit();
    ASSERT_TRUE(choose(kinds, QStringLiteral("Supplier")));
    // The choice is remembered as text, and the turns below must leave it as it is.
    const QString chosen = box->currentText();

    // Turns the wheel one notch each way over the closed drop-down. The field is brought back into
    // view before each turn and its position noted after that, so any later shift comes from the
    // wheel. Each turn must move the form, keep the choice and leave the focus where it was.
    const auto turnOver = [&](const char* why) {
        for (const int notches : {-1, 1}) {
            WindowInput::scrollTo(kinds);
            const QPoint was = WindowInput::inWindow(box, QPoint(0, 0));
            wheelThroughWindow(box, box->rect().center(), notches);
            // The form may move a little after the event arrives, so the new position is waited
            // for and not read at once.
            EXPECT_TRUE(waitFor([&] { return WindowInput::inWindow(box, QPoint(0, 0)) != was; }))
                << why << ": the form scrolls instead, turned " << notches;
            EXPECT_EQ(box->currentText(), chosen) << why << ", turned " << notches;
            EXPECT_FALSE(box->hasFocus()) << why << ": the wheel gives the field no focus";
        }
    };
    // Right after a choice from the list is a case of its own, as the drop-down was the last thing
    // the user touched. In the second round the focus is in the amount field.
    turnOver("just chosen from its list");
    typeInto(amount, QStringLiteral("10"));
    turnOver("while the amount is being typed");

    // Reached with the keys, it has the focus, and the wheel turns its choice.
    for (int i = 0; i < 30 && !box->hasFocus(); ++i) WindowInput::key(amount, Qt::Key_Backtab);
    ASSERT_TRUE(box->hasFocus());
    wheelThroughWindow(box, box->rect().center(), -1);
    EXPECT_TRUE(waitFor([&] { return box->currentText() != chosen; })) << "the focused drop-down takes the turn";
}

// An amount typed with one decimal is kept as typed, and the paper still
// shows it with two, on the roll as on the sheets.
TEST_F(AfterWeekOne, VoucherPapersShowTheAmountWithTwoDecimals) {
    // Collects the prints instead of sending them to a printer, and keeps the PDF of each.
    auto* printer = recordPrints();
    cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    const QStringList papers{VoucherPrintHelper::thermalPaper(), QStringLiteral("A5"), QStringLiteral("A4")};
    for (const QString& paper : papers) {
        // A fresh form for each paper, so nothing carries over from the voucher before. onInit
        // comes first, then the fields are filled as the screen would fill them.
        auto form = std::make_unique<LocalPaymentVoucherForm>();
        form->onInit();
        // The asker stands in for the paper dialog and answers at once. It holds its own copy of
        // the paper's name, so it does not depend on the loop variable.
        form->setPaperAsker([paper](const QString&, VoucherFormController::PaperAnswer answer) { answer(paper); });
        form->onPaymentToChanged(QStringLiteral("employee"));
        form->partyName.setText(QStringLiteral("Sami"));
        form->amount.setText(QStringLiteral("13.8"));
        form->addVoucher();
    }
    // One print for each paper, in the order of the list, which is what lets the index below pair
    // them. It is an ASSERT because a shorter list would be read past its end.
    ASSERT_EQ(printer->dialogPrints.size(), papers.size());
    for (int i = 0; i < papers.size(); ++i) {
        SCOPED_TRACE(papers[i].toStdString());
        // The text is taken from the finished PDF, so it is the printed amount that is checked:
        // 13.8 typed, 13.80 on paper.
        const QString text = PdfText::text(printer->dialogPrints[i].pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("13.80"))) << text.toStdString();
    }
}

// A voucher dated inside a closed period cannot be deleted, and the refusal
// names the voucher's period, also when the month it is deleted in is closed
// too (its reversal, dated today, was refused first).
TEST_F(AfterWeekOne, DeletingAVoucherOfAClosedPeriodNamesTheVouchersPeriod) {
    cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    auto form = std::make_unique<LocalPaymentVoucherForm>();
    form->onInit();
    // Answering at once means that no dialog opens and the voucher is stored by the time
    // addVoucher returns, as the count below requires.
    form->setPaperAsker([](const QString&, VoucherFormController::PaperAnswer answer) { answer(QString()); });
    form->onPaymentToChanged(QStringLiteral("employee"));
    form->partyName.setText(QStringLiteral("Sami"));
    form->amount.setText(QStringLiteral("40"));
    form->addVoucher();
    form.reset();
    ASSERT_EQ(count(QStringLiteral("payment_vouchers")), 1);
    // addMonths shortens a day that the target month lacks: two months before 30 April is 28 or 29
    // February. Taking the 10th of the resulting month gives a day that each month has.
    const QDate earlier = AppClock::today().addMonths(-2);
    const QString day = QDate(earlier.year(), earlier.month(), 10).toString(Qt::ISODate);
    // The voucher is saved with today's date and moved back afterwards, together with its journal
    // entry, so that the two stay in step. This comes before any period is closed here and before
    // the guard is installed.
    run(QStringLiteral("UPDATE payment_vouchers SET voucher_date = ?"), {day});
    run(QStringLiteral("UPDATE journal_entries SET entry_date = ? WHERE reference_type = 'payment_voucher'"), {day});
    // The voucher's period is closed, and so is the month it is deleted in.
    ShopSql::periodsFor(earlier);
    ShopSql::periodsFor(AppClock::today());
    // Exactly one period must be hit for each day: 0 would mean that nothing was closed, 2 that
    // periods overlap. SQLite counts a matched row even if its value stays the same, so 1 is right
    // even where one period holds both days.
    for (const QString& d : {day, AppClock::today().toString(Qt::ISODate)})
        ASSERT_EQ(run(QStringLiteral("UPDATE accounting_periods SET status = 'closed' WHERE ? BETWEEN start_date AND end_date"),
                      {d})
                      .numRowsAffected(),
                  1)
            << "no period holds " << d.toStdString();
    // Installed only now, when the backdating and the closing are done, so it has the delete alone
    // to judge.
    ClosedPeriodGuard::install(SqliteService::db());

    open(QStringLiteral("/local-payment-voucher-view"));
    QSqlQuery p = run(QStringLiteral("SELECT period_name, start_date, end_date FROM accounting_periods "
                                     "WHERE ? BETWEEN start_date AND end_date"),
                      {day});
    ASSERT_TRUE(p.next());
    // Built from the voucher's own period with the guard's own function, so the test fixes which
    // period is named and not how the sentence is worded.
    const QString named = ClosedPeriodGuard::refusalText(p.value(0).toString(), p.value(1).toString(),
                                                         p.value(2).toString(), QStringLiteral("closed"));
    // The query still stands on its row. Finishing it ends the read before the screen starts to
    // write to the same database.
    p.finish();
    auto* view = window->page<LocalPaymentVoucherView>();
    ASSERT_TRUE(view && view->page());
    CustomDataTable* table = view->page()->list()->table();
    // The rows may arrive after the page is shown, and a click before then would land on an empty
    // table.
    ASSERT_TRUE(waitFor([&] { return table->model() && table->model()->rowCount() == 1; }));
    // Cleared so that the count below covers only the dialogs raised by the delete.
    dialogs->clear();
    WindowInput::clickAction(table, 0, 7);
    // The delete brings up more than one dialog, and the refusal is the last of them, so the test
    // waits for the second before it reads the message.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 2; }));
    EXPECT_EQ(dialogs->lastRequest().message, named);
    // The refused delete must leave the voucher in place, not just show a message.
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 1);
}

}  // namespace
