#include "einvoice_screens_fixture.h"

#include "screen/local_screen/zatca/zatca_onboarding_screen_local.h"
#include "support/client_replies.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The key for preparing, holding and counting requests. It must match the path the page calls, or
// the checks for zero requests would prove nothing.
const QString kOnboardPath = QStringLiteral("/navo_api/zatca_sign/onboarding_local.php");

class EInvoiceOnboardingTest : public EInvoiceScreensTest {
protected:
    ZatcaOnboardingScreenLocal* openPage() {
        openWindow();
        window->open(QStringLiteral("/localZatcaOnboarding"));
        return window->page<ZatcaOnboardingScreenLocal>();
    }
    // Selects the old content first so that typing replaces it; some fields start with a value,
    // such as "Main" in branchName.
    static void typeInto(ZatcaOnboardingScreenLocal* p, const char* name, const QString& text) {
        QLineEdit* e = p->field(QString::fromLatin1(name));
        WindowInput::click(e);
        e->selectAll();
        WindowInput::type(e, text);
    }
    // Three fields are enough here, because branchName and businessCategory are already filled
    // when the page opens.
    void fillValid(ZatcaOnboardingScreenLocal* p) {
        typeInto(p, "companyNameAr", QStringLiteral("Shop"));
        typeInto(p, "vatNumber", QStringLiteral("300000000000003"));
        typeInto(p, "otp", QStringLiteral("123456"));
    }
    // With withKey false the reply still says "success" and lacks only the private key, so a page
    // that trusted the status alone would store it.
    static QJsonObject success(bool withKey = true) {
        QJsonObject o{{"status", "success"},
                      {"productionCsid", "CSID-NEW"},
                      {"productionSecret", "SECRET-NEW"},
                      {"certificatePem", "CERT-NEW"},
                      {"certificateExpiry", "2027-12-01"}};
        if (withKey) o.insert("privateKeyPem", "KEY-NEW");
        return o;
    }
};

TEST_F(EInvoiceOnboardingTest, FieldsTakeOnlyWhatTheyMayAndTheVatNeedsFifteenDigits) {
    ZatcaOnboardingScreenLocal* p = openPage();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->field("branchName")->text(), QStringLiteral("Main"));
    EXPECT_EQ(p->field("businessCategory")->text(), QStringLiteral("General"));
    // Letters are skipped one by one without refusing the rest. The 3 and thirteen zeros make 14
    // digits, the 1 is the fifteenth, and 2, 3 and 4 no longer fit.
    typeInto(p, "vatNumber", QStringLiteral("3a0000000000000b1234"));
    EXPECT_EQ(p->field("vatNumber")->text(), QStringLiteral("300000000000001")) << "letters never enter; 15 at most";
    typeInto(p, "postalCode", QStringLiteral("12x34"));
    EXPECT_EQ(p->field("postalCode")->text(), QStringLiteral("1234"));
    typeInto(p, "otp", QStringLiteral("9 8-7"));
    EXPECT_EQ(p->field("otp")->text(), QStringLiteral("987"));
    // Fourteen digits, one short of what is needed.
    typeInto(p, "vatNumber", QStringLiteral("30000000000000"));
    typeInto(p, "companyNameAr", QStringLiteral("Shop"));
    // Emptied on purpose, since it starts filled. One press must report this field and the VAT
    // number together, and must not reach the server.
    p->field("branchName")->clear();
    WindowInput::click(p->activateButton());
    EXPECT_EQ(p->errorOf("vatNumber"), QStringLiteral("Must be 15 digits"));
    EXPECT_EQ(p->errorOf("branchName"), QStringLiteral("Required"));
    EXPECT_EQ(signing.server().count(kOnboardPath), 0);
}

