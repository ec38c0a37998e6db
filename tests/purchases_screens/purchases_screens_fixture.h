#pragma once

#include "purchases_store/purchases_store_fixture.h"
#include "data/data_source/local/items/local_items_store.h"

#include "controller/items/item_add_controller.h"
#include "controller/items/local_item_pages.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "core/services/service_registry.h"

#include <QLineEdit>
#include <QTest>

// The purchase store's database (company, cash box of 1000, one supplier,
// "Rice" with barcode "123 " and the units bag and carton, "Salt" with
// barcode "ABC" and no units) with the entry controller and cart registered
// as the entry page's binding makes them.
class PurchasesScreensTest : public PurchasesStoreTest {
protected:
    PurchasesInvoiceAddControllerImp* entry() const {
        return Services::find<PurchasesInvoiceAddControllerImp>();
    }
    PurchasesCartController* cart() const { return Services::find<PurchasesCartController>(); }
    // Registers what the route's binding registers, for tests without a page.
    void bindControllers() {
        Services::put<ItemAddController>(new ItemAddController(std::make_unique<LocalItemsStore>()));
        Services::put<PurchasesCartController>(PurchaseCarts::newLocal());
        Services::put<PurchasesInvoiceAddControllerImp>(new PurchasesInvoiceAddControllerImp(std::make_unique<LocalItemPages>()));
    }
    void TearDown() override {
        Services::remove<PurchasesInvoiceAddControllerImp>(true);
        Services::remove<PurchasesCartController>(true);
        Services::remove<ItemAddController>(true);
        PurchasesStoreTest::TearDown();
    }
    // Arabic text cannot go through keyClicks: one key event per character.
    static void type(QWidget* w, const QString& text) {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    static void retype(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        type(e, text);
    }
    int errorsWith(const QString& message) const {
        int n = 0;
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.kind == DialogPresenter::Kind::Error && s.request.message == message) ++n;
        return n;
    }
};
