#pragma once

#include "controller/purchases/purchases_invoice_view_controller.h"
#include "data/data_source/remote/purchases_register/online_purchases_register_store.h"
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
class OnlinePurchasesRegisterTest : public RegisterTestKit::OnlineRegisterShop<PurchasesInvoiceViewControllerImp> {
protected:
    OnlinePurchasesRegisterTest() : OnlineRegisterShop(kDetails) {
        makeController = [this] {
            auto made = std::make_unique<OnlinePurchasesRegisterStore>();
            store = made.get();
            return std::make_unique<PurchasesInvoiceViewControllerImp>(std::move(made));
        };
    }

    static inline const QString kList = QStringLiteral("/purchases_invoice/view_all_invoices.php");
    static inline const QString kDetails = QStringLiteral("/purchases_invoice/get_invoice_details.php");
    static inline const QString kAdd = QStringLiteral("/purchases_invoice/add_purchases_invoice_details.php");
    static inline const QString kUpdate = QStringLiteral("/purchases_invoice/update_invoice_detail.php");
    static inline const QString kDelete = QStringLiteral("/purchases_invoice/delete_invoice_detail.php");
    static inline const QString kItems = QStringLiteral("/items/viewitems.php");
    static inline const QString kCompany = RegisterTestKit::kCompany;

    void SetUp() override {
        OnlineRegisterShop::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString("selected_branch_id", "3");
        RegisterTestKit::serveBranchesAndCompany(*server);
        printer = new RecordingPrintOutput;
        Services::put<PrintOutput>(printer, true);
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
        serveListAndDetails(kList, rows, [](QJsonObject& d) {
            d.insert("details", QJsonArray{line(d.value("id").toVariant().toLongLong() * 10, "Rice", 1,
                                                d.value("final_amount").toVariant().toDouble())});
        });
    }
    static QJsonObject line(qint64 id, const QString& name, double q, double price) {
        return {{"id", id}, {"product_name", name}, {"quantity", q}, {"unit_price", price},
                {"total_price", q * price}, {"unit", "Bag"}};
    }
    // created_at `minutes` before the test's clock, as local text.
    QString minutesAgo(qint64 minutes) const { return clock.addSecs(-60 * minutes).toString("yyyy-MM-ddTHH:mm:ss"); }

    bool shows(qint64 id, int ms = 8000) {
        return waitFor([&] { return c->selectedInvoice && c->selectedInvoice->id.value_or(0) == id; }, ms);
    }
    // The form fields of a request as sent, in order.
    static QList<QPair<QString, QString>> fieldsOf(const FakeCompanyServer::Request& r) {
        return QUrlQuery(QString::fromUtf8(r.body)).queryItems(QUrl::FullyDecoded);
    }
    RecordingPrintOutput* printer = nullptr;
    // The store of the register open() made.
    OnlinePurchasesRegisterStore* store = nullptr;
};
