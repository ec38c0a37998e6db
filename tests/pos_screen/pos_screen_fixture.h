#pragma once

#include "sales_store/sales_store_fixture.h"

#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "controller/local_controller/sales/sales_invoice_printer.h"

#include "controller/local_controller/sales/local_sales_invoice_add_controller.h"
#include "routes/sales_routes.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "support/real_screens.h"
#include "core/services/my_services.h"

#include <QApplication>

#include <memory>

// Prints nothing: records each sale it was given (no signals of its own, so
// no meta-object either).
class PosRecordingPrinter : public SalesInvoicePrinter {
public:
    QString print(const QVariantMap& sale) override {
        printed.append(sale);
        return {};
    }
    QList<QVariantMap> printed;
};

// The store's database (company, "Tea" with barcode "111" and units box 10 and
// carton 100, "Cup" with barcode "222" and unit piece 3, a cash box and a
// bank, an administrator) with the point of sale opened by its route as the
// program opens it, on a 1366 x 768 window.
class PosScreenTest : public SalesStoreTest {
protected:
    void SetUp() override {
        SalesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        addTreasury(accountId("1111"), 500, true, true);
        addBank(accountId("1112"), 1000);
        prefs().setString("userType", "admin");
        run("UPDATE stock SET quantity = 1000");
        run("UPDATE items_units SET quantity = 1000");
        prefs().remove(LocalSalesCartController::kCartKey);
    }
    void TearDown() override {
        screens.reset();
        cart.reset();
        SalesStoreTest::TearDown();
    }

    LocalSalesCartController& makeCart() {
        cart.reset();
        prefs().remove(LocalSalesCartController::kCartKey);
        cart = std::make_unique<LocalSalesCartController>();
        cart->onInit();
        return *cart;
    }
    ItemsModel itemOf(qint64 id, const QString& ar, const QString& en) const {
        ItemsModel m;
        m.itemsId = QString::number(id);
        m.itemsNameAr = ar;
        m.itemsNameEn = en;
        m.itemsCategoriesId = QString::number(category);
        return m;
    }
    static QString lastInvoiceId() { return scalar("SELECT MAX(id) FROM sales_invoices").toString(); }

    LocalSalesInvoiceAdd* openPos() {
        // The frames' language service reads the stored choice.
        const QString lang = MyServices::instance()->lang;
        prefs().setString("lang", lang);
        screens = std::make_unique<RealScreens>(
            QList<AppRoute>{SalesRoutes::localSalesInvoiceAdd(), RealScreens::standIn("/localSalesInvoiceView")});
        setLanguage(lang);
        screens->nav()->to("/localSalesInvoiceAdd");
        RealScreens::settle();
        auto* page = screens->stack()->findChild<LocalSalesInvoiceAdd*>();
        if (page) page->cart()->setPrinter(&printer);
        return page;
    }

    // A saved cart of two lines (5 boxes of tea at 10, 10 cups at 3), as an
    // earlier run of the point of sale left it.
    void saveTwoLineCart() {
        LocalSalesCartController& c = makeCart();
        c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 5, 10);
        c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 10, 3);
        cart.reset();
    }

    // Dialogs are layers of the window, found wherever they hang.
    template <class D> static D* openDialog() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<D*>(top); d && d->isVisible()) return d;
            for (D* d : top->findChildren<D*>())
                if (d->isVisible()) return d;
        }
        return nullptr;
    }

    std::unique_ptr<RealScreens> screens;
    std::unique_ptr<LocalSalesCartController> cart;
    PosRecordingPrinter printer;
};
