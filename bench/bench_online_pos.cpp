// The online point of sale at a shop's scale (--reply FILE: an "All" reply
// to measure, else 100,000 generated items with two units each):
//  - all_to_cards: the "All" reply's bytes read into the browser's items
//    and the first cards of the grid painted, beside a bare
//    QJsonDocument::fromJson of the same bytes (target 1.5);
//  - search_keystroke: one search keystroke, beside a bare lower-cased
//    match over the same names and barcodes (target 2);
//  - sale_to_cleared_cart: a sale of 20 lines from "Save" to the emptied
//    cart against a server on the loopback, beside a bare POST of the same
//    body on a fresh connection and a parse of its reply, with the files a
//    save writes around its request (bench_online_save.h) (target 2).
// Prints "ratio <target>: X" (ours / bare).

#include "controller/sales/sales_cart_controller.h"
#include "data/data_source/local/sales/local_sales_cart_store.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_cart_store.h"
#include "controller/sales/online_till_items.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/pos_items_model.h"

#include "bench_online_save.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>

#include <memory>

namespace {

constexpr int kPosItems = 100000;
constexpr int kSaleLines = 20;

QByteArray& allReply() {
    static QByteArray bytes;
    return bytes;
}

QByteArray generatedReply() {
    QJsonArray data;
    for (int i = 1; i <= kPosItems; ++i) {
        data.append(QJsonObject{
            {"items_id", i},
            {"items_name_ar", QStringLiteral("صنف رقم %1").arg(i)},
            {"items_name_en", QStringLiteral("Item number %1").arg(i)},
            {"items_image", ""},
            {"items_categories_id", QString::number(1 + i % 40)},
            {"items_barcode", QStringLiteral("628%1").arg(i, 10, 10, QLatin1Char('0'))},
            {"units", QJsonArray{QJsonObject{{"unit_name_ar", "حبة"}, {"unit_name_en", "Piece"}, {"unit_price", 2.5}},
                                 QJsonObject{{"unit_name_ar", "كرتون"}, {"unit_name_en", "Box"}, {"unit_price", "24"}}}},
        });
    }
    return QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

CrudResult listResult() {
    CrudResult r;
    r.status = StatusRequest::success;
    r.body = allReply();
    return r;
}

void BM_All_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(allReply());
        benchmark::DoNotOptimize(doc);
    }
}

void BM_All_Ours(benchmark::State& state) {
    for (auto _ : state) {
        SalesInvoiceAddControllerImp browser{std::make_unique<OnlineTillItems>()};
        browser.browse<OnlineTillItems>()->takeAllItemsReply(listResult());
        PosItemsModel model(&browser);
        PosItemsGrid grid;
        grid.setModel(&model);
        grid.resize(900, 640);
        grid.setBodyWidth(1366);
        // The first screen of cards, painted.
        const QPixmap cards = grid.viewport()->grab();
        benchmark::DoNotOptimize(cards.cacheKey());
    }
}

SalesInvoiceAddControllerImp* loadedBrowser() {
    static std::unique_ptr<SalesInvoiceAddControllerImp> b;
    if (!b) {
        b = std::make_unique<SalesInvoiceAddControllerImp>(std::make_unique<OnlineTillItems>());
        b->browse<OnlineTillItems>()->takeAllItemsReply(listResult());
    }
    return b.get();
}

void BM_Search_Bare(benchmark::State& state) {
    const QList<ItemsModel>& items = loadedBrowser()->allItems();
    for (auto _ : state) {
        const QString q = QStringLiteral("1234");
        int found = 0;
        for (const ItemsModel& m : items)
            if (m.itemsNameAr.value_or(QString()).toLower().contains(q) ||
                m.itemsNameEn.value_or(QString()).toLower().contains(q) ||
                m.itemsBarcode.value_or(QString()).toLower().contains(q))
                ++found;
        benchmark::DoNotOptimize(found);
    }
}

