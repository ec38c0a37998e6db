#include "returns_fixture.h"

#include "data/data_source/local/parties/local_customers_data.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"
#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"
#include "helper/posting/derived_balance_helper.h"
#include "helper/statement_helper.h"

#include <functional>

namespace {

// The stored balance of a customer and of a supplier agrees with the balance
// derived from the documents after every kind of document that moves it.
class BooksAddUp : public ReturnsTest {
protected:
    static double derivedCustomer(qint64 id) { return DerivedBalanceHelper::customerBalance(SqliteService::db(), id); }
    static double derivedSupplier(qint64 id) {
        for (const QVariantMap& row : DerivedBalanceHelper::suppliersWithBalance(SqliteService::db()))
            if (row.value("id").toLongLong() == id) return row.value("balance").toDouble();
        return 0;
    }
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
    static void ok(const QVariantMap& answer) {
        ASSERT_EQ(answer.value("status").toString(), "success") << answer.value("message").toString().toStdString();
    }
    static qint64 firstPurchaseLineOf(qint64 invoice) {
        return scalar("SELECT MIN(id) FROM purchases_invoice_details WHERE invoice_id = ?", {invoice}).toLongLong();
    }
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

TEST_F(BooksAddUp, StoredPartyBalancesEqualTheDerivedOnesAfterEveryDocument) {
    const qint64 customer = addCustomer(0);
    const QString c = QString::number(customer);
    const qint64 supplier = addSupplier(0);
    const QString s = QString::number(supplier);
    qint64 credit = 0, second = 0, bought = 0;
    struct Step {
        const char* document;
        std::function<void()> act;
        double owes;     // what the customer owes afterwards
        double owed;     // what is owed to the supplier afterwards
    };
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
             v.insert("invoice_id", QString::number(bought));
             ok(LocalPaymentVoucherData().addData(v));
         },
         10, 180},
        {"purchase return",
         [&] {
             ok(LocalReturnsStore(ReturnSide::Purchases)
                    .processReturn(request(bought, {item(firstPurchaseLineOf(bought), "شاي", 1, 30)}, 30, "Cash"), {}));
         },
         10, 150},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.document);
        step.act();
        if (HasFatalFailure()) return;
        EXPECT_NEAR(derivedCustomer(customer), step.owes, 1e-9);
        EXPECT_NEAR(customerBalance(customer), derivedCustomer(customer), 1e-9);
        EXPECT_NEAR(derivedSupplier(supplier), step.owed, 1e-9);
        EXPECT_NEAR(supplierBalance(supplier), derivedSupplier(supplier), 1e-9);
    }
}

TEST_F(BooksAddUp, ACashInvoiceRefundedToTheAccountLeavesBothBalancesAlike) {
    const qint64 customer = addCustomer(0);
    const qint64 invoice = sellOk({line(tea, "شاي", 1, 10, "علبة")}, "cash", QString::number(customer));
    ok(LocalReturnsStore(ReturnSide::Sales)
           .processReturn(request(invoice, {item(firstLineOf(invoice), "شاي", 1, 10)}, 10, "رصيد عميل"), {}));
    EXPECT_NEAR(customerBalance(customer), derivedCustomer(customer), 1e-9);
}

TEST_F(BooksAddUp, AnOpeningBalanceStartsAndMovesBothBalances) {
    LocalCustomersData customers;
    LocalSupplierData suppliers;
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
