/*
 * Tests composing and sending a party e-mail by both routes. PartyEmailComposer holds the subject,
 * message and files; send() returns whether sending began, and the callback later reports how it
 * ended. With true as its first argument the message goes to the fake company server, with false
 * to a local SMTP server over a test certificate chain. The local route also writes a log row,
 * which the history reads back. Warnings and success messages are read from the recorded dialogs.
 */
#include "controller/parties/party_email_composer.h"
#include "data/services/email/local_email_service.h"
#include "core/services/secret_store.h"
#include "online_parties_fixture.h"
#include "support/recording_dialogs.h"
#include "support/smtp_test_server.h"
#include "support/test_certificates.h"
#include "widget/parties/party_email_dialogs.h"

namespace {

class PartyEmailTest : public OnlinePartiesTest {
protected:
    // The success text ends in the recipient's name, which is taken as UTF-8.
    static QString sentTo(const char* name) { return QStringLiteral("تم إرسال البريد بنجاح إلى ") + QString::fromUtf8(name); }
};

// The limit is inclusive: 10 * 1024 * 1024 = 10485760 bytes is accepted and one byte more is
// refused with a warning that quotes the file name. The refusal skips just that file, so three of
// the four remain, two of them called "a.pdf".
TEST_F(PartyEmailTest, AttachmentsHoldTenMebibytesAndOneDeleteRemovesEveryFileOfThatName) {
    PartyEmailComposer c;
    c.addFiles({{QStringLiteral("a.pdf"), QByteArray(10485760, 'x')},
                {QStringLiteral("big.png"), QByteArray(10485761, 'x')},
                {QStringLiteral("a.pdf"), QByteArray(3, 'y')},
                {QStringLiteral("b.DOCX"), QByteArray(1, 'z')}});
    ASSERT_EQ(c.files().size(), 3);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_TRUE(dialogs->lastRequest().message.contains(QStringLiteral("\"big.png\""))) << dialogs->lastRequest().message.toStdString();
    const QList<EmailAttachment> attachments = c.attachments();
    EXPECT_EQ(attachments.at(0).type, QStringLiteral("application/pdf"));
    // The extension is matched without regard to case, as "b.DOCX" shows; an extension with no
    // known type falls back to octet-stream below.
    EXPECT_EQ(attachments.at(2).type,
              QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"));
    EXPECT_EQ(PartyEmailComposer::getMimeType(QStringLiteral("zip")), QStringLiteral("application/octet-stream"));
    c.removeByName(QStringLiteral("a.pdf"));
    ASSERT_EQ(c.files().size(), 1);
    EXPECT_EQ(c.files().first().name, QStringLiteral("b.DOCX"));
}

// A subject of blanks counts as missing even though the message is filled.
TEST_F(PartyEmailTest, BlankSubjectWarnsAndSendsNothing) {
    PartyEmailComposer c;
    c.subject = QStringLiteral("   ");
    c.message = QStringLiteral("hello");
    EXPECT_FALSE(c.send(true, QStringLiteral("p@x.test"), QStringLiteral("P"), {}));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("الموضوع والرسالة مطلوبان"));
    // The condition is never true, so this runs the event loop for the full 100 ms and gives a
    // wrongly sent request time to reach the server.
    waitFor([] { return false; }, 100);
    // The server counts by path, so the base address is cut off the front of the full URL.
    EXPECT_EQ(server->count(AppLink::sendEmail().mid(server->baseUrl().size())), 0);
}

// The subject is trimmed, but the body travels as typed: angle brackets, the ampersand and the
// line break arrive unescaped in the form field.
TEST_F(PartyEmailTest, OnlineMessageArrivesWholeWithItsLines) {
    const QString path = QStringLiteral("/notifications/send_email.php");
    server->replyJson(path, {{"status", "success"}});
    PartyEmailComposer c;
    c.subject = QStringLiteral(" Offer ");
    c.message = QStringLiteral("a < b > c\nsecond & line");
    // An optional tells "not called back yet" from "called back with false".
    std::optional<bool> result;
    ASSERT_TRUE(c.send(true, QStringLiteral("p@x.test"), "Party Name", [&](bool ok) { result = ok; }));
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 5000));
    EXPECT_TRUE(*result);
    const FakeCompanyServer::Request r = server->last();
    EXPECT_EQ(r.form.value("title"), QStringLiteral("Offer"));
    EXPECT_EQ(r.form.value("body"), QStringLiteral("a < b > c\nsecond & line"));
    EXPECT_EQ(dialogs->lastRequest().message, sentTo("Party Name"));
    // The HTML form is a separate conversion in which each line break becomes <br>; the form field
    // above does not use it.
    EXPECT_EQ(PartyEmailComposer::htmlBody(QStringLiteral("x\ny")), QStringLiteral("<p style=\"direction:rtl\">x<br>y</p>"));
}

TEST_F(PartyEmailTest, LocalSendLogsOneRowThatTheHistoryShowsFirst) {
    const TestIdentity authority = TestCertificates::makeAuthority(QStringLiteral("Parties Mail CA"));
    const TestIdentity leaf = TestCertificates::makeServer(QStringLiteral("127.0.0.1"), authority);
    ASSERT_FALSE(leaf.isNull());
    SmtpTestServer smtp;
    smtp.setCertificate(leaf.certificate, leaf.key);
    ASSERT_TRUE(smtp.start());
    prefs().setString(QStringLiteral("smtp_host"), QStringLiteral("127.0.0.1"));
    // The port is read after start() has succeeded, so it is the one the server listens on.
    LocalEmailService::instance()->setServerForTesting(smtp.port(), authority.certificate.toPem(), 3);
    // The store is switched to sealed files before the password is written, so that the service
    // reads it back from the same place.
    SecretStore::instance().useSealedFiles();
    SecretStore::instance().write(QString::fromLatin1(LocalEmailService::kPasswordSecret), QStringLiteral("pw"));
    run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                       "gmail_email, logo) VALUES ('م', 'S', '', '1', '', '', '', 'shop@gmail.com', '')"));

    PartyEmailComposer c;
    c.subject = QStringLiteral("Statement");
    c.message = QStringLiteral("Hi");
    c.addFiles({{QStringLiteral("s.pdf"), QByteArray("%PDF")}});
    std::optional<bool> result;
    ASSERT_TRUE(c.send(false, QStringLiteral("p@x.test"), "Salem", [&](bool ok) { result = ok; }));
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 8000));
    // On failure the last dialog's text is printed, since the callback itself carries no reason.
    ASSERT_TRUE(*result) << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(dialogs->lastRequest().message, sentTo("Salem"));
    // A successful send empties the attachments, so the next message does not carry them along.
    EXPECT_TRUE(c.files().isEmpty());
    const QList<QVariantMap> history = LocalEmailService::instance()->getEmailLogByEmail(QStringLiteral("p@x.test"));
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.first().value(QStringLiteral("attachments_count")).toInt(), 1);
    // The T becomes a space and the fraction of a second is dropped; a bare date is returned as it
    // is.
    EXPECT_EQ(PartyEmailDialogs::entryTime(QStringLiteral("2025-03-01T14:05:09.123")), QStringLiteral("2025-03-01 14:05:09"));
    EXPECT_EQ(PartyEmailDialogs::entryTime(QStringLiteral("2025-03-01")), QStringLiteral("2025-03-01"));
}

}  // namespace
