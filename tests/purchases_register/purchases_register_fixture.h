/*
 * Sets up the register tests on top of the purchase store's fixture: SetUp signs in and swaps the
 * print output, and open() builds the controller over the local store and loads it. Tests write
 * their rows before calling open(), or reload afterwards, since the controller keeps its own
 * lists. The other helpers write rows by SQL or turn results into plain strings to compare.
 */
#pragma once

#include "purchases_store/purchases_store_fixture.h"

#include "controller/purchases/purchases_invoice_view_controller.h"
#include "data/data_source/local/purchases_register/local_purchases_register_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "support/pdf_text.h"
#include "support/register_test_kit.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

// The purchase store's fixture (company row, supplier "مورد", "Rice" with
// two units, "Salt") with a signed-in administrator, the register
// controller without its filter pause, and a recording print output.
class PurchasesRegisterTest : public PurchasesStoreTest {
protected:
    void SetUp() override {
        PurchasesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        // The pointer is handed to the service registry and kept here to read what was printed;
        // the fixture does not delete it.
        printer = new RegisterTestKit::Prints;
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
    }
    void TearDown() override {
        // Destroys the controller before the base fixture takes down what it works on.
        c.reset();
        PurchasesStoreTest::TearDown();
    }

    // Can be called again within a test: the new controller replaces the old one, and references
    // from an earlier call then dangle.
    PurchasesInvoiceViewControllerImp& open() {
        c = std::make_unique<PurchasesInvoiceViewControllerImp>(std::make_unique<LocalPurchasesRegisterStore>());
        // Comes before onInit, so the filter pause is already off when the controller starts.
        c->setFilterDelayForTesting(0);
        c->onInit();
        return *c;
    }
    // A failed assertion here leaves only this helper; the test goes on to its next line.
    void filterNow() { ASSERT_TRUE(RegisterTestKit::filterPass(c.get())); }
    // An invoice row written by SQL (no lines), for the register's lists.
    static void bareInvoice(qint64 id, const QString& createdAt, double final, const QString& method = "cash",
                            const QVariant& supplierId = {}) {
        // Total and final amount get the same value, with no tax or discount. Without a supplier
        // id the column is NULL. The date is stored as given, so tests can pass text that is not a
        // date.
        run("INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, discount_amount, final_amount, "
            "selected_payment_method, created_at) VALUES (?, ?, ?, 0, 0, ?, ?, ?)",
            {id, supplierId, final, final, method, createdAt});
    }
    // Returns the id of the new supplier, ready for bareInvoice.
    static qint64 namedSupplier(const QString& name) {
        return run("INSERT INTO supplier (name, address, phone, tax_number, email, balance) VALUES (?, '', '', '', '', 0)",
                   {name})
            .lastInsertId()
            .toLongLong();
    }
    // A local time is written without an offset, in the same form as the literal dates in the
    // tests.
    static QString isoAt(const QDateTime& at) { return at.toString(Qt::ISODateWithMs); }
    QStringList dialogTexts() const { return RegisterTestKit::dialogTexts(dialogs); }
    // Keeps the order of the list, so a comparison checks sorting as well as content.
    static QStringList idsOf(const QList<PurchaseRegisterRow>& list) {
        QStringList out;
        for (const PurchaseRegisterRow& m : list) out << QString::number(m.id);
        return out;
    }

    // Null until open() is called.
    std::unique_ptr<PurchasesInvoiceViewControllerImp> c;
    RegisterTestKit::Prints* printer = nullptr;
};
