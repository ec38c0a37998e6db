// The online purchase invoice register at a shop's scale (--reply FILE: a
// list reply to measure, else 100,000 generated invoices), each target
// beside the bare work in the same run:
//  - list: the list reply's bytes into the register's lists, beside a bare
//    QJsonDocument::fromJson of the same bytes (target 1.5);
//  - filter: one filter pass (dates, supplier, payment, sort; without its
//    pause) over the loaded register, beside a bare loop over the parsed
//    objects reading the same fields (target 2);
//  - list_print: 3,000 invoices of the working list as the online A4 list
//    printout (the work done while the printing overlay shows), beside a
//    bare QPdfWriter loop drawing the same strings (target 2).
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_online_purchase_register [--reply FILE] [benchmark flags]

#include "controller/purchases/purchases_invoice_view_controller.h"
#include "data/data_source/remote/purchases_register/online_purchases_register_store.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/shared/invoice_register_rules.h"
#include "documents/print/print_format.h"
#include "documents/purchases_register_print/purchases_list_print.h"
#include "documents/sales_register_print/register_list_print.h"

#include "bench_pdf.h"
#include "bench_register.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kInvoices = 100000;
constexpr int kPrinted = 3000;

using BenchRegister::listReply;
using BenchRegister::listResult;

QString benchSupplier(int i) { return i % 3 ? QStringLiteral("مورد رقم %1").arg(i % 400) : QString(); }

QByteArray generatedList() {
    QJsonArray data;
    const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
    for (int i = 1; i <= kInvoices; ++i) {
        const double total = 10 + (i % 500);
        data.append(QJsonObject{
            {"id", i},
            {"branch_id", QString::number(1 + i % 4)},
            {"supplier_id", i % 400},
            {"supplier_name", benchSupplier(i)},
            {"created_at", start.addSecs(qint64(i) * 1300).toString(Qt::ISODate)},
            {"selected_payment_method", i % 4 ? "cash" : "deferred"},
            {"total_amount", total},
            {"tax_percent", 15},
            {"discount_percent", 0},
            {"tax_amount", total * 0.15},
            {"discount_amount", 0},
            {"final_amount", total * 1.15},
            {"user_id", 9},
        });
    }
    return QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// No company server here: the first invoice's detail request fails at once
// and is no part of these targets.
// The register over the server's store, its list answered at once with the list reply.
std::unique_ptr<PurchasesInvoiceViewControllerImp> benchRegister() {
    auto store = std::make_unique<OnlinePurchasesRegisterStore>();
    store->setListSourceForTesting(
        [](const Crud::FormFields&, QObject*, OnlineEndpoints::Done done) { done(listResult()); });
    return std::make_unique<PurchasesInvoiceViewControllerImp>(std::move(store));
}

PurchasesInvoiceViewControllerImp* loaded() {
    static std::unique_ptr<PurchasesInvoiceViewControllerImp> c;
    if (!c) {
        c = benchRegister();
        c->setFilterDelayForTesting(0);
        c->getData();
    }
    return c.get();
}

void BM_List_Bare(benchmark::State& state) { BenchRegister::bareListParse(state); }

void BM_List_Ours(benchmark::State& state) {
    const std::unique_ptr<PurchasesInvoiceViewControllerImp> c = benchRegister();
    for (auto _ : state) {
        c->getData();
        benchmark::DoNotOptimize(c->filteredInvoices.size());
    }
}

InvoiceRegisterRules::Filters benchFilters() {
    InvoiceRegisterRules::Filters f;
    f.from = QDateTime(QDate(2021, 1, 1), QTime(0, 0));
    f.to = QDateTime(QDate(2022, 12, 31), QTime(0, 0));
    f.customer = benchSupplier(7);
    f.payment = QStringLiteral("cash");
    return f;
}

void BM_Filter_Bare(benchmark::State& state) {
    BenchRegister::bareJsonFilter(state, benchFilters(), QLatin1String("supplier_name"));
}

void BM_Filter_Ours(benchmark::State& state) {
    PurchasesInvoiceViewControllerImp* c = loaded();
    const InvoiceRegisterRules::Filters f = benchFilters();
    c->fromDate = f.from;
    c->toDate = f.to;
    c->supplierFilter = f.customer;
    c->paymentFilter = f.payment;
    for (auto _ : state) {
        c->runFilterPass();
        benchmark::DoNotOptimize(c->filteredInvoices.size());
    }
    state.counters["kept"] = double(c->filteredInvoices.size());
    c->fromDate.reset();
    c->toDate.reset();
    c->supplierFilter.reset();
    c->paymentFilter.reset();
}

const PurchasesListPrintData& printData() {
    static const PurchasesListPrintData d = [] {
        PurchasesListPrintData out;
        out.online = true;
        PurchasesInvoiceViewControllerImp* c = loaded();
        for (int i = 0; i < kPrinted && i < c->invoices.size(); ++i) out.invoices.append(c->invoices.at(i));
        out.companyName = QStringLiteral("شركة النور للتجارة");
        out.address = QStringLiteral("الرياض");
        out.phone = QStringLiteral("0555");
        out.logo = benchLogo();
        out.currency = benchLogo();
        return out;
    }();
    return d;
}

void BM_ListPrint_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BenchRegister::barePurchasesList(printData()));
}

void BM_ListPrint_Ours(benchmark::State& state) {
    for (auto _ : state) {
        const Print::PrintDocument doc = PurchasesListPrint::buildA4(printData(), benchPrintFont());
        benchmark::DoNotOptimize(doc.toPdf());
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BenchDataFolder folder;
    Services::put<MyServices>((new MyServices)->init(), true);
    if (!BenchRegister::readListReply(argc, argv, generatedList)) return 1;
    benchmark::RegisterBenchmark("BM_List_Bare", BM_List_Bare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_List_Ours", BM_List_Ours)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Filter_Bare", BM_Filter_Bare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Filter_Ours", BM_Filter_Ours)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ListPrint_Bare", BM_ListPrint_Bare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ListPrint_Ours", BM_ListPrint_Ours)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("list", "BM_List_Ours", "BM_List_Bare");
    reporter.printRatio("filter", "BM_Filter_Ours", "BM_Filter_Bare");
    reporter.printRatio("list_print", "BM_ListPrint_Ours", "BM_ListPrint_Bare");
    benchmark::Shutdown();
    return 0;
}
