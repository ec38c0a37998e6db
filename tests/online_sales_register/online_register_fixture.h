#pragma once

#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_view_controller.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "support/client_replies.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/recording_dialogs.h"
#include "support/register_test_kit.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// The register against a company server on the loopback, signed in as user
// 9 (a cashier of branch 3 unless the test makes an administrator), with
// the list, the details of each invoice and the company record scripted.
class OnlineRegisterTest : public NavoTest {
protected:
    static inline const QString kList = QStringLiteral("/sales_invoice/view_all_invoices.php");
    static inline const QString kDetails = QStringLiteral("/sales_invoice/get_invoice_details.php");
    static inline const QString kAdd = QStringLiteral("/sales_invoice/add_sales_invoice_details.php");
    static inline const QString kUpdate = QStringLiteral("/sales_invoice/update_invoice_detail.php");
    static inline const QString kDelete = QStringLiteral("/sales_invoice/delete_invoice_detail.php");
    static inline const QString kCompany = RegisterTestKit::kCompany;

    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        RegisterTestKit::signInOnline(prefs());
        RegisterTestKit::mayChangeLines(prefs());
        asCashier();
        RegisterTestKit::serveBranchesAndCompany(*server, {{"return_date", "7"}});
        RegisterTestKit::serveDetails(*server, kDetails, &details);
        printer = new RegisterTestKit::Prints;
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
        clock = QDateTime::currentDateTime();
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        c.reset();
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }

    void asCashier() { signedInAs("cashier"); }
    void asAdmin() { signedInAs("admin"); }
    void signedInAs(const QString& type) {
        prefs().setString("userType", type);
        RegisterTestKit::serveManager(*server, type);
    }

    // A list row as the server sends it.
    static QJsonObject row(qint64 id, const QString& createdAt, double final, const QString& method = "cash",
                           const QString& customer = {}, const QString& branch = "3") {
        return {{"id", id}, {"branch_id", branch}, {"customer_name", customer}, {"delivery_number", ""},
                {"created_at", createdAt}, {"selected_payment_method", method}, {"total_amount", final},
                {"tax_amount", 0}, {"discount_amount", 0}, {"final_amount", final}};
    }
    // The list reply, and a detail record (one line) for each row unless given.
    void serveList(const QJsonArray& rows) {
        server->replyJson(kList, {{"status", "success"}, {"data", rows}});
        for (const QJsonValue& v : rows) {
            const QJsonObject o = v.toObject();
            const qint64 id = o.value("id").toVariant().toLongLong();
            if (details.contains(id)) continue;
            QJsonObject d = o;
            d.insert("details", QJsonArray{line(id * 10, "Tea", 1, o.value("final_amount").toVariant().toDouble())});
            d.insert("payments", QJsonArray{});
            details.insert(id, d);
        }
    }
    static QJsonObject line(qint64 id, const QString& name, double q, double price, const QJsonArray& addons = {}) {
        double addonsPrice = 0;
        for (const QJsonValue& a : addons) addonsPrice += a["addons_price"].toDouble() * a["addons_quantity"].toDouble();
        QJsonObject l{{"id", id}, {"product_name", name}, {"quantity", q}, {"unit_price", price},
                      {"addons_price", addonsPrice}, {"total_price", q * price + addonsPrice}, {"unit", "Cup"}};
        if (!addons.isEmpty()) l.insert("addons", addons);
        return l;
    }

    // The controller, loaded (list and first details) on the test's clock, filter pause 0.
    OnlineSalesInvoiceViewControllerImp& open() {
        c = std::make_unique<OnlineSalesInvoiceViewControllerImp>();
        c->setClock([this] { return clock; });
        c->setFilterDelayForTesting(0);
        const int before = server->count(kDetails);
        c->onInit();
        RegisterTestKit::waitForFirstLoad(*c, &OnlineSalesInvoiceViewControllerImp::currentInvoice, *server, kDetails, before);
        settle();
        return *c;
    }
    // Lets every reply in flight arrive and be taken in.
    void settle() {
        EXPECT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(c.get()); }, 8000)) << "a reply never came";
    }
    // Runs op, then waits for the details of `id` to be shown.
    bool shows(qint64 id, int ms = 8000) {
        return waitFor([&] { return c->currentInvoice && c->currentInvoice->id.value_or(0) == id; }, ms);
    }
    void filterNow() {
        ASSERT_TRUE(RegisterTestKit::filterPass(c.get()));
        settle();
    }
    // Waits for the answer of the next line request.
    bool lineAnswer(const std::function<void()>& op) {
        const bool ok = RegisterTestKit::waitForSignal(c.get(), &OnlineSalesInvoiceViewControllerImp::lineAnswered, op, 8000);
        settle();
        return ok;
    }
    QStringList dialogTexts() const { return RegisterTestKit::dialogTexts(dialogs); }
    // The form fields of a request in the order they were sent.
    static QStringList fieldOrder(const FakeCompanyServer::Request& r) {
        QStringList out;
        for (const auto& [k, v] : QUrlQuery(QString::fromUtf8(r.body)).queryItems()) out << k;
        return out;
    }
    FakeCompanyServer::Request lastOn(const QString& path) const { return RegisterTestKit::lastOn(*server, path); }
    static QString isoUtc(const QDateTime& t) { return t.toUTC().toString(Qt::ISODate); }
    static QString qrOf(const QByteArray& pdf) { return RegisterTestKit::qrOf(pdf); }

    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<OnlineSalesInvoiceViewControllerImp> c;
    QHash<qint64, QJsonObject> details;
    RegisterTestKit::Prints* printer = nullptr;
    QDateTime clock;
};
