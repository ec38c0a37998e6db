/*
 * Works the voucher and transfer screens as a user would, with clicks and typing in the program's
 * window, and checks both what the server received and what the screens show. Each test opens a
 * route, finds the page and its controller, waits for the loaded data, acts on the widgets, and
 * then follows the result into the requests, the prints or the next screen. Waiting for data and
 * then letting the window settle matters, because forms are built again when data arrives and
 * widgets found earlier may be gone.
 */
#include "app/app_navigator.h"
#include "online_vouchers_fixture.h"
#include "screen/online_screen/online_vouchers/online_payment_voucher_add.h"
#include "screen/online_screen/online_vouchers/online_payment_voucher_view.h"
#include "screen/online_screen/online_vouchers/online_receipt_voucher_add.h"
#include "controller/treasury/transfer_controller.h"
#include "screen/online_screen/online_transfer/online_transfer_view.h"
#include "widget/treasury/transfer_frame_page.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/voucher_registers/voucher_register_page.h"
#include "widget/vouchers/voucher_paper_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The online payment voucher form and list in the program's window, against
// the loopback company server.
class OnlineVoucherWindowTest : public OnlineVoucherFormsTest {
protected:
    // Negative balances are allowed so that the cash box's balance cannot stop a payment. The list
    // reply holds two vouchers, 70 and 71, so that one can be reprinted and the other deleted.
    void SetUp() override {
        OnlineVoucherFormsTest::SetUp();
        prefs().setBool(QStringLiteral("allow_negative_balance"), true);
        server->replyJson(QStringLiteral("/treasury_and_bank/view_payment_vouchers.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 70}, {"branch_id", "3"}, {"voucher_number", "PV-70"},
                                                           {"amount", "30"}, {"payment_method", "cash"}, {"treasury_id", "1"},
                                                           {"payment_to", "supplier"}, {"payee_name", "Sami"}},
                                               QJsonObject{{"id", 71}, {"voucher_number", "PV-71"}, {"amount", "5"},
                                                           {"payment_method", "bank"}, {"payment_to", "other"}}}}});
        server->replyJson(QStringLiteral("/treasury_and_bank/delete_payment_voucher.php"), {{"status", "success"}});
    }
    void TearDown() override {
        // The window has to go before the base fixture is taken down. As a member it would
        // otherwise live until the destructor, which runs after TearDown, and its pages would
        // outlast what they work with.
        window.reset();
        OnlineVoucherFormsTest::TearDown();
    }
    // A field that was not found gives false, so the caller's ASSERT fails instead of a null
    // pointer being used.
    static bool choose(DropdownField* f, const QString& text) { return f && WindowInput::chooseText(f->comboBox(), text); }
    // Finds the paper question by searching all widgets, since the tests hold no pointer to it.
    // Hidden dialogs are passed over, so one that is already closed is not taken for a new one;
    // null means none is open.
    static VoucherPaperDialog* paperDialog() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<VoucherPaperDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }

    // Made in each test, not in SetUp, so that the print recorder or an extra reply is in place
    // before any screen opens.
    std::unique_ptr<AppWindow> window;
};

