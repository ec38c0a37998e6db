// The online purchase entry page at a shop's scale (--reply FILE: an "All"
// reply to measure, else 100,000 generated items with two units each):
//  - all_to_grid: the "All" reply's bytes read into the entry controller's
//    items and the first cells of the purchase grid painted, beside a bare
//    QJsonDocument::fromJson of the same bytes (target 1.5);
//  - search_keystroke: one search keystroke, beside a bare lower-cased
//    match over the same names and barcodes (target 2);
//  - purchase_to_cleared_cart: a purchase of 20 lines from "Save" to the
//    emptied cart (the cash-box check included) against a server on the
//    loopback, beside bare POSTs of the same two bodies and the parses of
//    their replies, the purchase on a fresh connection as the program
//    sends it, with the files a save writes around its request
//    (bench_online_save.h) (target 2).
// Prints "ratio <target>: X" (ours / bare).

#include "controller/purchases/purchases_cart_controller.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_store.h"
#include "core/functions/kill_points.h"
#include "controller/purchases/online_purchase_items.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "widget/purchases/purchase_items_grid.h"

#include "bench_online_save.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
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

#include <cstring>
#include <memory>

namespace {

constexpr int kItems = 100000;
constexpr int kLines = 20;

QByteArray& allReply() {
    static QByteArray bytes;
    return bytes;
}

QByteArray generatedReply() {
    QJsonArray data;
    for (int i = 1; i <= kItems; ++i) {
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

QString takeReplyArgument(int& argc, char** argv) {
    QString file;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reply") == 0 && i + 1 < argc) {
            file = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    return file;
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
        PurchasesInvoiceAddControllerImp entry{std::make_unique<OnlinePurchaseItems>()};
        entry.browse<OnlinePurchaseItems>()->takeAllItemsReply(listResult());
        PurchaseItemsGrid grid(&entry, false, [](const ItemsModel&) {});
        grid.resize(900, 640);
        grid.setPageWidth(1366);
        // The first screen of cells, painted.
        const QPixmap cells = grid.viewport()->grab();
        benchmark::DoNotOptimize(cells.cacheKey());
    }
}

PurchasesInvoiceAddControllerImp* loadedEntry() {
    static std::unique_ptr<PurchasesInvoiceAddControllerImp> e;
    if (!e) {
        e = std::make_unique<PurchasesInvoiceAddControllerImp>(std::make_unique<OnlinePurchaseItems>());
        e->browse<OnlinePurchaseItems>()->takeAllItemsReply(listResult());
    }
    return e.get();
}

void BM_Search_Bare(benchmark::State& state) {
    const QList<ItemsModel>& items = loadedEntry()->allItems();
    for (auto _ : state) {
        const QString q = QStringLiteral("1234");
        QList<ItemsModel> found;
        for (const ItemsModel& m : items)
            if (m.itemsNameAr.value_or(QString()).toLower().contains(q) ||
                m.itemsNameEn.value_or(QString()).toLower().contains(q) ||
                m.itemsBarcode.value_or(QString()).toLower().contains(q))
                found.append(m);
        benchmark::DoNotOptimize(found.size());
    }
}

void BM_Search_Ours(benchmark::State& state) {
    // The search once typing paused, on the worker, and its answer taken.
    PurchasesInvoiceAddControllerImp* e = loadedEntry();
    e->setSearchPauseForTesting(0);
    const QString keys[] = {QStringLiteral("1234"), QStringLiteral("1235")};
    int n = 0;
    for (auto _ : state) {
        searchAnswered(*e, keys[n++ % 2]);
        benchmark::DoNotOptimize(e->filteredItems().size());
    }
}

const QByteArray kBoxesReply = QByteArrayLiteral(
    "{\"status\":\"success\",\"data\":[{\"id\":\"1\",\"is_default\":\"1\",\"current_balance\":\"1000000\"}]}");

// The company server's stand-in: every purchase is invoice 1; one default
// cash box with room for it.
QHttpServer& purchaseServer() {
    static QHttpServer* server = nullptr;
    if (!server) {
        server = new QHttpServer;
        server->route("/purchases_invoice/add_purchases_invoice.php", [] {
            return QHttpServerResponse("application/json", QByteArrayLiteral("{\"status\":\"success\",\"invoice_id\":\"1\"}"));
        });
        server->route("/treasury_and_bank/view_treasuries.php",
                      [] { return QHttpServerResponse("application/json", kBoxesReply); });
        server->route("/company_info/viewcompanyinfo.php", [] {
            return QHttpServerResponse("application/json", QByteArrayLiteral("{\"status\":\"error\"}"));
        });
    }
    return *server;
}

void fillCart(PurchasesCartController& cart) {
    const QList<ItemsModel>& items = loadedEntry()->allItems();
    for (int i = 0; i < kLines; ++i) cart.addToCart(items.at(i * 7), QStringLiteral("Piece"), 2, 2.5);
}

QByteArray barePost(QNetworkAccessManager& nam, const QUrl& url, const QByteArray& body) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = nam.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray bytes = reply->readAll();
    reply->deleteLater();
    return bytes;
}

// The cash-box list is a read, sent on the application's kept connection;
// the purchase creates a document, sent once on a fresh connection of its
// own: with freshClient the bare posts do the same (the target's bare),
// else both go on one client made per purchase.
void purchaseBare(benchmark::State& state, bool freshClient) {
    PurchasesCartController cart{std::make_unique<OnlinePurchasesStore>()};
    fillCart(cart);
    const QByteArray body = Crud::encodeFormInOrder(OnlinePurchasesStore::inputOf(cart.draft()).fields());
    const QByteArray boxesBody = Crud::encodeFormInOrder(
        {{QStringLiteral("user_type"), QStringLiteral("user")}, {QStringLiteral("branch_id"), QStringLiteral("1")}});
    const QUrl url(OnlinePurchasesInvoiceData::addPurchaseInvoiceUrl());
    const QUrl boxes(AppLink::viewTreasuries());
    const double finalAmount = OnlinePurchasesStore::inputOf(cart.draft()).finalAmount;
    cart.clearCart();
    const BareSaveFiles files;
    QNetworkAccessManager kept;
    for (auto _ : state) {
        QNetworkAccessManager nam;
        const QJsonDocument listed = QJsonDocument::fromJson(barePost(freshClient ? kept : nam, boxes, boxesBody));
        std::unique_ptr<QNetworkAccessManager> own(freshClient ? new QNetworkAccessManager : nullptr);
        files.markSent(finalAmount);
        const QJsonDocument saved = QJsonDocument::fromJson(barePost(freshClient ? *own : nam, url, body));
        files.answered();
        benchmark::DoNotOptimize(listed);
        benchmark::DoNotOptimize(saved);
    }
}

void BM_Purchase_Bare(benchmark::State& state) { purchaseBare(state, false); }
void BM_Purchase_BareFreshClient(benchmark::State& state) { purchaseBare(state, true); }

void BM_Purchase_Ours(benchmark::State& state) {
    PurchasesCartController cart{std::make_unique<OnlinePurchasesStore>()};
    for (auto _ : state) {
        state.PauseTiming();
        fillCart(cart);
        state.ResumeTiming();
        QEventLoop loop;
        bool saved = false;
        QElapsedTimer clock;
        clock.start();
        KillPoints::set(KillPoints::Store::OnlinePurchases, [&](const QString& point) {
            if (qEnvironmentVariableIsSet("NAVO_BENCH_STEPS"))
                fprintf(stderr, "%s %.2f ms\n", qPrintable(point), clock.nsecsElapsed() / 1e6);
            if (point == QLatin1String("saved")) {
                saved = true;
                loop.quit();
            }
        });
        cart.saveInvoice();
        if (!saved) loop.exec();
        benchmark::DoNotOptimize(cart.cartItems.size());
    }
    KillPoints::set(KillPoints::Store::OnlinePurchases, {});
}

BENCHMARK(BM_All_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_All_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Purchase_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Purchase_BareFreshClient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Purchase_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString replyFile = takeReplyArgument(argc, argv);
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
            purchaseServer().bind(tcp);
            prefs().setString(QStringLiteral("api_url"), QStringLiteral("http://127.0.0.1:%1").arg(tcp->serverPort()));
            prefs().setString(QStringLiteral("selected_branch_id"), QStringLiteral("1"));
            prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
            prefs().setString(QStringLiteral("userType"), QStringLiteral("user"));
            // The purchase alone: no journal request goes with it here.
            prefs().setBool(QStringLiteral("journal_auto_purchases"), false);
            AppLink::loadApiUrl();
            Services::put<Crud>(new Crud, true);
            return !allReply().isEmpty() && loadedEntry()->allItems().size() > kLines * 7;
        }, "the items reply"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("all_to_grid", "BM_All_Ours", "BM_All_Bare");
    reporter.printRatio("search_keystroke", "BM_Search_Ours", "BM_Search_Bare");
    reporter.printRatio("purchase_to_cleared_cart", "BM_Purchase_Ours", "BM_Purchase_BareFreshClient");
    reporter.printRatio("purchase_to_cleared_cart_one_client", "BM_Purchase_Ours", "BM_Purchase_Bare");
    return 0;
}
