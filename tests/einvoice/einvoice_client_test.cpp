#include "einvoice/einvoice_fixture.h"

#include <QJsonDocument>

namespace {

QStringList keysInOrder(const QByteArray& body) {
    // Top-level member names in the order written (the items' own objects
    // are skipped by tracking the depth).
    QStringList keys;
    int depth = 0;
    bool inString = false;
    QString current;
    bool afterKey = false;
    for (int i = 0; i < body.size(); ++i) {
        const char c = body.at(i);
        if (inString) {
            if (c == '\\') {
                ++i;
                continue;
            }
            if (c == '"') {
                inString = false;
                if (depth == 1 && !afterKey) keys.append(current);
                continue;
            }
            current += QLatin1Char(c);
            continue;
        }
        if (c == '"') {
            inString = true;
            current.clear();
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ':') {
            afterKey = true;
        } else if (c == ',') {
            afterKey = false;
        }
    }
    return keys;
}


}  // namespace

class SigningClientTest : public EInvoiceTest {
protected:
    QJsonObject sign(const QString& invoiceId, int timeoutMs = 8000) {
        ZatcaSignRequest r;
        r.invoiceId = invoiceId;
        r.invoiceType = "simplified";
        r.icv = 1;
        r.pih = ZatcaOutcome::kInitialPih;
        std::optional<QJsonObject> answer;
        QObject receiver;
        ZatcaServerService::signInvoice(r, onboarded(), &receiver, [&answer](const QJsonObject& a) { answer = a; });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }, timeoutMs));
        return answer.value_or(QJsonObject{});
    }
};

TEST_F(SigningClientTest, TheSignBodyHasThe27KeysInOrderWithoutCsidAdditionalNumberOrCountry) {
    ZatcaSignRequest r;
    r.invoiceId = "12";
    r.invoiceType = "simplified";
    r.icv = 4;
    r.pih = "prev";
    r.netAmount = 86.96;
    r.vatAmount = 13.04;
    SaleLine line;
    line.productId = QStringLiteral("1");
    line.quantity = 2;
    r.items = {line};
    ZatcaSettings s = onboarded();
    s.privateKeyPem.reset();
    const QByteArray body = ZatcaServerService::signBody(r, s);
    const QStringList expected = {"invoiceId", "invoiceType", "netAmount", "vatAmount", "items", "icv", "pih",
                                  "certificatePem", "privateKeyPem", "productionSecret", "environment",
                                  "companyNameAr", "companyNameEn", "vatNumber", "crn", "buildingNumber",
                                  "streetName", "district", "city", "postalCode", "customerName",
                                  "customerVatNumber", "customerStreet", "customerDistrict", "customerCity",
                                  "customerBuilding", "customerPostal"};
    EXPECT_EQ(keysInOrder(body), expected);
    const QJsonObject o = QJsonDocument::fromJson(body).object();
    EXPECT_EQ(o.size(), 27);
    EXPECT_EQ(o.value("icv").toInteger(), 4);
    EXPECT_DOUBLE_EQ(o.value("netAmount").toDouble(), 86.96);
    EXPECT_EQ(o.value("privateKeyPem").toString(), "");  // absent key sent empty
    EXPECT_EQ(o.value("customerName").toString(), "");
    EXPECT_EQ(o.value("customerPostal").toString(), "");
    EXPECT_EQ(o.value("items").toArray().size(), 1);

    const QStringList onboarding = keysInOrder(ZatcaServerService::onboardingBody({}));
    EXPECT_EQ(onboarding, QStringList({"otp", "environment", "companyNameAr", "companyNameEn", "vatNumber", "crn",
                                       "branchName", "buildingNumber", "streetName", "district", "city", "postalCode",
                                       "additionalNumber", "businessCategory", "invoiceType"}));
    const QJsonObject renew = QJsonDocument::fromJson(ZatcaServerService::renewBody("123456", onboarded())).object();
    EXPECT_EQ(keysInOrder(ZatcaServerService::renewBody("123456", onboarded())),
              QStringList({"otp", "environment", "certificatePem", "productionSecret", "companyNameAr", "companyNameEn",
                           "vatNumber", "crn", "branchName", "buildingNumber", "streetName", "district", "city",
                           "postalCode", "businessCategory"}));
    EXPECT_FALSE(renew.contains("privateKeyPem"));
    EXPECT_EQ(renew.value("branchName").toString(), "Main");
}

TEST_F(SigningClientTest, AnswersAreReadWhateverTheStatusCode) {
    struct Case {
        const char* id;
        FakeSigningService::Answer answer;
        QString status;
        QString message;
    };
    const QList<Case> cases = {
        {"ok", FakeSigningService::Answer::Success, "success", ""},
        {"refused", FakeSigningService::Answer::Refusal400, "error", FakeSigningService::messageFor("refused")},
        {"list", FakeSigningService::Answer::EmptyList, "error", "استجابة غير متوقّعة"},
        {"html", FakeSigningService::Answer::Html502, "error", "تعذّر قراءة الرد: 502"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        signing.answer(c.id, c.answer);
        const QJsonObject a = sign(c.id);
        EXPECT_EQ(a.value("status").toString(), c.status);
        EXPECT_EQ(a.value("message").toString(), c.message);
    }
    const FakeCompanyServer::Request last = signing.server().last();
    EXPECT_EQ(last.header("content-type"), "application/json");
    EXPECT_TRUE(last.header("authorization").isEmpty());
}

TEST_F(SigningClientTest, SilenceEndsAtTheLimitAndALookupFailureIsAnError) {
    ZatcaServerService::setTimeLimitsForTesting(300, 300);
    signing.answer("quiet", FakeSigningService::Answer::Silence);
    const QJsonObject quiet = sign("quiet");
    EXPECT_EQ(quiet.value("status").toString(), "error");
    EXPECT_FALSE(quiet.value("message").toString().isEmpty());

    prefs().setString("cloud_api_url", "https://signing.navo.invalid");
    const QJsonObject lost = sign("lost", 30000);
    EXPECT_EQ(lost.value("status").toString(), "error");
    EXPECT_FALSE(lost.value("message").toString().isEmpty());

    // Only this machine may be reached in plain http: nothing is sent.
    prefs().setString("cloud_api_url", "http://203.0.113.7");
    const int before = signing.signCount();
    const QJsonObject plain = sign("plain");
    EXPECT_EQ(plain.value("status").toString(), "error");
    EXPECT_TRUE(plain.value("message").toString().contains("https"));
    EXPECT_EQ(signing.signCount(), before);
}

TEST_F(SigningClientTest, OnboardingAndRenewalPostTheirBodiesToTheirPaths) {
    signing.server().replyJson(ZatcaServerService::kOnboardingPath,
                               QJsonObject{{"status", "success"}, {"productionCsid", "C"}, {"certificateExpiry", "2027-01-01"}});
    ZatcaOnboardingRequest r;
    r.otp = "123456";
    r.vatNumber = "300000000000003";
    std::optional<QJsonObject> answer;
    QObject receiver;
    ZatcaServerService::runOnboarding(r, &receiver, [&answer](const QJsonObject& a) { answer = a; });
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->value("productionCsid").toString(), "C");
    const QJsonObject sent = QJsonDocument::fromJson(signing.server().last().body).object();
    EXPECT_EQ(sent.value("invoiceType").toString(), "1100");
    EXPECT_EQ(sent.value("otp").toString(), "123456");

    answer.reset();
    ZatcaServerService::renewCertificate("654321", onboarded(), &receiver, [&answer](const QJsonObject& a) { answer = a; });
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(signing.server().last().path, ZatcaServerService::kRenewPath);
}
