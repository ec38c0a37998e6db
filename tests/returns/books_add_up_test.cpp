/*
 * Drives sales, vouchers, returns, write-offs and purchases through the local data stores and
 * checks that the balance stored for a customer or supplier equals the one DerivedBalanceHelper
 * works out from the documents. The fixture supplies the derived figures, a base voucher map and a
 * one-line purchase; the long test chains its steps so that a later one builds on the invoice and
 * balance an earlier one left. Two further tests follow a discounted invoice into a return, first
 * as pure arithmetic with DocumentTotals and ReturnAmounts, then through the purchase return page
 * down to the journal lines and the supplier's balance.
 */
#include "returns_fixture.h"

#include "support/return_controllers.h"
#include "data/domain/returns/return_amounts.h"
#include "core/functions/document_totals.h"

#include "data/data_source/local/parties/local_customers_data.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"
#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"
#include "data/domain/posting/derived_balance_helper.h"
#include "data/domain/statement/statement_helper.h"

#include <functional>

namespace {

// The stored balance of a customer and of a supplier agrees with the balance
// derived from the documents after every kind of document that moves it.
class BooksAddUp : public ReturnsTest {
protected:
    static double derivedCustomer(qint64 id) { return DerivedBalanceHelper::customerBalance(SqliteService::db(), id); }
    // The helper answers with a list of suppliers, so the row is looked up by id. A supplier that
    // is not in the list counts as owed 0.
    static double derivedSupplier(qint64 id) {
        for (const QVariantMap& row : DerivedBalanceHelper::suppliersWithBalance(SqliteService::db()))
            if (row.value("id").toLongLong() == id) return row.value("balance").toDouble();
        return 0;
    }
    // A cash voucher without a party or an invoice, with under_account off. Callers insert the
    // voucher number, the party and, where needed, the invoice; QVariantMap::insert replaces a key
    // already there, so the empty invoice_id gives way to a real one.
    static QVariantMap voucher(const char* amount) {
        return {{"voucher_date", QStringLiteral("2026-03-05T10:00:00.000")},
                {"amount", QString::fromLatin1(amount)},
                {"payment_method", QStringLiteral("cash")},
                {"treasury_id", QVariant()},
                {"payer_name", QStringLiteral("عميل")},
                {"payee_name", QStringLiteral("مورد")},
                {"invoice_id", QStringLiteral("")},
                {"under_account", 0}};
    }
    // Returns void because ASSERT_EQ needs that. The assertion leaves only this function, so a
    // caller that must stop after a failure has to test HasFatalFailure itself.
    static void ok(const QVariantMap& answer) {
        ASSERT_EQ(answer.value("status").toString(), "success") << answer.value("message").toString().toStdString();
    }
    static qint64 firstPurchaseLineOf(qint64 invoice) {
        return scalar("SELECT MIN(id) FROM purchases_invoice_details WHERE invoice_id = ?", {invoice}).toLongLong();
    }
    // Buys ten units of tea for the given amount, so the unit price is a tenth of it: 300 gives a
    // line of 10 at 30. Returning one unit of that purchase is therefore worth 30. The expectation
    // here is not fatal; on a refusal the id handed back comes from the refusal's own map.
    qint64 purchase(qint64 supplier, const QString& method, double amount) {
        PurchaseInvoiceInput in;
        in.supplierId = QString::number(supplier);
        in.paymentMethod = method;
        in.totalAmount = in.finalAmount = amount;
        in.lines = {QVariantMap{{"product_id", QString::number(tea)}, {"product_name", "شاي"}, {"quantity", 10},
                                {"unit_price", amount / 10}, {"total_price", amount}, {"unit", "علبة"}}};
        const QVariantMap r = LocalPurchasesInvoiceData().createPurchaseInvoice(in, false);
        EXPECT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        return r.value("invoice_id").toLongLong();
    }
};

// One customer and one supplier start at 0 and go through a single running sequence. The steps
// can't be reordered or run alone: their expected balances are totals so far, and several act on
// invoices written by earlier steps.
TEST_F(BooksAddUp, StoredPartyBalancesEqualTheDerivedOnesAfterEveryDocument) {
    const qint64 customer = addCustomer(0);
    const QString c = QString::number(customer);
    const qint64 supplier = addSupplier(0);
    const QString s = QString::number(supplier);
    // The step lambdas capture these by reference and fill them when they run. The ids are still 0
    // while the table is being built, so a lookup such as firstLineOf(credit) has to stay inside a
    // lambda.
    qint64 credit = 0, second = 0, bought = 0;
    struct Step {
        const char* document;
        std::function<void()> act;
        double owes;     // what the customer owes afterwards
        double owed;     // what is owed to the supplier afterwards
    };
    // The customer's column runs 2 x 40 + 2 x 16 = 112, less 50 received is 62, less 43 returned
    // is 19, less 4 on account is 15. The second sale adds 30 for 45, its line changed to 25 makes
    // 40, the write-off of 5 makes 35, and voiding that sale takes off its changed 25, not its
    // first 30, leaving 10. Cash sales and cash purchases move neither column.
    const std::vector<Step> steps = {
        {"credit sale", [&] { credit = sellOk({line(tea, "شاي", 2, 40, "علبة"), line(cup, "كوب", 2, 16, "حبة")}, "deferred", c); },
         112, 0},
        {"cash sale", [&] { sellOk({line(tea, "شاي", 1, 10, "علبة")}, "cash", c); }, 112, 0},
        {"receipt against the invoice",
         [&] {
             QVariantMap v = voucher("50");
             v.insert("voucher_number", "RV-000001");
             v.insert("payment_from", "customer");
             v.insert("customer_id", c);
             v.insert("invoice_id", QString::number(credit));
             ok(LocalReceiptVoucherData().addData(v));
         },
         62, 0},
        {"return of the credit invoice",
         [&] {
             // The final amount of 43, not the line's 40, is what comes off the debt: 62 - 43 =
             // 19. The two differ on purpose of the check, so a balance moved by the line sum
             // would show up as 22.
             ok(LocalReturnsStore(ReturnSide::Sales)
                    .processReturn(request(credit, {item(firstLineOf(credit), "شاي", 1, 40)}, 43), {}));
         },
         19, 0},
        {"receipt on account",
         [&] {
             QVariantMap v = voucher("4");
             v.insert("voucher_number", "RV-000002");
             v.insert("payment_from", "customer");
             v.insert("customer_id", c);
             // This receipt names no invoice; under_account marks it as paid on account, and it
             // still lowers the debt by its 4.
             v.insert("under_account", 1);
             ok(LocalReceiptVoucherData().addData(v));
         },
         15, 0},
        {"second credit sale", [&] { second = sellOk({line(tea, "شاي", 1, 30, "علبة")}, "deferred", c); }, 45, 0},
        {"a line of it changed", [&] { ok(store.updateInvoiceItem(firstLineOf(second), 1, 25)); }, 40, 0},
        {"bad debt written off", [&] { StatementHelper::writeOffBadDebt(customer, QStringLiteral("x"), 5, false); }, 35, 0},
        {"second sale voided", [&] { ok(store.voidInvoice(QString::number(second))); }, 10, 0},
        {"credit purchase", [&] { bought = purchase(supplier, "deferred", 300); }, 10, 300},
        {"cash purchase", [&] { purchase(supplier, "cash", 20); }, 10, 300},
        {"payment voucher",
         [&] {
             QVariantMap v = voucher("120");
             v.insert("voucher_number", "PV-000001");
             v.insert("payment_to", "supplier");
             v.insert("supplier_id", s);
             // Ties the payment to the credit purchase, which brings what is owed from 300 down to
             // 180.
             v.insert("invoice_id", QString::number(bought));
             ok(LocalPaymentVoucherData().addData(v));
         },
         10, 180},
        // Paid back in cash: the money comes into the cash box and what the
        // shop owes for the credit purchase stays.
        {"purchase return",
         [&] {
             ok(LocalReturnsStore(ReturnSide::Purchases)
                    .processReturn(request(bought, {item(firstPurchaseLineOf(bought), "شاي", 1, 30)}, 30, "Cash"), {}));
         },
         10, 180},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.document);
        step.act();
        // A failed assertion inside ok() ends only that function. Without this check the remaining
        // steps would run on books that miss a document and report misleading balances.
        if (HasFatalFailure()) return;
        // The derived balance is held to the worked figure first and the stored one to the derived
        // one next, so two balances that agree on a wrong number still fail.
        EXPECT_NEAR(derivedCustomer(customer), step.owes, 1e-9);
        EXPECT_NEAR(customerBalance(customer), derivedCustomer(customer), 1e-9);
        EXPECT_NEAR(derivedSupplier(supplier), step.owed, 1e-9);
        EXPECT_NEAR(supplierBalance(supplier), derivedSupplier(supplier), 1e-9);
    }
}

