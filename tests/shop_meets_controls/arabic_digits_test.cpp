// Numbers typed the way an Arabic keyboard types them, through the window:
// Arabic-Indic and Persian digits and the Arabic decimal separator are the
// numbers they write in the till's quantity and discount, a transfer's
// amount, a payment voucher's amount and a field with a digit pattern.
#include "shop_meets_fixture.h"

#include "routes/treasury_routes.h"
#include "routes/voucher_routes.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "screen/local_screen/treasury/local_transfer_view.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_input_policy.h"
#include "widget/general/form_screen.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/sales_bottom_bar.h"
#include "widget/treasury/transfer_frame_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Adds no state to the shared fixture, only the one input helper that the tests below use for
// fields that may already hold text.
class ArabicDigits : public WhatTheShopMeets {
protected:
    // Replaces the field's text by real input. The scroll comes first so that the click lands on
    // the field, the click gives it the keyboard, and the selection makes the first key overwrite
    // the old text. Without selectAll the new digits would be mixed into what was there.
    static void retype(QLineEdit* e, const QString& text) {
        WindowInput::scrollTo(e);
        WindowInput::click(e);
        e->selectAll();
        WindowInput::type(e, text);
    }
};

// Each way of writing twelve, and one and a half with the Arabic point.
const struct {
    // Only names the row in the failure trace. The other members are UTF-8 text that gets typed,
    // so they pass through QString::fromUtf8 first.
    const char* digits;
    const char* twelve;
    const char* oneAndAHalf;
    const char* amount;  // 123.5
} kDigits[] = {
    {"ASCII", "12", "1.5", "123.5"},
    {"Arabic-Indic", "١٢", "١٫٥", "١٢٣٫٥"},
    {"Eastern Arabic-Indic", "۱۲", "۱٫۵", "۱۲۳٫۵"},
};

}  // namespace

TEST_F(ArabicDigits, TheTillsQuantityAndDiscountTypedInAnyDigitsAreTheNumbers) {
    for (const auto& d : kDigits) {
        for (const char* typed : {d.twelve, d.oneAndAHalf}) {
            SCOPED_TRACE(std::string(d.digits) + " " + typed);
            // Each round needs a fresh till: dialogs are closed while their app still exists, then
            // the app goes, then the cart kept in the preferences is removed. A cart left from the
            // last round would upset the count of one line below.
            closeDialogs();
            app.reset();
            prefs().remove(SalesCartController::kCartKey);
            CartLineDialog* line = tillLineDialog();
            ASSERT_NE(line, nullptr);
            auto* pos = page<LocalSalesInvoiceAdd>();
            auto* quantity = line->findChild<QLineEdit*>(QStringLiteral("cartDialogQuantity"));
            ASSERT_NE(quantity, nullptr);
            clickOnWindow(quantity);
            quantity->selectAll();
            WindowInput::type(quantity, QString::fromUtf8(typed));
            enterIntoWindow();
            // The dialog closing is the sign that the quantity was taken. If it stays open, the
            // test stops here instead of reading a cart that was never updated.
            ASSERT_TRUE(waitFor([&] { return shownDialogs<CartLineDialog>().isEmpty(); })) << "the quantity was refused";
            ASSERT_EQ(pos->cart()->cartItems.size(), 1);
            // This compares pointers, not text. It works because the loop copies the pointer out
            // of d, and the two texts of a row differ, so they cannot share an address.
            EXPECT_DOUBLE_EQ(pos->cart()->cartItems.at(0).quantity, typed == d.twelve ? 12.0 : 1.5);

            QLineEdit* discount = pos->bottomBar()->discountField();
            retype(discount, QString::fromUtf8(d.twelve));
            // Read straight after the last key, with no Enter and no change of focus, so the cart
            // has to follow the field as it is typed. The discount is twelve in both rounds,
            // whichever quantity was typed.
            EXPECT_DOUBLE_EQ(pos->cart()->discountPercent(), 12.0);
        }
    }
}

