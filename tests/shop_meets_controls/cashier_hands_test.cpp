// The till's discount and tax percents typed with an Arabic keyboard, on the
// Arabic screen, through the window: the sale is saved with the percent the
// cart showed, and a text that is no number is refused in Arabic, with
// nothing written.
#include "shop_meets_fixture.h"

#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/general/number_field.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds nothing to the fixture; it gives the test a suite name of its own.
class CashierHandsTill : public WhatTheShopMeets {};

// Each row is one attempted sale. The -1 is only a mark that selects the refusal branch; it is
// never compared with a saved percent, because that branch leaves the round early.
const struct {
    const char* field;  // the bar field's name
    const char* typed;
    double stored;      // the saved percent, -1 when the save refuses
} kTyped[] = {
    {"discountPercentField", "١٠", 10},
    {"discountPercentField", "۵", 5},
    {"discountPercentField", "٢٫٥", 2.5},
    {"taxPercentField", "١٥", 15},
    {"discountPercentField", "abc", -1},
};

}  // namespace

TEST_F(CashierHandsTill, APercentTypedInArabicDigitsIsSavedAsTheCartShowsIt) {
    for (const auto& k : kTyped) {
        SCOPED_TRACE(std::string(k.field) + " " + k.typed);
        closeDialogs();
        app.reset();
        // The next till must not start from the cart of the row before, as the test expects
        // exactly one line in it.
        prefs().remove(SalesCartController::kCartKey);
        // Invoices of earlier rows remain, so both outcomes are measured against this count: a
        // saved sale adds one and a refused one adds none. Starting from an empty table, the "abc"
        // row would begin at 4 and must still find 4.
        const int before = scalar("SELECT COUNT(*) FROM sales_invoices").toInt();
        auto* pos = tillWithTwo();
        ASSERT_NE(pos, nullptr);
        ASSERT_EQ(pos->cart()->cartItems.size(), 1);

        auto* field = pos->bottomBar()->findChild<QLineEdit*>(QString::fromLatin1(k.field));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(NumberField::isMarked(field));
        WindowInput::scrollTo(field);
        WindowInput::click(field);
        field->selectAll();
        WindowInput::type(field, QString::fromUtf8(k.typed));
        // What is waited for depends on the row: the refusal text for "abc", the cart's percent
        // for a discount, and nothing for the tax, where the condition is true at once. The result
        // is not used, because the checks below report a failure with both values. Comparing
        // doubles with == is fine here, as 10, 5 and 2.5 are exact.
        waitFor([&] {
            return k.stored < 0 ? NumberField::lastRefusal(field) == txt("632")
                                : qstrcmp(k.field, "discountPercentField") != 0 || pos->cart()->discountPercent() == k.stored;
        });
        if (k.stored < 0) {
            // Said at once, beside the field, in the screen's language.
            EXPECT_EQ(NumberField::lastRefusal(field), txt("632"));
        } else if (qstrcmp(k.field, "discountPercentField") == 0) {
            EXPECT_DOUBLE_EQ(pos->cart()->discountPercent(), k.stored);
        }

        clickInWindow(pos->bottomBar()->findChild<QPushButton*>(QStringLiteral("continueButton")));
        // The options dialog is expected for the refused text as well: continuing is allowed, and
        // it is the save that is turned down.
        ASSERT_TRUE(waitFor([&] { return shownDialogs<InvoiceOptionsDialog>().size() == 1; }));
        InvoiceOptionsDialog* pay = shownDialogs<InvoiceOptionsDialog>().first();
        clickOnWindow(pay->findChild<QPushButton*>(QStringLiteral("paymentSave")));
        if (k.stored < 0) {
            ASSERT_TRUE(waitFor([&] { return messageCard() != nullptr; }));
            const QString message = messageCard()->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text();
            EXPECT_TRUE(message.contains(txt("632"))) << message.toStdString();
            // The card must not fall back to English on the Arabic screen.
            EXPECT_FALSE(message.contains(QStringLiteral("Invalid"))) << message.toStdString();
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), before);
            // Skips the saved-percent check, which would otherwise read an older invoice and
            // compare it with -1. Dialogs still open are closed at the top of a round.
            continue;
        }
        // When no invoice appears in time, the text of the message card, if there is one, is
        // printed as the reason.
        ASSERT_TRUE(waitFor([&] { return scalar("SELECT COUNT(*) FROM sales_invoices").toInt() == before + 1; }))
            << (messageCard() ? messageCard()->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text().toStdString()
                              : std::string());
        const char* column = qstrcmp(k.field, "discountPercentField") == 0 ? "discount_percent" : "tax_percent";
        // The highest id is this round's invoice, since the count has just risen by one. A column
        // name cannot be a bound value, so it is put into the text, from one of the two literals
        // above.
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT %1 FROM sales_invoices ORDER BY id DESC LIMIT 1").arg(QLatin1String(column))).toDouble(),
                         k.stored);
    }
}
