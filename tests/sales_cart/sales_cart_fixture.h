/*
 * Gives the cart tests an open SQLite database, a cart controller on demand and small builders for
 * rows and models. SetUp stops a test whose database did not open. The test writes its rows
 * through run or addCompany and then calls makeCart, so that onInit meets them. TearDown drops the
 * cart before the base fixture cleans up.
 */
#pragma once

#include "support/sales_carts.h"
#include "core/services/sqlite_service.h"
#include "data/model/cart_items_model.h"
#include "data/model/invoice_addons_model.h"
#include "data/model/items_model.h"
#include "support/navo_test.h"
#include "support/sale_seed.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

// The real database file in the test's folder, and the cart made the way
// its route makes it.
class SalesCartTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
    }
    void TearDown() override {
        cart.reset();
        NavoTest::TearDown();
    }

    // Call it after the rows and preferences are in place. A second call destroys the earlier
    // cart, so a reference kept from the first call dangles.
    SalesCartController& makeCart() {
        cart = SalesCarts::local();
        cart->onInit();
        return *cart;
    }

    // Binds the values to the ? marks in order. A failing statement marks the test failed but lets
    // it go on; the returned row id means something after an INSERT only.
    static qint64 run(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(SqliteService::db());
        q.prepare(sql);
        for (const QVariant& v : values) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q.lastInsertId().toLongLong();
    }

    static void addCompany(const QString& ar, const QString& en) {
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, "
                           "email, gmail_email, logo) VALUES (?, ?, '', '', '7', '300000000000003', '', '', '')"),
            {ar, en});
    }

    // An empty English name falls back to the Arabic one. The barcode is built from the id: "7"
    // gives "628007".
    static ItemsModel item(const QString& id, const QString& ar, const QString& en = QString()) {
        ItemsModel m;
        m.itemsId = id;
        m.itemsNameAr = ar;
        m.itemsNameEn = en.isEmpty() ? ar : en;
        m.itemsBarcode = QStringLiteral("62800") + id;
        m.itemsImage = QString();
        m.itemsCategoriesId = QStringLiteral("1");
        return m;
    }

    static InvoiceAddonsModel addon(const QString& name, double price, double quantity) {
        return cartAddon(name, price, quantity);
    }

    std::unique_ptr<SalesCartController> cart;
};
