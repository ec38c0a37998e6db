#pragma once

#include "sales_store/sales_store_fixture.h"

#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "helper/print/print_output.h"
#include "support/pdf_text.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

// Records what the register shared or printed, and answers as scripted.
class RegisterPrintRecorder : public PrintOutput {
    Q_OBJECT
public:
    struct Sent {
        QByteArray pdf;
        QString name;  // file name (share) or printer (direct); empty for the dialog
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

// The store's fixture (company row, "Tea" with two units, "Cup") with a
// signed-in administrator, the register controller on a clock the test
// holds, and a recording print output.
class RegisterTest : public SalesStoreTest {
protected:
    void SetUp() override {
        SalesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("name"), QStringLiteral("Sami"));
        printer = new RegisterPrintRecorder;
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
        clock = QDateTime::currentDateTime();
    }
    void TearDown() override {
        c.reset();
        SalesStoreTest::TearDown();
    }

    // The controller, loaded (getData) on the test's clock, filter pause 0.
    LocalSalesInvoiceViewControllerImp& open() {
        c = std::make_unique<LocalSalesInvoiceViewControllerImp>();
        c->setClock([this] { return clock; });
        c->setFilterDelayForTesting(0);
        c->onInit();
        return *c;
    }
    // A filter pass, waited for.
    void filterNow() {
        bool done = false;
        auto conn = QObject::connect(c.get(), &LocalSalesInvoiceViewControllerImp::filtered, [&done] { done = true; });
        c->applyFilters();
        ASSERT_TRUE(waitFor([&] { return done; }));
        QObject::disconnect(conn);
    }
    // An invoice row written by SQL (no lines), for the register's lists.
    static void bareInvoice(qint64 id, const QDateTime& at, double final, const QString& method = "cash",
                            const QVariant& customerId = {}) {
        run("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, final_amount, "
            "selected_payment_method, selected_network_or_cash_payment, created_at) VALUES (?, ?, ?, 0, 0, ?, ?, "
            "'cash_payment', ?)",
            {id, customerId, final, final, method, at.toString(Qt::ISODateWithMs)});
    }
    static qint64 namedCustomer(const QString& name) {
        return run("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                   "city, postal_code, additional_number, email, balance) VALUES (?, '', '', '', '', '', '', '', '', '', "
                   "'', 0)",
                   {name})
            .lastInsertId()
            .toLongLong();
    }
    static void setCreatedAt(qint64 invoice, const QDateTime& at) {
        run("UPDATE sales_invoices SET created_at = ? WHERE id = ?", {at.toString(Qt::ISODateWithMs), invoice});
    }
    // A taxed, discounted sale written as the till writes it.
    qint64 sellTaxed(const QVariantList& lines, double total, double tax, double taxPercent, double discount,
                     double discountPercent, double final, const QString& method = "cash",
                     const QString& subType = "cash_payment", bool inclusive = false) {
        const QVariantMap r = store.createSalesInvoice(QVariant(), QVariant(), lines, "", subType, discount, discountPercent,
                                                       final, tax, taxPercent, total, method, "7", 0, QString(), inclusive);
        EXPECT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        return r.value("invoice_id").toLongLong();
    }
    QList<QString> dialogTexts() const {
        QList<QString> out;
        for (const auto& s : dialogs->shown()) out << s.request.title + " | " + s.request.message;
        return out;
    }
    // zbarimg's reading of the first QR symbol of page 1; empty when none.
    static QString qrOf(const QByteArray& pdf) {
        QTemporaryDir dir;
        const QString png = dir.filePath("page.png");
        PdfText::render(pdf, 0, 4.0).save(png);
        QProcess z;
        z.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Sqrcode.enable", png});
        z.waitForFinished(20000);
        return QString::fromUtf8(z.readAllStandardOutput()).trimmed();
    }

    std::unique_ptr<LocalSalesInvoiceViewControllerImp> c;
    RegisterPrintRecorder* printer = nullptr;
    QDateTime clock;
};

