#include "support/navo_test.h"
#include "support/refusing_port.h"
#include "support/smtp_test_server.h"
#include "support/test_certificates.h"

#include "data/services/email/local_email_service.h"
#include "core/services/email/smtp_transfer.h"
#include "core/services/secret_store.h"
#include "core/services/sqlite_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>

#include <memory>
#include <optional>

namespace {

// Like waitFor, but wakes on every event instead of napping 10 ms between
// looks: a mail exchange is a dozen round trips through this thread.
bool waitWithoutNaps(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        // The condition is looked at before the clock, so one that already holds succeeds even
        // with a timeout of 0.
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

class LocalEmailTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no mail test runs
        // without a database, certificate or listening server.
        ASSERT_TRUE(SqliteService::db().isValid());
        authority = TestCertificates::makeAuthority(QStringLiteral("NAVO Mail Test CA"));
        ASSERT_FALSE(authority.isNull());
        const TestIdentity leaf = TestCertificates::makeServer(QStringLiteral("127.0.0.1"), authority);
        ASSERT_FALSE(leaf.isNull());
        smtp = std::make_unique<SmtpTestServer>();
        smtp->setCertificate(leaf.certificate, leaf.key);
        ASSERT_TRUE(smtp->start());
        prefs().setString(QStringLiteral("smtp_host"), QStringLiteral("127.0.0.1"));
        // This id is what the log row is expected to carry as its user_id.
        prefs().setString(QStringLiteral("id"), QStringLiteral("7"));
        // Must follow start(), when the server's port is known. The authority's PEM lets the
        // service accept the certificate made above, and 3 is the short patience for replies,
        // which the large attachment test raises to 60.
        service()->setServerForTesting(smtp->port(), authority.certificate.toPem(), 3);
        SecretStore::instance().useSealedFiles();
    }
    void TearDown() override {
        smtp.reset();
        NavoTest::TearDown();
    }

    static LocalEmailService* service() { return LocalEmailService::instance(); }

    // Each call adds a row and replaces none, which the test with two companies relies on. A
    // failed ASSERT here leaves only this helper: the test is marked failed, but its body goes on.
    void addCompany(const QString& gmail, const QVariant& columnPassword, const QString& nameAr = QStringLiteral("متجر النور")) {
        QSqlQuery q(SqliteService::db());
        q.prepare(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                                 "gmail_email, email_password, logo) VALUES (?, 'Noor', '', '1', '', '', '', ?, ?, '')"));
        q.addBindValue(nameAr);
        q.addBindValue(gmail);
        q.addBindValue(columnPassword);
        ASSERT_TRUE(q.exec());
    }

    // Sends and waits for the answer; nullopt when none came.
    std::optional<bool> send(const QString& to, const QString& subject, const QString& html,
                             const QList<EmailAttachment>& attachments = {}, int waitMs = 15000) {
        // Stays empty until the callback runs, so callers can tell a refusal from silence. Tests
        // compare with optional(false), and a send that never answers then fails instead of
        // passing as a refusal.
        std::optional<bool> result;
        QObject receiver;
        service()->sendEmail(to, subject, html, attachments, &receiver, [&](bool ok) {
            // The answer must arrive on the main thread: the lambda writes a plain local that the
            // waiting loop reads without a lock.
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            result = ok;
        });
        if (!waitWithoutNaps([&] { return result.has_value(); }, waitMs)) return std::nullopt;
        return result;
    }

    // Gives -1 when the count cannot be read, a value no expected row count equals.
    int logRows() {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM email_log")));
        return q.next() ? q.value(0).toInt() : -1;
    }

    static EmailAttachment file(const QString& name, qsizetype size, char fill = 'x', const QString& type = {}) {
        return EmailAttachment{name, QByteArray(size, fill), type};
    }

    // Kept after SetUp because tests pass its PEM to setServerForTesting again when they change
    // the port, the patience or the trusted authority.
    TestIdentity authority;
    std::unique_ptr<SmtpTestServer> smtp;
};

