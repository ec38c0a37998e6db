/*
 * Drives the two voucher forms on real pages: it opens a route, picks parties and invoices from
 * the drop-downs, types an amount, presses Add and skips the paper dialog. Then it reads the
 * database to see that the screen's choices were booked. The helpers copy what a user's input
 * would set off, because the forms react to signals and key events and not to a bare change of
 * value. The last test needs no page and checks only how an account is written in each language.
 */
#include "app/app_navigator.h"
#include "routes/app_routes.h"
#include "screen/local_screen/vouchers/local_payment_voucher_add.h"
#include "screen/local_screen/vouchers/local_receipt_voucher_add.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "vouchers_fixture.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/vouchers/voucher_account_picker.h"
#include "widget/vouchers/voucher_paper_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class VoucherScreensTest : public VouchersTest {
protected:
    // The base fixture comes first because it provides the dialogs used on the next line. Dialogs
    // answer themselves, so a message box cannot hold up a test.
    void SetUp() override {
        VouchersTest::SetUp();
        dialogs->setAutoAnswer(true);
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));
    }
    // The screens go before the base fixture, in the reverse of SetUp, so no page is still alive
    // while the base is taken down.
    void TearDown() override {
        screens.reset();
        VouchersTest::TearDown();
    }
    // Gives nullptr when the current page is of another type, so a test asserts the result before
    // using it.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    static DropdownField* field(QWidget* page, const char* name) {
        return page->findChild<DropdownField*>(QString::fromLatin1(name));
    }
    // Picks the entry whose text contains text, as a user's click would.
    static bool pick(DropdownField* f, const QString& text) {
        // A null field returns false, so a drop-down that was not found fails the caller's ASSERT
        // instead of crashing. The first entry that contains the text wins.
        if (!f) return false;
        for (int i = 0; i < f->comboBox()->count(); ++i)
            if (f->comboBox()->itemText(i).contains(text)) {
                f->comboBox()->setCurrentIndex(i);
                // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is
                // emitted by hand for whatever listens to it.
                Q_EMIT f->comboBox()->activated(i);
                RealScreens::settle();
                return true;
            }
        return false;
    }
    static VoucherPaperDialog* paperDialog() {
        // Looks through every widget of the application and passes over hidden ones, so a dialog
        // that is closed but not yet deleted is not taken for the open one.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<VoucherPaperDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    static void type(QLineEdit* e, const QString& text) {
        // selectAll makes the first key replace the old text. Real key events also pass through
        // the field's validator and raise textEdited, both of which setText would skip.
        e->setFocus();
        e->selectAll();
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // Presses "Add", then "Skip" in the paper dialog.
    void addAndSkip(FormScreen* form) {
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        // If no paper dialog comes up, the last message shown is printed, since it usually tells
        // why the form refused the voucher.
        ASSERT_TRUE(waitFor([] { return paperDialog() != nullptr; }, 3000)) << dialogs->lastRequest().message.toStdString();
        VoucherPaperDialog* d = paperDialog();
        const QList<QPushButton*> buttons = d->findChildren<QPushButton*>();
        EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(), [d](QPushButton* b) { return b->isVisibleTo(d); }), 4)
            << "A4, A5, thermal and Skip";
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("paperSkip")), Qt::LeftButton);
    }
    CustomTextForm* amountField(FormScreen* form, bool receipt) const {
        // The payment form has the expense type at index 2, which moves its amount to 3; the
        // receipt form has no such field.
        return form->textFields().value(receipt ? 2 : 3);
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(VoucherScreensTest, PayASupplierAgainstItsInvoiceThenSkipPrinting) {
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    const qint64 s = supplier(QStringLiteral("Acme"));
    const qint64 invoice = purchaseInvoice(s, 100);
    screens->nav()->offAllNamed(QStringLiteral("/local-payment-voucher-add"));
    RealScreens::settle();
    auto* add = page<LocalPaymentVoucherAdd>();
    ASSERT_TRUE(add);
    ASSERT_TRUE(add->form());
    EXPECT_EQ(add->form()->textFields().value(0)->lineEdit()->text(), QStringLiteral("000001"));
    ASSERT_TRUE(pick(field(add, "voucherPartyField"), QStringLiteral("Acme")));
    // Picking the supplier fills in the payee's name and locks it, so the name on paper cannot
    // drift from the party that is booked.
    EXPECT_EQ(add->form()->textFields().value(1)->lineEdit()->text(), QStringLiteral("Acme"));
    EXPECT_TRUE(add->form()->textFields().value(1)->lineEdit()->isReadOnly());
    DropdownField* invoices = field(add, "voucherInvoiceField");
    ASSERT_TRUE(invoices);
    // The single entry is the invoice, and even alone it fills in no amount until it is picked.
    EXPECT_EQ(invoices->comboBox()->count(), 1) << "no on-account entry beside an unpaid invoice";
    EXPECT_TRUE(amountField(add->form(), false)->lineEdit()->text().isEmpty()) << "filled only by a pick";
    ASSERT_TRUE(pick(invoices, QStringLiteral("#") + QString::number(invoice)));
    EXPECT_EQ(amountField(add->form(), false)->lineEdit()->text(), QStringLiteral("100.00"));

    addAndSkip(add->form());
    // The form moves on to the list of vouchers only once the save and the paper question are
    // done, so the route is awaited before the database is read.
    ASSERT_TRUE(waitFor([this] { return screens->nav()->currentRoute() == QLatin1String("/local-payment-voucher-view"); }, 3000));
    EXPECT_EQ(scalar(QStringLiteral("SELECT invoice_id FROM supplier_payments WHERE supplier_id = ?"), {s}).toLongLong(), invoice);
    // The test picks no box, yet the payment leaves the only one there is: 1000 - 100 = 900.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 900);
}

TEST_F(VoucherScreensTest, ReceiptOnAccountAndAnOtherPayerNeedsAnAccount) {
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    const qint64 c = customer(QStringLiteral("Client"));
    screens->nav()->offAllNamed(QStringLiteral("/local-receipt-voucher-add"));
    RealScreens::settle();
    auto* add = page<LocalReceiptVoucherAdd>();
    ASSERT_TRUE(add && add->form());
    EXPECT_EQ(add->form()->textFields().value(0)->lineEdit()->text(), QStringLiteral("RV-000001"));

    // Another payer without an account is refused under the picker.
    ASSERT_TRUE(pick(add->findChild<DropdownField*>(), QStringLiteral("Other")) ||
                pick(add->form()->findChildren<DropdownField*>().value(0), QStringLiteral("Other")));
    // The picker is one widget that is shown or hidden with the kind of payer, so this pointer
    // stays good for the check after the switch to Customer.
    auto* picker = add->findChild<VoucherAccountPicker*>();
    ASSERT_TRUE(picker && picker->field());
    EXPECT_TRUE(picker->isVisible());
    type(add->form()->textFields().value(1)->lineEdit(), QStringLiteral("Walk in"));
    type(amountField(add->form(), true)->lineEdit(), QStringLiteral("40"));
    // Name and amount are filled in, which leaves the missing account as the reason for the
    // refusal. It must stop the form before anything is saved.
    QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(picker->field()->errorText(), QStringLiteral("Please select an accounting account"));
    EXPECT_EQ(count(QStringLiteral("receipt_vouchers")), 0);

    // A customer without unpaid invoices pays on account.
    ASSERT_TRUE(pick(add->form()->findChildren<DropdownField*>().value(0), QStringLiteral("Customer")));
    EXPECT_FALSE(picker->isVisible());
    ASSERT_TRUE(pick(field(add, "voucherPartyField"), QStringLiteral("Client")));
    DropdownField* invoices = field(add, "voucherInvoiceField");
    ASSERT_TRUE(invoices);
    // The on-account entry is already selected, without a pick, because this customer has no
    // unpaid invoice.
    EXPECT_EQ(invoices->comboBox()->currentText(), QStringLiteral("On-account (no invoice)"));
    type(amountField(add->form(), true)->lineEdit(), QStringLiteral("250"));
    addAndSkip(add->form());
    ASSERT_TRUE(waitFor([this] { return screens->nav()->currentRoute() == QLatin1String("/local-receipt-voucher-view"); }, 3000));
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 1250);
    QSqlQuery p = run(QStringLiteral("SELECT invoice_id, under_account FROM customers_payments WHERE customer_id = ?"), {c});
    ASSERT_TRUE(p.next());
    // The same choice is stored as NULL with under_account 1 in the payment row, and reads back as
    // empty text from the voucher below.
    EXPECT_TRUE(p.value(0).isNull());
    EXPECT_EQ(p.value(1).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT invoice_id FROM receipt_vouchers")).toString(), QStringLiteral(""));
}

TEST_F(VoucherScreensTest, AccountPickerTextsFollowTheLanguage) {
    const QVariantMap rent{{QStringLiteral("id"), 1}, {QStringLiteral("code"), QStringLiteral("5610")},
                           {QStringLiteral("name_ar"), QStringLiteral("إيجار")}, {QStringLiteral("name_en"), QStringLiteral("Rent")}};
    // Code and name are joined with a dash. When the code is empty the dash goes too, so the text
    // is "Rent" and not " - Rent".
    EXPECT_EQ(VoucherAccountPicker::accountText(rent), QStringLiteral("5610 - Rent"));
    QVariantMap noCode = rent;
    noCode.insert(QStringLiteral("code"), QStringLiteral(""));
    EXPECT_EQ(VoucherAccountPicker::accountText(noCode), QStringLiteral("Rent"));
    setLanguage(QStringLiteral("ar"));
    // The same map gives the Arabic name now, so the language is looked up at each call.
    EXPECT_EQ(VoucherAccountPicker::accountText(rent), QStringLiteral("5610 - إيجار"));
}

}  // namespace
