// The child of the kill harness (tests/support/kill_harness.h): runs one
// store write on the database of LOCALAPPDATA and raises SIGKILL on itself
// when the write passes the named point. Usage:
//   navo_kill_child <operation> <point or ""> <arguments as a JSON object>
// Without a kill it prints the store's reply as JSON and exits 0; an unknown
// operation exits 2.

#include "core/services/backup/backup_manager.h"
#include "controller/local_controller/purchases/local_purchases_cart_controller.h"
#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"
#include "controller/local_controller/sales/sale_completion.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/data_source/local/returns/local_returns_store.h"
#include "helper/print/print_output.h"
#include "helper/sales_print/pos_sales_invoice_printer.h"
#include "zatca_settings/services/zatca_database_service.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_queue_processor.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QHostAddress>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>

namespace {

using Operation = std::function<QVariantMap(const QVariantMap&)>;

// A line added through the sales register, as its add-item dialog hands it over.
QVariantMap registerAddLine(const QVariantMap& a) {
    LocalSalesInvoiceViewControllerImp c;
    const qint64 invoiceId = a.value("invoice_id").toLongLong();
    c.loadInvoiceDetails(invoiceId);
    c.addNewItemToInvoice(a.value("addons").toList(), invoiceId, a.value("item_id").toLongLong(),
                          a.value("item_name").toString(), a.value("unit").toString(), a.value("addons_price").toDouble(),
                          a.value("quantity").toDouble(), a.value("total_price").toDouble(), a.value("unit_price").toDouble());
    const qsizetype lines = c.currentInvoice ? c.currentInvoice->details.size() : 0;
    return {{"status", "success"}, {"lines", lines}};
}

// A stored return with (when "entry" is true) its journal entry in one
// commit; "side" "sales" or "purchases". The store's points kill the child
// at the point named on the command line.
QVariantMap processReturnOperation(const QVariantMap& a) {
    const QString point = QCoreApplication::arguments().value(2);
    LocalReturnsStore::setWritePointHookForTesting([point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    ReturnRequest r;
    r.finalAmount = a.value("final_amount").toString();
    r.notes = a.value("notes").toString();
    r.invoiceNumber = a.value("invoice_number").toString();
    r.refundMethod = a.value("refund_method").toString();
    r.items = a.value("items").toList();
    r.returnReason = a.value("return_reason").toString();
    r.taxPercent = a.value("tax_percent").toString();
    r.totalAmount = a.value("total_amount").toString();
    r.userId = a.value("user_id").toString();
    std::optional<ReturnEntryInput> entry;
    if (a.value("entry").toBool())
        entry = ReturnEntryInput{a.value("net").toDouble(), a.value("tax").toDouble(),
                                 a.value("final_amount").toDouble(), r.userId, std::nullopt};
    const ReturnSide side = a.value("side").toString() == QLatin1String("purchases") ? ReturnSide::Purchases
                                                                                      : ReturnSide::Sales;
    return LocalReturnsStore(side).processReturn(r, entry);
}

// The purchase entry page's whole save, from the cart the preferences hold;
// the purchase store's write points kill the child at the named point.
QVariantMap savePurchase(const QVariantMap& a) {
    const QString point = QCoreApplication::arguments().value(2);
    LocalPurchasesInvoiceData::setWritePointHookForTesting([point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    LocalPurchasesCartController cart;
    cart.onInit();
    cart.selectedPaymentMethod = a.value("method", QStringLiteral("cash")).toString();
    if (a.contains("discount_percent")) cart.discountController.setText(a.value("discount_percent").toString());
    cart.saveInvoice();
    return QVariantMap{{"status", cart.cartItems.isEmpty() ? "success" : "error"},
                       {"invoice_id", cart.lastSaved() ? QVariant(cart.lastSaved()->invoiceNumber) : QVariant()}};
}

// The point of sale's save and print on the roll: the sale is saved, then its
// receipt goes to a stand-in printer. Point "receipt_held" kills the child
// while the stand-in holds the customer's receipt, "cashier_wait" during the
// pause before the cashier copy.
class KillChildPosOutput : public PrintOutput {
public:
    QString point;
    void share(const QByteArray&, const QString&, Done done) override { hold(done); }
    void printWithDialog(const Print::PrintDocument& d, Done done) override {
        (void)d.toPdf();
        hold(done);
    }
    QList<Printer> printers() override { return {{QStringLiteral("Till"), true}}; }
    void printDirect(const Print::PrintDocument& d, const QString&, Done done) override {
        (void)d.toPdf();
        hold(done);
    }

private:
    void hold(const Done& done) {
        const auto die = [] {
            std::fflush(stdout);
            std::raise(SIGKILL);
        };
        if (point == QLatin1String("receipt_held")) die();
        if (point == QLatin1String("cashier_wait")) QTimer::singleShot(100, die);
        if (done) done({});
    }
};

QVariantMap posSaveAndPrint(const QVariantMap& a) {
    auto* out = new KillChildPosOutput;
    out->point = QCoreApplication::arguments().value(2);
    Services::put<PrintOutput>(out, true);
    PosSalesInvoicePrinter printer;
    printer.setWaitsForTesting(1000, 500);
    LocalSalesCartController cart;
    cart.onInit();
    cart.setPrinter(&printer);
    cart.paymentKind = QStringLiteral("cash_payment");
    cart.receivedAmountController.setText(a.value("received").toString());
    cart.taxPercentController.setText(a.value("tax_percent", QStringLiteral("0")).toString());
    cart.saveAndPrintInvoice();
    QEventLoop loop;
    QObject::connect(&printer, &PosSalesInvoicePrinter::finished, &loop, &QEventLoop::quit);
    if (printer.busy()) loop.exec();
    return QVariantMap{{"status", cart.cartItems.isEmpty() ? "success" : "error"},
                       {"invoice_id", cart.lastSavedSale ? cart.lastSavedSale->value("invoice_id") : QVariant()}};
}

// The signing service on this machine for the e-invoicing operations: every
// invoice is reported with the hash "HASH-<id>".
void serveSigning(QHttpServer& server) {
    server.route(QStringLiteral("/navo_api/zatca_sign/sign_local.php"), [](const QHttpServerRequest& req) {
        const QString id = QJsonDocument::fromJson(req.body()).object().value(QStringLiteral("invoiceId")).toString();
        return QHttpServerResponse(QJsonObject{{"status", "success"},
                                               {"uuid", "uuid-" + id},
                                               {"invoiceHash", "HASH-" + id}});
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    prefs().setString(QStringLiteral("cloud_api_url"), QStringLiteral("http://127.0.0.1:%1").arg(port));
}

void killAtZatcaPoint() {
    const QString point = QCoreApplication::arguments().value(2);
    ZatcaDatabaseService::setWritePointHookForTesting([point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
}

// One taxed sale handed to e-invoicing ("invoice_id", "net", "vat").
QVariantMap zatcaSend(const QVariantMap& a) {
    killAtZatcaPoint();
    QHttpServer server;
    serveSigning(server);
    ZatcaMainService service;
    ZatcaSendInput in;
    in.invoiceId = a.value("invoice_id").toString();
    in.invoiceType = QStringLiteral("simplified");
    in.netAmount = a.value("net", 100).toDouble();
    in.vatAmount = a.value("vat", 15).toDouble();
    QVariantMap out;
    QEventLoop loop;
    service.sendInvoice(in, &loop, [&](const ZatcaSendResult& r) {
        out = r.toMap();
        loop.quit();
    });
    loop.exec();
    return out;
}

// One run of the retry queue, without pauses.
QVariantMap zatcaQueueRun(const QVariantMap&) {
    killAtZatcaPoint();
    QHttpServer server;
    serveSigning(server);
    ZatcaMainService service;
    service.queueProcessor->setTiming({.intervalMs = 300000, .pauseMs = 0});
    QVariantMap out;
    QEventLoop loop;
    service.processQueueManually(&loop, [&](const QVariantMap& r) {
        out = r;
        loop.quit();
    });
    loop.exec();
    return out;
}

// An expense's one-commit save (row, voucher, entry) or its delete; the
// expense store's points kill the child at the named point.
QVariantMap expenseOperation(const QVariantMap& a, bool save) {
    const QString point = QCoreApplication::arguments().value(2);
    LocalExpensesData::setWritePointHookForTesting([point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    if (!save) return LocalExpensesData().deleteData(a.value("id").toString());
    LocalExpenseSave s;
    s.row = a.value("row").toMap();
    s.voucher = a.value("voucher").toMap();
    s.postEntry = a.value("entry").toBool();
    s.total = a.value("total").toDouble();
    s.net = a.value("net").toDouble();
    s.tax = a.value("tax").toDouble();
    s.userId = a.value("user_id").toString();
    return LocalExpensesData().saveExpense(s);
}

const std::map<QString, Operation>& operations() {
    static const std::map<QString, Operation> ops = {
        {QStringLiteral("create_sale"),
         [](const QVariantMap& a) {
             return LocalSalesInvoiceData().createSalesInvoice(
                 a.value("customer_id"), a.value("delivery_number"), a.value("lines").toList(),
                 a.value("notes").toString(), a.value("sub_type", QStringLiteral("cash_payment")).toString(),
                 a.value("discount_amount").toDouble(), a.value("discount_percent").toDouble(),
                 a.value("final_amount").toDouble(), a.value("tax_amount").toDouble(),
                 a.value("tax_percent").toDouble(), a.value("total_amount").toDouble(),
                 a.value("method", QStringLiteral("cash")).toString(), a.value("user_id").toString());
         }},
        {QStringLiteral("void_invoice"),
         [](const QVariantMap& a) { return LocalSalesInvoiceData().voidInvoice(a.value("invoice_id").toString()); }},
        {QStringLiteral("add_line"),
         [](const QVariantMap& a) {
             return LocalSalesInvoiceData().addItemToInvoice(
                 a.value("addons").toList(), a.value("invoice_id").toLongLong(), a.value("item_id").toString(),
                 a.value("item_name").toString(), a.value("unit").toString(), a.value("addons_price").toDouble(),
                 a.value("quantity").toDouble(), a.value("total_price").toDouble(), a.value("unit_price").toDouble());
         }},
        {QStringLiteral("update_line"),
         [](const QVariantMap& a) {
             return LocalSalesInvoiceData().updateInvoiceItem(a.value("line_id").toLongLong(),
                                                              a.value("quantity").toDouble(),
                                                              a.value("unit_price").toDouble());
         }},
        // The point of sale's whole save, from the cart the preferences hold:
        // the answer tells whether the cart is empty afterwards.
        {QStringLiteral("complete_sale"),
         [](const QVariantMap& a) {
             LocalSalesCartController cart;
             cart.onInit();
             cart.paymentMethod = a.value("method", QStringLiteral("cash")).toString();
             cart.paymentKind = a.value("kind", QStringLiteral("cash_payment")).toString();
             cart.receivedAmountController.setText(a.value("received").toString());
             if (a.contains("tax_percent")) cart.taxPercentController.setText(a.value("tax_percent").toString());
             cart.saveInvoice();
             return QVariantMap{{"status", cart.cartItems.isEmpty() ? "success" : "error"},
                                {"invoice_id", cart.lastSavedSale ? cart.lastSavedSale->value("invoice_id") : QVariant()}};
         }},
        {QStringLiteral("save_purchase"), savePurchase},
        {QStringLiteral("save_expense"), [](const QVariantMap& a) { return expenseOperation(a, true); }},
        {QStringLiteral("delete_expense"), [](const QVariantMap& a) { return expenseOperation(a, false); }},
        {QStringLiteral("process_return"), processReturnOperation},
        {QStringLiteral("register_add_line"), registerAddLine},
        {QStringLiteral("pos_save_and_print"), posSaveAndPrint},
        {QStringLiteral("zatca_send"), zatcaSend},
        {QStringLiteral("zatca_queue_run"), zatcaQueueRun},
        // A shift closed with its journal ("journal" true: deferred posting)
        // in one commit; points closure_row, sales_stamped, returns_stamped,
        // journal_written, before_commit.
        {QStringLiteral("close_cashier"),
         [](const QVariantMap& a) {
             const ClosingOutcome o = LocalCashierClosureData().closeShift(a.value("request").toMap(),
                                                                           a.value("journal").toBool());
             return QVariantMap{{"status", "success"}, {"closure_id", o.closureId}, {"journal_error", o.journalError}};
         }},
        // A local backup or restore; points backup_copied, safety_copy,
        // incoming_written, after_rename.
        {QStringLiteral("backup_create"),
         [](const QVariantMap& a) {
             const BackupResult r = BackupManager::instance().createEnhancedBackup(a.value("compress").toBool(), false);
             return QVariantMap{{"status", r.isSuccess ? "success" : "error"}, {"message", r.errorMessage}};
         }},
        {QStringLiteral("backup_restore"),
         [](const QVariantMap& a) {
             const BackupResult r = BackupManager::instance().restoreWithRollback(a.value("path").toString(),
                                                                                  a.value("password").toString());
             return QVariantMap{{"status", r.isSuccess ? "success" : "error"}, {"message", r.errorMessage}};
         }},
        {QStringLiteral("delete_line"),
         [](const QVariantMap& a) { return LocalSalesInvoiceData().deleteInvoiceItem(a.value("line_id").toLongLong()); }},
    };
    return ops;
}

}  // namespace

int main(int argc, char** argv) {
    // A GUI application object: the point of sale's printing lays out text.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    const auto op = operations().find(args.at(1));
    if (op == operations().end()) return 2;
    const QString point = args.at(2);

    Services::put<MyServices>((new MyServices)->init());
    MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
    const auto killAt = [point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    };
    LocalSalesInvoiceData::setWritePointHookForTesting(killAt);
    SaleCompletion::setPointHookForTesting(killAt);
    LocalCashierClosureData::setWritePointHookForTesting(killAt);
    BackupManager::setWritePointHookForTesting(killAt);
    const QVariantMap reply =
        op->second(QJsonDocument::fromJson(args.at(3).toUtf8()).object().toVariantMap());
    std::fputs(QJsonDocument(QJsonObject::fromVariantMap(reply)).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
