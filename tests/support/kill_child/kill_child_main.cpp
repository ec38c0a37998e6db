// The child of the kill harness (tests/support/kill_harness.h): runs one
// store write on the database of LOCALAPPDATA and raises SIGKILL on itself
// when the write passes the named point. Usage:
//   navo_kill_child <operation> <point or ""> <arguments as a JSON object>
// Without a kill it prints the store's reply as JSON and exits 0; an unknown
// operation exits 2.

#include "support/test_clock.h"
#include "core/services/backup/backup_manager.h"
#include "core/functions/kill_points.h"
#include "core/services/backup/backup_security_service.h"
#include "core/functions/sodium_calls.h"
#include "core/services/data_migration/migration_writer.h"
#include "core/services/sqlite_service.h"
#include "support/purchase_carts.h"
#include "support/sales_carts.h"
#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/local/sales_register/local_sales_register_store.h"
#include "data/domain/sales/sale_completion.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "core/services/durable_file.h"
#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/domain/assets/local_depreciation_helper.h"
#include "core/services/sqlite_service.h"
#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_store.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "support/sale_store_reply.h"
#include "data/data_source/local/returns/local_returns_store.h"
#include "data/domain/period_closing/local_period_closing_helper.h"
#include "documents/print/print_output.h"
#include "documents/sales_print/pos_sales_invoice_printer.h"
#include "zatca_settings/services/zatca_database_service.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_queue_processor.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QHostAddress>

#include <QCoreApplication>
#include <QThread>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QVariantMap>
#include "data/data_source/local/local_employee_data/local_employee_data.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

using Operation = std::function<QVariantMap(const QVariantMap&)>;

