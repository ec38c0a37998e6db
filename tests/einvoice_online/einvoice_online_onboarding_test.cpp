/*
 * These tests drive the online activation page against the fake server: its prefill from the saved
 * settings, the byte limit on company names, the repeat request for an existing activation, and
 * leaving while a reply is due. Opening the page sends a settings request, and a test has to wait
 * for its reply before typing. Activation runs from the button through a confirmation dialog to
 * the onboarding request, and on to a second request if the server asks for one. The recorded
 * requests and dialogs show how far each run got.
 */
#include "einvoice_online_fixture.h"

#include "screen/online_screen/zatca/zatca_onboarding_screen_online.h"
#include "support/client_replies.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kOnboard = QStringLiteral("/zatca/onboarding.php");
const QString kSettings = QStringLiteral("/zatca/get_settings.php");

class EInvoiceOnlineOnboardingTest : public EInvoiceOnlineTest {
protected:
    // Waits until the settings request was sent and its reply handled; a late prefill could
    // overwrite what a test types. Returns null if either wait fails. A settings reply has to be
    // set before the call.
    ZatcaOnboardingScreenOnline* openPage() {
        openWindow(QStringLiteral("/onlineZatcaOnboarding"));
        auto* p = window->page<ZatcaOnboardingScreenOnline>();
        // Exactly one request is expected, so a test that opens the page again must clear the
        // recorded requests first.
        if (p && !waitFor([this] { return server->count(kSettings) == 1; })) return nullptr;
        if (p && !waitFor([] { return ClientReplies::noneInFlight(); })) return nullptr;  // the prefill's reply
        return p;
    }
    // Replaces the field's content through real key events, so the byte counter and messages react
    // as they do for a user. The old text is deleted first, since it may be a prefilled value.
    static void typeInto(ZatcaOnboardingScreenOnline* p, const char* name, const QString& text) {
        QLineEdit* e = p->field(QString::fromLatin1(name));
        WindowInput::click(e);
        e->selectAll();
        WindowInput::key(e, Qt::Key_Delete);
        WindowInput::type(e, text);
    }
    void fillValid(ZatcaOnboardingScreenOnline* p) {
        typeInto(p, "companyNameAr", QStringLiteral("متجر"));
        typeInto(p, "vatNumber", QStringLiteral("300000000000003"));
        typeInto(p, "otp", QStringLiteral("123456"));
    }
    // Returns the bodies in the order the server received them and leaves out other requests, such
    // as the prefill's. Index 0 is the first activation of the test.
    QList<QJsonObject> onboardingBodies() const {
        QList<QJsonObject> out;
        for (const auto& r : server->requests())
            if (r.path == kOnboard) out.append(QJsonDocument::fromJson(r.body).object());
        return out;
    }
    // The count must match exactly, so an unexpected extra request makes the wait fail. It covers
    // all onboarding requests since the record was last cleared, not just those of the latest
    // click.
    bool idleAfter(ZatcaOnboardingScreenOnline* p, int requests) {
        return waitFor([&] { return server->count(kOnboard) == requests && !p->isBusy(); }, 6000);
    }
    // Presses Activate and answers the confirmation (and what follows) as given.
    void activate(ZatcaOnboardingScreenOnline* p, std::optional<bool> answer = true) {
        dialogs->setAutoAnswer(answer);
        WindowInput::click(p->activateButton());
    }
};

