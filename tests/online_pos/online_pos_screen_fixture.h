/*
 * Drives the real sales screen through its window while the fake server supplies the data. SetUp
 * lays down the answers, openPos builds the navigation and returns the page, and openDialog finds
 * the dialogs that clicks bring up. The page works on its own cart, reached through page->cart();
 * openPos does not fill the base fixture's cart, so saveEnds is not for these tests.
 */
#pragma once

// The online sales screen opened as the program opens it, against a company
// server that lists two items (Tea "123", Cup "222"), a unit (box at 10), an
// add-on (Cheese at 5) and a customer.
#include "online_pos/online_pos_fixture.h"

#include "core/services/my_services.h"
#include "routes/sales_routes.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/payment/payment_kind_option.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QApplication>

inline QJsonObject screenItem(int id, const QString& en, const QString& barcode) {
    return {{"items_id", id}, {"items_name_ar", en + " ع"}, {"items_name_en", en}, {"items_barcode", barcode},
            {"items_image", ""}, {"items_categories_id", "1"}};
}

class OnlinePosScreenTest : public OnlinePosTest {
protected:
    // A test may replace any of these answers after SetUp, but must do so before openPos for the
    // page's first load to see it. The prices carry into the expected sums: two boxes at 10 with
    // the add-on at 5 make 25, or 28.75 with 15 percent tax.
    void SetUp() override {
        OnlinePosTest::SetUp();
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"name", "Sara"}, {"user_type", "cashier"}, {"branch_id", 3}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "ف"}, {"name_en", "B"}}}}});
        server->replyJson("/sales_invoice/viewallinvoiceitems.php",
                          {{"status", "success"},
                           {"data", QJsonArray{screenItem(1, "Tea", "123"), screenItem(2, "Cup", "222")}}});
        // The list sits one level deeper than in the other answers, under "categories" and then
        // "data"; here it is empty.
        server->replyJson("/sales_invoice/viewinvoicecategories.php",
                          {{"status", "success"}, {"categories", QJsonObject{{"data", QJsonArray{}}}}});
        server->replyJson("/items/get_units.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"unit_name_ar", "علبة"}, {"unit_name_en", "box"},
                                                           {"unit_price", "10"}, {"quantity", "50"}}}}});
        server->replyJson("/items/get_addons.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"addons_name_ar", "جبن"}, {"addons_name_en", "Cheese"},
                                                           {"addons_price", "5"}}}}});
        server->replyJson("/customers/viewcustomers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 5}, {"name", "Ali"}, {"balance", "-250"}, {"credit_limit", "0"}}}}});
    }
    // The screens are destroyed first, while the server and services their pages use are still
    // there.
    void TearDown() override {
        screens.reset();
        OnlinePosTest::TearDown();
    }
    // Returns null when the page is not in the stack, so callers check the pointer before use.
    OnlineSalesInvoiceAdd* openPos() {
        prefs().setString("lang", MyServices::instance()->lang);
        screens = std::make_unique<RealScreens>(QList<AppRoute>{
            SalesRoutes::onlineSalesInvoiceAdd(), RealScreens::standIn("/onlineSalesInvoiceView"),
            RealScreens::standIn("/onlineHome"), RealScreens::standIn("/onlineCustomersAdd")});
        screens->nav()->to("/onlineSalesInvoiceAdd");
        RealScreens::settle();
        return screens->stack()->findChild<OnlineSalesInvoiceAdd*>();
    }
    // A dialog may be a window of its own or a child inside one, so each top-level widget is tried
    // first and then its descendants. Hidden ones are passed over, and null means none is open
    // yet, which lets waitFor poll this.
    template <class D> static D* openDialog() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<D*>(top); d && d->isVisible()) return d;
            for (D* d : top->findChildren<D*>())
                if (d->isVisible()) return d;
        }
        return nullptr;
    }
    // Pays the till's cart in cash (50) through its payment dialog and
    // presses Save, as the cashier does.
    bool payAndSave(OnlineSalesInvoiceAdd* page) {
        WindowInput::click(page->bottomBar()->continueButton());
        InvoiceOptionsDialog* pay = nullptr;
        // The condition also stores the dialog it finds, so pay is set once the wait succeeds.
        if (!waitFor([&] { return (pay = openDialog<InvoiceOptionsDialog>()) != nullptr; }, 3000)) return false;
        WindowInput::click(pay->kindOption("cash_payment"));
        for (const char* key : {"5", "0"}) WindowInput::click(pay->keypadKey(key));
        WindowInput::click(pay->saveButton());
        // True means that Save was clicked, not that the sale has ended; the caller still has to
        // wait for the result.
        return true;
    }
    std::unique_ptr<RealScreens> screens;
};

