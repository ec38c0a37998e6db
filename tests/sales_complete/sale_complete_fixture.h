#pragma once

#include "sales_store/sales_store_fixture.h"

#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "controller/local_controller/sales/sales_invoice_printer.h"
#include "core/services/service_registry.h"
#include "data/model/items_model.h"

#include <QList>

#include <memory>

// Prints nothing: records each sale it was given, and fails with the
// scripted reason when one is set.
class ScriptedPrinter : public SalesInvoicePrinter {
    Q_OBJECT
public:
    QString print(const QVariantMap& sale) override {
        printed.append(sale);
        return failWith;
    }
    QList<QVariantMap> printed;
    QString failWith;
};

// The store's database (company, "Tea" and "Cup" with stock) plus a default
// cash box and bank, a signed-in administrator, and the cart made as its
// route makes it, printing through the scripted printer. The tax rate is 0
// so that the prices are the amounts owed.
class SaleCompleteTest : public SalesStoreTest {
protected:
    void SetUp() override {
        SalesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        treasury = addTreasury(accountId("1111"), 500, true, true);
        bank = addBank(accountId("1112"), 1000);
        prefs().setString("userType", "admin");
        // Tables of sales in one test must not run out of cups.
        run("UPDATE stock SET quantity = 1000");
        run("UPDATE items_units SET quantity = 1000");
    }
    void TearDown() override {
        cart.reset();
        SalesStoreTest::TearDown();
    }

    // A new sale: the lines an earlier cart of the test left in the
    // preferences would otherwise be restored into it.
    LocalSalesCartController& makeCart() {
        cart.reset();
        prefs().remove(LocalSalesCartController::kCartKey);
        cart = std::make_unique<LocalSalesCartController>();
        cart->onInit();
        cart->taxPercentController.setText("0");
        cart->setPrinter(&printer);
        return *cart;
    }
    ItemsModel itemOf(qint64 id, const QString& ar, const QString& en) const {
        ItemsModel m;
        m.itemsId = QString::number(id);
        m.itemsNameAr = ar;
        m.itemsNameEn = en;
        m.itemsCategoriesId = QString::number(category);
        return m;
    }
    // A cart whose final amount is 100: 8 boxes of tea at 10 and 5 cups at 4.
    LocalSalesCartController& cartOf100() {
        LocalSalesCartController& c = makeCart();
        c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 8, 10);
        c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 5, 4);
        return c;
    }
    static qint64 addCustomerWithLimit(double limit, double openingBalance) {
        return run("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                   "city, postal_code, additional_number, email, balance, credit_limit, opening_balance) VALUES "
                   "('عميل آجل', '', '', '3100', '', '', '', '', '', '', '', 0, ?, ?)",
                   {limit, openingBalance})
            .lastInsertId()
            .toLongLong();
    }
    static CustomersModel customerModel(qint64 id) {
        QSqlQuery q = run("SELECT * FROM customers WHERE id = ?", {id});
        QVariantMap row;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i) row.insert(q.record().fieldName(i), q.value(i));
        return CustomersModel::fromJson(row);
    }
    static QString lastInvoiceId() { return scalar("SELECT MAX(id) FROM sales_invoices").toString(); }

    std::unique_ptr<LocalSalesCartController> cart;
    ScriptedPrinter printer;
    qint64 treasury = 0;
    qint64 bank = 0;
};
