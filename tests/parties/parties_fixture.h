#pragma once

#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/print/print_output.h"
#include "support/navo_test.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

// The real database file with its seeded chart, a signed-in user, and small
// writers for the parties and the documents their balances come from.
class PartiesTest : public NavoTest {
protected:
    // Records the documents the print step hands over and answers as scripted.
    class PartyPrintRecorder : public PrintOutput {
    public:
        void share(const QByteArray& pdf, const QString& fileName, Done done) override {
            shares.append({pdf, fileName});
            done(PrintOutcome{});
        }
        void printWithDialog(const Print::PrintDocument& document, Done done) override {
            dialogPdfs.append(document.toPdf());
            done(dialogAnswer);
        }
        QList<Printer> printers() override { return installed; }
        void printDirect(const Print::PrintDocument& document, const QString& printer, Done done) override {
            direct.append({document.toPdf(), printer});
            done(PrintOutcome{});
        }
        QList<std::pair<QByteArray, QString>> shares;
        QList<QByteArray> dialogPdfs;
        QList<std::pair<QByteArray, QString>> direct;
        QList<Printer> installed;
        PrintOutcome dialogAnswer = PrintOutcome::cancel();
    };

    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        signInAs(QStringLiteral("admin"));
    }

    void signInAs(const QString& userType, const QString& id = QStringLiteral("1")) {
        prefs().setString(QStringLiteral("id"), id);
        prefs().setString(QStringLiteral("userType"), userType);
    }

    PartyPrintRecorder* installPrintRecorder() {
        auto* r = new PartyPrintRecorder;
        Services::replaceNamed(QStringLiteral("PrintOutput"), r);
        return r;
    }

    static QSqlQuery run(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q;
    }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q = run(sql, values);
        return q.next() ? q.value(0) : QVariant();
    }
    static int count(const QString& table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    static qint64 customer(const QString& name, double opening = 0, const QString& phone = QString(),
                           const QString& email = QString()) {
        return run(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                                  "district, city, postal_code, additional_number, email, opening_balance) "
                                  "VALUES (?, '', ?, '', '', '', '', '', '', '', ?, ?)"),
                   {name, phone.isNull() ? QStringLiteral("") : phone, email.isNull() ? QStringLiteral("") : email, opening})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 supplier(const QString& name, double opening = 0) {
        return run(QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email, opening_balance) "
                                  "VALUES (?, '', '', '', '', ?)"),
                   {name, opening})
            .lastInsertId()
            .toLongLong();
    }
    // A sales invoice of the customer; "deferred" or "cash".
    static qint64 salesInvoice(qint64 customerId, double amount, const QString& method = QStringLiteral("deferred")) {
        static int number = 0;
        return insertRow(QStringLiteral("sales_invoices"),
                         {{QStringLiteral("customer_id"), QString::number(customerId)},
                          {QStringLiteral("final_amount"), amount},
                          {QStringLiteral("selected_payment_method"), method},
                          {QStringLiteral("selected_network_or_cash_payment"), QStringLiteral("cash_payment")}},
                         ++number);
    }
    static qint64 purchaseInvoice(qint64 supplierId, double amount, const QString& method = QStringLiteral("deferred")) {
        static int number = 0;
        return insertRow(QStringLiteral("purchases_invoices"),
                         {{QStringLiteral("supplier_id"), QString::number(supplierId)},
                          {QStringLiteral("final_amount"), amount},
                          {QStringLiteral("selected_payment_method"), method}},
                         ++number);
    }
    static void customerPayment(qint64 customerId, double amount, const QVariant& invoiceId = QVariant()) {
        run(QStringLiteral("INSERT INTO customers_payments (customer_id, invoice_id, reference_id, paid_amount) VALUES (?, ?, 0, ?)"),
            {customerId, invoiceId, amount});
    }

    // Fills the table's other NOT NULL columns without defaults with neutral values.
    static qint64 insertRow(const QString& table, QVariantMap values, int serial) {
        QSqlQuery info(SqliteService::db());
        info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info.next()) {
            const QString name = info.value(1).toString();
            const QString type = info.value(2).toString().toUpper();
            const bool notNull = info.value(3).toInt() == 1;
            const bool hasDefault = !info.value(4).isNull();
            const bool pk = info.value(5).toInt() > 0;
            if (pk || !notNull || hasDefault || values.contains(name)) continue;
            if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL")))
                values.insert(name, 0);
            else
                values.insert(name, QStringLiteral("x%1").arg(serial));
        }
        QStringList cols = values.keys();
        QVariantList vals;
        for (const QString& c : cols) vals.append(values.value(c));
        return run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, cols.join(','), QStringList(cols.size(), QStringLiteral("?")).join(',')),
                   vals)
            .lastInsertId()
            .toLongLong();
    }
};
