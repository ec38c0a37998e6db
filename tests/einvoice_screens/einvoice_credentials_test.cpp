/*
 * Tests the screen that shows the signing credentials, from the expiry date read out of a
 * certificate to the unlocking, masking and renewal of the keys. Offline, the user table decides
 * who may unlock and renewal writes to the local settings; online, the company server decides and
 * the page works from its replies. The tests act through clicks and typing, and since checks and
 * renewals end later, each step waits for the page's state before going on. Wrong passwords are
 * counted outside the page, so both fixtures reset the count before each test.
 */
#include "support/test_certificate.h"
#include "einvoice_screens_fixture.h"
#include "core/functions/app_clock.h"

#include "core/functions/password_hash.h"
#include "screen/local_screen/zatca/zatca_certificate_view_screen_local.h"
#include "widget/zatca/zatca_otp_dialog.h"
#include "zatca_settings/services/zatca_expiry.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A self-signed certificate from openssl valid for `days` from now.

TEST(EInvoiceExpiry, StatusByDaysLeft) {
    // A fixed time keeps the table true on whatever day the test runs.
    const QDateTime now(QDate(2026, 1, 1), QTime(10, 0));
    struct Case {
        const char* end;
        const char* label;  // empty: none
    };
    // The figures fit whole days from 10:00 to the end of the last day, cut toward zero.
    // 2026-01-31 ends nearly 30 days and 14 hours ahead, so 30; 2025-12-31 ended 10 hours ago, so
    // still 0; 2025-12-30 ended 34 hours ago, so -1 and expired. Text that is no date, or blank,
    // gives no status at all.
    for (const Case& c : {Case{"2026-02-01", "Valid until 2026-02-01"}, Case{"2026-01-31", "Expires in 30 days — renew"},
                          Case{"2026-01-01", "Expires in 0 days — renew"}, Case{"2025-12-31", "Expires in 0 days — renew"},
                          Case{"2025-12-30", "Expired — renew now"}, Case{"soon", ""}, Case{"  ", ""}}) {
        const auto st = ZatcaExpiryStatus::of(QString::fromUtf8(c.end), false, now);
        if (!*c.label) {
            EXPECT_FALSE(st) << c.end;
            continue;
        }
        ASSERT_TRUE(st) << c.end;
        EXPECT_EQ(st->label(), QString::fromUtf8(c.label)) << c.end;
    }
    EXPECT_EQ(ZatcaExpiryStatus::of(QStringLiteral("2026-02-01"), false, now)->color(), QColor(0xFF3D6B2A));
    // The second argument chooses the language of the label: true gives Arabic, false English.
    EXPECT_EQ(ZatcaExpiryStatus::of(QStringLiteral("2026-01-31"), true, now)->label(), QStringLiteral("تنتهي خلال 30 يوم — جدّد"));
    EXPECT_FALSE(ZatcaExpiryStatus::of(std::nullopt, false, now));
}

TEST(EInvoiceExpiry, CertificateEndDateFromPemOrBareBase64) {
    const QString pem = selfSignedCertificatePem(40);
    // Stops here when no certificate could be made, so that this is not mistaken for a fault in
    // reading one.
    ASSERT_FALSE(pem.isEmpty()) << "no certificate was made";
    const auto end = certificateExpiryFromPem(pem);
    ASSERT_TRUE(end);
    EXPECT_EQ(*end, AppClock::now().addDays(40).date().toString("yyyy-MM-dd"));
    // Bare base64 over lines of another width, with blanks around.
    QString bare = pem;
    // Takes off the markers and line breaks, leaving only the base64 text.
    bare.remove("-----BEGIN CERTIFICATE-----").remove("-----END CERTIFICATE-----").remove('\n');
    QString relined;
    // Cuts the text into pieces of 50, each followed by a CRLF and two blanks. The reader has to
    // ignore such white space and arrive at the same date.
    for (int i = 0; i < bare.size(); i += 50) relined += bare.mid(i, 50) + "\r\n  ";
    EXPECT_EQ(certificateExpiryFromPem(relined), end);
    // Letters that base64 allows but that hold no certificate give no date, and neither does blank
    // text.
    EXPECT_FALSE(certificateExpiryFromPem(QStringLiteral("MIIBCERTIFICATEBASE64")));
    EXPECT_FALSE(certificateExpiryFromPem(QStringLiteral("  ")));
    // Ahead 31 days is valid, 30 is expiring.
    EXPECT_EQ(ZatcaExpiryStatus::of(certificateExpiryFromPem(selfSignedCertificatePem(31)), false)->kind(), ZatcaExpiryStatus::Kind::Valid);
    // No time is passed here, so this runs against the current time and ties the reader to the
    // status: 31 days is the first value that counts as valid.
    EXPECT_EQ(ZatcaExpiryStatus::of(certificateExpiryFromPem(selfSignedCertificatePem(30)), false)->label(),
              QStringLiteral("Expires in 30 days — renew"));
}

