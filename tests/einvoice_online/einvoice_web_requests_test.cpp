/*
 * Sends the e-invoice web requests to a fake company server and checks both directions: the path,
 * headers and fields that go out, and the map that comes back to the callback. Each request is
 * wrapped as a Call, a closure still lacking its receiver and callback; ask() supplies both, waits
 * for the answer and returns it, so the tests read top to bottom although the requests are
 * asynchronous. A reply has to be set on the server before the request that should get it, and
 * server->last() then gives what was received.
 */
#include "einvoice_online_fixture.h"

#include "core/class/secure_http_client.h"
#include "zatca_settings/services/zatca_server_service.h"

#include <QJsonArray>

namespace {

class EInvoiceWebRequestsTest : public EInvoiceOnlineTest {
protected:
    using Call = std::function<void(QObject*, ZatcaWebService::Done)>;
    // Turns one asynchronous request into a plain return value. The callback writes to this
    // function's locals by reference, so the receiver is a local too and lives just as long as the
    // wait. When time runs out the test is marked as failed but goes on with an empty map, whose
    // lookups give empty strings.
    QVariantMap ask(const Call& call, int timeoutMs = 6000) {
        QVariantMap out;
        // A flag of its own, because an empty map could also be a real answer.
        bool done = false;
        QObject receiver;
        call(&receiver, [&](const QVariantMap& a) {
            out = a;
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }, timeoutMs));
        return out;
    }
    // Company data for the onboarding tests. Neither environment nor invoiceType is set here, so
    // the values the test finds for them in the body are supplied by the code under test.
    static ZatcaOnboardingRequest onboarding() {
        ZatcaOnboardingRequest r;
        r.otp = "123456";
        r.companyNameAr = "متجر";
        r.companyNameEn = "Shop";
        r.vatNumber = "300000000000003";
        r.crn = "1010";
        r.branchName = "Main";
        r.buildingNumber = "1";
        r.streetName = "King Fahd";
        r.district = "Olaya";
        r.city = "Riyadh";
        r.postalCode = "12211";
        r.additionalNumber = "5678";
        r.businessCategory = "General";
        return r;
    }
    // The submission is captured by copy: changing s afterwards does not touch a Call already
    // made, so submit(s) has to be called again after each change.
    static Call submit(const ZatcaWebService::Submission& s) {
        return [s](QObject* r, ZatcaWebService::Done d) { ZatcaWebService::signAndSubmit(s, r, std::move(d)); };
    }
    static Call list() {
        return [](QObject* r, ZatcaWebService::Done d) { ZatcaWebService::getInvoicesList(r, std::move(d)); };
    }
    static Call settings() {
        return [](QObject* r, ZatcaWebService::Done d) { ZatcaWebService::getSettings(r, std::move(d)); };
    }
    static Call onboard(bool confirm) {
        return [confirm](QObject* r, ZatcaWebService::Done d) {
            ZatcaWebService::runOnboarding(onboarding(), confirm, r, std::move(d));
        };
    }
};