// A line added through the sales register, as its add-item dialog hands it over.
QVariantMap registerAddLine(const QVariantMap& a) {
    SalesInvoiceViewControllerImp c(std::make_unique<LocalSalesRegisterStore>());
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
    KillPoints::set(KillPoints::Store::Returns, [point](const QString& passed) {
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
    KillPoints::set(KillPoints::Store::Purchases, [point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    PurchasesCartController cart{std::make_unique<LocalPurchasesStore>()};
    cart.onInit();
    cart.selectedPaymentMethod = a.value("method", QStringLiteral("cash")).toString();
    if (a.contains("discount_percent")) cart.discountController.setText(a.value("discount_percent").toString());
    cart.saveInvoice();
    return QVariantMap{{"status", cart.cartItems.isEmpty() ? "success" : "error"},
                       {"invoice_id", cart.lastSaved() ? QVariant(cart.lastSaved()->invoiceNumber) : QVariant()}};
}

// A purchase order saved through the order store: "edit_id" rewrites that
// order, otherwise a new one is added; "lines" and "order" are the maps.
// Points: header, line, before_commit.
// The same write made by the form: its lines and header through saveOrder,
// or, with "edit_id", the stored order through saveEdit.
QVariantMap savePurchaseOrderForm(const QVariantMap& a) {
    const QVariantMap order = a.value("order").toMap();
    QList<PurchaseOrderItemModel> lines;
    for (const QVariant& l : a.value("lines").toList()) lines.append(PurchaseOrderItemModel::fromJson(l.toMap()));
    PurchaseOrderFormController* form = nullptr;
    if (a.contains("edit_id")) {
        const auto stored = LocalPurchaseOrdersData().getById(a.value("edit_id").toLongLong());
        if (!stored) return {{"status", "error"}, {"message", "no order"}};
        auto* edit = new PurchaseOrdersEditController(std::make_unique<LocalPurchaseOrdersStore>());
        edit->startEditing(PurchaseOrderModel::fromJson(*stored));
        form = edit;
    } else {
        form = new PurchaseOrdersAddController(std::make_unique<LocalPurchaseOrdersStore>());
    }
    form->items = lines;
    form->orderDateCtrl.setText(order.value("order_date").toString());
    form->deliveryDateCtrl.setText(order.value("expected_delivery_date").toString());
    form->notesCtrl.setText(order.value("notes").toString());
    form->taxPercent = order.value("tax_percent", 15).toDouble();
    form->save();
    const bool ok = form->statusRequest == StatusRequest::success;
    delete form;
    return {{"status", ok ? "success" : "error"}};
}

QVariantMap savePurchaseOrder(const QVariantMap& a) {
    const QString point = QCoreApplication::arguments().value(2);
    KillPoints::set(KillPoints::Store::PurchaseOrders, [point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    if (a.value("through").toString() == QLatin1String("form")) return savePurchaseOrderForm(a);
    LocalPurchaseOrdersData store;
    try {
        QVariantMap order = a.value("order").toMap();
        if (a.contains("edit_id")) {
            order.insert("id", a.value("edit_id").toLongLong());
            store.editData(a.value("lines").toList(), order);
            return {{"status", "success"}};
        }
        return {{"status", "success"}, {"order_id", store.addData(a.value("lines").toList(), order)}};
    } catch (const PurchaseOrderError& e) {
        return {{"status", "error"}, {"message", e.message()}};
    }
}

// A confirmed order turned into a purchase invoice: the purchase store's
// points (invoice_row, line_stock, entry, before_commit, after_commit), then
// the order's own (order_mark, before_commit: the second one met).
QVariantMap convertPurchaseOrder(const QVariantMap& a) {
    const QString point = QCoreApplication::arguments().value(2);
    const auto kill = [point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    };
    const bool orderPoint = a.value("order_point").toBool();
    if (orderPoint) KillPoints::set(KillPoints::Store::PurchaseOrders, kill);
    else KillPoints::set(KillPoints::Store::Purchases, kill);
    LocalPurchaseOrdersData::Conversion how;
    how.paymentMethod = a.value("method", QStringLiteral("cash")).toString();
    how.postEntry = a.value("post").toBool();
    try {
        return {{"status", "success"}, {"invoice_id", LocalPurchaseOrdersData().convertToInvoice(a.value("order_id").toLongLong(), how)}};
    } catch (const PurchaseOrderError& e) {
        return {{"status", "error"}, {"message", e.message()}};
    }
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
    std::unique_ptr<SalesCartController> cartOwned = SalesCarts::local();
    SalesCartController& cart = *cartOwned;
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
                       {"invoice_id", cart.lastSavedSale ? QVariant(cart.lastSavedSale->invoiceNumber()) : QVariant()}};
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
    KillPoints::set(KillPoints::Store::Einvoices, [point](const QString& passed) {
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
    KillPoints::set(KillPoints::Store::Expenses, [point](const QString& passed) {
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

// A fixed asset's purchase as the tests pass it.
AssetPurchase assetPurchaseOf(const QVariantMap& m) {
    AssetPurchase p;
    p.entryDate = m.value("entry_date").toString();
    p.assetAccountId = m.value("asset_account_id").toLongLong();
    p.assetName = m.value("name").toString();
    p.assetNumber = m.value("number").toString();
    p.bankId = m.value("bank_id").toString();
    p.amount = m.value("amount").toDouble();
    p.paymentAccountId = m.value("payment_account_id").toLongLong();
    p.paymentMethod = m.value("method").toString();
    p.supplierId = m.value("supplier_id").toString();
    p.treasuryId = m.value("treasury_id").toString();
    p.userId = QStringLiteral("1");
    return p;
}

// The three asset writes with their entries ("asset_add", "asset_cost_edit",
// "asset_dispose"); points asset_row, purchase_entry, purchase_money,
// purchase_link, reversal_entry, reversal_money, disposal_entry,
// disposal_money, before_commit.
QVariantMap assetOperation(const QString& kind, const QVariantMap& a) {
    const QString point = QCoreApplication::arguments().value(2);
    KillPoints::set(KillPoints::Store::FixedAssets, [point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    AssetSaveOutcome o;
    if (kind == QLatin1String("add")) {
        o = LocalFixedAssetSaving::add(a.value("row").toMap(), assetPurchaseOf(a.value("purchase").toMap()));
    } else if (kind == QLatin1String("edit")) {
        o = LocalFixedAssetSaving::edit(a.value("row").toMap(), a.value("old_cost").toDouble(),
                                        assetPurchaseOf(a.value("purchase").toMap()), true);
    } else {
        const QVariantMap d = a.value("disposal").toMap();
        AssetDisposal e;
        e.accumulatedAccountId = d.value("accumulated_account_id").toLongLong();
        e.assetAccountId = d.value("asset_account_id").toLongLong();
        e.assetName = d.value("name").toString();
        e.assetNumber = d.value("number").toString();
        e.accumulated = d.value("accumulated").toDouble();
        e.proceeds = d.value("proceeds").toDouble();
        e.cost = d.value("cost").toDouble();
        e.entryDate = a.value("date").toString();
        e.disposalType = a.value("type").toString();
        e.receivingMethod = d.value("method").toString();
        e.treasuryId = d.value("treasury_id").toString();
        if (d.contains("proceeds_account_id")) e.proceedsAccountId = d.value("proceeds_account_id").toLongLong();
        e.userId = QStringLiteral("1");
        o = LocalFixedAssetSaving::dispose(a.value("id").toLongLong(), e.entryDate, e.disposalType, e.proceeds, e);
    }
    return {{"status", "success"}, {"asset_id", o.assetId}};
}

// A month's depreciation of the active assets, calculated and posted record
// by record on a worker thread; points record_row, entry, asset_totals, posted_mark,
// before_commit, "name#n" at the n-th record's pass.
QVariantMap depreciationPostOperation(const QVariantMap& a) {
    const QString point = QCoreApplication::arguments().value(2);
    const QString name = point.section(QLatin1Char('#'), 0, 0);
    const int nth = point.contains(QLatin1Char('#')) ? point.section(QLatin1Char('#'), 1).toInt() : 1;
    auto passes = std::make_shared<int>(0);
    KillPoints::set(KillPoints::Store::Depreciation, [name, nth, passes](const QString& passed) {
        if (passed != name || ++*passes < nth) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    QList<FixedAssetModel> assets;
    for (const QVariantMap& row : LocalFixedAssetsData().getActiveAssets()) assets.append(FixedAssetModel::fromJson(row));
    const QString month = a.value("month").toString();
    const QList<DepreciationEntryModel> records =
        LocalDepreciationHelper::calculateAllAssetsDepreciation(assets, month, SqliteService::db());
    // Posted as the screen posts: on a worker with its own write connection.
    LocalDepreciationHelper::WorkerRun run;
    std::unique_ptr<QThread> worker(QThread::create([&] { run = LocalDepreciationHelper::postOnWorker(records); }));
    worker->start();
    worker->wait();
    if (!run.error.isEmpty()) return {{"status", "error"}, {"message", run.error}, {"written", run.written}};
    return {{"status", "success"}, {"records", records.size()}, {"written", run.written}};
}

// An employee's add or edit (row and allowance rows in one commit); the
// store's points kill the child at the named one.
QVariantMap saveEmployeeOperation(const QVariantMap& a) {
    const QString point = QCoreApplication::arguments().value(2);
    KillPoints::set(KillPoints::Store::Employees, [point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    const QVariantMap employee = a.value("employee").toMap();
    const QVariantList allowances = a.value("allowances").toList();
    if (a.value("edit").toBool()) return LocalEmployeeData().editEmployee(employee, std::nullopt, allowances);
    return LocalEmployeeData().addEmployee(employee, std::nullopt, allowances);
}

// Salaries: "name#n" kills at the n-th pass of that point (a run's rows).
QVariantMap salaryOperation(const QString& kind, const QVariantMap& a) {
    const QString point = QCoreApplication::arguments().value(2);
    const QString name = point.section(QLatin1Char('#'), 0, 0);
    const int nth = point.contains(QLatin1Char('#')) ? point.section(QLatin1Char('#'), 1).toInt() : 1;
    auto passes = std::make_shared<int>(0);
    KillPoints::set(KillPoints::Store::Employees, [name, nth, passes](const QString& passed) {
        if (passed != name || ++*passes < nth) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    if (kind == QLatin1String("run")) return LocalEmployeeData().downloadSalaries(a.value("month").toInt(), a.value("year").toInt(), false);
    if (kind == QLatin1String("deduction")) return LocalEmployeeData().addEmployeeDeduction(a.value("request").toMap());
    LocalEmployeeData::SalaryPosting posting;
    posting.journalOn = a.value("journal").toBool();
    if (a.contains("paying_account")) posting.payingAccountId = a.value("paying_account").toLongLong();
    posting.userId = QStringLiteral("1");
    return LocalEmployeeData().paySalary(a.value("request").toMap(), posting);
}

const std::map<QString, Operation>& operations() {
    static const std::map<QString, Operation> ops = {
        {QStringLiteral("create_sale"),
         [](const QVariantMap& a) {
             SaleToStore sale = saleOf(a.value("lines").toList(),
                                       {a.value("total_amount").toDouble(), a.value("tax_percent").toDouble(),
                                        a.value("discount_percent").toDouble(), a.value("tax_amount").toDouble(),
                                        a.value("discount_amount").toDouble(), a.value("final_amount").toDouble()},
                                       a.value("method", QStringLiteral("cash")).toString(),
                                       a.value("sub_type", QStringLiteral("cash_payment")).toString(),
                                       a.value("customer_id"), a.value("user_id").toString());
             sale.deliveryNumber = a.value("delivery_number");
             sale.notes = a.value("notes").toString();
             return saleStoreReply(LocalSalesInvoiceData().saveSale(sale));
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
             std::unique_ptr<SalesCartController> cartOwned = SalesCarts::local();
             SalesCartController& cart = *cartOwned;
             cart.onInit();
             cart.paymentMethod = a.value("method", QStringLiteral("cash")).toString();
             cart.paymentKind = a.value("kind", QStringLiteral("cash_payment")).toString();
             cart.receivedAmountController.setText(a.value("received").toString());
             if (a.contains("tax_percent")) cart.taxPercentController.setText(a.value("tax_percent").toString());
             cart.saveInvoice();
             return QVariantMap{{"status", cart.cartItems.isEmpty() ? "success" : "error"},
                                {"invoice_id", cart.lastSavedSale ? QVariant(cart.lastSavedSale->invoiceNumber()) : QVariant()}};
         }},
        // The online point of sale's save, from the cart the preferences
        // hold, to the server of "api_url"; points sale_answered and
        // sale_cleared (the emptied cart and the mark dropped).
        {QStringLiteral("online_sale"),
         [](const QVariantMap&) {
             AppLink::loadApiUrl();
             auto* crud = new Crud;
             crud->setTimeoutMs(5000);
             Services::put<Crud>(crud, true);
             std::unique_ptr<SalesCartController> cartOwned = SalesCarts::online();
             SalesCartController& cart = *cartOwned;
             cart.onInit();
             cart.saveInvoice();
             QEventLoop loop;
             QObject::connect(&cart, &Controller::changed, &loop, [&] {
                 if (!cart.isSaving) loop.quit();
             });
             QTimer::singleShot(15000, &loop, &QEventLoop::quit);
             if (cart.isSaving) loop.exec();
             return QVariantMap{{"status", cart.cartItems.isEmpty() ? "success" : "error"}};
         }},
        {QStringLiteral("save_purchase"), savePurchase},
        {QStringLiteral("save_employee"), saveEmployeeOperation},
        // Points salary_row (after each row, "salary_row#20"), before_commit.
        {QStringLiteral("salary_run"), [](const QVariantMap& a) { return salaryOperation(QStringLiteral("run"), a); }},
        // Points deduction_entry, before_commit is not passed (the recalculation follows the entry).
        {QStringLiteral("salary_deduction"), [](const QVariantMap& a) { return salaryOperation(QStringLiteral("deduction"), a); }},
        // Points payment_row, payment_history, payment_entry, before_commit.
        {QStringLiteral("salary_payment"), [](const QVariantMap& a) { return salaryOperation(QStringLiteral("payment"), a); }},
        {QStringLiteral("save_purchase_order"), savePurchaseOrder},
        {QStringLiteral("convert_purchase_order"), convertPurchaseOrder},
        {QStringLiteral("save_expense"), [](const QVariantMap& a) { return expenseOperation(a, true); }},
        {QStringLiteral("delete_expense"), [](const QVariantMap& a) { return expenseOperation(a, false); }},
        {QStringLiteral("process_return"), processReturnOperation},
        {QStringLiteral("asset_add"), [](const QVariantMap& a) { return assetOperation(QStringLiteral("add"), a); }},
        {QStringLiteral("asset_cost_edit"), [](const QVariantMap& a) { return assetOperation(QStringLiteral("edit"), a); }},
        {QStringLiteral("asset_dispose"), [](const QVariantMap& a) { return assetOperation(QStringLiteral("dispose"), a); }},
        {QStringLiteral("depreciation_post"), depreciationPostOperation},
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
        // A period's close (points entry, lines, before_commit) and reopen
        // (points balances, before_commit).
        {QStringLiteral("close_period"),
         [](const QVariantMap& a) { return LocalPeriodClosingHelper::closePeriod(a.value("period_id").toLongLong()); }},
        {QStringLiteral("reopen_period"),
         [](const QVariantMap& a) {
             return LocalPeriodClosingHelper::reopenPeriod(a.value("period_id").toLongLong(), a.value("reason").toString());
         }},
        // A local backup or restore; points backup_copied, encrypting,
        // safety_copy, incoming_written, after_rename. "password" encrypts
        // the backup; "cheap_kdf" takes the tests' quick key derivation.
        {QStringLiteral("backup_create"),
         [](const QVariantMap& a) {
             if (a.value("cheap_kdf").toBool())
                 BackupSecurityService::setKdfLimitsForTesting(
                     BackupSecurityService::KdfLimits{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN});
             const QString password = a.value("password").toString();
             const BackupResult r = BackupManager::answerInline([&](const auto& c, auto d) {
                 BackupManager::instance().createEnhancedBackup(a.value("compress").toBool(), !password.isEmpty(),
                                                                password, c, std::move(d));
             });
             return QVariantMap{{"status", r.isSuccess ? "success" : "error"}, {"message", r.errorMessage}};
         }},
        {QStringLiteral("backup_restore"),
         [](const QVariantMap& a) {
             const BackupResult r = BackupManager::answerInline([&](const auto& c, auto d) {
                 BackupManager::instance().restoreWithRollback(a.value("path").toString(), a.value("password").toString(),
                                                               c, std::move(d));
             });
             return QVariantMap{{"status", r.isSuccess ? "success" : "error"}, {"message", r.errorMessage}};
         }},
        // A quotation saved (points header, line, addon, before_commit) and a
        // quotation converted into a sale in one commit (the sale's points
        // entry_written, posted_mark, committed, then quote_mark and
        // before_commit).
        // "from_cart": the quotation cart restores its stored lines and saves
        // them as the screen's button does; "cart_kept" says whether the
        // stored lines are still there afterwards.
        {QStringLiteral("create_quote"),
         [](const QVariantMap& a) {
             if (a.value("from_cart").toBool()) {
                 QuoteCartController cart(std::make_unique<LocalQuoteCartStore>());
                 cart.onInit();
                 cart.saveQuote();
                 return QVariantMap{
                     {"status", cart.cartItems.isEmpty() ? "success" : "error"},
                     {"cart_kept", !prefs().getString(LocalQuoteCartStore::kCartKey).isEmpty()}};
             }
             return LocalQuoteInvoiceData().createQuoteInvoice(
                 a.value("customer_id"), a.value("customer_name").toString(), a.value("delivery_number"),
                 a.value("items").toList(), a.value("total_amount").toDouble(), a.value("tax_percent").toDouble(),
                 a.value("discount_percent").toDouble(), a.value("tax_amount").toDouble(),
                 a.value("discount_amount").toDouble(), a.value("final_amount").toDouble());
         }},
        {QStringLiteral("convert_quote"),
         [](const QVariantMap& a) {
             const LocalQuoteRegisterStore::Conversion c = LocalQuoteRegisterStore::convertInOneCommit(
                 a.value("quote_id").toLongLong(), a.value("type", QStringLiteral("network_payment")).toString(),
                 a.value("method", QStringLiteral("cash")).toString(), QStringLiteral("7"), std::nullopt);
             return QVariantMap{{"status", c.converted ? "success" : "error"}, {"invoice_id", c.invoiceId},
                                {"message", c.error}};
         }},
        // A downloaded company written into the database ("tables": a list of
        // {name, rows}); points table_cleared, rows_written, before_commit.
        {QStringLiteral("migration_download_write"),
         [](const QVariantMap& a) {
             QList<MigrationWriter::Table> tables;
             for (const QVariant& t : a.value("tables").toList()) {
                 const QVariantMap m = t.toMap();
                 tables.append({m.value("name").toString(), QJsonArray::fromVariantList(m.value("rows").toList())});
             }
             const MigrationWriter::Outcome o = MigrationWriter::write(SqliteService::db(), tables);
             return QVariantMap{{"status", o.ok ? "success" : "error"}, {"errors", o.errors}, {"rows", o.rowsWritten}};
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
    TestClock::moveToTheRunsInstant();
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    const auto op = operations().find(args.at(1));
    if (op == operations().end()) return 2;
    const QString point = args.at(2);

    Services::put<MyServices>((new MyServices)->init());
    MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
    // Each point passed is told (the harness says how far a child got that
    // did not die where it was asked to).
    const auto killAt = [point](const QString& passed) {
        std::fprintf(stdout, "passed %s\n", qPrintable(passed));
        std::fflush(stdout);
        if (passed != point) return;
        std::raise(SIGKILL);
    };
    KillPoints::set(KillPoints::Store::Sales, killAt);
    KillPoints::set(KillPoints::Store::SaleCompletion, killAt);
    KillPoints::set(KillPoints::Store::Quotes, killAt);
    KillPoints::set(KillPoints::Store::CashierClosures, killAt);
    KillPoints::set(KillPoints::Store::PeriodClosing, killAt);
    KillPoints::set(KillPoints::Store::OnlineSales, killAt);
    KillPoints::set(KillPoints::Store::Backup, killAt);
    KillPoints::set(KillPoints::Store::Migration, killAt);
    const QVariantMap arguments = QJsonDocument::fromJson(args.at(3).toUtf8()).object().toVariantMap();
    // "hold_flushes": nothing written reaches the disk before the program
    // ends (a kill finds only what is in the system's cache); each flush
    // done at the end is told on the output ("flushed <file>").
    if (arguments.value(QStringLiteral("hold_flushes")).toBool()) {
        DurableFile::holdFlushesForTesting(true);
        DurableFile::setFlushObserverForTesting([](const QString& path) {
            std::fprintf(stdout, "\nflushed %s", qPrintable(QFileInfo(path).fileName()));
            std::fflush(stdout);
        });
    }
    const QVariantMap reply = op->second(arguments);
    std::fputs(QJsonDocument(QJsonObject::fromVariantMap(reply)).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fflush(stdout);
    // The services go with the child, as they do between the tests.
    Services::reset();
    return 0;
}
