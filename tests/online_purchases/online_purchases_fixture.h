#pragma once

#include "controller/online_controller/online_purchases_cart_controller/online_purchases_cart_controller.h"
#include "core/functions/kill_points.h"
#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_add_controller.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/model/items_model.h"
#include "data/model/supplier_model.h"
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

// The online purchase cart against a company server on the loopback, signed
// in as a user of branch 3, the server storing a purchase as invoice 51 and
// holding one default cash box of 5000.
class OnlinePurchasesTest : public NavoTest {
protected:
    static inline const QString kSave = QStringLiteral("/purchases_invoice/add_purchases_invoice.php");
    static inline const QString kJournal = QStringLiteral("/journal_entries/add_journal_entry_auto.php");
    static inline const QString kInvoices = QStringLiteral("/purchases_invoice/view_all_invoices.php");
    static inline const QString kBoxes = QStringLiteral("/treasury_and_bank/view_treasuries.php");
    static inline const QString kAll = QStringLiteral("/purchases_invoice/viewallinvoiceitems.php");
    static inline const QString kCategories = QStringLiteral("/purchases_invoice/viewinvoicecategories.php");

    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("user"));
        prefs().setString(QStringLiteral("selected_branch_id"), QStringLiteral("3"));
        server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"},
                                                           {"name_en", "Oasis"}, {"logo", ""}}}}});
        server->replyJson(kSave, {{"status", "success"}, {"invoice_id", "51"}});
        server->replyJson(kJournal, {{"status", "success"}});
        server->replyJson(kInvoices, {{"status", "success"}, {"data", QJsonArray{}}});
        boxes({QJsonObject{{"id", "1"}, {"is_default", "1"}, {"current_balance", "5000"}}});
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        KillPoints::set(KillPoints::Store::OnlinePurchases, {});
        cart.reset();
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }

    void boxes(const QJsonArray& list) { server->replyJson(kBoxes, {{"status", "success"}, {"data", list}}); }

    OnlinePurchasesCartController& makeCart() {
        cart = std::make_unique<OnlinePurchasesCartController>();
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

    static SupplierModel supplier(const QString& id, const QString& name) {
        SupplierModel s;
        s.id = id;
        s.name = name;
        s.balance = QStringLiteral("0");
        return s;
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
    int saves() const { return server->count(kSave); }
    // The save has ended (its dialogs shown): either the cart stopped saving
    // after a request went out, or a refusal came before any.
    bool saveEnds() { return waitFor([this] { return !cart->isSaving; }, 6000); }
    bool shownId(const QString& id) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.id == id) return true;
        return false;
    }
    QStringList messages() const {
        QStringList out;
        for (const RecordingDialogs::Shown& s : dialogs->shown()) out.append(s.request.message);
        return out;
    }

    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<OnlinePurchasesCartController> cart;
};
