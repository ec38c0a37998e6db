/*
 * Follows a sale from sendInvoice to its outcome: the request the signing service receives, the
 * invoice, queue and log rows, and the chain values in the settings. A pending invoice row comes
 * first, then the request, then the outcome. Success marks the invoice as sent and moves the
 * counter and the previous hash; after most failures the invoice is failed and queued, and the
 * chain stays where it was. The later tests disturb this course with a database fault, a settings
 * change during the request, sales asked for together and an answer that echoes credentials.
 */
#include "einvoice/einvoice_fixture.h"
#include "support/quiet_wait.h"

#include <QJsonDocument>

TEST_F(EInvoiceTest, TheFirstInvoiceAfterOnboardingStartsTheChainAndTheNextFollowsIt) {
    onboard();
    const ZatcaSendResult first = send(sale("101"));
    EXPECT_TRUE(first.success) << first.error.toStdString();
    EXPECT_EQ(first.message, "تم إرسال الفاتورة بنجاح");
    EXPECT_EQ(first.invoiceHash, FakeSigningService::hashFor("101"));
    EXPECT_EQ(first.uuid, "uuid-101");
    EXPECT_EQ(first.toMap().value("qr").toString(), "QR-101");
    ASSERT_EQ(signing.signBodies().size(), 1);
    const QJsonObject body = signing.signBodies().first();
    EXPECT_EQ(body.value("icv").toInteger(), 1);
    // Written out in full instead of using ZatcaOutcome::kInitialPih: a change of that constant
    // would pass unnoticed in the tests that compare with it.
    EXPECT_EQ(body.value("pih").toString(),
              "NWZlY2ViNjZmZmM4NmYzOGQ5NTI3ODZjNmQ2OTZjNzljMmRiYzIzOWRkNGU5MWI0NjcyOWQ3M2EyN2ZiNTdlOQ==");
    EXPECT_EQ(body.value("productionSecret").toString(), kSecret);
    EXPECT_EQ(body.value("privateKeyPem").toString(), kKey);
    // The CSID is stored in the settings but not sent, in line with readiness not asking for it.
    for (const char* absent : {"productionCsid", "additionalNumber", "country"}) EXPECT_FALSE(body.contains(absent)) << absent;
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(lastPih(), FakeSigningService::hashFor("101"));

    const QVariantMap row = invoiceRow("101");
    EXPECT_EQ(row.value("status").toString(), "sent");
    EXPECT_EQ(row.value("icv").toInt(), 1);
    EXPECT_EQ(row.value("uuid").toString(), "uuid-101");
    EXPECT_EQ(row.value("zatcaResponse").toString(), R"({"reportingStatus":"REPORTED"})");
    EXPECT_FALSE(row.value("sentAt").toString().isEmpty());
    // One moment is used for both columns.
    EXPECT_EQ(row.value("sentAt"), row.value("clearedAt"));
    EXPECT_EQ(count("zatca_queue"), 0);
    const QVariantMap log = rowOf("SELECT * FROM zatca_logs WHERE invoiceId = '101'");
    EXPECT_EQ(log.value("action").toString(), "send_invoice");
    EXPECT_EQ(log.value("status").toString(), "success");

    EXPECT_TRUE(send(sale("102")).success);
    const QJsonObject second = signing.signBodies().last();
    EXPECT_EQ(second.value("icv").toInteger(), 2);
    // The link of the chain: the second request carries the hash returned for the first.
    EXPECT_EQ(second.value("pih").toString(), FakeSigningService::hashFor("101"));
    EXPECT_EQ(counter(), 2);
}

// An accepted invoice uses up its ICV even when the answer has no hash. lastPih stays empty, and
// an empty value makes the next request fall back on the initial previous hash, while its ICV is
// already 2.
TEST_F(EInvoiceTest, ASuccessWithoutHashLeavesTheInitialPreviousHashForTheNext) {
    onboard();
    signing.answer("201", FakeSigningService::Answer::SuccessNoHash);
    EXPECT_TRUE(send(sale("201")).success);
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(lastPih(), "");
    EXPECT_TRUE(send(sale("202")).success);
    EXPECT_EQ(signing.signBodies().last().value("pih").toString(), ZatcaOutcome::kInitialPih);
    EXPECT_EQ(signing.signBodies().last().value("icv").toInteger(), 2);
}