// Joins the base64 payloads as bytes and converts to text once at the end. Anything outside the
// encoded words is dropped, so for a From header this gives the display name alone and the address
// has to be checked separately.
QString decodeWords(const QByteArray& header) {
    static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)"));
    QByteArray raw;
    auto it = word.globalMatch(QString::fromLatin1(header));
    while (it.hasNext()) raw += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    return QString::fromUtf8(raw);
}

// Finds the first line that starts with exactly "name: ", in the given case; trimmed() removes the
// CR left by splitting at LF. Folded continuation lines are not joined, so a value has to sit on
// one line to be read whole. A missing header gives an empty array.
QByteArray headerOf(const QByteArray& message, const QByteArray& name) {
    for (const QByteArray& line : message.split('\n'))
        if (line.startsWith(name + ": ")) return line.mid(name.size() + 2).trimmed();
    return {};
}

TEST_F(LocalEmailTest, SendsOneMessageOverStartTlsAndLogsIt) {
    SecretStore::instance().write(QString::fromLatin1(LocalEmailService::kPasswordSecret), QStringLiteral("app pass 1"));
    // The column holds no password, so the login password checked below has to come from the
    // secret store.
    addCompany(QStringLiteral("shop@gmail.com"), QVariant(QString()));
    const QString subject = QStringLiteral("إشعار صرف الراتب - 5/2025 with a rather long English tail to need two words");
    // The length 18 is 15 characters of text, the newline and two control bytes.
    const QByteArray pdf("%PDF-1.4 salary\n\x01\x02", 18);

    const std::optional<bool> sent = send(QStringLiteral("Employee@Example.com"), subject,
                                          QStringLiteral("<p dir=\"rtl\">مرحبا<br>سطر</p>"),
                                          {EmailAttachment{QStringLiteral("salary.pdf"), pdf, QStringLiteral("application/pdf")},
                                           EmailAttachment{QString(), QByteArray("plain"), QString()}});
    ASSERT_TRUE(sent.has_value());
    ASSERT_TRUE(*sent);
    EXPECT_EQ(dialogs->count(), 0);

    EXPECT_EQ(smtp->loginUser(), QStringLiteral("shop@gmail.com"));
    EXPECT_EQ(smtp->loginPassword(), QStringLiteral("app pass 1"));
    ASSERT_EQ(smtp->messages().size(), 1);
    const SmtpTestServer::Message m = smtp->messages().first();
    EXPECT_TRUE(m.overTls);
    EXPECT_EQ(m.mailFrom, QStringLiteral("<shop@gmail.com>"));
    // The capitals of the address survive both in the envelope and in the log row below.
    EXPECT_EQ(m.recipients, QStringList{QStringLiteral("<Employee@Example.com>")});
    EXPECT_EQ(decodeWords(headerOf(m.data, "Subject")), subject);
    const QByteArray from = headerOf(m.data, "From");
    EXPECT_EQ(decodeWords(from), QStringLiteral("متجر النور"));
    EXPECT_TRUE(from.endsWith("<shop@gmail.com>"));
    EXPECT_TRUE(m.data.contains("Content-Type: text/html; charset=UTF-8"));
    EXPECT_TRUE(m.data.contains("Content-Disposition: attachment; filename=\"salary.pdf\""));
    EXPECT_TRUE(m.data.contains("Content-Type: application/pdf"));
    // 18 bytes give exactly 24 base64 characters, short enough to stand on one line of the
    // message, so a plain substring search finds them.
    EXPECT_TRUE(m.data.contains(pdf.toBase64()));
    // A file without name or type still goes, under the neutral ones.
    EXPECT_TRUE(m.data.contains("filename=\"attachment\""));
    EXPECT_TRUE(m.data.contains("Content-Type: application/octet-stream"));
    // The success answer may come before the server has seen the connection close, hence a wait
    // and not an immediate comparison.
    EXPECT_TRUE(waitFor([&] { return smtp->closedConnections() == smtp->connections(); }));

    QSqlQuery q(SqliteService::db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT to_email, subject, status, attachments_count, user_id, sent_at FROM email_log")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Employee@Example.com"));
    EXPECT_EQ(q.value(1).toString(), subject);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("sent"));
    EXPECT_EQ(q.value(3).toInt(), 2);
    EXPECT_EQ(q.value(4).toInt(), 7);
    // Takes three or six fractional digits and no zone suffix: both 10:20:30.123 and
    // 10:20:30.123456 match, while 10:20:30 does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})?$)"))
                    .match(q.value(5).toString()).hasMatch())
        << q.value(5).toString().toStdString();
    // One send writes one row, even with two attachments.
    EXPECT_FALSE(q.next());
}

