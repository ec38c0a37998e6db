#pragma once

#include "sales_store/sales_store_fixture.h"
#include "support/sale_seed.h"

#include "support/sales_carts.h"
#include "data/model/customers_model.h"
#include "data/model/items_model.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>

#include <memory>

// The store's database (company, "Tea" with units box at 10 and carton at
// 100, "Cup" with unit piece at 3) made ready to sell through the cart: a
// default cash box (500) and bank (1000), a signed-in administrator, stock
// that tables of sales in one test do not run out of, and the cart made as
// its route makes it. By default the cart's tax rate is 0, so that the
// prices are the amounts owed.
class SaleSeedTest : public SalesStoreTest {
protected:
    void SetUp() override {
        SalesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        treasury = addTreasury(accountId("1111"), 500, true, true);
        bank = addBank(accountId("1112"), 1000);
        prefs().setString("userType", "admin");
        run("UPDATE stock SET quantity = 1000");
        run("UPDATE items_units SET quantity = 1000");
    }
    void TearDown() override {
        cart.reset();
        SalesStoreTest::TearDown();
    }

    // A new sale: the lines an earlier cart of the test left in the
    // preferences would otherwise be restored into it.
    SalesCartController& makeCart() {
        cart.reset();
        prefs().remove(SalesCartController::kCartKey);
        cart = SalesCarts::local();
        cart->onInit();
        if (zeroTaxCart) cart->taxPercentController.setText("0");
        if (cartPrinter) cart->setPrinter(cartPrinter);
        return *cart;
    }
    ItemsModel itemOf(qint64 id, const QString& ar, const QString& en, const QString& barcode = {},
                      qint64 categoryId = 0) const {
        ItemsModel m;
        m.itemsId = QString::number(id);
        m.itemsNameAr = ar;
        m.itemsNameEn = en;
        m.itemsCategoriesId = QString::number(categoryId ? categoryId : category);
        if (!barcode.isEmpty()) m.itemsBarcode = barcode;
        return m;
    }
    // A cart whose final amount is 100: 8 boxes of tea at 10 and 5 cups at 4.
    SalesCartController& cartOf100() {
        SalesCartController& c = makeCart();
        c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 8, 10);
        c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 5, 4);
        return c;
    }
    static qint64 addCustomerNamed(const QString& name, double limit, double openingBalance) {
        return run("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                   "city, postal_code, additional_number, email, balance, credit_limit, opening_balance) VALUES "
                   "(?, '', '', '3100', '', '', '', '', '', '', '', 0, ?, ?)",
                   {name, limit, openingBalance})
            .lastInsertId()
            .toLongLong();
    }
    // The customer as the picker hands it to the cart.
    static CustomersModel customerModel(qint64 id) {
        QSqlQuery q = run("SELECT * FROM customers WHERE id = ?", {id});
        QVariantMap row;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i) row.insert(q.record().fieldName(i), q.value(i));
        return CustomersModel::fromJson(row);
    }
    static QString lastInvoiceId() { return scalar("SELECT MAX(id) FROM sales_invoices").toString(); }

    std::unique_ptr<SalesCartController> cart;
    // What makeCart() sets: the printer the cart prints through (none when
    // null) and whether its tax rate is put to 0.
    SalesInvoicePrinter* cartPrinter = nullptr;
    bool zeroTaxCart = true;
    qint64 treasury = 0;
    qint64 bank = 0;
};