// Pays invoice 42, prints it on A5 and lands on the list, where the first row's reprint is skipped
// and the second row is deleted.
TEST_F(OnlineVoucherWindowTest, PayASuppliersInvoiceOnA5ThenReprintAndDeleteFromTheList) {
    auto* printer = recordPrints();
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/online-payment-voucher-add"));
    auto* add = window->page<OnlinePaymentVoucherAdd>();
    ASSERT_TRUE(add);
    auto* c = Services::find<PaymentVoucherFormController>();
    ASSERT_TRUE(c);
    // The lists, company details and number come in separate replies in no promised order, so all
    // of them are awaited before the form is touched.
    ASSERT_TRUE(waitFor([&] {
        return !c->treasuries().isEmpty() && !c->banks().isEmpty() && !c->parties().isEmpty() && !c->accounts().isEmpty() &&
               c->hasCompanyInfo() && c->voucherNumber.text() == QLatin1String("PV-5");
    }));
    RealScreens::settle();
    ASSERT_TRUE(choose(add->findChild<DropdownField*>(QStringLiteral("voucherPartyField")), QStringLiteral("Sami")));
    // The field is looked up again on every try, because choosing a supplier can rebuild the form
    // and leave an earlier pointer dangling.
    ASSERT_TRUE(waitFor([&] {
        auto* f = add->findChild<DropdownField*>(QStringLiteral("voucherInvoiceField"));
        return f && f->comboBox()->count() == 2;
    }));
    ASSERT_TRUE(choose(add->findChild<DropdownField*>(QStringLiteral("voucherInvoiceField")), QStringLiteral("#42")));
    EXPECT_EQ(c->amount.text(), QStringLiteral("30.00"));
    WindowInput::scrollTo(add->form()->submitButton());
    EXPECT_EQ(add->form()->submitButton()->text(), txt("30"));
    WindowInput::click(add->form()->submitButton());
    // If no question appears, the form has probably refused, so the last dialog's message is added
    // to the failure.
    ASSERT_TRUE(waitFor([] { return paperDialog() != nullptr; })) << dialogs->lastRequest().message.toStdString();
    WindowInput::click(paperDialog()->findChild<QPushButton*>(QStringLiteral("paper_A5")));
    // A finished save leaves the form for the list by itself; no click leads there.
    ASSERT_TRUE(waitFor([this] { return window->nav()->currentRoute() == QLatin1String("/online-payment-voucher-view"); }));
    EXPECT_EQ(to(kPaymentAdd).first().form.value("invoice_id"), "42");
    EXPECT_EQ(printer->shares.size() + printer->dialogPrints.size(), 1);

    auto* view = window->page<OnlinePaymentVoucherView>();
    ASSERT_TRUE(view);
    CustomDataTable* table = view->page()->list()->table();
    // The table may have no model yet, so that is checked before its rows are counted.
    ASSERT_TRUE(waitFor([&] { return table->model() && table->model()->rowCount() == 2; }));
    // Reprint the first row: "Skip" on the paper question prints nothing more.
    const int printColumn = table->model()->columnCount() - 2;
    RealScreens::clickAction(table, 0, printColumn);
    ASSERT_TRUE(waitFor([] { return paperDialog() != nullptr; }));
    WindowInput::click(paperDialog()->findChild<QPushButton*>(QStringLiteral("paperSkip")));
    RealScreens::settle();
    // The one print is still the A5 copy from the save. Settling first gives an unwanted second
    // print time to show up.
    EXPECT_EQ(printer->shares.size() + printer->dialogPrints.size(), 1);
    // Delete the second row (confirmation answered "Yes").
    RealScreens::clickAction(table, 1, table->model()->columnCount() - 1);
    ASSERT_TRUE(waitFor([&] { return table->model()->rowCount() == 1; }));
    // Row index 1 is voucher 71, which shows that the click reached the right row.
    EXPECT_EQ(to(QStringLiteral("/treasury_and_bank/delete_payment_voucher.php")).first().form.value("id"), "71");
}