class EInvoiceCredentialsTest : public EInvoiceScreensTest {
protected:
    void SetUp() override {
        EInvoiceScreensTest::SetUp();
        // The count is reached through a static function and is not tied to one page; wrong tries
        // left from an earlier test would make this one's checks wait.
        ZatcaCertificateViewScreenLocal::resetWrongPasswordsForTesting();
        // Both users have the same password, so the user type alone decides between them.
        exec("INSERT INTO myadmin (user_name, name, password, user_type) VALUES (?,?,?,?)",
             {"boss", "Boss", PasswordHash::hash("right-pass"), "admin"});
        exec("INSERT INTO myadmin (user_name, name, password, user_type) VALUES (?,?,?,?)",
             {"till", "Till", PasswordHash::hash("right-pass"), "cashier"});
    }
    // Puts the normal pause back, as a test may have shortened it and the setting is static, so it
    // would carry over to later tests.
    void TearDown() override {
        ZatcaCertificateViewScreenLocal::setWrongPasswordPauseForTesting(ZatcaCertificateViewScreenLocal::kWrongPasswordPauseMs);
        EInvoiceScreensTest::TearDown();
    }
    // The user name is written before the window opens, so the page finds it when it checks a
    // password. Callers assert on the result, which would be null if the page did not open.
    ZatcaCertificateViewScreenLocal* openAs(const QString& user) {
        prefs().setString("userName", user);
        openWindow();
        window->open(QStringLiteral("/localZatcaCredentials"));
        return window->page<ZatcaCertificateViewScreenLocal>();
    }
    // Enters a password as a user would. The field is cleared first because a failed check leaves
    // its text there, and a second try would be added to the first. It returns right after the
    // click; callers wait for isChecking() or isUnlocked().
    static void tryPassword(ZatcaCertificateViewScreenLocal* p, const QString& pw) {
        WindowInput::click(p->passwordField());
        p->passwordField()->clear();
        WindowInput::type(p->passwordField(), pw);
        WindowInput::click(p->unlockButton());
    }
};

TEST_F(EInvoiceCredentialsTest, OnlyAnAdminOrAccountantUnlocks) {
    onboard();
    ZatcaCertificateViewScreenLocal* p = openAs("till");
    ASSERT_TRUE(p);
    // An empty field is answered directly by a prompt, so there is no check to wait for.
    WindowInput::click(p->unlockButton());
    EXPECT_EQ(p->lastMessage(), QStringLiteral("Enter password"));
    tryPassword(p, "right-pass");
    ASSERT_TRUE(waitFor([p] { return !p->isChecking(); }));
    EXPECT_FALSE(p->isUnlocked());
    // One message serves for a wrong password and for a missing right, so the cashier does not
    // learn that the password was correct.
    EXPECT_EQ(p->lastMessage(), QStringLiteral("Wrong password or no permission"));
    EXPECT_EQ(p->passwordField()->text(), QStringLiteral("right-pass")) << "a failed check keeps the text";
}

