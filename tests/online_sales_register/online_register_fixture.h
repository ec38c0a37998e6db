#pragma once

#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/remote/sales_register/online_sales_register_store.h"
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
class OnlineRegisterTest : public RegisterTestKit::OnlineRegisterShop<SalesInvoiceViewControllerImp> {
protected:
    OnlineRegisterTest() : OnlineRegisterShop(kDetails) {
        makeController = [this] {
            auto made = std::make_unique<OnlineSalesRegisterStore>();
            store = made.get();
            return std::make_unique<SalesInvoiceViewControllerImp>(std::move(made));
        };
    }

    static inline const QString kList = QStringLiteral("/sales_invoice/view_all_invoices.php");
    static inline const QString kDetails = QStringLiteral("/sales_invoice/get_invoice_details.php");
    static inline const QString kAdd = QStringLiteral("/sales_invoice/add_sales_invoice_details.php");
    static inline const QString kUpdate = QStringLiteral("/sales_invoice/update_invoice_detail.php");
    static inline const QString kDelete = QStringLiteral("/sales_invoice/delete_invoice_detail.php");
    static inline const QString kCompany = RegisterTestKit::kCompany;

    void SetUp() override {
        OnlineRegisterShop::SetUp();
        if (HasFatalFailure()) return;
        RegisterTestKit::serveBranchesAndCompany(*server, {{"return_date", "7"}});
        printer = new RegisterTestKit::Prints;
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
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
        serveListAndDetails(kList, rows, [](QJsonObject& d) {
            d.insert("details", QJsonArray{line(d.value("id").toVariant().toLongLong() * 10, "Tea", 1,
                                                d.value("final_amount").toVariant().toDouble())});
            d.insert("payments", QJsonArray{});
        });
    }
    static QJsonObject line(qint64 id, const QString& name, double q, double price, const QJsonArray& addons = {}) {
        double addonsPrice = 0;
        for (const QJsonValue& a : addons) addonsPrice += a["addons_price"].toDouble() * a["addons_quantity"].toDouble();
        QJsonObject l{{"id", id}, {"product_name", name}, {"quantity", q}, {"unit_price", price},
                      {"addons_price", addonsPrice}, {"total_price", q * price + addonsPrice}, {"unit", "Cup"}};
        if (!addons.isEmpty()) l.insert("addons", addons);
        return l;
    }

    // Runs op, then waits for the details of `id` to be shown.
    bool shows(qint64 id, int ms = 8000) {
        return waitFor([&] { return c->currentInvoice && c->currentInvoice->id.value_or(0) == id; }, ms);
    }
    // The form fields of a request in the order they were sent.
    static QStringList fieldOrder(const FakeCompanyServer::Request& r) {
        QStringList out;
        for (const auto& [k, v] : QUrlQuery(QString::fromUtf8(r.body)).queryItems()) out << k;
        return out;
    }
    static QString isoUtc(const QDateTime& t) { return t.toUTC().toString(Qt::ISODate); }
    static QString qrOf(const QByteArray& pdf) { return RegisterTestKit::qrOf(pdf); }

    RegisterTestKit::Prints* printer = nullptr;
    // The store of the register open() made.
    OnlineSalesRegisterStore* store = nullptr;
};
