#pragma once

#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "documents/print/print_output.h"
#include "support/navo_test.h"

#include <QSqlError>
#include <QSqlQuery>

// The real database file with its seeded chart and a signed-in admin, with
// small writers for cash boxes, banks and their movements.
class TreasuryTest : public NavoTest {
protected:
    // Records what the print step was handed and answers as scripted.
    class CashPrintRecorder : public PrintOutput {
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
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    }

    CashPrintRecorder* installPrintRecorder() {
        auto* r = new CashPrintRecorder;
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

    // A cash box or bank as its add form sends it.
    static QVariantMap cashValues(CashKind kind, const QString& name, const QString& opening = QStringLiteral("0"),
                                  bool isDefault = false, const QVariant& account = QVariant(),
                                  const QString& accountNumber = QString()) {
        const bool treasury = kind == CashKind::Treasury;
        QVariantMap v{{treasury ? QStringLiteral("name_ar") : QStringLiteral("bank_name_ar"), name},
                      {treasury ? QStringLiteral("name_en") : QStringLiteral("bank_name_en"), name},
                      {QStringLiteral("initial_balance"), opening},
                      {QStringLiteral("current_balance"), opening},
                      {QStringLiteral("description"), QStringLiteral("")},
                      // A cash box is made with its account: the cash account unless one is given.
                      {QStringLiteral("account_id"),
                       account.isValid() || !treasury
                           ? account
                           : scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1111'"))},
                      {QStringLiteral("is_active"), QStringLiteral("1")},
                      {QStringLiteral("is_default"), isDefault ? QStringLiteral("1") : QStringLiteral("0")}};
        if (!treasury) {
            v.insert(QStringLiteral("account_number"), accountNumber.isEmpty() ? QStringLiteral("AC-") + name : accountNumber);
            v.insert(QStringLiteral("account_type"), QStringLiteral("current"));
        }
        return v;
    }
    static qint64 addCash(CashKind kind, const QString& name, const QString& opening = QStringLiteral("0"),
                          bool isDefault = false) {
        const QVariantMap r = LocalCashData(kind).addData(cashValues(kind, name, opening, isDefault));
        EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success"))
            << r.value(QStringLiteral("message")).toString().toStdString();
        return r.value(QStringLiteral("id")).toLongLong();
    }
    static void move(CashKind kind, qint64 id, const QString& direction, double amount, const QString& at = QString(),
                     const QString& referenceType = QStringLiteral("adjustment")) {
        CashMovementWriter::move(SqliteService::db(), kind, id,
                                 {direction, amount, referenceType, QVariant(), QStringLiteral("test"),
                                  at.isEmpty() ? QVariant() : QVariant(at)});
    }
    static double balance(CashKind kind, qint64 id) {
        return scalar(QStringLiteral("SELECT current_balance FROM %1 WHERE id = ?").arg(CashTables::of(kind).table), {id})
            .toDouble();
    }
    static QList<int> flagged(CashKind kind) {
        QList<int> out;
        QSqlQuery q = run(QStringLiteral("SELECT id FROM %1 WHERE is_default = 1 ORDER BY id").arg(CashTables::of(kind).table));
        while (q.next()) out.append(q.value(0).toInt());
        return out;
    }
};
