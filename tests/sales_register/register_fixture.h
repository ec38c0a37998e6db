/*
 * Prepares what a register test needs and gives it short helpers for seeding invoices and reading
 * what was shown or printed. Set-up runs the store fixture first, then puts a recording printer in
 * the service registry; a test seeds its rows, calls open() and drives the controller, whose time
 * comes from the `clock` member. Rows written by SQL before open() are there for its first load.
 */
#pragma once

#include "sales_store/sales_store_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/local/sales_register/local_sales_register_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "support/register_test_kit.h"

#include <QDateTime>
#include <QList>

#include <memory>

// The store's fixture (company row, "Tea" with two units, "Cup") with a
// signed-in administrator, the register controller on a clock the test
// holds, and a recording print output.
class RegisterTest : public SalesStoreTest {
protected:
    // The base may stop on a failed assertion, which returns only from its own function, so that
    // is checked here before the prefs or the registry are touched.
    void SetUp() override {
        SalesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("name"), QStringLiteral("Sami"));
        printer = new RegisterTestKit::Prints;
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
        clock = AppClock::now();
    }
    void TearDown() override {
        c.reset();
        SalesStoreTest::TearDown();
    }

    // The controller, loaded (getData) on the test's clock, filter pause 0.
    SalesInvoiceViewControllerImp& open() {
        // A second call replaces the earlier controller, so a reference from an earlier open() no
        // longer holds.
        c = std::make_unique<SalesInvoiceViewControllerImp>(std::make_unique<LocalSalesRegisterStore>());
        // The lambda reads the member at each call, so a test can move `clock` after open(). Clock
        // and delay are set before onInit() so that the first load already uses them.
        c->setClock([this] { return clock; });
        c->setFilterDelayForTesting(0);
        c->onInit();
        return *c;
    }
    // A filter pass, waited for.
    void filterNow() { ASSERT_TRUE(RegisterTestKit::filterPass(c.get())); }
    // An invoice row written by SQL (no lines), for the register's lists.
    static void bareInvoice(qint64 id, const QDateTime& at, double final, const QString& method = "cash",
                            const QVariant& customerId = {}) {
        // Tax and discount are 0, so total and final are the same number. A default customerId is
        // an invalid QVariant and is bound as NULL.
        run("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, final_amount, "
            "selected_payment_method, selected_network_or_cash_payment, created_at) VALUES (?, ?, ?, 0, 0, ?, ?, "
            "'cash_payment', ?)",
            {id, customerId, final, final, method, at.toString(Qt::ISODateWithMs)});
    }
    static qint64 namedCustomer(const QString& name) {
        return run("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                   "city, postal_code, additional_number, email, balance) VALUES (?, '', '', '', '', '', '', '', '', '', "
                   "'', 0)",
                   {name})
            .lastInsertId()
            .toLongLong();
    }
    static void setCreatedAt(qint64 invoice, const QDateTime& at) {
        run("UPDATE sales_invoices SET created_at = ? WHERE id = ?", {at.toString(Qt::ISODateWithMs), invoice});
    }
    // A taxed, discounted sale written as the till writes it.
    qint64 sellTaxed(const QVariantList& lines, double total, double tax, double taxPercent, double discount,
                     double discountPercent, double final, const QString& method = "cash",
                     const QString& subType = "cash_payment", bool inclusive = false) {
        // The braces take total, tax percent, discount percent, tax, discount, final, which is not
        // the order of the parameters.
        SaleToStore sale = saleOf(lines, {total, taxPercent, discountPercent, tax, discount, final}, method, subType);
        sale.taxInclusive = inclusive;
        const SaleStored stored = store.saveSale(sale);
        EXPECT_TRUE(stored.saved()) << stored.message.toStdString();
        return stored.invoiceId;
    }
    QList<QString> dialogTexts() const { return RegisterTestKit::dialogTexts(dialogs); }
    static QString qrOf(const QByteArray& pdf) { return RegisterTestKit::qrOf(pdf); }

    std::unique_ptr<SalesInvoiceViewControllerImp> c;
    RegisterTestKit::Prints* printer = nullptr;
    QDateTime clock;
};