// Covers a receipt with no invoice, entered by hand and saved without printing; the voucher and
// its summary must be sent all the same.
TEST_F(OnlineVoucherWindowTest, ReceiptOnAccountFromTheWindowThenSkipPrinting) {
    auto* printer = recordPrints();
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/online-receipt-voucher-add"));
    auto* add = window->page<OnlineReceiptVoucherAdd>();
    ASSERT_TRUE(add);
    auto* c = Services::find<ReceiptVoucherFormController>();
    ASSERT_TRUE(c);
    ASSERT_TRUE(waitFor([&] {
        return !c->treasuries().isEmpty() && !c->banks().isEmpty() && !c->parties().isEmpty() && !c->accounts().isEmpty() &&
               c->hasCompanyInfo() && c->voucherNumber.text() == QLatin1String("RV-5");
    }));
    RealScreens::settle();
    auto* party = add->findChild<DropdownField*>(QStringLiteral("voucherPartyField"));
    ASSERT_TRUE(party);
    ASSERT_TRUE(choose(party, QStringLiteral("Ali")));
    // No unpaid invoice: the receipt goes on the customer's account.
    ASSERT_TRUE(waitFor([&] { return c->selectedInvoiceId() == VoucherFormController::kUnderAccount; }));
    RealScreens::settle();  // the form is built again with the customer's invoices
    // The amount field is found by its placeholder, and only after the form has settled; a pointer
    // taken before the rebuild could refer to a deleted widget.
    QLineEdit* amount = nullptr;
    for (CustomTextForm* f : add->form()->textFields())
        if (f->lineEdit() && f->lineEdit()->placeholderText() == txt("280")) amount = f->lineEdit();
    ASSERT_TRUE(amount);
    // The closed list gives the window back, as it does on a desktop.
    ASSERT_TRUE(WindowInput::ready(amount));
    WindowInput::typeInto(amount, QStringLiteral("250"));
    WindowInput::scrollTo(add->form()->submitButton());
    // Confirms that the typing reached the controller, so a wrong amount in the post would not be
    // blamed on the input.
    EXPECT_EQ(c->amount.text(), QStringLiteral("250"));
    WindowInput::click(add->form()->submitButton());
    ASSERT_TRUE(waitFor([] { return paperDialog() != nullptr; })) << dialogs->lastRequest().message.toStdString();
    WindowInput::click(paperDialog()->findChild<QPushButton*>(QStringLiteral("paperSkip")));
    // The summary follows the voucher's answer, so waiting for it covers both posts.
    ASSERT_TRUE(waitFor([&] { return to(kJournal).size() == 1; }));
    const auto sent = to(kReceiptAdd);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].form.value("under_account"), "1");
    EXPECT_EQ(sent[0].form.value("customer_id"), "7");
    EXPECT_EQ(sent[0].form.value("amount"), "250");
    EXPECT_FALSE(sent[0].form.contains("invoice_id"));
    // Lets pending work finish, since a count of zero prints means little while one could still be
    // on its way.
    RealScreens::settle();
    EXPECT_EQ(printer->shares.size() + printer->dialogPrints.size(), 0);
}

// A transfer is sent as two vouchers: a payment out of cash box 1 and a receipt into bank 5.
TEST_F(OnlineVoucherWindowTest, BoxToBankTransferFromTheWindow) {
    // Scripted before the window opens, so the screen loads a single box holding 100, the whole of
    // which is moved.
    server->replyJson("/treasury_and_bank/view_treasuries.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "الصندوق"}, {"name_en", "Box"}, {"current_balance", "100"}}}}});
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/onlineTransferView"));
    auto* view = window->page<OnlineTransferView>();
    ASSERT_TRUE(view);
    auto* c = Services::find<TransferControllerImp>();
    ASSERT_TRUE(c);
    ASSERT_TRUE(waitFor([&] { return !c->banks.isEmpty(); }));
    RealScreens::settle();
    // The target is already a bank when the screen opens, so the test chooses neither side and
    // just enters the amount.
    EXPECT_EQ(c->toType, TransferSource::bank);
    TransferFramePage* page = view->page();
    WindowInput::scrollTo(page->amountEdit());
    WindowInput::click(page->amountEdit());
    WindowInput::type(page->amountEdit(), QStringLiteral("100"));
    WindowInput::scrollTo(page->transferButton());
    WindowInput::click(page->transferButton());
    // A recorded receipt alone does not mean the transfer is over. Loading must have ended and the
    // amount been cleared before the closing dialog is read.
    ASSERT_TRUE(waitFor([&] { return to(kReceiptAdd).size() == 1 && !c->isLoading && c->amountController.text().isEmpty(); }));
    EXPECT_EQ(to(kPaymentAdd).first().form.value("treasury_id"), "1");
    // The typed "100" is sent as a number, "100.0", unlike the voucher forms, which send the text
    // as entered.
    EXPECT_EQ(to(kPaymentAdd).first().form.value("amount"), "100.0");
    EXPECT_EQ(to(kReceiptAdd).first().form.value("bank_id"), "5");
    EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
}

}  // namespace
