/*
 * Looks up the credit of a return by its number and checks where the result goes: a found amount
 * lands in the cart's exchange field, a failure opens an error dialog and leaves the field alone.
 * The steps share one cart, so each failure is checked against the amount left by the last
 * success.
 */
#include "sales_cart/sales_cart_fixture.h"

#include "core/localization/my_translation.h"

namespace {

TEST_F(SalesCartTest, TheExchangeLookupTakesTheReturnsCreditOrSaysWhyNot) {
    // The rows below name original invoice 1, which this test does not insert; with foreign keys
    // enforced that reference could be refused.
    run(QStringLiteral("PRAGMA foreign_keys = OFF"));
    const qint64 fifty = run(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                                            "tax_return_percent, final_return_amount) VALUES (1, 50, 0, 50)"));
    // 12.5 plus 15 % tax is 14.375, so the third decimal shows that the final amount reaches the
    // field unrounded.
    const qint64 odd = run(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                                          "tax_return_percent, final_return_amount, is_exchange_processed) "
                                          "VALUES (1, 12.5, 15, 14.375, 1)"));
    SalesCartController& cart = makeCart();
    int repaints = 0;
    QObject::connect(&cart, &SalesCartController::changed, [&] { ++repaints; });

    cart.searchExchangeInvoice(QString::number(fifty));
    EXPECT_EQ(cart.exchangeAmountController.text(), QStringLiteral("50.0"));
    EXPECT_DOUBLE_EQ(cart.exchangeAmount(), 50);
    EXPECT_GE(repaints, 1);
    // A used credit is still found here; the save refuses it.
    cart.fetchExchangeInvoiceAmount(QString::number(odd));
    EXPECT_EQ(cart.exchangeAmountController.text(), QStringLiteral("14.375"));
    EXPECT_EQ(dialogs->count(), 0);

    // Unknown number, or a number that is no number: not found, the amount stays.
    for (const QString& number : {QStringLiteral("999"), QStringLiteral("abc")}) {
        // Cleared in each round so that the count of one belongs to this number alone.
        dialogs->clear();
        cart.fetchExchangeInvoiceAmount(number);
        ASSERT_EQ(dialogs->count(), 1) << number.toStdString();
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        EXPECT_EQ(dialogs->lastRequest().message, txt("606"));
        EXPECT_EQ(cart.exchangeAmountController.text(), QStringLiteral("14.375"));
    }

    // An empty number looks nothing up.
    dialogs->clear();
    cart.searchExchangeInvoice(QString());
    EXPECT_EQ(dialogs->count(), 0);

    // A failing read says so with its own text.
    run(QStringLiteral("ALTER TABLE returns_sales_invoices RENAME TO returns_gone"));
    // The row for this number still exists under the renamed table, so the failure is in the query
    // itself and gets text 607 instead of the not-found text 606. The rename comes last because no
    // lookup can work after it.
    cart.fetchExchangeInvoiceAmount(QString::number(fifty));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("607"));
    EXPECT_EQ(cart.exchangeAmountController.text(), QStringLiteral("14.375"));
}

}  // namespace
