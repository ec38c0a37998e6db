/*
 * Sets up a till whose sales, journal entries and invoice list the fake server already answers, so
 * a test only has to fill a cart and save it. A test calls makeCart or untaxedTeaCart first, acts
 * on the returned controller, then waits with saveEnds and counts the sale requests with sales.
 * Both helpers work on the one cart held here, so it must exist before saveEnds is called.
 */
#pragma once

#include "support/sales_carts.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/model/customers_model.h"
#include "data/model/items_model.h"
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

// The online cart against a company server on the loopback, signed in as a
// cashier of branch 3, with the server answering a sale with invoice 41.
class OnlinePosTest : public OnlineShopTest {
protected:
    static inline const QString kSale = QStringLiteral("/sales_invoice/add_sales_invoice.php");
    static inline const QString kJournal = QStringLiteral("/journal_entries/add_journal_entry_auto.php");
    static inline const QString kInvoices = QStringLiteral("/sales_invoice/view_all_invoices.php");

    void SetUp() override {
        OnlineShopTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        openShop(QStringLiteral("cashier"));
        server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 41}});
        server->replyJson(kJournal, {{"status", "success"}});
        serveEmptyList(kInvoices);
    }
    void TearDown() override {
        // The cart goes before the base class takes down what it works with.
        cart.reset();
        OnlineShopTest::TearDown();
    }

    // A second call destroys the previous cart, so references to it must not be used afterwards.
    SalesCartController& makeCart() {
        cart = SalesCarts::online();
        cart->onInit();
        return *cart;
    }
    // A new cart of one Tea at 100 untaxed, with nothing kept, shown or sent before it.
    SalesCartController& untaxedTeaCart() {
        // The stored cart is removed before makeCart, so the new controller has no old lines to
        // read back.
        prefs().remove(SalesCartBase::kCartKey);
        dialogs->clear();
        server->clearRequests();
        SalesCartController& c = makeCart();
        c.taxEnabled = false;
        c.taxPercentController.setText("0");
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        return c;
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

    int sales() const { return server->count(kSale); }
    // Call it after the save has started: with no save running it returns true at once.
    bool saveEnds() { return waitFor([this] { return !cart->isSaving; }, 6000); }

    std::unique_ptr<SalesCartController> cart;
};