// Each case breaks one thing in a working setup and expects the same outcome: the answer false,
// one dialog, no delivered message and no log row. The last part repeats this in Arabic against a
// port that refuses connections.
TEST_F(LocalEmailTest, EveryFailedTransferShowsSendErrorAndLogsNothing) {
    SecretStore::instance().write(QString::fromLatin1(LocalEmailService::kPasswordSecret), QStringLiteral("pw"));
    addCompany(QStringLiteral("shop@gmail.com"), QVariant(QString()));
    setLanguage(QStringLiteral("en"));
    // This authority did not sign the server's certificate, so a service told to trust it cannot
    // verify the server.
    const TestIdentity stranger = TestCertificates::makeAuthority(QStringLiteral("Someone Else"));
    struct Case {
        const char* name;
        std::function<void()> script;
        QString to;
        // Tells whether a connection is opened at all; the next field tells whether the client
        // gets as far as signing in. The three address cases are refused before connecting, so
        // both are false there.
        bool reachesServer;
        bool login;
        // What the user reads: what failed, in the interface's language,
        // never the mail library's own sentence.
        SmtpTransfer::Failure failure;
    };
    using F = SmtpTransfer::Failure;
    const std::vector<Case> cases = {
        {"no STARTTLS offered", [&] { smtp->setOfferStartTls(false); }, "a@b.co", true, false, F::SecureConnection},
        {"login refused", [&] { smtp->setRefuseLogin(true); }, "a@b.co", true, true, F::SignIn},
        {"server falls silent", [&] { smtp->setSilentAt(SmtpTestServer::SilentAt::Ehlo); }, "a@b.co", true, false,
         F::Connection},
        {"certificate from an unknown authority",
         [&] { service()->setServerForTesting(smtp->port(), stranger.certificate.toPem(), 3); }, "a@b.co", true, false,
         F::SecureConnection},
        {"recipient with a line break", [] {}, "a@b.co\r\nBcc: x@y.co", false, false, F::Address},
        {"two recipients", [] {}, "a@b.co, c@d.co", false, false, F::Address},
        {"display-name form", [] {}, "A <a@b.co>", false, false, F::Address},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These switches outlast a case, so they go back to working values before the script
        // changes one. Without this, the first case would leave STARTTLS off and the second would
        // fail on the secure connection, before the login it is meant to test.
        smtp->setOfferStartTls(true);
        smtp->setRefuseLogin(false);
        smtp->setSilentAt(SmtpTestServer::SilentAt::Never);
        service()->setServerForTesting(smtp->port(), authority.certificate.toPem(), 3);
        // Clears the earlier case's records, so that a login attempted there is not counted
        // against this one.
        smtp->clearRecords();
        c.script();
        dialogs->clear();
        // Read after clearRecords and used only as a starting point for comparison, so the check
        // does not depend on how many connections earlier cases made.
        const int connectionsBefore = smtp->connections();
        const std::optional<bool> sent = send(c.to, QStringLiteral("s"), QStringLiteral("<p>x</p>"));
        ASSERT_TRUE(sent.has_value());
        EXPECT_FALSE(*sent);
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Send Error"));
        EXPECT_EQ(dialogs->lastRequest().message, SmtpTransfer::failureText(c.failure));
        // "pw" is the stored password, which must not show up in the text the user reads, not even
        // after a refused login.
        EXPECT_FALSE(dialogs->lastRequest().message.contains(QStringLiteral("pw")));
        EXPECT_EQ(smtp->connections() > connectionsBefore, c.reachesServer);
        EXPECT_EQ(smtp->loginAttempted(), c.login);
        EXPECT_TRUE(smtp->messages().isEmpty());
        EXPECT_EQ(logRows(), 0);
    }

    // In the Arabic interface the words are Arabic: nothing listens where
    // the mail server should be.
    setLanguage(QStringLiteral("ar"));
    const RefusingPort refusing;
    // Without a bound port the send below would say nothing about a refused connection.
    ASSERT_TRUE(refusing.isBound());
    service()->setServerForTesting(refusing.port(), authority.certificate.toPem(), 3);
    dialogs->clear();
    ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("s"), QStringLiteral("x")), std::optional<bool>(false));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("خطأ في الإرسال"));
    EXPECT_EQ(dialogs->lastRequest().message,
              QStringLiteral("تعذّر الاتصال بخادم البريد؛ تحقق من الاتصال بالإنترنت"));
}

