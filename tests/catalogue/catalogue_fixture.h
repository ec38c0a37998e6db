/*
 * Gives the catalogue tests an open database and short helpers over raw SQL, so that rows can be
 * arranged and checked without the code under test. SetUp stops a test whose database did not
 * open. After that, run and scalar hand their SQL to ShopSql and the other database helpers build
 * on them. Rows are written from the parent down, because category and item return the new id that
 * the next writer needs. The map builders at the end touch no table: they only pair column names
 * with values.
 */
#pragma once

#include "core/services/sqlite_service.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

// The real database file in the test's own folder, with small writers for
// the rows the catalogue tests start from.
class CatalogueTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // The base set-up has to run first. A fatal failure here keeps the test body from running,
        // so a database that did not open is reported once, with its own error.
        ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
    }

    static QSqlQuery run(const QString& sql, const QVariantList& values = {}) { return ShopSql::run(sql, values); }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) { return ShopSql::scalar(sql, values); }
    // Only the values are bound; table and where go into the SQL text as they are, so pass
    // literals. The default condition 1 holds for every row and counts the whole table.
    static int count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& values = {}) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values).toInt();
    }
    static QList<QVariantList> rows(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q = run(sql, values);
        QList<QVariantList> out;
        while (q.next()) {
            // Columns keep the order of the SELECT, so a result can be compared with a literal
            // list; no rows gives an empty list.
            QVariantList r;
            for (int i = 0; i < q.record().count(); ++i) r.append(q.value(i));
            out.append(r);
        }
        return out;
    }

    static qint64 category(const QString& ar, const QString& en = QStringLiteral("")) {
        // Qt binds a null QString as SQL NULL, so it becomes an empty text first.
        return run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES (?, ?)"), {ar, en.isNull() ? QStringLiteral("") : en})
            .lastInsertId()
            .toLongLong();
    }
    // Items made with the default barcode share it; pass another where a test tells items apart by
    // barcode.
    static qint64 item(qint64 categoryId, const QString& nameAr, const QString& barcode = QStringLiteral("0001")) {
        return run(QStringLiteral("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, "
                                  "categories_id, barcode) VALUES (?, ?, '', '', '', ?, ?)"),
                   {nameAr, nameAr + QStringLiteral(" en"), categoryId, barcode})
            .lastInsertId()
            .toLongLong();
    }
    static void unit(qint64 itemId, const QString& ar, const QString& en, double price, int quantity = 0) {
        run(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {itemId, ar, en, price, quantity});
    }
    static void addon(qint64 itemId, const QString& ar, const QString& en, double price, int quantity = 0) {
        run(QStringLiteral("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price, "
                           "quantity) VALUES (?, ?, ?, ?, ?)"),
            {itemId, ar, en, price, quantity});
    }
    // A purchase-order line naming the item: the database then refuses to delete it.
    static void orderLine(qint64 itemId) {
        // The order goes in first because its line needs the id. Its number comes from the item,
        // so item 7 gives PO-7 and a second call for that item repeats it.
        const qint64 order = run(QStringLiteral("INSERT INTO purchase_orders (order_number, order_date) "
                                                "VALUES (?, '2026-01-01')"),
                                 {QStringLiteral("PO-%1").arg(itemId)})
                                 .lastInsertId()
                                 .toLongLong();
        run(QStringLiteral("INSERT INTO purchase_order_items (order_id, product_id, product_name) VALUES (?, ?, 'x')"),
            {order, itemId});
    }
    static QVariantMap itemRow(qint64 categoryId, const QString& nameAr, const QString& barcode = QStringLiteral("0001")) {
        return {{"name_ar", nameAr}, {"name_en", nameAr + " en"}, {"description_ar", ""}, {"description_en", ""},
                {"image", ""},       {"categories_id", QString::number(categoryId)}, {"barcode", barcode}};
    }
    static QVariantMap unitRow(const QString& ar, const QString& en, const QVariant& price) {
        return {{"unit_name_ar", ar}, {"unit_name_en", en}, {"unit_price", price}};
    }
    static QVariantMap addonRow(const QString& ar, const QString& en, const QVariant& price) {
        return {{"addons_name_ar", ar}, {"addons_name_en", en}, {"addons_price", price}};
    }
};