TEST_F(EInvoiceTest, ARefusedSaleIsQueuedAndTheNextSaleTakesTheSameIcv) {
    onboard();
    signing.answer("301", FakeSigningService::Answer::Refusal400);
    const ZatcaSendResult refused = send(sale("301"));
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.message, "تمت إضافة الفاتورة لقائمة الانتظار - فشل الإرسال");
    EXPECT_TRUE(refused.addedToQueue);
    EXPECT_EQ(refused.error, FakeSigningService::messageFor("301"));
    EXPECT_TRUE(refused.toMap().value("addedToQueue").toBool());

    const QVariantMap inv = invoiceRow("301");
    EXPECT_EQ(inv.value("status").toString(), "failed");
    // The try made at the sale counts on the invoice only. The queue row starts at 0 with a limit
    // of 3, so a sale refused every time is sent once here and three more times from the queue.
    EXPECT_EQ(inv.value("retryCount").toInt(), 1);
    EXPECT_EQ(inv.value("errorMessage").toString(), FakeSigningService::messageFor("301"));
    const QVariantMap q = queueRow("301");
    EXPECT_EQ(q.value("status").toString(), "queued");
    EXPECT_EQ(q.value("priority").toInt(), 1);
    EXPECT_EQ(q.value("maxRetries").toInt(), 3);
    EXPECT_EQ(q.value("retryCount").toInt(), 0);
    // The amounts are kept in the queue row as well: 100 net and 15 tax give 115.
    EXPECT_EQ(q.value("totalAmount").toDouble(), 115.0);
    EXPECT_EQ(q.value("taxAmount").toDouble(), 15.0);
    EXPECT_EQ(QJsonDocument::fromJson(q.value("items").toString().toUtf8()).array().size(), 1);
    EXPECT_EQ(counter(), 0);
    const QVariantMap log = rowOf("SELECT * FROM zatca_logs WHERE invoiceId = '301'");
    EXPECT_EQ(log.value("status").toString(), "failed");

    EXPECT_TRUE(send(sale("302")).success);
    // The refused sale had gone out with ICV 1 too. Since the counter is still 0, the next sale
    // takes 0 + 1 and also starts from the initial previous hash.
    EXPECT_EQ(signing.signBodies().last().value("icv").toInteger(), 1);
    EXPECT_EQ(signing.signBodies().last().value("pih").toString(), ZatcaOutcome::kInitialPih);
}

TEST_F(EInvoiceTest, UnreadableAnswersAndSilenceQueueTheInvoice) {
    onboard();
    // Short limits, in milliseconds, so that the silent case ends by timeout without holding up
    // the test.
    ZatcaServerService::setTimeLimitsForTesting(400, 400);
    struct Case {
        const char* id;
        FakeSigningService::Answer answer;
        QString error;  // empty: any text
    };
    const QList<Case> cases = {{"list", FakeSigningService::Answer::EmptyList, "استجابة غير متوقّعة"},
                               {"html", FakeSigningService::Answer::Html502, "تعذّر قراءة الرد: 502"},
                               {"quiet", FakeSigningService::Answer::Silence, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        signing.answer(c.id, c.answer);
        const ZatcaSendResult r = send(sale(c.id));
        EXPECT_TRUE(r.addedToQueue);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(r.error, c.error);
        }
        EXPECT_EQ(invoiceRow(c.id).value("status").toString(), "failed");
        EXPECT_EQ(queueRow(c.id).value("status").toString(), "queued");
    }
    // Three failures of different kinds, and no ICV used up by any of them.
    EXPECT_EQ(counter(), 0);
}