TEST_F(LocalEmailTest, CredentialsComeFromTheCompanyRowAndTheSecretStore) {
    setLanguage(QStringLiteral("en"));
    const QString missing = QStringLiteral("Please configure company Gmail email and password in Company Info");
    // No company row at all.
    ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("s"), QStringLiteral("x")), std::optional<bool>(false));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs->lastRequest().message, missing);

    // An address without a password anywhere.
    addCompany(QStringLiteral("shop@gmail.com"), QVariant());
    dialogs->clear();
    ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("s"), QStringLiteral("x")), std::optional<bool>(false));
    EXPECT_EQ(dialogs->lastRequest().message, missing);
    // Covers both sends so far: with incomplete credentials the service gives up before it
    // connects.
    EXPECT_EQ(smtp->connections(), 0);

    // An older installation's password in the column still serves...
    QSqlQuery(SqliteService::db()).exec(QStringLiteral("UPDATE company_info SET email_password = 'old-clear'"));
    ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("s"), QStringLiteral("x")), std::optional<bool>(true));
    EXPECT_EQ(smtp->loginPassword(), QStringLiteral("old-clear"));
    // ...until the store holds the one typed since.
    SecretStore::instance().write(QString::fromLatin1(LocalEmailService::kPasswordSecret), QStringLiteral("sealed-new"));
    ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("s"), QStringLiteral("x")), std::optional<bool>(true));
    // The column still holds old-clear at this point, so the store takes precedence and is not
    // just a fallback for an empty column.
    EXPECT_EQ(smtp->loginPassword(), QStringLiteral("sealed-new"));

    // The first row is the company, whatever comes after it.
    addCompany(QStringLiteral(""), QVariant(), QStringLiteral("second"));
    ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("s"), QStringLiteral("x")), std::optional<bool>(true));
    EXPECT_EQ(smtp->loginUser(), QStringLiteral("shop@gmail.com"));
}

TEST_F(LocalEmailTest, AColumnThatPointsIntoTheSecretStoreSendsTheStoredPasswordNotTheReference) {
    // The company form keeps only a reference in the column; the mailbox
    // must get what the reference names, never the reference text.
    SecretStore::instance().write(QStringLiteral("email_password_other"), QStringLiteral("kept-apart"));
    // The text after "secret-store:" is the key written just above. This test writes nothing under
    // kPasswordSecret, so the password has to be found through the reference.
    addCompany(QStringLiteral("shop@gmail.com"), QStringLiteral("secret-store:email_password_other"));
    ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("s"), QStringLiteral("x")), std::optional<bool>(true));
    EXPECT_EQ(smtp->loginPassword(), QStringLiteral("kept-apart"));
}

