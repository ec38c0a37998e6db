#pragma once

#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_view_controller.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "support/client_replies.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/recording_dialogs.h"
#include "support/recording_print_output.h"
#include "support/register_test_kit.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// The purchase register against a company server on the loopback, signed
// in as user 9 (a cashier of branch 3 unless the test makes an
// administrator) on a device whose branch is 3, with the list, the details
// of each invoice and the company record scripted.
class OnlinePurchasesRegisterTest : public NavoTest {
protected:
    static inline const QString kList = QStringLiteral("/purchases_invoice/view_all_invoices.php");
    static inline const QString kDetails = QStringLiteral("/purchases_invoice/get_invoice_details.php");
    static inline const QString kAdd = QStringLiteral("/purchases_invoice/add_purchases_invoice_details.php");
    static inline const QString kUpdate = QStringLiteral("/purchases_invoice/update_invoice_detail.php");
    static inline const QString kDelete = QStringLiteral("/purchases_invoice/delete_invoice_detail.php");
    static inline const QString kItems = QStringLiteral("/items/viewitems.php");
    static inline const QString kCompany = RegisterTestKit::kCompany;

    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        RegisterTestKit::signInOnline(prefs());
        prefs().setString("selected_branch_id", "3");
        RegisterTestKit::mayChangeLines(prefs());
        asCashier();
        RegisterTestKit::serveBranchesAndCompany(*server);
        RegisterTestKit::serveDetails(*server, kDetails, &details);
        printer = new RecordingPrintOutput;
        Services::put<PrintOutput>(printer, true);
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
                           const QString& supplier = {}, const QString& branch = "3") {
        return {{"id", id}, {"branch_id", branch}, {"supplier_name", supplier}, {"created_at", createdAt},
                {"selected_payment_method", method}, {"total_amount", final}, {"tax_amount", 0},
                {"discount_amount", 0}, {"final_amount", final}};
    }
    // The list reply, and a detail record (one line) for each row unless given.
    void serveList(const QJsonArray& rows) {
        server->replyJson(kList, {{"status", "success"}, {"data", rows}});
        for (const QJsonValue& v : rows) {
            const QJsonObject o = v.toObject();
            const qint64 id = o.value("id").toVariant().toLongLong();
            if (details.contains(id)) continue;
            QJsonObject d = o;
            d.insert("details", QJsonArray{line(id * 10, "Rice", 1, o.value("final_amount").toVariant().toDouble())});
            details.insert(id, d);
        }
    }
    static QJsonObject line(qint64 id, const QString& name, double q, double price) {
        return {{"id", id}, {"product_name", name}, {"quantity", q}, {"unit_price", price},
                {"total_price", q * price}, {"unit", "Bag"}};
    }
    // created_at `minutes` before the test's clock, as local text.
    QString minutesAgo(qint64 minutes) const { return clock.addSecs(-60 * minutes).toString("yyyy-MM-ddTHH:mm:ss"); }

    // The controller, loaded (list and first details) on the test's clock, filter pause 0.
    OnlinePurchasesInvoiceViewControllerImp& open() {
        c = std::make_unique<OnlinePurchasesInvoiceViewControllerImp>();
        c->setClock([this] { return clock; });
        c->setFilterDelayForTesting(0);
        const int before = server->count(kDetails);
        c->onInit();
        RegisterTestKit::waitForFirstLoad(*c, &OnlinePurchasesInvoiceViewControllerImp::currentInvoice, *server, kDetails, before);
        settle();
        return *c;
    }
    // Lets every reply in flight arrive and be taken in.
    void settle() {
        EXPECT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(c.get()); }, 8000)) << "a reply never came";
    }
    bool shows(qint64 id, int ms = 8000) {
        return waitFor([&] { return c->selectedInvoice && c->selectedInvoice->id.value_or(0) == id; }, ms);
    }
    void filterNow() {
        ASSERT_TRUE(RegisterTestKit::filterPass(c.get()));
        settle();
    }
    // Waits for the answer of the next line request.
    bool lineAnswer(const std::function<void()>& op) {
        const bool ok =
            RegisterTestKit::waitForSignal(c.get(), &OnlinePurchasesInvoiceViewControllerImp::lineAnswered, op, 8000);
        settle();
        return ok;
    }
    QStringList dialogTexts() const { return RegisterTestKit::dialogTexts(dialogs); }
    // The form fields of a request as sent, in order.
    static QList<QPair<QString, QString>> fieldsOf(const FakeCompanyServer::Request& r) {
        return QUrlQuery(QString::fromUtf8(r.body)).queryItems(QUrl::FullyDecoded);
    }
    FakeCompanyServer::Request lastOn(const QString& path) const { return RegisterTestKit::lastOn(*server, path); }

    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<OnlinePurchasesInvoiceViewControllerImp> c;
    QHash<qint64, QJsonObject> details;
    RecordingPrintOutput* printer = nullptr;
    QDateTime clock;
};