// Both refusals come before the signing service is asked, and neither queues anything. With a
// credential missing no row is written at all, not even a log. A duplicate id is stopped when its
// pending row is stored, which leaves an error in the log.
TEST_F(EInvoiceTest, NotReadySettingsWriteNothingAndADuplicateIdIsAnError) {
    ZatcaSettings s = onboarded();
    s.productionSecret.reset();
    store().saveSettings(s);
    const ZatcaSendResult notReady = send(sale("401"));
    EXPECT_FALSE(notReady.success);
    EXPECT_EQ(notReady.message, "نظام ZATCA غير مفعّل أو البيانات ناقصة");
    EXPECT_FALSE(notReady.addedToQueue);
    EXPECT_EQ(count("zatca_invoices"), 0);
    EXPECT_EQ(count("zatca_logs"), 0);
    EXPECT_EQ(signing.signCount(), 0);

    // Saves complete settings again; without it the sales below would be turned away for the
    // missing secret.
    onboard();
    EXPECT_TRUE(send(sale("402")).success);
    const ZatcaSendResult dup = send(sale("402"));
    EXPECT_FALSE(dup.success);
    EXPECT_EQ(dup.message, "خطأ في الإرسال");
    EXPECT_FALSE(dup.addedToQueue);
    // Only the first 402 was signed. Had the request gone out before the row was stored, the same
    // invoice would have been reported twice.
    EXPECT_EQ(signing.signCount(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM zatca_logs WHERE invoiceId = '402' AND status = 'error'").toInt(), 1);
    // The second attempt must not touch the first one's row: it stays sent and is not marked
    // failed by the error handling.
    EXPECT_EQ(invoiceRow("402").value("status").toString(), "sent");
    EXPECT_EQ(count("zatca_queue"), 0);
}

TEST_F(EInvoiceTest, AFaultAfterThePendingRowLeavesTheInvoiceFailedAndQueued) {
    onboard();
    // Recording the outcome fails: the sent mark is refused by the file.
    exec("CREATE TEMP TRIGGER refuse_sent BEFORE UPDATE OF status ON zatca_invoices "
         "WHEN NEW.status = 'sent' BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    const ZatcaSendResult r = send(sale("501"));
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.message, "خطأ في الإرسال");
    EXPECT_TRUE(r.error.contains("disk says no"));
    EXPECT_TRUE(r.addedToQueue);
    EXPECT_EQ(invoiceRow("501").value("status").toString(), "failed");
    EXPECT_EQ(queueRow("501").value("status").toString(), "queued");
    // The sent mark, the counter and the previous hash stand or fall together. A counter at 1
    // beside an invoice that is not sent would leave a gap in the chain.
    EXPECT_EQ(counter(), 0);  // nothing of the outcome was kept
    EXPECT_EQ(value("SELECT COUNT(*) FROM zatca_logs WHERE invoiceId = '501' AND status = 'error'").toInt(), 1);

    // The queue sends it once the file takes writes again, with the next ICV.
    exec("DROP TRIGGER refuse_sent");
    const QVariantMap run = runQueue();
    EXPECT_EQ(run.value("successful").toInt(), 1);
    EXPECT_EQ(invoiceRow("501").value("status").toString(), "sent");
    EXPECT_EQ(counter(), 1);
}

// The settings can change between the request and its answer. Recording the outcome must alter the
// counter and the previous hash only: writing back the whole set read before the request would
// undo the renewal and restore the old certificate.
TEST_F(EInvoiceTest, TheAdvanceKeepsARenewalSavedWhileTheRequestWasOut) {
    onboard();
    signing.server().hold(ZatcaServerService::kSignPath);
    std::optional<ZatcaSendResult> out;
    QObject receiver;
    service().sendInvoice(sale("601"), &receiver, [&out](const ZatcaSendResult& r) { out = r; });
    // The renewal is saved only once the request is known to be out, so the request was built from
    // the old certificate.
    ASSERT_TRUE(waitFor([&] { return signing.server().heldCount(ZatcaServerService::kSignPath) == 1; }));
    ZatcaSettings renewed = *store().getSettings();
    renewed.certificatePem = QStringLiteral("RENEWED-CERT");
    renewed.certificateExpiry = QStringLiteral("2027-12-31");
    store().saveSettings(renewed);
    signing.server().release(ZatcaServerService::kSignPath);
    ASSERT_TRUE(waitFor([&] { return out.has_value(); }));
    EXPECT_TRUE(out->success);
    const std::optional<ZatcaSettings> after = store().getSettings();
    EXPECT_EQ(after->certificatePem, "RENEWED-CERT");
    EXPECT_EQ(after->certificateExpiry, "2027-12-31");
    EXPECT_EQ(after->icvCounter, 1);
    EXPECT_EQ(after->lastPih, FakeSigningService::hashFor("601"));
    // The next invoice goes out with what the renewal saved.
    EXPECT_TRUE(send(sale("602")).success);
    EXPECT_EQ(signing.signBodies().last().value("certificatePem").toString(), "RENEWED-CERT");
    EXPECT_EQ(signing.signBodies().last().value("icv").toInteger(), 2);
}

// Each sale needs the outcome of the one before it to know its ICV and previous hash, so sales
// asked for together are sent one by one. 701 to 703 take 1, 2 and 3; 703 is refused, so 704 takes
// 3 again and follows 702.
TEST_F(EInvoiceTest, OneInvoiceIsInFlightAtATimeAndNoIcvIsReusedOrSkipped) {
    onboard();
    signing.answer("703", FakeSigningService::Answer::Refusal400);
    signing.server().hold(ZatcaServerService::kSignPath);
    QList<ZatcaSendResult> results;
    QObject receiver;
    for (const char* id : {"701", "702", "703", "704"})
        service().sendInvoice(sale(id), &receiver, [&results](const ZatcaSendResult& r) { results.append(r); });
    // Only the first request is out; the others wait for its outcome.
    ASSERT_TRUE(waitFor([&] { return signing.server().heldCount(ZatcaServerService::kSignPath) == 1; }));
    // Gives the other three sales time to go out, if they were not waiting, before the requests
    // are counted.
    waitForNothing(100);
    EXPECT_EQ(signing.signCount(), 1);
    signing.server().release(ZatcaServerService::kSignPath);
    ASSERT_TRUE(waitFor([&] { return results.size() == 4; }));
    QList<qint64> icvs;
    for (const QJsonObject& b : signing.signBodies()) icvs.append(b.value("icv").toInteger());
    EXPECT_EQ(icvs, QList<qint64>({1, 2, 3, 3}));
    EXPECT_EQ(counter(), 3);
    EXPECT_EQ(invoiceRow("704").value("icv").toInt(), 3);
    EXPECT_EQ(signing.signBodies().at(3).value("pih").toString(), FakeSigningService::hashFor("702"));
}

// The request carries the credentials and the answer here returns them, so both the request and
// the response column could let them into the log. One sale fails and one succeeds, to cover the
// log rows of both outcomes.
TEST_F(EInvoiceTest, NoSecretOrBodyReachesALogRow) {
    onboard();
    signing.answer("801", FakeSigningService::Answer::Refusal400);
    // A service that echoes the credentials back in its answer.
    signing.server().setResolver([](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        FakeCompanyServer::Reply reply;
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        QJsonObject o{{"status", body.value("invoiceId").toString() == "801" ? "error" : "success"},
                      {"message", "bad key"},
                      {"invoiceHash", "H"},
                      {"productionSecret", body.value("productionSecret")},
                      {"privateKeyPem", body.value("privateKeyPem")}};
        reply.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
        return reply;
    });
    send(sale("801"));
    send(sale("802"));
    QSqlQuery q(SqliteService::db());
    // In SQL, joining NULL to text gives NULL. Without COALESCE one empty column would blank out
    // the whole row and the searches below would find nothing to object to.
    ASSERT_TRUE(q.exec("SELECT COALESCE(request,'') || COALESCE(response,'') || COALESCE(errorMessage,'') FROM zatca_logs"));
    int rows = 0;
    while (q.next()) {
        ++rows;
        const QString text = q.value(0).toString();
        EXPECT_FALSE(text.contains(kSecret)) << text.toStdString();
        EXPECT_FALSE(text.contains("PRIVATE KEY")) << text.toStdString();
        // The field name stands for the request body: finding it would mean the body was logged,
        // even with the values removed.
        EXPECT_FALSE(text.contains("certificatePem")) << text.toStdString();
    }
    // With no log rows the loop would check nothing and pass; one row for each sale is required.
    EXPECT_EQ(rows, 2);
}
