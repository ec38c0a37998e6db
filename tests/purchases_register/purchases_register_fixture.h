#pragma once

#include "purchases_store/purchases_store_fixture.h"

#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "helper/print/print_output.h"
#include "support/pdf_text.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

// Records what the register shared or printed; every output succeeds.
class PurchasesPrintRecorder : public PrintOutput {
public:
    struct Sent {
        QByteArray pdf;
        QString name;       // file name (share) or printer (direct); empty for the dialog
        QSizeF pagePoints;  // the document's page format
    };
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName, {}});
        if (done) done(PrintOutcome{});
    }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogs.append({document.toPdf(), QString(), document.format.size});
        if (done) done(PrintOutcome{});
    }
    QList<Printer> printers() override { return installed; }
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override {
        direct.append({document.toPdf(), printerName, document.format.size});
        if (done) done(PrintOutcome{});
    }
    QList<Printer> installed;
    QList<Sent> shares, dialogs, direct;
};

// The purchase store's fixture (company row, supplier "مورد", "Rice" with
// two units, "Salt") with a signed-in administrator, the register
// controller without its filter pause, and a recording print output.
class PurchasesRegisterTest : public PurchasesStoreTest {
protected:
    void SetUp() override {
        PurchasesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        printer = new PurchasesPrintRecorder;
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
    }
    void TearDown() override {
        c.reset();
        PurchasesStoreTest::TearDown();
    }

    LocalPurchasesInvoiceViewControllerImp& open() {
        c = std::make_unique<LocalPurchasesInvoiceViewControllerImp>();
        c->setFilterDelayForTesting(0);
        c->onInit();
        return *c;
    }
    void filterNow() {
        bool done = false;
        auto conn = QObject::connect(c.get(), &LocalPurchasesInvoiceViewControllerImp::filtered, [&done] { done = true; });
        c->applyFilters();
        ASSERT_TRUE(waitFor([&] { return done; }));
        QObject::disconnect(conn);
    }
    // An invoice row written by SQL (no lines), for the register's lists.
    static void bareInvoice(qint64 id, const QString& createdAt, double final, const QString& method = "cash",
                            const QVariant& supplierId = {}) {
        run("INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, discount_amount, final_amount, "
            "selected_payment_method, created_at) VALUES (?, ?, ?, 0, 0, ?, ?, ?)",
            {id, supplierId, final, final, method, createdAt});
    }
    static qint64 namedSupplier(const QString& name) {
        return run("INSERT INTO supplier (name, address, phone, tax_number, email, balance) VALUES (?, '', '', '', '', 0)",
                   {name})
            .lastInsertId()
            .toLongLong();
    }
    static QString isoAt(const QDateTime& at) { return at.toString(Qt::ISODateWithMs); }
    QStringList dialogTexts() const {
        QStringList out;
        for (const auto& s : dialogs->shown()) out << s.request.title + " | " + s.request.message;
        return out;
    }
    static QStringList idsOf(const QList<PurchaseRegisterRow>& list) {
        QStringList out;
        for (const PurchaseRegisterRow& m : list) out << QString::number(m.id);
        return out;
    }

    std::unique_ptr<LocalPurchasesInvoiceViewControllerImp> c;
    PurchasesPrintRecorder* printer = nullptr;
};