TEST_F(EInvoiceOnboardingTest, ASuccessRestartsTheChainAndAWarningGuardsAnActiveRow) {
    // The counter and the previous hash start with values of their own, so that their reset can be
    // seen after the activation.
    ZatcaSettings old = onboarded();
    old.icvCounter = 41;
    old.lastPih = QStringLiteral("OLD-PIH");
    store().saveSettings(old);
    signing.server().replyJson(kOnboardPath, success());
    ZatcaOnboardingScreenLocal* p = openPage();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->field("vatNumber")->text(), QStringLiteral("300000000000003")) << "prefilled from the stored row";
    typeInto(p, "otp", QStringLiteral("123456"));
    dialogs->setAutoAnswer(true);
    WindowInput::click(p->activateButton());
    // The counter was 41, so reaching 0 shows that the new settings were stored. The page must
    // also be idle before the results are read.
    ASSERT_TRUE(waitFor([&] { return counter() == 0 && !p->isBusy(); }, 8000));
    bool warned = false;
    // Searches all recorded dialogs, because the warning need not be the last one shown.
    for (const auto& d : dialogs->shown()) warned = warned || d.request.id == QLatin1String("zatcaReactivate");
    EXPECT_TRUE(warned) << "an active row with a certificate is warned about";
    const auto s = store().getSettings();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->productionCsid.value_or(""), QStringLiteral("CSID-NEW"));
    EXPECT_EQ(s->lastPih.value_or(QString()), QString());
    EXPECT_EQ(s->country, QStringLiteral("SA"));
    EXPECT_EQ(s->environment, QStringLiteral("production"));
    EXPECT_TRUE(s->isActive);
}

TEST_F(EInvoiceOnboardingTest, ASuccessWithoutAKeyReplacesNothing) {
    signing.server().replyJson(kOnboardPath, success(false));
    ZatcaOnboardingScreenLocal* p = openPage();
    ASSERT_TRUE(p);
    fillValid(p);
    dialogs->setAutoAnswer(true);
    WindowInput::click(p->activateButton());
    // Not being busy is also true before the request starts, so the request count has to be
    // reached as well.
    ASSERT_TRUE(waitFor([&] { return signing.server().count(kOnboardPath) == 1 && !p->isBusy(); }, 8000));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Activation Failed"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Activation failed"));
    const auto s = store().getSettings();
    // A missing row passes too: nothing stored is as good as a row that is not active.
    EXPECT_FALSE(s && s->isActive);
    EXPECT_FALSE(s && s->productionCsid.value_or(QString()) == QLatin1String("CSID-NEW"));
    bool warned = false;
    for (const auto& d : dialogs->shown()) warned = warned || d.request.id == QLatin1String("zatcaReactivate");
    EXPECT_FALSE(warned) << "no stored row, no warning";
}

TEST_F(EInvoiceOnboardingTest, ASuccessIsStoredEvenWhenThePageClosedMeanwhile) {
    signing.server().replyJson(kOnboardPath, success());
    // The server keeps the reply back until release, which leaves time to close the page while its
    // request is still open.
    signing.server().hold(kOnboardPath);
    ZatcaOnboardingScreenLocal* p = openPage();
    ASSERT_TRUE(p);
    fillValid(p);
    dialogs->setAutoAnswer(true);
    WindowInput::click(p->activateButton());
    // The request must have arrived before the page is left; otherwise this would test a request
    // that was never sent.
    ASSERT_TRUE(waitFor([&] { return signing.server().heldCount(kOnboardPath) == 1; }));
    // The page may be gone from here on, so p is not used again and the outcome is read from the
    // store.
    window->open(QStringLiteral("/localZatcaInvoices"));
    signing.server().release(kOnboardPath);
    ASSERT_TRUE(waitFor([&] { const auto s = store().getSettings(); return s && s->isActive; }, 8000));
    // The reply carries no VAT number, so this value must come from the form and has to outlive
    // the page.
    EXPECT_EQ(store().getSettings()->vatNumber.value_or(""), QStringLiteral("300000000000003"));
}

TEST_F(EInvoiceOnboardingTest, RefusingTheWarningSendsNothing) {
    store().saveSettings(onboarded());
    signing.server().replyJson(kOnboardPath, success());
    ZatcaOnboardingScreenLocal* p = openPage();
    ASSERT_TRUE(p);
    typeInto(p, "otp", QStringLiteral("123456"));
    dialogs->setAutoAnswer(false);
    WindowInput::click(p->activateButton());
    // Asserted without a wait, so the warning must come up within the click itself.
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->lastRequest().id, QStringLiteral("zatcaReactivate"));
    // Waits until no request is under way, so that the zero below is not read too early.
    EXPECT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
    EXPECT_EQ(signing.server().count(kOnboardPath), 0);
    EXPECT_EQ(store().getSettings()->productionCsid.value_or(""), QStringLiteral("CSID-1"));
}

}  // namespace
