#pragma once

#include "support/sale_seed_test.h"

#include "support/sales_carts.h"
#include "documents/sales_print/sales_invoice_printer.h"

#include "controller/sales/sales_invoice_add_controller.h"
#include "routes/sales_routes.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "support/real_screens.h"
#include "core/services/my_services.h"

#include <QApplication>

#include <memory>

// The store's database (company, "Tea" with barcode "111" and units box 10 and
// carton 100, "Cup" with barcode "222" and unit piece 3, a cash box and a
// bank, an administrator) with the point of sale opened by its route as the
// program opens it, on a 1366 x 768 window.
class PosScreenTest : public SaleSeedTest {
protected:
    // The screen's cart keeps the tax rate its route gives it.
    PosScreenTest() { zeroTaxCart = false; }
    void SetUp() override {
        SaleSeedTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().remove(SalesCartController::kCartKey);
    }
    void TearDown() override {
        screens.reset();
        SaleSeedTest::TearDown();
    }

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
        SalesCartController& c = makeCart();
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
    RecordingSalePrinter printer;
};
