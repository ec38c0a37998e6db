/*
 * Drives the queue processor against the fake signing service and reads the outcome from the run's
 * result map, the request bodies and the table rows. Rows are laid down with queueInvoice(),
 * answers are scripted by invoice id, and a run takes the queued rows one after another, each with
 * the ICV after the stored counter. Only a reported invoice moves the counter and the previous
 * hash. Sales share that chain with the queue, so several tests hold the signing request open to
 * fix what happens in between.
 */
#include "einvoice/einvoice_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/error_log_service.h"
#include "support/quiet_wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>

// q1 takes ICV 1 and is reported, q2 takes 2 and is refused, so q3 takes 2 again with q1's hash as
// its previous hash. The counter ends at 2 although three requests went out.
TEST_F(EInvoiceTest, AQueueRunTriesEachRowOnceWithTheChainsNextIcv) {
    onboard();
    const QDateTime now = AppClock::now();
    queueInvoice("q1", 1, 0, 1, ZatcaTime::text(now.addSecs(-30)));
    queueInvoice("q2", 1, 0, 1, ZatcaTime::text(now.addSecs(-20)));
    queueInvoice("q3", 1, 0, 1, ZatcaTime::text(now.addSecs(-10)));
    signing.answer("q2", FakeSigningService::Answer::Refusal400);
    // The long interval keeps timed runs away; the 150 ms pause is what the clock below measures,
    // at least 450 ms for three rows.
    service().queueProcessor->setTiming({.intervalMs = 300000, .pauseMs = 150});
    QSignalSpy progress(service().queueProcessor, &ZatcaQueueProcessor::progress);
    QElapsedTimer clock;
    clock.start();
    const QVariantMap r = runQueue();
    EXPECT_GE(clock.elapsed(), 3 * 150);  // a pause after every tried invoice
    EXPECT_TRUE(r.value("success").toBool());
    EXPECT_EQ(r.value("processed").toInt(), 3);
    EXPECT_EQ(r.value("successful").toInt(), 2);
    EXPECT_EQ(r.value("failed").toInt(), 1);
    ASSERT_EQ(progress.size(), 3);
    EXPECT_EQ(progress.last().at(0).toInt(), 3);
    EXPECT_EQ(progress.last().at(1).toInt(), 3);

    QList<qint64> icvs;
    for (const QJsonObject& b : signing.signBodies()) icvs.append(b.value("icv").toInteger());
    EXPECT_EQ(icvs, QList<qint64>({1, 2, 2}));
    EXPECT_EQ(signing.signBodies().at(2).value("pih").toString(), FakeSigningService::hashFor("q1"));
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(lastPih(), FakeSigningService::hashFor("q3"));
    // A reported retry keeps the invoice's first ICV and leaves the queue.
    EXPECT_EQ(invoiceRow("q3").value("status").toString(), "sent");
    EXPECT_EQ(invoiceRow("q3").value("icv").toInt(), 1);
    EXPECT_TRUE(queueRow("q3").isEmpty());
    EXPECT_EQ(queueRow("q2").value("status").toString(), "queued");
    EXPECT_EQ(queueRow("q2").value("retryCount").toInt(), 1);
    // One log row for each tried invoice, the refused one included.
    EXPECT_EQ(value("SELECT COUNT(*) FROM zatca_logs WHERE action = 'process_queue'").toInt(), 3);
    // The five address values go empty; the stored address is not sent.
    EXPECT_EQ(signing.signBodies().first().value("customerStreet").toString(), "");
}