void BM_Search_Ours(benchmark::State& state) {
    // The search once typing paused, on the worker, and its answer taken.
    SalesInvoiceAddControllerImp* b = loadedBrowser();
    b->setSearchPauseForTesting(0);
    const QString keys[] = {QStringLiteral("1234"), QStringLiteral("1235")};
    int n = 0;
    for (auto _ : state) {
        searchAnswered(*b, keys[n++ % 2]);
        benchmark::DoNotOptimize(b->filteredCount());
    }
}

// The company server's stand-in: every sale is invoice 1.
QHttpServer& saleServer() {
    static QHttpServer* server = nullptr;
    if (!server) {
        server = new QHttpServer;
        server->route("/sales_invoice/add_sales_invoice.php", [] {
            return QHttpServerResponse("application/json", QByteArrayLiteral("{\"status\":\"success\",\"invoice_id\":1}"));
        });
        server->route("/company_info/viewcompanyinfo.php", [] {
            return QHttpServerResponse("application/json", QByteArrayLiteral("{\"status\":\"error\"}"));
        });
    }
    return *server;
}

void fillCart(SalesCartController& cart) {
    const QList<ItemsModel>& items = loadedBrowser()->allItems();
    for (int i = 0; i < kSaleLines; ++i) cart.addToCart(items.at(i * 7), QStringLiteral("Piece"), 2, 2.5);
}

// The sale creates a document, sent once on a fresh connection of its own:
// the bare makes a new client for each post too, and writes the files a
// save writes around it.
void BM_Sale_Bare(benchmark::State& state) {
    SalesCartController cart(std::make_unique<OnlineSalesCartStore>());
    fillCart(cart);
    const OnlineSaleInput sale = OnlineSalesCartStore::inputOf(cart.draft());
    const QByteArray body = Crud::encodeFormInOrder(sale.fields());
    const QUrl url(OnlineSalesInvoiceData::addSalesInvoiceUrl());
    const BareSaveFiles files;
    for (auto _ : state) {
        files.markSent(sale.finalAmount);
        QNetworkAccessManager nam;
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = nam.post(request, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
        benchmark::DoNotOptimize(doc);
        reply->deleteLater();
        files.answered();
    }
}

void BM_Sale_Ours(benchmark::State& state) {
    SalesCartController cart(std::make_unique<OnlineSalesCartStore>());
    for (auto _ : state) {
        state.PauseTiming();
        fillCart(cart);
        state.ResumeTiming();
        cart.saveInvoice();
        QEventLoop loop;
        QObject::connect(&cart, &Controller::changed, &loop, [&] {
            if (!cart.isSaving && cart.cartItems.isEmpty()) loop.quit();
        });
        if (cart.isSaving) loop.exec();
        benchmark::DoNotOptimize(cart.cartItems.size());
    }
}

BENCHMARK(BM_All_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_All_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sale_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sale_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString replyFile = takeFileArgument(argc, argv, "--reply");
    if (!startBenchmarks(&argc, argv, [&replyFile] {
            if (replyFile.isEmpty()) {
                allReply() = generatedReply();
            } else {
                QFile f(replyFile);
                if (!f.open(QIODevice::ReadOnly)) return false;
                allReply() = f.readAll();
            }
            Services::put<MyServices>((new MyServices)->init(), true);
            auto* tcp = new QTcpServer;
            if (!tcp->listen(QHostAddress::LocalHost)) return false;
            saleServer().bind(tcp);
            prefs().setString(QStringLiteral("api_url"), QStringLiteral("http://127.0.0.1:%1").arg(tcp->serverPort()));
            prefs().setString(QStringLiteral("selected_branch_id"), QStringLiteral("1"));
            prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
            // The sale alone: no journal summary goes with it here.
            prefs().setBool(QStringLiteral("journal_on_invoice"), false);
            AppLink::loadApiUrl();
            Services::put<Crud>(new Crud, true);
            return !allReply().isEmpty() && loadedBrowser()->allItems().size() > kSaleLines * 7;
        }, "the items reply"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("all_to_cards", "BM_All_Ours", "BM_All_Bare");
    reporter.printRatio("search_keystroke", "BM_Search_Ours", "BM_Search_Bare");
    reporter.printRatio("sale_to_cleared_cart", "BM_Sale_Ours", "BM_Sale_Bare");
    return 0;
}
