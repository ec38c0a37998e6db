#pragma once

#include "core/functions/app_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/functions/kill_points.h"
#include "core/services/sqlite_service.h"
#include "support/fake_signing_service.h"
#include "support/navo_test.h"
#include "zatca_settings/services/zatca_database_service.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_outcome.h"
#include "zatca_settings/services/zatca_queue_processor.h"
#include "zatca_settings/services/zatca_server_service.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <optional>

// A real database file, the signing stand-in on 127.0.0.1 as the vendor
// cloud's address, and one ZatcaMainService whose queue does not pause.
class EInvoiceTest : public NavoTest {
protected:
    static inline const QString kKey = QStringLiteral("-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIPRIVATE\n-----END PRIVATE KEY-----");
    static inline const QString kSecret = QStringLiteral("PROD-SECRET-9f8e7d");
    static inline const QString kCert = QStringLiteral("MIIBCERTIFICATEBASE64");

    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(SqliteService::db().isValid());
        ASSERT_TRUE(signing.listen());
        prefs().setString(QStringLiteral("cloud_api_url"), signing.baseUrl());
        ZatcaServerService::setTimeLimitsForTesting(ZatcaServerService::kSignLimitMs,
                                                    ZatcaServerService::kOnboardingLimitMs);
    }
    void TearDown() override {
        m_main.reset();
        ZatcaServerService::setTimeLimitsForTesting(ZatcaServerService::kSignLimitMs,
                                                    ZatcaServerService::kOnboardingLimitMs);
        KillPoints::set(KillPoints::Store::Einvoices, {});
        NavoTest::TearDown();
    }

    ZatcaMainService& service() {
        if (!m_main) {
            m_main = std::make_unique<ZatcaMainService>();
            m_main->queueProcessor->setTiming({.intervalMs = 300000, .pauseMs = 0});
        }
        return *m_main;
    }
    ZatcaDatabaseService store() const { return ZatcaDatabaseService(); }

    // What the onboarding page saves: active, fresh chain.
    ZatcaSettings onboarded() const {
        ZatcaSettings s;
        s.companyNameAr = QStringLiteral("متجر النخبة");
        s.companyNameEn = QStringLiteral("Elite Store");
        s.vatNumber = QStringLiteral("300000000000003");
        s.crn = QStringLiteral("1010010000");
        s.buildingNumber = QStringLiteral("1234");
        s.streetName = QStringLiteral("King Fahd");
        s.district = QStringLiteral("Olaya");
        s.city = QStringLiteral("Riyadh");
        s.postalCode = QStringLiteral("12211");
        s.additionalNumber = QStringLiteral("5678");
        s.productionCsid = QStringLiteral("CSID-1");
        s.productionSecret = kSecret;
        s.privateKeyPem = kKey;
        s.certificatePem = kCert;
        s.isActive = true;
        s.icvCounter = 0;
        s.createdAt = AppClock::now();
        return s;
    }
    void onboard() { store().saveSettings(onboarded()); }

    static ZatcaSendInput sale(const QString& id, double net = 100, double vat = 15) {
        ZatcaSendInput in;
        in.invoiceId = id;
        in.invoiceType = QStringLiteral("simplified");
        SaleLine tea;
        tea.productId = QStringLiteral("7");
        tea.productName = QStringLiteral("شاي");
        tea.quantity = 2;
        tea.unitPrice = 50;
        tea.totalPrice = 100;
        in.items = {tea};
        in.netAmount = net;
        in.vatAmount = vat;
        return in;
    }

    // Sends and waits for the outcome.
    ZatcaSendResult send(const ZatcaSendInput& in, int timeoutMs = 8000) {
        std::optional<ZatcaSendResult> out;
        QObject receiver;
        service().sendInvoice(in, &receiver, [&out](const ZatcaSendResult& r) { out = r; });
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }, timeoutMs)) << in.invoiceId.toStdString();
        return out.value_or(ZatcaSendResult{});
    }
    QVariantMap runQueue(int timeoutMs = 8000) {
        std::optional<QVariantMap> out;
        QObject receiver;
        service().processQueueManually(&receiver, [&out](const QVariantMap& r) { out = r; });
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }, timeoutMs));
        return out.value_or(QVariantMap{});
    }

    // Plain SQL on the file.
    static QVariant value(const QString& sql, const QVariantList& values = {}) {
        return SqlRunner::scalar(SqliteService::db(), sql, values);
    }
    static void exec(const QString& sql, const QVariantList& values = {}) { SqlRunner::exec(SqliteService::db(), sql, values); }
    static QVariantMap rowOf(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(SqliteService::db());
        q.prepare(sql);
        for (const QVariant& v : values) q.addBindValue(v);
        if (!q.exec() || !q.next()) return {};
        return SqlRunner::row(q);
    }
    static QVariantMap invoiceRow(const QString& id) {
        return rowOf(QStringLiteral("SELECT * FROM zatca_invoices WHERE invoiceId = ?"), {id});
    }
    static QVariantMap queueRow(const QString& id) {
        return rowOf(QStringLiteral("SELECT * FROM zatca_queue WHERE invoiceId = ?"), {id});
    }
    static qint64 counter() { return value(QStringLiteral("SELECT icvCounter FROM zatca_settings WHERE id = 1")).toLongLong(); }
    static QString lastPih() { return value(QStringLiteral("SELECT lastPih FROM zatca_settings WHERE id = 1")).toString(); }
    static qint64 count(const QString& table) { return value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong(); }

    // A queued row as addToQueue writes it, with its invoice row ("failed"
    // after its first send, ICV firstIcv).
    qint64 queueInvoice(const QString& id, qint64 firstIcv, qint64 retryCount = 0, qint64 priority = 1,
                        const QString& createdAt = ZatcaTime::now()) {
        ZatcaInvoice inv;
        inv.invoiceId = id;
        inv.invoiceType = QStringLiteral("simplified");
        inv.icv = firstIcv;
        inv.netAmount = 100;
        inv.vatAmount = 15;
        inv.totalAmount = 115;
        inv.status = QStringLiteral("failed");
        inv.retryCount = 1;
        inv.createdAt = createdAt;
        store().saveInvoice(inv);
        ZatcaQueueItem q;
        q.invoiceId = id;
        q.invoiceType = QStringLiteral("simplified");
        q.totalAmount = 115;
        q.taxAmount = 15;
        q.items = QStringLiteral(R"([{"product_id":"7","quantity":1}])");
        q.customerName = QString();
        q.customerVatNumber = QString();
        q.customerAddress = QString();
        q.priority = priority;
        q.retryCount = retryCount;
        q.createdAt = createdAt;
        return store().addToQueue(q);
    }

    FakeSigningService signing;

private:
    std::unique_ptr<ZatcaMainService> m_main;
};
