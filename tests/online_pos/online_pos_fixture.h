#pragma once

#include "controller/online_controller/online_sales_cart_controller/online_sales_cart_controller.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/model/customers_model.h"
#include "data/model/items_model.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/recording_dialogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>

#include <memory>
#include <utility>

// The online cart against a company server on the loopback, signed in as a
// cashier of branch 3, with the server answering a sale with invoice 41.
class OnlinePosTest : public NavoTest {
protected:
    static inline const QString kSale = QStringLiteral("/sales_invoice/add_sales_invoice.php");
    static inline const QString kJournal = QStringLiteral("/journal_entries/add_journal_entry_auto.php");
    static inline const QString kInvoices = QStringLiteral("/sales_invoice/view_all_invoices.php");

    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
        prefs().setString(QStringLiteral("selected_branch_id"), QStringLiteral("3"));
        server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"},
                                                           {"name_en", "Oasis"}, {"logo", ""}}}}});
        server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 41}});
        server->replyJson(kJournal, {{"status", "success"}});
        server->replyJson(kInvoices, {{"status", "success"}, {"data", QJsonArray{}}});
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        cart.reset();
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }

    OnlineSalesCartController& makeCart() {
        cart = std::make_unique<OnlineSalesCartController>();
        cart->onInit();
        return *cart;
    }

    static ItemsModel item(const QString& id, const QString& en, const QString& barcode = {}) {
        ItemsModel m;
        m.itemsId = id;
        m.itemsNameAr = en + QStringLiteral(" ع");
        m.itemsNameEn = en;
        m.itemsBarcode = barcode;
        m.itemsImage = QString();
        m.itemsCategoriesId = QStringLiteral("1");
        return m;
    }

    static CustomersModel customer(const QString& id, const QString& name, const QString& balance = QStringLiteral("0"),
                                   const QString& limit = QStringLiteral("0")) {
        CustomersModel c;
        c.id = id;
        c.name = name;
        c.balance = balance;
        c.creditLimit = limit;
        c.taxNumber = QStringLiteral("300000000000003");
        c.address = QStringLiteral("Riyadh");
        return c;
    }

    // The form fields of a request in the order they were sent.
    static QList<std::pair<QString, QString>> sentFields(const FakeCompanyServer::Request& r) {
        QList<std::pair<QString, QString>> out;
        for (const QByteArray& pair : r.body.split('&')) {
            if (pair.isEmpty()) continue;
            const qsizetype eq = pair.indexOf('=');
            QByteArray k = pair.left(eq), v = pair.mid(eq + 1);
            k.replace('+', ' ');
            v.replace('+', ' ');
            out.append({QUrl::fromPercentEncoding(k), QUrl::fromPercentEncoding(v)});
        }
        return out;
    }
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const FakeCompanyServer::Request& r : server->requests())
            if (r.path == path) out.append(r);
        return out;
    }
    int sales() const { return server->count(kSale); }
    bool saveEnds() { return waitFor([this] { return !cart->isSaving; }, 6000); }
    // The messages shown so far, in order.
    QStringList messages() const {
        QStringList out;
        for (const RecordingDialogs::Shown& s : dialogs->shown()) out.append(s.request.message);
        return out;
    }
    bool shownId(const QString& id) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.id == id) return true;
        return false;
    }

    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<OnlineSalesCartController> cart;
};