TEST_F(EInvoiceOnlineOnboardingTest, CompanyNamesMayTakeAtMost127BytesTrimmed) {
    ZatcaOnboardingScreenOnline* p = openPage();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->byteCounter("companyNameAr")->text(), "0/127 bytes");
    fillValid(p);
    // At two bytes a letter, Arabic text alone goes from 126 to 128 and cannot reach the limit
    // exactly, so the 127-byte edge is tested with Latin letters.
    const QString ar63 = QString(63, QChar(0x0645));  // 63 Arabic letters, 126 bytes
    struct Case {
        const char* field;
        QString text;
        int bytes;
        bool blocks;
    };
    // The second case takes 130 bytes as typed but counts as 126 without its four spaces. The
    // order matters: it leaves a valid Arabic name behind, so the English cases are judged on
    // their own, and the last case leaves a valid English name for the real activation below.
    const QList<Case> cases = {
        {"companyNameAr", ar63 + QChar(0x0645), 128, true},
        {"companyNameAr", "  " + ar63 + "  ", 126, false},
        {"companyNameEn", QString(128, QLatin1Char('a')), 128, true},
        {"companyNameEn", QString(127, QLatin1Char('a')), 127, false},
    };
    server->replyJson(kOnboard, QJsonObject{{"status", "error"}, {"message", "OTP expired"}});
    // Stays 0 through the loop: long names stop before the confirmation, and for the others the
    // confirmation is refused.
    int sent = 0;
    for (const Case& c : cases) {
        typeInto(p, c.field, c.text);
        QLabel* counter = p->byteCounter(QString::fromLatin1(c.field));
        EXPECT_EQ(counter->text(), QStringLiteral("%1/127 bytes").arg(c.bytes)) << c.field << c.bytes;
        EXPECT_EQ(counter->styleSheet().contains("bold"), c.blocks) << c.field << c.bytes;
        EXPECT_EQ(p->byteMessage(QString::fromLatin1(c.field))->isVisible(), c.blocks) << c.field << c.bytes;
        // Forgets the dialogs of the previous case, so the counts below belong to this one.
        dialogs->clear();
        activate(p, false);
        if (c.blocks) {
            ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(p); }));
            EXPECT_EQ(server->count(kOnboard), sent) << "no request for a long name";
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().message,
                      "Cannot activate: organization name exceeds the allowed limit (127 bytes / ~63 Arabic chars).");
        } else {
            ASSERT_GE(dialogs->count(), 1);
            EXPECT_EQ(dialogs->shown().first().request.id, "zatcaConfirmActivation") << "the names pass to the confirmation";
        }
    }
    // Through to the server: the trimmed name is what is sent.
    typeInto(p, "companyNameAr", "  " + ar63 + "  ");
    activate(p, true);
    // This is the first onboarding request of the test, which also confirms that none left during
    // the loop.
    ASSERT_TRUE(idleAfter(p, 1));
    EXPECT_EQ(onboardingBodies().last().value("companyNameAr").toString(), ar63);
    EXPECT_EQ(dialogs->lastRequest().title, "Activation Failed");
    EXPECT_EQ(dialogs->lastRequest().message, "OTP expired");
    EXPECT_EQ(p->field("otp")->text(), "123456") << "the fields stay as entered";
}

TEST_F(EInvoiceOnlineOnboardingTest, AnExistingActivationIsReplacedOnlyAfterTheWarning) {
    ZatcaOnboardingScreenOnline* p = openPage();
    ASSERT_TRUE(p);
    fillValid(p);
    server->replyJson(kOnboard, QJsonObject{{"status", "error"}, {"needConfirm", true}});

    // Refused: one request, idle again.
    dialogs->setAutoAnswer(std::nullopt);
    // The dialogs are answered by hand here, so that the state between the confirmation and the
    // warning can be checked.
    WindowInput::click(p->activateButton());
    ASSERT_TRUE(dialogs->answer(true));  // the confirmation
    // The page is idle while the warning is open: the first request is over, and the second is
    // sent only after a yes.
    ASSERT_TRUE(waitFor([&] { return dialogs->pending() == 1 && !p->isBusy(); }, 6000));
    const auto warning = dialogs->shown().last().request;
    EXPECT_EQ(warning.id, "zatcaReactivate");
    EXPECT_EQ(warning.title, "Already Activated");
    EXPECT_EQ(warning.message, "") << "no fixed text stands in for the server's";
    // The reply has no icvCounter, so the counter is shown as 0, and no company line is added.
    EXPECT_EQ(warning.note, "Invoice counter (ICV): 0");
    EXPECT_FALSE(p->isBusy());
    ASSERT_TRUE(dialogs->answer(false));
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(p); }));
    EXPECT_EQ(server->count(kOnboard), 1);
    EXPECT_FALSE(p->isBusy());
    EXPECT_TRUE(p->activateButton()->isEnabled());
    // The flag is sent as false on a first attempt, not left out.
    EXPECT_EQ(onboardingBodies().last().value("confirmReactivate"), QJsonValue(false));

    // Accepted: the repeat carries the flag and its reply is final, needConfirm or not.
    server->replyJson(kOnboard, QJsonObject{{"status", "success"},
                                            {"needConfirm", true},
                                            {"warning", "Active since 2026-01-01"},
                                            {"currentCompany", "Elite Store"},
                                            {"icvCounter", 41}});
    dialogs->clear();
    activate(p, true);
    // One request from the refused round plus two from this one.
    ASSERT_TRUE(idleAfter(p, 3));
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().id == "zatcaActivated"; }));
    const QList<QJsonObject> bodies = onboardingBodies();
    // The earlier refusal leaves nothing behind: a new activation starts without the flag, and
    // only the accepted warning sets it.
    EXPECT_EQ(bodies[1].value("confirmReactivate"), QJsonValue(false));
    EXPECT_EQ(bodies[2].value("confirmReactivate"), QJsonValue(true));
    // The warning is not the last dialog, since the success message follows it, so the whole
    // record is searched.
    bool warned = false;
    for (const auto& d : dialogs->shown())
        if (d.request.id == "zatcaReactivate") {
            warned = true;
            EXPECT_EQ(d.request.message, "Active since 2026-01-01");
            EXPECT_EQ(d.request.note, "Current company: Elite Store\nInvoice counter (ICV): 41");
        }
    EXPECT_TRUE(warned);
    EXPECT_EQ(dialogs->lastRequest().message, "E-Invoicing is now active for this device.");
}

