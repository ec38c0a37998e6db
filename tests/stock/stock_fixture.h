#pragma once

#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/print/print_output.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

// Stands in for the share sheet, the print dialog and the printers: records
// each document as PDF bytes and answers as the test says.
class StockPrintStandIn : public PrintOutput {
    Q_OBJECT
public:
    struct Sent {
        QByteArray pdf;
        QString name;  // file name of a share, printer of a direct print, empty for the dialog
    };
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName});
        if (done) done({});
    }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogs.append({document.toPdf(), {}});
        if (done) done({});
    }
    QList<Printer> printers() override { return installed; }
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override {
        direct.append({document.toPdf(), printerName});
        if (done) done({});
    }
    QList<Printer> installed;
    QList<Sent> shares, dialogs, direct;
};

// One stock_adjustments row; compared on (old, new, difference, reason).
struct StockLogged {
    double oldQ, newQ, diff;
    QString reason;
    QString notes{};
    QVariant userId{};
    bool operator==(const StockLogged& o) const {
        return oldQ == o.oldQ && newQ == o.newQ && diff == o.diff && reason == o.reason;
    }
};

inline void PrintTo(const StockLogged& l, std::ostream* os) {
    *os << "(" << l.oldQ << ", " << l.newQ << ", " << l.diff << ", " << l.reason.toStdString() << ")";
}

// The real database file in the test's folder, with writers for the rows
// the stock tests start from and readers for what the code left behind.
class StockTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        printOut = static_cast<StockPrintStandIn*>(Services::put<PrintOutput>(new StockPrintStandIn, true));
    }

    static QSqlQuery run(const QString& sql, const QVariantList& values = {}) { return ShopSql::run(sql, values); }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) { return ShopSql::scalar(sql, values); }
    static int count(const QString& table) { return ShopSql::count(table); }

    static qint64 category(const QString& ar = QStringLiteral("عام")) {
        return run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES (?, 'General')"), {ar})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 item(const QString& nameAr, const QString& nameEn = {}, const QString& barcode = QStringLiteral("0001")) {
        static qint64 cat = 0;
        if (!scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE id = ?"), {cat}).toInt()) cat = category();
        return run(QStringLiteral("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, "
                                  "categories_id, barcode) VALUES (?, ?, '', '', '', ?, ?)"),
                   {nameAr, nameEn.isEmpty() ? nameAr + QStringLiteral(" en") : nameEn, cat, barcode})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 unit(qint64 itemId, const QString& ar, const QString& en, double price, int quantity = 0) {
        return run(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {itemId, ar, en, price, quantity})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 stock(qint64 itemId, const QString& unitName, double quantity,
                        const QString& updated = QStringLiteral("2024-03-05T07:08:00.000"), double lastPrice = 0) {
        return run(QStringLiteral("INSERT INTO stock (items_id, unit_name, quantity, last_updated, last_purchase_price) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {itemId, unitName, quantity, updated, lastPrice})
            .lastInsertId()
            .toLongLong();
    }
    static void purchaseLine(const QVariant& productId, const QString& unitName, double price) {
        const qint64 invoice = run(QStringLiteral("INSERT INTO purchases_invoices (total_amount, tax_amount, discount_amount, "
                                                  "final_amount, selected_payment_method) VALUES (0, 0, 0, 0, 'cash')"))
                                   .lastInsertId()
                                   .toLongLong();
        run(QStringLiteral("INSERT INTO purchases_invoice_details (invoice_id, product_id, product_name, quantity, "
                           "unit_price, total_price, unit) VALUES (?, ?, 'x', 1, ?, ?, ?)"),
            {invoice, productId, price, price, unitName});
    }
    static qint64 adjustment(qint64 stockId, double oldQ, double newQ, const QString& reason, const QString& createdAt,
                             const QVariant& notes = {}, const QVariant& userId = {}) {
        return run(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, reason, "
                                  "notes, user_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {stockId, oldQ, newQ, newQ - oldQ, reason, notes, userId, createdAt})
            .lastInsertId()
            .toLongLong();
    }
    static double stockQuantity(qint64 stockId) {
        return scalar(QStringLiteral("SELECT quantity FROM stock WHERE id = ?"), {stockId}).toDouble();
    }
    static int unitQuantity(qint64 unitId) {
        return scalar(QStringLiteral("SELECT quantity FROM items_units WHERE id = ?"), {unitId}).toInt();
    }
    // Every log row, oldest first.
    static QList<StockLogged> log() {
        QSqlQuery q = run(QStringLiteral("SELECT old_quantity, new_quantity, difference, reason, notes, user_id "
                                         "FROM stock_adjustments ORDER BY id"));
        QList<StockLogged> out;
        while (q.next())
            out.append({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toString(),
                        q.value(4).toString(), q.value(5)});
        return out;
    }

    StockPrintStandIn* printOut = nullptr;
};