TEST_F(EInvoiceTest, ARefusedRowUsesItsTriesThenFails) {
    onboard();
    struct Case {
        const char* id;
        qint64 retryCount;
        QString queueStatus;
        QString invoiceStatus;
        int invoiceRetries;
    };
    // The limit is three tries. r1 goes from 1 to 2 and stays queued; r2 goes from 2 to 3 and is
    // given up. The invoice keeps a count of its own: r1's still reads 1 while its queue row reads
    // 2, and r2's reads 3 once the row has failed.
    const QList<Case> cases = {{"r1", 1, "queued", "failed", 1}, {"r2", 2, "failed", "failed", 3}};
    for (const Case& c : cases) {
        queueInvoice(c.id, 1, c.retryCount);
        signing.answer(c.id, FakeSigningService::Answer::Refusal400);
    }
    const QVariantMap r = runQueue();
    EXPECT_EQ(r.value("failed").toInt(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QVariantMap q = queueRow(c.id);
        EXPECT_EQ(q.value("status").toString(), c.queueStatus);
        EXPECT_EQ(q.value("retryCount").toInt(), c.retryCount + 1);
        EXPECT_EQ(q.value("errorMessage").toString(), FakeSigningService::messageFor(c.id));
        EXPECT_FALSE(q.value("lastAttempt").toString().isEmpty());
        const QVariantMap inv = invoiceRow(c.id);
        EXPECT_EQ(inv.value("status").toString(), c.invoiceStatus);
        EXPECT_EQ(inv.value("retryCount").toInt(), c.invoiceRetries);
    }
    // A failed row is never tried again.
    signing.answerAll(FakeSigningService::Answer::Success);
    signing.answer("r1", FakeSigningService::Answer::Success);
    // r2 would be accepted if it were sent, so only its failed status keeps it out of the run.
    signing.answer("r2", FakeSigningService::Answer::Success);
    const int before = signing.signCount();
    EXPECT_EQ(runQueue().value("processed").toInt(), 1);
    EXPECT_EQ(signing.signCount(), before + 1);
    EXPECT_EQ(signing.signBodies().last().value("invoiceId").toString(), "r1");
}

// Priority outranks age: "new" has priority 1 and is sent before "old", which is 55 seconds older
// but has priority 0.
TEST_F(EInvoiceTest, HigherPriorityGoesFirstAndDamagedLinesAreSentEmpty) {
    onboard();
    const QDateTime now = AppClock::now();
    queueInvoice("old", 1, 0, 0, ZatcaTime::text(now.addSecs(-60)));
    const qint64 damaged = queueInvoice("new", 1, 0, 1, ZatcaTime::text(now.addSecs(-5)));
    // The array is not closed, so the text is no valid JSON. The invoice still goes out, with an
    // empty list of lines.
    exec("UPDATE zatca_queue SET items = '[{\"a\":1}, 7' WHERE id = ?", {damaged});
    EXPECT_EQ(runQueue().value("successful").toInt(), 2);
    ASSERT_EQ(signing.signBodies().size(), 2);
    EXPECT_EQ(signing.signBodies().at(0).value("invoiceId").toString(), "new");
    EXPECT_TRUE(signing.signBodies().at(0).value("items").toArray().isEmpty());
    EXPECT_EQ(signing.signBodies().at(1).value("items").toArray().size(), 1);
    // One element that is not an object empties the whole list rather than being skipped, and a
    // lone object is not taken for a list of one.
    EXPECT_TRUE(ZatcaQueueProcessor::_parseItems("[1, {\"a\":1}]").isEmpty());
    EXPECT_TRUE(ZatcaQueueProcessor::_parseItems("{\"a\":1}").isEmpty());
    EXPECT_EQ(ZatcaQueueProcessor::_parseItems("[{\"a\":1}]").size(), 1);
}

// A refused sale's lines are kept in its queue row as the JSON they always
// were, and a row written that way (add-ons included) goes to the signing
// service again with the very lines it holds.
TEST_F(EInvoiceTest, AQueuedSalesLinesGoAgainAsTheyWereKept) {
    onboard();
    ZatcaSendInput refused = sale("401");
    SaleLine cake;
    cake.productId = QStringLiteral("9");
    cake.productName = QStringLiteral("كعك");
    cake.unit = QStringLiteral("علبة");
    cake.quantity = 1.5;
    cake.unitPrice = 12.25;
    cake.addonsPrice = 3;
    // The add-ons come to 1.5 × 2 = 3, and the line to 1.5 × 12.25 + 3 = 21.375, kept as 21.38.
    cake.totalPrice = 21.38;
    cake.addons = {{QStringLiteral("قشطة"), 1.5, 2}};
    refused.items.append(cake);
    signing.answer("401", FakeSigningService::Answer::Refusal400);
    ASSERT_TRUE(send(refused).addedToQueue);
    ASSERT_EQ(signing.signBodies().size(), 1);
    const QJsonArray firstTry = signing.signBodies().at(0).value("items").toArray();
    const QJsonArray stored = QJsonDocument::fromJson(queueRow("401").value("items").toString().toUtf8()).array();
    // The stored lines are compared with those of the first request, and further down the second
    // request with the stored ones, so a difference shows on whichever side it arises.
    EXPECT_EQ(stored, firstTry);
    ASSERT_EQ(stored.size(), 2);
    // QJsonObject gives its keys in sorted order, so the expected names stand alphabetically, not
    // in the order they are written.
    EXPECT_EQ(stored.at(1).toObject().keys(),
              (QStringList{"addons", "addons_price", "product_id", "product_name", "quantity", "total_price", "unit",
                           "unit_price"}));
    EXPECT_EQ(stored.at(1).toObject().value("addons").toArray().at(0).toObject().value("addons_name").toString(),
              QStringLiteral("قشطة"));

    signing.answer("401", FakeSigningService::Answer::Success);
    EXPECT_EQ(runQueue().value("successful").toInt(), 1);
    ASSERT_EQ(signing.signBodies().size(), 2);
    EXPECT_EQ(signing.signBodies().at(1).value("invoiceId").toString(), "401");
    EXPECT_EQ(signing.signBodies().at(1).value("items").toArray(), stored);
}

// Shows the order of the checks as well. An empty queue is answered first, and as a success, even
// though nothing is onboarded yet; only with a row waiting does the missing activation come up.
// After that come the connection and the run already going on.
TEST_F(EInvoiceTest, RunsThatCannotStartSayWhy) {
    EXPECT_EQ(runQueue().value("message").toString(), "Queue is empty");
    EXPECT_TRUE(runQueue().value("success").toBool());

    queueInvoice("w1", 1);
    EXPECT_EQ(runQueue().value("message").toString(), "ZATCA not active");
    onboard();

    // An unresolvable host: nothing is tried, no try is counted.
    prefs().setString("cloud_api_url", "https://signing.navo.invalid");
    const QVariantMap offline = runQueue(30000);
    EXPECT_FALSE(offline.value("success").toBool());
    EXPECT_EQ(offline.value("message").toString(), "No internet connection");
    EXPECT_EQ(queueRow("w1").value("retryCount").toInt(), 0);
    EXPECT_EQ(queueRow("w1").value("status").toString(), "queued");
    prefs().setString("cloud_api_url", signing.baseUrl());

    // A second run while one is going on.
    signing.server().hold(ZatcaServerService::kSignPath);
    std::optional<QVariantMap> first;
    std::optional<QVariantMap> second;
    QObject receiver;
    service().processQueueManually(&receiver, [&first](const QVariantMap& r) { first = r; });
    // A held request proves that the first run is in the middle of an invoice before the second is
    // asked for.
    ASSERT_TRUE(waitFor([&] { return signing.server().heldCount(ZatcaServerService::kSignPath) == 1; }));
    service().processQueueManually(&receiver, [&second](const QVariantMap& r) { second = r; });
    // The refusal has to arrive while the first request is still held; a second run that waited
    // its turn would time out here.
    ASSERT_TRUE(waitFor([&] { return second.has_value(); }));
    EXPECT_FALSE(second->value("success").toBool());
    EXPECT_EQ(second->value("message").toString(), "Already processing");
    signing.server().release(ZatcaServerService::kSignPath);
    ASSERT_TRUE(waitFor([&] { return first.has_value(); }));
    EXPECT_EQ(first->value("successful").toInt(), 1);
}

// The sale is asked for while "a" is at the signing service. It takes ICV 2 as soon as "a" is
// settled, and the run goes on with "b" as 3 and "c" as 4, so the queue must take its ICV when it
// sends a row and not when the run starts.
TEST_F(EInvoiceTest, ASaleDuringAQueueRunWaitsForTheCurrentInvoiceOnly) {
    onboard();
    queueInvoice("a", 1);
    queueInvoice("b", 1);
    queueInvoice("c", 1);
    // The pause leaves a gap between rows for the sale, and keeps the run unfinished when the
    // sale's result is checked: "b" and "c" are still to come.
    service().queueProcessor->setTiming({.intervalMs = 300000, .pauseMs = 300});
    signing.server().hold(ZatcaServerService::kSignPath);
    std::optional<QVariantMap> run;
    std::optional<ZatcaSendResult> sold;
    QObject receiver;
    service().processQueueManually(&receiver, [&run](const QVariantMap& r) { run = r; });
    ASSERT_TRUE(waitFor([&] { return signing.server().heldCount(ZatcaServerService::kSignPath) == 1; }));
    service().sendInvoice(sale("sale"), &receiver, [&sold](const ZatcaSendResult& r) { sold = r; });
    signing.server().release(ZatcaServerService::kSignPath);
    ASSERT_TRUE(waitFor([&] { return sold.has_value(); }));
    EXPECT_TRUE(sold->success);
    EXPECT_FALSE(run.has_value());  // the run goes on after the sale
    ASSERT_TRUE(waitFor([&] { return run.has_value(); }));
    QStringList order;
    QList<qint64> icvs;
    for (const QJsonObject& b : signing.signBodies()) {
        order.append(b.value("invoiceId").toString());
        icvs.append(b.value("icv").toInteger());
    }
    EXPECT_EQ(order, QStringList({"a", "sale", "b", "c"}));
    EXPECT_EQ(icvs, QList<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(counter(), 4);
}

// A row whose own update fails must cost only itself. "bad" stands between two good rows, both of
// which are sent in the first run, and the second run finds only "bad" left. It takes no place in
// the chain, so the counter ends at 2.
TEST_F(EInvoiceTest, APoisonedInvoiceIsLoggedAndNeverBlocksTheOthers) {
    onboard();
    queueInvoice("ok1", 1);
    queueInvoice("bad", 1);
    queueInvoice("ok2", 1);
    // The trigger aborts any change of this invoice's status, to whatever value. Being TEMP, it
    // belongs to this connection and is not stored in the database file.
    exec("CREATE TEMP TRIGGER poison BEFORE UPDATE OF status ON zatca_invoices "
         "WHEN OLD.invoiceId = 'bad' BEGIN SELECT RAISE(ABORT, 'row is poisoned'); END");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const QVariantMap r = runQueue();
        EXPECT_EQ(r.value("failed").toInt(), 1);
        const QVariantMap q = queueRow("bad");
        EXPECT_EQ(q.value("status").toString(), "queued");
        EXPECT_EQ(q.value("retryCount").toInt(), run);  // no limit of tries on this road
        EXPECT_TRUE(q.value("errorMessage").toString().contains("poisoned"));
    }
    EXPECT_EQ(invoiceRow("ok1").value("status").toString(), "sent");
    EXPECT_EQ(invoiceRow("ok2").value("status").toString(), "sent");
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM zatca_logs WHERE invoiceId = 'bad' AND status = 'error'").toInt(), 2);
    bool logged = false;
    for (const QString& e : ErrorLogService::getEntries())
        if (e.contains("bad") && e.contains("poisoned")) logged = true;
    EXPECT_TRUE(logged);
}

TEST_F(EInvoiceTest, TheTimerRunsTheQueueOnItsIntervalAndStartingTwiceKeepsOneTimer) {
    onboard();
    ZatcaQueueProcessor* q = service().queueProcessor;
    q->setTiming({.intervalMs = 200, .pauseMs = 0});
    // Nothing is queued in this test; runFinished is expected from a run on an empty queue too.
    QSignalSpy runs(q, &ZatcaQueueProcessor::runFinished);
    q->startAutoProcessing();
    q->startAutoProcessing();
    EXPECT_EQ(q->findChildren<QTimer*>().size(), 1);
    // Half the interval: a run started directly by startAutoProcessing() would show up here.
    waitForNothing(100);
    EXPECT_EQ(runs.size(), 0);  // none at once
    ASSERT_TRUE(waitFor([&] { return runs.size() >= 1; }, 2000));
    waitForNothing(450);
    // One timer gives the first run and about two more in 450 ms, with one to spare for uneven
    // timing. Two timers would give about six.
    EXPECT_LE(runs.size(), 4);
    q->stopAutoProcessing();
}