TEST_F(EInvoiceCredentialsTest, SecretsShowMaskedUntilTheEyeAndCopyTakesTheWholeValue) {
    ZatcaSettings s = onboarded();
    // One character more than the 60 the open view shows, so the cut can be seen.
    const QString csid = QString(57, 'C') + "WXYZ";  // 61 characters
    s.productionCsid = csid;
    store().saveSettings(s);
    ZatcaCertificateViewScreenLocal* p = openAs("boss");
    ASSERT_TRUE(p);
    tryPassword(p, "right-pass");
    ASSERT_TRUE(waitFor([p] { return p->isUnlocked(); }));
    EXPECT_TRUE(p->passwordField()->text().isEmpty());
    auto* text = p->findChild<QPlainTextEdit*>("zatcaCredKeyText_productionCsid");
    ASSERT_TRUE(text);
    // Masked as eight dots and the last four characters; the number of dots does not follow the
    // length of the value.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("••••••••WXYZ"));
    auto* eye = p->findChild<QToolButton*>("zatcaCredEye_productionCsid");
    ASSERT_TRUE(eye);
    ASSERT_TRUE(waitFor([eye] { return eye->isVisible(); }));
    WindowInput::click(eye);
    // The open view shows 57 times C, then WXY and the dots: the final Z is missing. The copy
    // below must therefore come from the stored value and not from the text on screen.
    EXPECT_EQ(text->toPlainText(), csid.left(60) + "...");
    auto* copy = p->findChild<QPushButton*>("zatcaCredCopy_productionCsid");
    WindowInput::click(copy);
    EXPECT_EQ(QApplication::clipboard()->text(), csid);
    // The mask ends in dashes because a PEM text closes with them.
    EXPECT_EQ(p->findChild<QPlainTextEdit*>("zatcaCredKeyText_privateKeyPem")->toPlainText(), QStringLiteral("••••••••----"));
    EXPECT_FALSE(p->findChild<QWidget*>("zatcaCredRow_additionalNumber") == nullptr);
}

TEST_F(EInvoiceCredentialsTest, FiveWrongPasswordsInARowMakeEachCheckWait) {
    ZatcaCertificateViewScreenLocal::setWrongPasswordPauseForTesting(600);
    ZatcaCertificateViewScreenLocal* p = openAs("boss");
    ASSERT_TRUE(p);
    // Each try has to finish before the next, so that five separate failures are counted.
    for (int i = 0; i < 5; ++i) {
        tryPassword(p, "wrong");
        ASSERT_TRUE(waitFor([p] { return !p->isChecking(); }));
    }
    QElapsedTimer clock;
    clock.start();
    tryPassword(p, "right-pass");
    // Even the right password waits: the pause follows from the failures before it, not from what
    // is typed now.
    EXPECT_TRUE(p->isChecking());
    ASSERT_TRUE(waitFor([p] { return p->isUnlocked(); }, 4000));
    // The pause is 600 ms; the bound sits 50 ms lower to allow for an inexact timer.
    EXPECT_GE(clock.elapsed(), 550);
}