TEST_F(ArabicDigits, ATransferAndAPaymentVoucherTakeTheAmountInAnyDigits) {
    setLanguage("en");
    prefs().setString("lang", "en");
    const QList<AppRoute> routes{TreasuryRoutes::localTransferView(), VoucherRoutes::localPaymentVoucherAdd(),
                                 RealScreens::standIn("/local-payment-voucher-view"), RealScreens::standIn("/localHome")};
    for (const auto& d : kDigits) {
        SCOPED_TRACE(d.digits);
        // Rows saved by earlier rounds stay in the database, so each round looks for one row more
        // than before, not for a total of one. Comparing with 123.5 is exact, since that value has
        // an exact binary form.
        const int before =
            scalar("SELECT COUNT(*) FROM treasury_transactions WHERE reference_type = 'transfer' AND amount = 123.5").toInt();
        closeDialogs();
        app.reset();
        openOn(routes, "/localTransferView");
        auto* view = page<LocalTransferView>();
        ASSERT_NE(view, nullptr);
        TransferFramePage* p = view->page();
        WindowInput::click(p->typeTab(false, true));
        ASSERT_GT(p->toBox()->count(), 0);
        // A box that already has a choice is left alone. Item 0 is sure to exist because the count
        // was checked just above.
        if (p->toBox()->currentIndex() < 0) {
            ASSERT_TRUE(WindowInput::chooseText(p->toBox(), p->toBox()->itemText(0)));
        }
        retype(p->amountEdit(), QString::fromUtf8(d.amount));
        WindowInput::scrollTo(p->transferButton());
        WindowInput::click(p->transferButton());
        // The query filters on the amount too, so a transfer saved with a misread number, such as
        // 1235, fails here just like one that was refused.
        EXPECT_TRUE(waitFor([&] {
            return scalar("SELECT COUNT(*) FROM treasury_transactions WHERE reference_type = 'transfer' AND amount = 123.5")
                       .toInt() == before + 1;
        })) << (messageCard() ? "refused with a message" : "");

        closeDialogs();
        app.reset();
        openOn(routes, "/local-payment-voucher-add");
        auto* form = app->navigator()->currentPage()->findChild<FormScreen*>();
        ASSERT_NE(form, nullptr);
        // The amount is reached by its number among the form's text fields, not by a name, so
        // rearranging those fields means changing the 3.
        QLineEdit* amount = form->textFields().value(3)->lineEdit();
        auto* hint = form->findChild<QLabel*>(QStringLiteral("voucherBalanceHint"));
        ASSERT_NE(hint, nullptr);
        // The box holds 500: the amount read is what the line weighs against it.
        retype(amount, QString::fromUtf8(d.twelve) + QString::fromUtf8(d.amount));  // 12123.5
        // No voucher is saved here; the hint alone shows what was read. "12" followed by "123.5"
        // is 12123.5, which the hint writes with two decimals as 12123.50.
        ASSERT_TRUE(waitFor([&] { return hint->text().contains("12123.50"); })) << hint->text().toStdString();
    }
}

// A number field whose pattern knows only 0-9 (the online stock dialogs'
// quantity) takes each Arabic-Indic or Persian digit key, and the Arabic
// point, as what it writes.
TEST_F(ArabicDigits, AFieldWithADigitPatternTakesTheArabicKeyboardsDigits) {
    // This test opens a bare widget and not the app, so it installs the policy itself before any
    // key is typed.
    FormInputPolicy::install();
    QWidget host;
    auto* field = new QLineEdit(&host);
    // In QRegularExpression \d matches only 0-9 unless Unicode properties are switched on, so on
    // its own this validator would turn away a key such as ١. The stars and the optional point let
    // every stage through: "1", "12", "123", "123." and "123.5". The field owns the validator, and
    // the host owns the field.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), field));
    host.resize(300, 80);
    host.show();
    ASSERT_TRUE(WindowInput::ready(&host));
    for (const auto& d : kDigits) {
        SCOPED_TRACE(d.digits);
        // One field serves every round, so the 123.5 of the round before has to go first.
        field->clear();
        WindowInput::typeInto(field, QString::fromUtf8(d.amount));
        // The text itself is compared, not its value: the field must end up holding ASCII digits
        // and an ASCII point.
        EXPECT_EQ(field->text(), QStringLiteral("123.5"));
    }
}
