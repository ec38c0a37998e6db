#pragma once

#include "support/purchase_carts.h"
#include "core/functions/kill_points.h"
#include "controller/purchases/online_purchase_items.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/model/items_model.h"
#include "data/model/supplier_model.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/recording_dialogs.h"
#include "support/shop_kit.h"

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
class OnlinePurchasesTest : public OnlineShopTest {
protected:
    static inline const QString kSave = QStringLiteral("/purchases_invoice/add_purchases_invoice.php");
    static inline const QString kJournal = QStringLiteral("/journal_entries/add_journal_entry_auto.php");
    static inline const QString kInvoices = QStringLiteral("/purchases_invoice/view_all_invoices.php");
    static inline const QString kBoxes = QStringLiteral("/treasury_and_bank/view_treasuries.php");
    static inline const QString kAll = QStringLiteral("/purchases_invoice/viewallinvoiceitems.php");
    static inline const QString kCategories = QStringLiteral("/purchases_invoice/viewinvoicecategories.php");

    void SetUp() override {
        OnlineShopTest::SetUp();
        if (HasFatalFailure()) return;
        openShop(QStringLiteral("user"));
        server->replyJson(kSave, {{"status", "success"}, {"invoice_id", "51"}});
        server->replyJson(kJournal, {{"status", "success"}});
        serveEmptyList(kInvoices);
        boxes({QJsonObject{{"id", "1"}, {"is_default", "1"}, {"current_balance", "5000"}}});
    }
    void TearDown() override {
        KillPoints::set(KillPoints::Store::OnlinePurchases, {});
        cart.reset();
        OnlineShopTest::TearDown();
    }

    void boxes(const QJsonArray& list) { serveRows(kBoxes, list); }

    PurchasesCartController& makeCart() {
        cart = PurchaseCarts::online();
        cart->onInit();
        return *cart;
    }

    static SupplierModel supplier(const QString& id, const QString& name) {
        SupplierModel s;
        s.id = id;
        s.name = name;
        s.balance = QStringLiteral("0");
        return s;
    }

    int saves() const { return server->count(kSave); }
    // The save has ended (its dialogs shown): either the cart stopped saving
    // after a request went out, or a refusal came before any.
    bool saveEnds() { return waitFor([this] { return !cart->isSaving; }, 6000); }

    std::unique_ptr<PurchasesCartController> cart;
};
