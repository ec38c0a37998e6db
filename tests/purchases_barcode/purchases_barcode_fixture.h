#pragma once

#include "purchases_screens/purchases_screens_fixture.h"

#include "routes/app_routes.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "support/real_screens.h"

#include <QAbstractButton>
#include <QDir>

#include <memory>

// The purchase entry page as the program opens it, over the purchase
// store's database ("Rice" 123 with the units bag and carton, "Salt" ABC
// without units), in barcode mode or with the item grid.
class PurchasesBarcodeTest : public PurchasesScreensTest {
protected:
    void openEntryPage(bool barcodeMode) {
        prefs().setBool("use_barcode", barcodeMode);
        screens = std::make_unique<RealScreens>(appRoutes());
        screens->nav()->offAllNamed(QStringLiteral("/localPurchasesInvoiceAdd"));
        RealScreens::settle();
        page = qobject_cast<LocalPurchasesInvoiceAdd*>(screens->nav()->currentPage());
        ASSERT_TRUE(page);
    }
    void TearDown() override {
        screens.reset();
        PurchasesScreensTest::TearDown();
    }
    template <class D> D* openDialog() const {
        for (D* d : page->window()->findChildren<D*>())
            if (d->isVisible()) return d;
        return nullptr;
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // NAVO_SHOTS=1 keeps a picture of the window in /tmp/kit_shots/.
    void shot(const QString& name) const {
        if (!qEnvironmentVariableIsSet("NAVO_SHOTS")) return;
        QDir().mkpath("/tmp/kit_shots");
        page->window()->grab().save("/tmp/kit_shots/" + name + ".png");
    }

    std::unique_ptr<RealScreens> screens;
    LocalPurchasesInvoiceAdd* page = nullptr;
};