// The fields are compared by position, so a reordering fails as well as a missing or extra one.
TEST_F(EInvoiceWebRequestsTest, SignAndSubmitSendsItsFieldsInOrderAndNothingElse) {
    ZatcaWebService::Submission s;
    s.invoiceId = "INV-7";
    s.invoiceType = "simplified";
    s.items = {QVariantMap{{"name", "Tea"}, {"qty", 2}}};
    s.netAmount = 100;
    s.vatAmount = 15;
    server->replyJson("/zatca/sign_and_submit.php", QJsonObject{{"status", "success"}});
    EXPECT_EQ(ask(submit(s)).value("status").toString(), "success");
    FakeCompanyServer::Request r = server->last();
    EXPECT_EQ(r.path, "/zatca/sign_and_submit.php");
    EXPECT_EQ(r.method, "POST");
    EXPECT_TRUE(r.header("content-type").startsWith("application/x-www-form-urlencoded"));
    const auto fields = formInOrder(r.body);
    // An assertion and not an expectation: the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(fields.size(), 5) << r.body.toStdString();
    EXPECT_EQ(fields[0], (std::pair<QString, QString>{"invoiceId", "INV-7"}));
    EXPECT_EQ(fields[1], (std::pair<QString, QString>{"invoiceType", "simplified"}));
    // Whole amounts keep one decimal on the wire: 100 goes out as "100.0" and 15 as "15.0".
    EXPECT_EQ(fields[2], (std::pair<QString, QString>{"netAmount", "100.0"}));
    EXPECT_EQ(fields[3], (std::pair<QString, QString>{"vatAmount", "15.0"}));
    EXPECT_EQ(fields[4].first, "items");
    // The items travel as JSON text inside one form field. They are parsed before comparing, so
    // spacing and key order within an item do not matter.
    EXPECT_EQ(QJsonDocument::fromJson(fields[4].second.toUtf8()).array(),
              (QJsonArray{QJsonObject{{"name", "Tea"}, {"qty", 2}}}));

    // A standard invoice with its customer; 115 as "115.0", 17.25 as itself.
    s.invoiceType = "standard";
    s.netAmount = 115;
    s.vatAmount = 17.25;
    // The "&" is the point of this name: sent unescaped it would end the field and start another,
    // and both the list of names and the value read back below would differ.
    s.customerName = "شركة الريان & أبناؤه";
    s.customerVatNumber = "311111111111113";
    s.customerStreet = "Olaya St";
    ask(submit(s));
    const auto withCustomer = formInOrder(server->last().body);
    QStringList names;
    for (const auto& f : withCustomer) names << f.first;
    EXPECT_EQ(names, (QStringList{"invoiceId", "invoiceType", "netAmount", "vatAmount", "items", "customerName",
                                  "customerVatNumber", "customerStreet"}));
    EXPECT_EQ(withCustomer[2].second, "115.0");
    EXPECT_EQ(withCustomer[3].second, "17.25");
    EXPECT_EQ(withCustomer[5].second, QStringLiteral("شركة الريان & أبناؤه"));
    EXPECT_FALSE(names.contains("branch_id"));

    // Only the name: the other customer fields stay out.
    s.customerVatNumber.reset();
    s.customerStreet.reset();
    ask(submit(s));
    // Five fixed fields plus customerName make 6. A customer field without a value leaves out its
    // key; it is not sent as an empty one.
    EXPECT_EQ(formInOrder(server->last().body).size(), 6);
}

// The call takes no filter, so the status and the limit are fixed by the service. The answer is
// ignored, as only the recorded request matters here.
TEST_F(EInvoiceWebRequestsTest, TheListAsksForEverythingUpToFiveHundred) {
    ask(list());
    const FakeCompanyServer::Request r = server->last();
    EXPECT_EQ(r.path, "/zatca/invoices_list.php");
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(formInOrder(r.body), (QList<std::pair<QString, QString>>{{"status", "all"}, {"limit", "500"}}));
}

TEST_F(EInvoiceWebRequestsTest, OnboardingAndRenewalSendJsonInTheServersOrder) {
    server->replyJson("/zatca/onboarding.php", QJsonObject{{"status", "success"}});
    ask(onboard(false));
    FakeCompanyServer::Request r = server->last();
    EXPECT_EQ(r.path, "/zatca/onboarding.php");
    EXPECT_EQ(r.header("content-type"), "application/json");
    // Read from the raw body, since QJsonObject sorts its keys and the order sent would be lost
    // after parsing.
    EXPECT_EQ(keysInOrder(r.body),
              (QStringList{"otp", "environment", "companyNameAr", "companyNameEn", "vatNumber", "crn", "branchName", "buildingNumber",
                           "streetName", "district", "city", "postalCode", "additionalNumber", "businessCategory", "invoiceType",
                           "confirmReactivate"}));
    QJsonObject o = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(o.value("environment").toString(), "production");
    EXPECT_EQ(o.value("invoiceType").toString(), "1100");
    EXPECT_EQ(o.value("companyNameAr").toString(), QStringLiteral("متجر"));
    // Compared as a JSON value: toBool() would also give false for a missing key or for the text
    // "false".
    EXPECT_EQ(o.value("confirmReactivate"), QJsonValue(false));
    ask(onboard(true));
    EXPECT_EQ(QJsonDocument::fromJson(server->last().body).object().value("confirmReactivate"), QJsonValue(true));

    ask([](QObject* rc, ZatcaWebService::Done d) { ZatcaWebService::renewCertificate("777", rc, std::move(d)); });
    r = server->last();
    EXPECT_EQ(r.path, "/zatca/renew.php");
    EXPECT_EQ(r.header("content-type"), "application/json");
    // Comparing the whole object also shows that nothing travels besides the otp.
    EXPECT_EQ(QJsonDocument::fromJson(r.body).object(), (QJsonObject{{"otp", "777"}}));
}