TEST_F(LocalEmailTest, AttachmentsOverTenMegabytesStopTheWholeMessage) {
    // Ten megabytes through the test server share the machine with the
    // other tests: give its replies the program's own patience, not the
    // fixture's short one.
    service()->setServerForTesting(smtp->port(), authority.certificate.toPem(), 60);
    SecretStore::instance().write(QString::fromLatin1(LocalEmailService::kPasswordSecret), QStringLiteral("pw"));
    addCompany(QStringLiteral("shop@gmail.com"), QVariant());
    // 10 * 1024 * 1024 bytes.
    const qsizetype limit = 10485760;

    // The limit itself is allowed. Base64 turns these 10485760 bytes into nearly 14 million
    // characters, hence the wait of 60 seconds in place of the usual 15.
    ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("exact"), QStringLiteral("x"), {file("exact.bin", limit)}, 60000),
              std::optional<bool>(true));
    ASSERT_EQ(smtp->messages().size(), 1);
    EXPECT_EQ(logRows(), 1);

    struct Case {
        const char* lang;
        QString title;
        QString message;
    };
    // The refused file is one byte over the limit, and 10485761 / 1048576 rounds to 10.0, so the
    // text shows 10.0 MB for a file that is too large for 10 MB.
    const Case cases[] = {
        {"en", "File Too Large", "File \"big.bin\" is 10.0 MB\nMaximum allowed is 10 MB"},
        {"ar", "حجم كبير", "الملف \"big.bin\" حجمه 10.0 MB\nالحد الأقصى المسموح 10 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        setLanguage(QString::fromLatin1(c.lang));
        dialogs->clear();
        const int connectionsBefore = smtp->connections();
        // The first file is fine; the second one stops everything.
        ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("two"), QStringLiteral("x"),
                       {file("small.txt", 10), file("big.bin", limit + 1)}),
                  std::optional<bool>(false));
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, c.title);
        EXPECT_EQ(dialogs->lastRequest().message, c.message);
        // No connection means the small first file is not sent by itself either: sizes are checked
        // before the transfer starts.
        EXPECT_EQ(smtp->connections(), connectionsBefore);
        // The one row is still that of the "exact" message.
        EXPECT_EQ(logRows(), 1);
    }

    // A file without content is an error of the send itself.
    setLanguage(QStringLiteral("en"));
    dialogs->clear();
    // nullopt stands for content that is absent, which differs from an empty byte array. It is
    // reported as a failed send and not as a size problem.
    ASSERT_EQ(send(QStringLiteral("a@b.co"), QStringLiteral("s"), QStringLiteral("x"), {EmailAttachment{"empty.txt", std::nullopt, {}}}),
              std::optional<bool>(false));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Send Error"));
    EXPECT_EQ(logRows(), 1);
}