TEST_F(EInvoiceOnlineOnboardingTest, ThePrefillShowsTheServersValuesAsText) {
    // The VAT number arrives as a JSON number and has to appear with all 15 digits, not in
    // exponent form; it is small enough for a double to hold exactly. The null city must give an
    // empty field.
    server->replyJson(kSettings, QJsonObject{{"status", "success"},
                                             {"data", QJsonObject{{"companyNameAr", "متجر النخبة"},
                                                                  {"vatNumber", qint64(300000000000003)},
                                                                  {"buildingNumber", 1234},
                                                                  {"postalCode", "12211"},
                                                                  {"city", QJsonValue::Null}}}});
    ZatcaOnboardingScreenOnline* p = openPage();
    ASSERT_TRUE(p);
    ASSERT_TRUE(waitFor([p] { return !p->field("vatNumber")->text().isEmpty(); }));
    EXPECT_EQ(p->field("vatNumber")->text(), "300000000000003");
    EXPECT_EQ(p->field("buildingNumber")->text(), "1234");
    EXPECT_EQ(p->field("companyNameAr")->text(), QStringLiteral("متجر النخبة"));
    // Ten Arabic letters at two bytes each and one space make 21.
    EXPECT_EQ(p->byteCounter("companyNameAr")->text(), "21/127 bytes") << "the counter follows the prefill";
    EXPECT_EQ(p->field("city")->text(), "");
    // The reply does not name the branch, so the starting value stays.
    EXPECT_EQ(p->field("branchName")->text(), "Main");
}

TEST_F(EInvoiceOnlineOnboardingTest, AFailedPrefillLeavesTheStartingValues) {
    // Three ways to be unusable: an error status whose data must be ignored, a success without
    // data, and JSON that is not an object.
    for (const QByteArray& body : {QByteArray(R"({"status":"error","data":{"vatNumber":"300000000000003"}})"),
                                   QByteArray(R"({"status":"success"})"), QByteArray("null")}) {
        server->replyRaw(kSettings, body, 200, "application/json");
        // openPage waits for exactly one settings request, so those of the previous round must not
        // be counted.
        server->clearRequests();
        ZatcaOnboardingScreenOnline* p = openPage();
        ASSERT_TRUE(p);
        ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(p); }));
        for (const QString& name : ZatcaOnboardingForm::prefilledFields()) EXPECT_EQ(p->field(name)->text(), "") << name.toStdString();
        EXPECT_EQ(p->field("branchName")->text(), "Main");
        EXPECT_EQ(p->field("businessCategory")->text(), "General");
        // openWindow builds the new window before it lets go of the old one; without this reset
        // two would exist at once.
        window.reset();
    }
}

TEST_F(EInvoiceOnlineOnboardingTest, TheSettingsPanelsTileOpensThePage) {
    openWindow(QStringLiteral("/onlineSettings"));
    QAbstractButton* panel = nullptr;
    ASSERT_TRUE(waitFor([&] { return (panel = window->page()->findChild<QAbstractButton*>("sidebarItem_4")) != nullptr; }));
    WindowInput::click(panel);
    QAbstractButton* tile = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // The tile may exist before its panel is shown, and a click needs it visible.
        tile = window->page()->findChild<QAbstractButton*>("zatcaOnboarding");
        return tile && tile->isVisible();
    }));
    WindowInput::click(tile);
    ASSERT_TRUE(waitFor([&] { return window->page<ZatcaOnboardingScreenOnline>() != nullptr; }));
}

TEST_F(EInvoiceOnlineOnboardingTest, LeavingThePageDropsTheReply) {
    server->replyJson(kOnboard, QJsonObject{{"status", "success"}});
    // Holds the reply back at the server, so the page can be left while its request is still open.
    server->hold(kOnboard);
    ZatcaOnboardingScreenOnline* p = openPage();
    ASSERT_TRUE(p);
    fillValid(p);
    activate(p, true);
    ASSERT_TRUE(waitFor([&] { return server->heldCount(kOnboard) == 1; }));
    EXPECT_TRUE(p->isBusy());
    // A disabled button keeps a second activation from being sent while the first one waits.
    EXPECT_FALSE(p->activateButton()->isEnabled());
    window->open(QStringLiteral("/onlineZatcaInvoices"));
    // Removes the confirmation from the record, so the final count covers only what the late reply
    // brings up.
    dialogs->clear();
    server->release(kOnboard);
    // Asked without the page, because p may no longer exist after the window has moved on.
    ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
    EXPECT_EQ(dialogs->count(), 0);
}

}  // namespace