// The sale was paid in cash and owes nothing, yet its refund goes to the customer's account
// instead of the cash box. No figure is fixed here; what counts is that the stored and the derived
// balance treat that refund alike.
TEST_F(BooksAddUp, ACashInvoiceRefundedToTheAccountLeavesBothBalancesAlike) {
    const qint64 customer = addCustomer(0);
    const qint64 invoice = sellOk({line(tea, "شاي", 1, 10, "علبة")}, "cash", QString::number(customer));
    ok(LocalReturnsStore(ReturnSide::Sales)
           .processReturn(request(invoice, {item(firstLineOf(invoice), "شاي", 1, 10)}, 10, "رصيد عميل"), {}));
    EXPECT_NEAR(customerBalance(customer), derivedCustomer(customer), 1e-9);
}

// Editing an opening balance must shift the balance by the difference and keep what documents
// added. The customer opens at 30 and buys for 10, which makes 40; raising the opening to 50 adds
// 20 and gives 60. The supplier's opening of 70 is blanked, which counts as 0.
TEST_F(BooksAddUp, AnOpeningBalanceStartsAndMovesBothBalances) {
    LocalCustomersData customers;
    LocalSupplierData suppliers;
    // Fills the other text columns with a placeholder so that the opening balance is the only
    // value that differs between the two parties.
    const auto party = [](const char* opening) {
        QVariantMap m{{"opening_balance", QString::fromLatin1(opening)}};
        for (const char* column : {"name", "address", "phone", "tax_number", "building_number", "street_name", "district",
                                   "city", "postal_code", "additional_number", "email", "commercial_register"})
            m.insert(QLatin1String(column), QStringLiteral("x"));
        return m;
    };
    const qint64 customer = customers.addData(party("30"));
    const qint64 supplier = suppliers.addData(party("70"));
    EXPECT_NEAR(customerBalance(customer), 30, 1e-9);
    EXPECT_NEAR(customerBalance(customer), derivedCustomer(customer), 1e-9);
    EXPECT_NEAR(supplierBalance(supplier), derivedSupplier(supplier), 1e-9);
    sellOk({line(tea, "شاي", 1, 10, "علبة")}, "deferred", QString::number(customer));
    customers.editData({{"id", customer}, {"name", QStringLiteral("عميل")}, {"opening_balance", QStringLiteral("50")}});
    suppliers.editData({{"id", supplier}, {"name", QStringLiteral("مورد")}, {"opening_balance", QStringLiteral("")}});
    EXPECT_NEAR(customerBalance(customer), 60, 1e-9);
    EXPECT_NEAR(customerBalance(customer), derivedCustomer(customer), 1e-9);
    EXPECT_NEAR(supplierBalance(supplier), 0, 1e-9);
    EXPECT_NEAR(supplierBalance(supplier), derivedSupplier(supplier), 1e-9);
}

}  // namespace