TEST_F(EInvoiceWebRequestsTest, RepliesAreReadWhateverTheirStatusAndOddOnesBecomeErrors) {
    struct Case {
        const char* name;
        QByteArray body;
        int status;
        QString message;  // empty: the object comes back as it is
    };
    // Three outcomes are told apart. A body that is JSON but no object, like [1,2], is unexpected;
    // one that cannot be read as JSON, like the HTML page or an empty body, is invalid; an object
    // passes through with its own message, even with status 500.
    const QList<Case> cases = {
        {"null", "null", 200, QStringLiteral("رد غير متوقع")},
        {"a list", "[1,2]", 200, QStringLiteral("رد غير متوقع")},
        {"empty body", "", 200, QStringLiteral("رد غير صالح")},
        {"html page", "<html><body>Fatal error</body></html>", 500, QStringLiteral("رد غير صالح")},
        {"object on 500", R"({"status":"error","message":"Quota"})", 500, QStringLiteral("Quota")},
    };
    // The same body is set on all four paths before any call, so each case gives four answers, one
    // for each kind of request.
    for (const Case& c : cases) {
        for (const QString& path : {QStringLiteral("/zatca/get_settings.php"), QStringLiteral("/zatca/invoices_list.php"),
                                    QStringLiteral("/zatca/sign_and_submit.php"), QStringLiteral("/zatca/onboarding.php")}) {
            server->replyRaw(path, c.body, c.status, "application/json");
        }
        for (const Call& call : {settings(), list(), submit({}), onboard(false)}) {
            const QVariantMap a = ask(call);
            EXPECT_EQ(a.value("status").toString(), "error") << c.name;
            EXPECT_EQ(a.value("message").toString(), c.message) << c.name;
            // Errors made on this side carry the body received under "raw". The Quota reply is the
            // server's own object, so it is left out of this check.
            if (c.message != QLatin1String("Quota")) {
                EXPECT_EQ(a.value("raw").toString(), QString::fromUtf8(c.body)) << c.name;
            }
        }
    }
}

TEST_F(EInvoiceWebRequestsTest, ASilentServerIsGivenUpWithinEachRequestsLimit) {
    // The limits shrink to 300 to 500 ms while ask() below waits 3000 ms, so a request that keeps
    // its limit answers long before the wait gives up.
    ZatcaWebService::setLimitsForTesting(
        {.getSettingsMs = 300, .signAndSubmitMs = 400, .invoicesListMs = 300, .onboardingMs = 500, .renewMs = 500});
    for (const QString& path : {QStringLiteral("/zatca/get_settings.php"), QStringLiteral("/zatca/invoices_list.php"),
                                QStringLiteral("/zatca/sign_and_submit.php"), QStringLiteral("/zatca/onboarding.php")})
        server->replyNever(path);
    struct Case {
        const char* name;
        Call call;
        QString message;
    };
    // The trust bundle is read at the program's first request, before that
    // request's limit starts: read here, its cost (many times larger under
    // the sanitizers) is not taken for the limit's.
    SecureHttpClient::configuration();
    for (const Case& c : {Case{"settings", settings(), QStringLiteral("تعذّر الاتصال")},
                          Case{"submit", submit({}), QStringLiteral("تعذّر إرسال الفاتورة")},
                          Case{"list", list(), QStringLiteral("تعذّر جلب الفواتير")}}) {
        const QVariantMap a = ask(c.call, 3000);
        EXPECT_EQ(a.value("status").toString(), "error") << c.name;
        EXPECT_EQ(a.value("message").toString(), c.message) << c.name;
        // Ended by the request's own limit, not by the wait for it here.
        EXPECT_EQ(a.value("detail").toString(), "timed out") << c.name;
    }
    // Onboarding is checked apart because its error has another shape: there is some message, but
    // no "detail" key.
    const QVariantMap late = ask(onboard(false), 3000);
    EXPECT_EQ(late.value("status").toString(), "error");
    EXPECT_FALSE(late.value("message").toString().isEmpty());
    EXPECT_FALSE(late.contains("detail"));

    // No address at all: the same errors, at once.
    prefs().setString("api_url", "");
    // The emptied address is loaded into AppLink before the next request is made.
    AppLink::loadApiUrl();
    EXPECT_EQ(ask(list(), 1000).value("message").toString(), QStringLiteral("تعذّر جلب الفواتير"));
}

}  // namespace