TEST_F(EInvoiceCredentialsTest, RenewalKeepsTheOldKeyWhenNoneCameAndLeavesTheCounter) {
    ZatcaSettings s = onboarded();
    // Ten days ahead is within the 30 days that count as expiring, so the page has a warning to
    // show after unlocking.
    s.certificatePem = selfSignedCertificatePem(10);
    store().saveSettings(s);
    // The reply carries no private key, the case in which the stored one must stay.
    signing.server().replyJson(QStringLiteral("/navo_api/zatca_sign/renew_local.php"),
                               QJsonObject{{"status", "success"},
                                           {"certificatePem", "CERT-RENEWED"},
                                           {"productionCsid", "CSID-RENEWED"},
                                           {"productionSecret", "SECRET-RENEWED"},
                                           {"certificateExpiry", "2027-06-30"}});
    ZatcaCertificateViewScreenLocal* p = openAs("boss");
    ASSERT_TRUE(p);
    tryPassword(p, "right-pass");
    ASSERT_TRUE(waitFor([p] { return p->isUnlocked(); }));
    // The expiry was read from the certificate at unlock and stored.
    EXPECT_FALSE(store().getSettings()->certificateExpiry.value_or("").isEmpty());
    auto* line = p->findChild<QLabel*>("zatcaCredExpiry");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->text().contains("Expires in")) << line->text().toStdString();
    // The chain advances meanwhile.
    exec("UPDATE zatca_settings SET icvCounter = 7, lastPih = 'PIH-7' WHERE id = 1");

    auto* renew = p->findChild<QPushButton*>("zatcaCredRenew");
    ASSERT_TRUE(renew);
    ASSERT_TRUE(waitFor([renew] { return renew->isVisible(); }));
    WindowInput::click(renew);
    ASSERT_TRUE(waitFor([] { return ZatcaOtpDialog::current() != nullptr && ZatcaOtpDialog::current()->isVisible(); }));
    ZatcaOtpDialog* d = ZatcaOtpDialog::current();
    WindowInput::click(d->field());
    // Blanks alone count as no OTP: the dialog shows its error and stays open for another try.
    WindowInput::type(d->field(), "   ");
    WindowInput::key(d->field(), Qt::Key_Return);
    EXPECT_EQ(d->errorText(), QStringLiteral("Enter the OTP"));
    ASSERT_TRUE(ZatcaOtpDialog::current());
    WindowInput::type(d->field(), "654321 ");
    WindowInput::key(d->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([p] { return p->lastMessage() == QStringLiteral("Certificate renewed successfully"); }, 8000));
    const auto after = store().getSettings();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->privateKeyPem.value_or(""), kKey) << "no key in the reply keeps the old one";
    EXPECT_EQ(after->certificatePem.value_or(""), QStringLiteral("CERT-RENEWED"));
    EXPECT_EQ(after->productionCsid.value_or(""), QStringLiteral("CSID-RENEWED"));
    EXPECT_EQ(after->icvCounter, 7);
    EXPECT_EQ(after->lastPih.value_or(""), QStringLiteral("PIH-7"));
    // CERT-RENEWED is no readable certificate, so this date can only come from the reply's
    // certificateExpiry.
    EXPECT_EQ(prefs().getString("zatca_cert_expiry"), QStringLiteral("2027-06-30"));
}

}  // namespace

#include "support/company_server_session.h"