TEST_F(LocalEmailTest, TheLogListsTheNewestSendsAndMatchesAddressesExactly) {
    SecretStore::instance().write(QString::fromLatin1(LocalEmailService::kPasswordSecret), QStringLiteral("pw"));
    addCompany(QStringLiteral("shop@gmail.com"), QVariant());
    for (int i = 0; i < 150; ++i) {
        // Of the 150 sends, the 30 with i = 0, 5, ... 145 go to the lower-case address and the
        // other 120 to the capitalised one.
        const QString to = i % 5 == 0 ? QStringLiteral("ali@shop.co") : QStringLiteral("Ali@Shop.co");
        ASSERT_EQ(send(to, QStringLiteral("n%1").arg(i), QStringLiteral("x")), std::optional<bool>(true)) << i;
    }
    QString error;
    const QList<QVariantMap> newest = service()->getEmailLog(&error);
    EXPECT_TRUE(error.isEmpty());
    // The list stops at 100 of the 150 rows.
    ASSERT_EQ(newest.size(), 100);
    // Newest first: k = 0 is n149 and k = 99 is n50. The sends follow each other quickly, so the
    // order has to hold for rows written very close together.
    for (int k = 0; k < 100; ++k) EXPECT_EQ(newest.at(k).value("subject").toString(), QStringLiteral("n%1").arg(149 - k)) << k;
    EXPECT_EQ(newest.first().keys().size(), 7);

    const QList<QVariantMap> lower = service()->getEmailLogByEmail(QStringLiteral("ali@shop.co"));
    ASSERT_EQ(lower.size(), 30);
    EXPECT_EQ(lower.first().value("subject").toString(), QStringLiteral("n145"));
    const QList<QVariantMap> upper = service()->getEmailLogByEmail(QStringLiteral("Ali@Shop.co"));
    // The list for one address stops at 50, here out of 120, while the 30 rows of the lower-case
    // address fit whole.
    ASSERT_EQ(upper.size(), 50);
    EXPECT_EQ(upper.first().value("subject").toString(), QStringLiteral("n149"));
    for (const QVariantMap& row : upper) EXPECT_EQ(row.value("to_email").toString(), QStringLiteral("Ali@Shop.co"));
    // A third spelling finds nothing, so the address is compared with its case.
    EXPECT_TRUE(service()->getEmailLogByEmail(QStringLiteral("ALI@SHOP.CO")).isEmpty());
}

TEST(SmtpTransferText, EncodedWordsStayShortAndWholeAndAddressesAreSingle) {
    const QString text = QStringLiteral("تقرير رواتب الموظفين - 12/2025 — Employee Salary Report");
    const QByteArray words = SmtpTransfer::encodedWords(text);
    EXPECT_EQ(decodeWords(words), text);
    for (const QByteArray& w : words.split(' ')) {
        // RFC 2047 allows an encoded word at most 75 characters, delimiters included.
        EXPECT_LE(w.size(), 75);
        // Skips the 10 characters of "=?UTF-8?B?" and drops the closing "?=", 12 in total. Each
        // word is decoded alone, so a character split between two words would show up as a
        // replacement character, which decodeWords would hide by joining the bytes first.
        EXPECT_FALSE(QString::fromUtf8(QByteArray::fromBase64(w.mid(10, w.size() - 12))).contains(QChar::ReplacementCharacter));
    }
    struct Case {
        QString address;
        bool ok;
    };
    // A line break is refused even at the very end, since in mail it could start another header or
    // command. A comma would name a second recipient, and angle brackets belong to the envelope,
    // not to the address.
    const Case cases[] = {{"a@b.co", true},       {"first.last+tag@example.com", true}, {"a@b.co\n", false},
                          {"a@b.co\rX", false},   {"a@b.co,c@d.co", false},            {"<a@b.co>", false},
                          {"no-at-sign", false},  {"", false},                         {"a b@c.co", false}};
    for (const Case& c : cases) EXPECT_EQ(SmtpTransfer::isSingleAddress(c.address), c.ok) << c.address.toStdString();
}

}  // namespace

namespace {

// Adds nothing to the fixture; the tests below get their own suite name with the same server and
// setup.
class AfterWeekOne : public LocalEmailTest {};

// The name of a part's filename*, its RFC 2231 sections joined and decoded.
QString rfc2231Name(const QByteArray& part) {
    // Group 1 is the section number and group 2 the text up to a semicolon or line end. In
    // filename*0*=UTF-8''%D9%83 they are 0 and %D9%83; an unsplit filename*= has no number, which
    // toInt() reads as 0. A plain filename= does not match.
    static const QRegularExpression section(QStringLiteral(R"(filename\*(\d*)\*?=(?:UTF-8'')?([^;\r\n]*))"));
    // The map iterates by section number, so section 10 follows 9 whatever the order in the
    // header.
    QMap<int, QByteArray> pieces;
    auto it = section.globalMatch(QString::fromLatin1(part));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        pieces.insert(m.captured(1).toInt(), m.captured(2).toLatin1());
    }
    QByteArray joined;
    for (const QByteArray& p : std::as_const(pieces)) joined += p;
    // Percent-decoding waits until the sections are joined, so a character whose bytes lie in two
    // sections is still read correctly.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(joined));
}