// A return gives back what the invoice charged for the lines returned: their
// share of the invoice's discount stays off, however the invoice was taxed
// and discounted, and returning every line gives back exactly its final.
TEST_F(BooksAddUp, AReturnGivesBackWhatTheInvoiceChargedForItsLines) {
    struct Case {
        const char* invoice;
        double linesSum;    // the invoice's lines as entered
        DocumentTerms terms;
        double returned;    // the returned lines as entered
        const char* refund;
        const char* discount;
    };
    // First case: 100 plus 15 tax is 115, a tenth off is 11.50, so the final is 103.50. Returning
    // 10 is 11.50 with tax, its share of the discount is 11.50 x 11.50 / 115 = 1.15, and 10.35
    // goes back. With the discount on the subtotal alone it is 10 of 115, so the same 11.50
    // carries 1.00 and refunds 10.50.
    const Case cases[] = {
        {"15 % on top, a tenth off the whole", 100, {.ratePercent = 15, .discountPercent = 10}, 10, "10.35", "1.15"},
        {"15 % inside the prices, a tenth off", 115, {.ratePercent = 15, .pricesIncludeTax = true, .discountPercent = 10},
         11.50, "10.35", "1.15"},
        {"no tax, 7.5 % off", 80, {.taxed = false, .discountPercent = 7.5}, 20, "18.50", "1.50"},
        {"a tenth off the subtotal alone", 100, {.ratePercent = 15, .discountPercent = 10, .discountOnSubtotal = true}, 10,
         "10.50", "1.00"},
        {"no discount", 100, {.ratePercent = 15}, 10, "11.50", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invoice);
        const DocumentTotals invoice = DocumentTotals::of(c.linesSum, c.terms);
        const auto returning = [&](double lines) {
            // Whether tax applies is read from the invoice's computed tax, not from its rate: the
            // untaxed case has no tax to give back whatever rate its terms hold.
            return ReturnAmounts::of(lines, c.terms.ratePercent, invoice.tax != 0, c.terms.pricesIncludeTax)
                .lessInvoiceDiscount(invoice.discount, invoice.total);
        };
        const ReturnAmounts part = returning(c.returned);
        EXPECT_EQ(Money::text(part.finalAmount), c.refund);
        EXPECT_EQ(Money::text(part.discount), c.discount);
        // Net and tax stand on one side of the journal entry, refund and discount on the other:
        // 10.00 + 1.50 = 10.35 + 1.15.
        EXPECT_EQ(Money::text(part.net + part.tax), Money::text(part.finalAmount + part.discount)) << "the entry balances";
        EXPECT_EQ(Money::text(returning(c.linesSum).finalAmount), Money::text(invoice.finalAmount));
    }
}

