/*
 * Kills a child program at named points while it sends an invoice or runs the queue, then starts
 * the service again on the database file the child left. Each round onboards, empties both tables
 * and closes the database before KillHarness::run starts the child. restart() then builds a new
 * service, and the chain check compares zatca_settings with the rows marked sent. Each round ends
 * by removing the service, so the next getInstance() starts afresh.
 */
#include "einvoice/einvoice_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/service_registry.h"
#include "support/kill_harness.h"

#include <QJsonObject>

namespace {

// What a restarted program must find: no "pending" invoice, and the chain
// where the reported invoices left it (one step per reported invoice, the
// previous hash of the last one reported).
QVariant killScalar(const QString& sql) { return SqlRunner::scalar(SqliteService::db(), sql); }

void expectChainMatchesTheSentInvoices() {
    EXPECT_EQ(killScalar("SELECT COUNT(*) FROM zatca_invoices WHERE status = 'pending'").toInt(), 0);
    const qint64 sent = killScalar("SELECT COUNT(*) FROM zatca_invoices WHERE status = 'sent'").toLongLong();
    // Two invoices sent at the same moment are told apart by the higher id. With none sent the
    // text is empty, and lastPih must then be empty too.
    const QString newestHash =
        killScalar("SELECT invoiceHash FROM zatca_invoices WHERE status = 'sent' ORDER BY sentAt DESC, id DESC LIMIT 1")
            .toString();
    const qint64 counter = killScalar("SELECT icvCounter FROM zatca_settings WHERE id = 1").toLongLong();
    const QString pih = killScalar("SELECT lastPih FROM zatca_settings WHERE id = 1").toString();
    // Holds only because each round onboards and deletes the old invoices: the count of sent rows
    // and the counter both start again from 0.
    EXPECT_EQ(counter, sent);
    EXPECT_EQ(pih, newestHash);
}

}  // namespace

class EInvoiceKillTest : public EInvoiceTest {
protected:
    // The program starts again on the file the child left.
    ZatcaMainService* restart() {
        EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok");
        prefs().setString("cloud_api_url", signing.baseUrl());
        ZatcaMainService* s = ZatcaMainService::getInstance();
        // Five minutes between timed runs keeps the timer out of the test; the queue moves only
        // when a test runs it.
        s->queueProcessor->setTiming({.intervalMs = 300000, .pauseMs = 0});
        return s;
    }
    QVariantMap runRestartedQueue(ZatcaMainService* s) {
        std::optional<QVariantMap> out;
        QObject receiver;
        s->processQueueManually(&receiver, [&out](const QVariantMap& r) { out = r; });
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }));
        // After a timeout the empty map reads as 0 successful, so the caller's check fails as
        // well.
        return out.value_or(QVariantMap{});
    }
};

TEST_F(EInvoiceKillTest, KilledMidSendTheInvoiceIsQueuedAndTheChainMatchesWhatWasSent) {
    struct Case {
        const char* point;
        bool reported;  // the outcome was committed before the kill
    };
    // "sent_written" lies before the commit, so the sent mark is lost with the open transaction
    // and the invoice counts as not reported.
    const QList<Case> cases = {{"send_begun", false}, {"sent_written", false}, {"sent_committed", true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        onboard();
        exec("DELETE FROM zatca_invoices");
        exec("DELETE FROM zatca_queue");
        const QString id = QStringLiteral("k%1").arg(++n);
        SqliteService::close();
        const KillRun run = KillHarness::run("zatca_send", c.point, QJsonObject{{"invoice_id", id}});
        ASSERT_TRUE(run.killed) << run.output.toStdString();
        ZatcaMainService* s = restart();
        // Checked before any queue run: the repair of a pending invoice has to be complete once
        // restart() returns.
        expectChainMatchesTheSentInvoices();
        if (c.reported) {
            EXPECT_EQ(invoiceRow(id).value("status").toString(), "sent");
            EXPECT_TRUE(queueRow(id).isEmpty());
            EXPECT_EQ(counter(), 1);
        } else {
            EXPECT_EQ(invoiceRow(id).value("status").toString(), "failed");
            EXPECT_EQ(invoiceRow(id).value("errorMessage").toString(), ZatcaDatabaseService::kInterrupted);
            EXPECT_EQ(queueRow(id).value("status").toString(), "queued");
            EXPECT_EQ(counter(), 0);
            // The queue reports it with the chain's first ICV.
            EXPECT_EQ(runRestartedQueue(s).value("successful").toInt(), 1);
            EXPECT_EQ(signing.signBodies().last().value("icv").toInteger(), 1);
            expectChainMatchesTheSentInvoices();
        }
        Services::remove<ZatcaMainService>(true);
    }
}

TEST_F(EInvoiceKillTest, KilledMidQueueRunTheChainMatchesTheLastReportedInvoice) {
    const QList<const char*> points = {"processing_marked", "sent_written", "sent_committed"};
    for (const char* point : points) {
        SCOPED_TRACE(point);
        onboard();
        exec("DELETE FROM zatca_invoices");
        exec("DELETE FROM zatca_queue");
        const QDateTime now = AppClock::now();
        // m1 is ten seconds older and goes first, so the kill strikes during m1 and m2 must still
        // be waiting untouched.
        queueInvoice("m1", 1, 0, 1, ZatcaTime::text(now.addSecs(-20)));
        queueInvoice("m2", 1, 0, 1, ZatcaTime::text(now.addSecs(-10)));
        SqliteService::close();
        const KillRun run = KillHarness::run("zatca_queue_run", point, QJsonObject{});
        ASSERT_TRUE(run.killed) << run.output.toStdString();
        restart();
        expectChainMatchesTheSentInvoices();
        EXPECT_EQ(queueRow("m2").value("status").toString(), "queued");
        Services::remove<ZatcaMainService>(true);
    }
}