// Every message carries the headers mail servers expect, and names of any
// language in the forms the standards give header values: ASCII only.
TEST_F(AfterWeekOne, MessagesCarryDateAndMessageIdAndEncodedAttachmentNames) {
    SecretStore::instance().write(QString::fromLatin1(LocalEmailService::kPasswordSecret), QStringLiteral("app pass 1"));
    addCompany(QStringLiteral("shop@gmail.com"), QVariant(QString()));
    const QStringList names{QStringLiteral("كشف راتب.pdf"),
                            QStringLiteral("كشف راتب الموظف أحمد عبد الله عن شهر مايو من سنة ألفين وخمسة وعشرين.pdf"),
                            QStringLiteral("salary \"May\".pdf")};
    QList<EmailAttachment> files;
    for (const QString& n : names) files.append(file(n, 10, 'p', QStringLiteral("application/pdf")));
    const std::optional<bool> sent = send(QStringLiteral("a@example.com"), QStringLiteral("راتب"), QStringLiteral("<p>x</p>"), files);
    ASSERT_TRUE(sent.has_value());
    ASSERT_TRUE(*sent);
    ASSERT_EQ(smtp->messages().size(), 1);
    const QByteArray data = smtp->messages().first().data;
    const qsizetype bodyAt = data.indexOf("\r\n\r\n");
    ASSERT_GT(bodyAt, 0);
    // Only the part before the first blank line is searched, so Date and Message-ID must belong to
    // the message and not to one of its parts.
    const QByteArray head = data.left(bodyAt);

    const QByteArray date = headerOf(head, "Date");
    EXPECT_TRUE(QDateTime::fromString(QString::fromLatin1(date), Qt::RFC2822Date).isValid()) << date.toStdString();
    // The parser above proves the date is real; this pattern fixes its written form, including the
    // weekday, the seconds and a numeric offset.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^[A-Z][a-z]{2}, \d{1,2} [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d [+-]\d{4}$)"))
                    .match(QString::fromLatin1(date)).hasMatch())
        << date.toStdString();
    const QByteArray id = headerOf(head, "Message-ID");
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^<[^<>@\s]+@gmail\.com>$)")).match(QString::fromLatin1(id)).hasMatch())
        << id.toStdString();

    // Each attachment part's headers, in the order sent.
    QList<QByteArray> partHeads;
    // Each piece runs from Content-Disposition to the blank line that ends the part's headers, so
    // headers placed before it are not examined.
    for (qsizetype at = data.indexOf("Content-Disposition:"); at >= 0; at = data.indexOf("Content-Disposition:", at + 1))
        partHeads.append(data.mid(at, data.indexOf("\r\n\r\n", at) - at));
    ASSERT_EQ(partHeads.size(), names.size()) << data.toStdString();
    // Covers the two Arabic names, which need encoding; the ASCII name with quotes is checked
    // after the loop.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QByteArray& h = partHeads[i];
        EXPECT_TRUE(std::all_of(h.cbegin(), h.cend(), [](char c) { return uchar(c) < 0x80; })) << h.toStdString();
        // Splitting at LF leaves the CR on a line, so it counts towards the 78 characters.
        for (const QByteArray& line : h.split('\n')) EXPECT_LE(line.size(), 78) << line.toStdString();
        EXPECT_EQ(rfc2231Name(h), names[i]) << h.toStdString();
    }
    // In the message itself this reads filename="salary \"May\".pdf", with each inner quote
    // escaped by a backslash.
    EXPECT_TRUE(partHeads[2].contains("filename=\"salary \\\"May\\\".pdf\"")) << partHeads[2].toStdString();
}

}  // namespace