// The same through the purchase return page: a credit purchase that earned
// a tenth off gets back from the supplier what it was charged, the earned
// discount goes back out of 4160, and both supplier balances agree.
TEST_F(BooksAddUp, APurchaseReturnTakesItsShareOfTheEarnedDiscountBack) {
    prefs().setBool("journal_auto_returns", true);
    // The fixture writes invoices without touching balances, so the supplier starts with the
    // 103.50 that the adjusted invoice below will leave owed.
    const qint64 supplier = addSupplier(103.50);
    const qint64 bought = purchaseInvoice({{tea, "شاي", 10, 10, "علبة"}},
                                          {.method = "deferred", .party = supplier, .taxPercent = 15, .taxAmount = 15});
    // The fixture's invoice has no discount and a final of 100 + 15 = 115. This turns it into one
    // with a tenth off: 115 - 11.50 = 103.50.
    run("UPDATE purchases_invoices SET discount_amount = 11.50, final_amount = 103.50 WHERE id = ?", {bought});
    ASSERT_EQ(Money::text(derivedSupplier(supplier)), "103.50");

    dialogs->setAutoAnswer(true);
    ReturnsPurchasesInvoiceAddControllerImp page{std::make_unique<LocalReturnsSideStore>(ReturnSide::Purchases)};
    page.onInit();
    // An asker that does nothing leaves the print question open, so the test can answer it itself
    // once the return is stored.
    page.setPrintAsker([](const QString&) {});
    page.searchInvoiceByBarcode(QString::number(bought));
    ASSERT_EQ(page.invoiceItems().size(), 1) << dialogs->lastRequest().message.toStdString();
    page.addToReturn(page.invoiceItems().first());
    // Settled against what the shop owes the supplier.
    page.refundMethod = page.returnRefundMethod().at(2);
    page.processReturn();
    ASSERT_EQ(count("returns_purchases_invoices"), 1) << dialogs->lastRequest().message.toStdString();
    page.answerPrintQuestion(ReturnEntryController::PrintAnswer::No);

    EXPECT_EQ(Money::text(scalar("SELECT final_return_amount FROM returns_purchases_invoices").toDouble()), "10.35");
    QStringList lines;
    for (const PostedLine& l : returnEntryLines("purchase_return"))
        lines << QStringLiteral("%1 %2 %3").arg(l.code, Money::text(l.debit), Money::text(l.credit));
    // One unit of ten is 10.00 plus 1.50 tax. Both sides come to 11.50: 10.35 off the supplier's
    // account and 1.15 of discount against 10.00 and 1.50. What is owed then falls from 103.50 to
    // 93.15.
    EXPECT_EQ(lines, (QStringList{"2110 10.35 0.00", "4160 1.15 0.00", "5110 0.00 10.00", "2120 0.00 1.50"}));
    EXPECT_EQ(Money::text(supplierBalance(supplier)), "93.15");
    EXPECT_EQ(Money::text(derivedSupplier(supplier)), "93.15");
}