namespace {

// The same page family with the company server behind it. No users are added to the local table
// here, because the server's reply decides whether the password is accepted.
class EInvoiceOnlineCredentialsTest : public EInvoiceScreensTest {
protected:
    void SetUp() override {
        EInvoiceScreensTest::SetUp();
        ZatcaCertificateViewScreenLocal::resetWrongPasswordsForTesting();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString("userName", "boss");
    }
    // The order matters: the window goes first, so that no page is left to send or await requests,
    // then the address, then the server, and the base fixture last.
    void TearDown() override {
        window.reset();
        AppLink::reset();
        server.reset();
        EInvoiceScreensTest::TearDown();
    }
    ZatcaCertificateViewScreenOnline* openPage() {
        openWindow();
        window->open(QStringLiteral("/onlineZatcaCredentials"));
        return window->page<ZatcaCertificateViewScreenOnline>();
    }
    // Takes the local screen's type and is also given the online one, which derives from it, so
    // the password field and the button are the same for both.
    static void tryPassword(ZatcaCertificateViewScreenLocal* p, const QString& pw) {
        WindowInput::click(p->passwordField());
        p->passwordField()->clear();
        WindowInput::type(p->passwordField(), pw);
        WindowInput::click(p->unlockButton());
    }
    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(EInvoiceOnlineCredentialsTest, TheServerDecidesAndRenewalStoresTheExpiry) {
    server->replyJson("/zatca/get_certificate.php", QJsonObject{{"status", "error"}, {"message", "Not allowed"}});
    ZatcaCertificateViewScreenOnline* p = openPage();
    ASSERT_TRUE(p);
    // The blanks around the password must reach the server untouched, as they may belong to it;
    // the body checked below still has them.
    tryPassword(p, " secret ");
    ASSERT_TRUE(waitFor([p] { return p->lastMessage() == "Not allowed"; }));
    EXPECT_EQ(QJsonDocument::fromJson(server->last().body).object(), (QJsonObject{{"userName", "boss"}, {"password", " secret "}}));

    // Replaces the refusal set earlier for this path, so the next try succeeds. The expiry lies in
    // the past to make the page show "Expired".
    server->replyJson("/zatca/get_certificate.php",
                      QJsonObject{{"status", "success"},
                                  {"data", QJsonObject{{"isActive", 1}, {"vatNumber", "300000000000003"}, {"productionCsid", "CSID-ONLINE"},
                                                       {"certificateExpiry", "2020-01-01"}, {"lastSync", "2026-01-02 10:00"}}}});
    server->replyJson("/zatca/renew.php", QJsonObject{{"status", "success"}, {"certificateExpiry", "2099-05-05"}});
    tryPassword(p, "secret");
    ASSERT_TRUE(waitFor([p] { return p->isUnlocked(); }));
    EXPECT_TRUE(p->findChild<QLabel*>("zatcaCredValue_lastSync"));
    auto* line = p->findChild<QLabel*>("zatcaCredExpiry");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->text().contains("Expired"));
    auto* renew = p->findChild<QPushButton*>("zatcaCredRenew");
    ASSERT_TRUE(renew);
    ASSERT_TRUE(waitFor([renew] { return renew->isVisible(); }));
    WindowInput::click(renew);
    ASSERT_TRUE(waitFor([] { return ZatcaOtpDialog::current() != nullptr && ZatcaOtpDialog::current()->isVisible(); }));
    WindowInput::click(ZatcaOtpDialog::current()->field());
    WindowInput::type(ZatcaOtpDialog::current()->field(), "777");
    WindowInput::key(ZatcaOtpDialog::current()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([p] { return p->lastMessage() == "Certificate renewed successfully"; }, 6000));
    EXPECT_EQ(prefs().getString("zatca_cert_expiry"), "2099-05-05");
    // The last request the server saw is the renewal, and it carries the OTP and nothing else.
    EXPECT_EQ(QJsonDocument::fromJson(server->last().body).object(), (QJsonObject{{"otp", "777"}}));
    line = p->findChild<QLabel*>("zatcaCredExpiry");
    ASSERT_TRUE(waitFor([&] {
        // Looked up again on each pass: the page may build its rows anew after a renewal, and the
        // pointer taken before would then point to a deleted label.
        line = p->findChild<QLabel*>("zatcaCredExpiry");
        return line && line->text().contains("Valid until 2099-05-05");
    }));
}

// Here isActive is the text "1", not the number. The page still unlocks, but it says "Not Active"
// and offers no renewal.
TEST_F(EInvoiceOnlineCredentialsTest, ActiveOnlyWhenTheServerSaysTheNumberOne) {
    server->replyJson("/zatca/get_certificate.php",
                      QJsonObject{{"status", "success"}, {"data", QJsonObject{{"isActive", "1"}, {"productionCsid", "X"}}}});
    ZatcaCertificateViewScreenOnline* p = openPage();
    ASSERT_TRUE(p);
    tryPassword(p, "secret");
    ASSERT_TRUE(waitFor([p] { return p->isUnlocked(); }));
    EXPECT_TRUE(p->findChild<QLabel*>("zatcaCredBanner")->text().contains("Not Active"));
    EXPECT_FALSE(p->findChild<QPushButton*>("zatcaCredRenew"));
    // The reply has no icvCounter; the row is still there and shows 0.
    EXPECT_EQ(p->findChild<QLabel*>("zatcaCredValue_icvCounter")->text(), "0");
}

}  // namespace
