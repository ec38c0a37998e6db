// The online fixed-asset register at 10,000 assets against a stand-in
// company server on 127.0.0.1: the list reply read into records beside a
// bare QJsonDocument::fromJson of the same bytes; the category and branch
// filters beside a bare scan of plain rows; and an add with its purchase
// summary beside the same two bare POSTs. Prints "ratio <target>: X"
// (ours / bare).

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/fixed_assets/online_fixed_asset_rows.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_data.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_store.h"
#include "data/data_source/remote/journal_summary/online_asset_journal_helper.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>
#include <vector>

namespace {

// Asset ids run from 1 to this number. It also sets the size of the register that the filter
// benchmarks scan, since that is loaded from the same reply.
constexpr int kAssets = 10000;
const char* const kCategories[] = {"land", "building", "vehicle", "furniture", "equipment", "computer", "other"};

// The buffer starts empty and is filled once by the setup step in main(). Returning a reference
// lets the setup assign it and lets both reply benchmarks parse the very same bytes. The readers
// are given views into it, so it must not change while they run.
QByteArray& assetsReply() {
    static QByteArray bytes;
    return bytes;
}

// Field types are mixed on purpose in the data: the asset account is a number while the expense
// account is text, and costs are text while accumulated depreciation is a number. The reader under
// test therefore has to accept both forms.
QByteArray buildAssetsReply() {
    QJsonArray data;
    for (int i = 1; i <= kAssets; ++i) {
        // The number is padded to five digits, so asset 42 becomes FA-2026-00042. Categories
        // follow i % 7, which makes assets 2, 9 and 16 vehicles, and every tenth asset is
        // disposed.
        QJsonObject o{{"id", i},
                      {"asset_number", QStringLiteral("FA-2026-%1").arg(i, 5, 10, QLatin1Char('0'))},
                      {"name_ar", QStringLiteral("أصل رقم %1").arg(i)},
                      {"name_en", QStringLiteral("Asset %1").arg(i)},
                      {"asset_category", kCategories[i % 7]},
                      {"acquisition_date", "2025-03-05"},
                      {"purchase_cost", QString::number(1000 + i)},
                      {"salvage_value", "0"},
                      {"useful_life_years", 5},
                      {"useful_life_months", 0},
                      {"depreciation_method", "straight_line"},
                      {"depreciation_rate", "0"},
                      {"accumulated_depreciation", double(i % 100)},
                      {"net_book_value", QString::number(900 + i)},
                      {"location", "HQ"},
                      {"serial_number", QStringLiteral("SN-%1").arg(i)},
                      {"asset_account_id", 21},
                      {"depreciation_expense_account_id", "23"},
                      {"accumulated_depreciation_account_id", 22},
                      {"status", i % 10 ? "active" : "disposed"},
                      {"notes", ""},
                      {"created_at", "2025-03-05 09:07:00"}};
        // Every fifth asset has no branch key at all. Of the others, odd ids send the branch as a
        // number and even ids as text: asset 5 has none, asset 6 sends "3" and asset 7 sends 4.
        if (i % 5) o.insert("branch_id", i % 2 ? QJsonValue(1 + i % 4) : QJsonValue(QString::number(1 + i % 4)));
        data.append(o);
    }
    return QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// The document is destroyed inside the loop, so its release is timed along with the parse, just as
// the record list is on the other side.
void BM_Reply_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(assetsReply());
        benchmark::DoNotOptimize(doc);
    }
}

void BM_Reply_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // A new outcome for each pass keeps one read from seeing what the last one left. The byte
        // view hands over the reply without copying it.
        CrudListReader::Outcome o;
        const QList<FixedAssetModel> rows = OnlineFixedAssetRows::fromReply(QByteArrayView(assetsReply()), &o);
        benchmark::DoNotOptimize(rows.size());
    }
}

// The register with the whole reply loaded.
class BenchRegister : public FixedAssetsViewControllerImp {
public:
    BenchRegister() : FixedAssetsViewControllerImp(std::make_unique<OnlineFixedAssetsStore>()) {}
    // Gives the benchmark a way to put ready rows into the controller with no request to a server.
    // The list is taken by value and moved on, so a temporary list is not copied.
    void take(QList<FixedAssetModel> rows) { setLoaded(std::move(rows)); }
};

// The register is built on the first call and shared afterwards, so filter settings made by one
// caller stay for the next. The first call must come after the setup has filled assetsReply(), or
// the register would be loaded from empty bytes.
BenchRegister* loadedRegister() {
    static std::unique_ptr<BenchRegister> c;
    if (!c) {
        c = std::make_unique<BenchRegister>();
        c->take(OnlineFixedAssetRows::fromReply(QByteArrayView(assetsReply())));
        c->statusFilter = QStringLiteral("all");
    }
    return c.get();
}

// Only plain strings, so the bare scan measures the comparison alone. The branch stays optional
// because an asset without one is matched differently from an asset of another branch.
struct PlainAsset {
    QString category;
    QString status;
    std::optional<QString> branch;
};

void BM_Filters_Bare(benchmark::State& state) {
    std::vector<PlainAsset> rows;
    // The copy is made before the timed loop, from the same loaded records the controller filters.
    // A missing category or status becomes an empty string.
    for (const FixedAssetModel& a : loadedRegister()->loadedAssets)
        rows.push_back({a.assetCategory.value_or(QString()), a.status.value_or(QString()), a.branchId});
    const QString category = QStringLiteral("vehicle");
    const QString branch = QStringLiteral("2");
    for (auto _ : state) {
        // An asset is shown when its category matches and its branch is missing, empty or equal to
        // the chosen one. With vehicle and branch 2 that keeps 8 of every 140 consecutive assets.
        // The pointers refer into rows, which must not grow while they are in use.
        std::vector<const PlainAsset*> shown;
        for (const PlainAsset& r : rows)
            if (r.category == category && (!r.branch || r.branch->isEmpty() || *r.branch == branch)) shown.push_back(&r);
        benchmark::DoNotOptimize(shown.size());
    }
}

void BM_Filters_Ours(benchmark::State& state) {
    BenchRegister* c = loadedRegister();
    // The category is set once outside the loop; the timed step is filterByBranch(), after which
    // the shown list is read.
    c->categoryFilter = QStringLiteral("vehicle");
    for (auto _ : state) {
        c->filterByBranch(QStringLiteral("2"));
        benchmark::DoNotOptimize(c->shownAssets.size());
    }
}

// The stand-in server: the add and the summary endpoints.
quint16 standInPort() {
    // Zero means that no server is listening yet. If listen() fails the port stays zero, which the
    // setup in main() treats as a failure. The server is a child of the application object, so
    // that object must exist before the first call.
    static quint16 port = 0;
    if (!port) {
        auto* server = new QHttpServer(QCoreApplication::instance());
        server->route(QStringLiteral("/fixed_assets/add.php"), [](const QHttpServerRequest&) {
            return QHttpServerResponse(QJsonObject{{"status", "success"}, {"asset_id", 61}});
        });
        server->route(QStringLiteral("/journal_entries/add_journal_entry_auto.php"), [](const QHttpServerRequest&) {
            return QHttpServerResponse(QJsonObject{{"status", "success"}, {"entry_number", "JE-000031"}});
        });
        // Asking for port 0 lets the system pick a free one, so runs do not collide on a fixed
        // number. Requests are answered from this same thread, so replies come only while an event
        // loop is running.
        port = server->listen(QHostAddress::LocalHost, 0);
    }
    return port;
}

// A list of pairs keeps the fields in the order written here, which the ordered encoder then
// follows. The handlers ignore the body, so the value "1" serves for all fields; only the size and
// shape of the form matter.
Crud::FormFields addBody() {
    Crud::FormFields f;
    for (const char* k : {"branch_id", "asset_number", "name_ar", "name_en", "asset_category", "acquisition_date",
                          "purchase_cost", "salvage_value", "useful_life_years", "useful_life_months",
                          "depreciation_method", "depreciation_rate", "accumulated_depreciation", "net_book_value",
                          "location", "serial_number", "asset_account_id", "depreciation_expense_account_id",
                          "accumulated_depreciation_account_id", "status", "notes"})
        f.append({QString::fromLatin1(k), QStringLiteral("1")});
    return f;
}

// The same purchase feeds both sides: the helper gets it whole, and the bare posts encode the
// fields that purchaseFields() makes from it. The asset id 61 equals the one the add endpoint
// returns.
OnlineAssetJournalHelper::Purchase purchase() {
    OnlineAssetJournalHelper::Purchase p;
    p.entryDate = QStringLiteral("2026-02-01");
    p.assetAccountId = QStringLiteral("21");
    p.assetId = QStringLiteral("61");
    p.assetName = QStringLiteral("Van");
    p.assetNumber = QStringLiteral("FA-2026-001");
    p.amount = 1500;
    p.branchId = QStringLiteral("1");
    p.paymentAccountId = QStringLiteral("11");
    p.paymentMethod = QStringLiteral("cash");
    p.treasuryId = QStringLiteral("1");
    p.userId = QStringLiteral("1");
    return p;
}

void BM_AddWithSummary_Ours(benchmark::State& state) {
    QObject receiver;
    const Crud::FormFields body = addBody();
    for (auto _ : state) {
        // The loop waits for two replies in a row. The summary is sent only from the callback of
        // the add, and only the callback of the summary quits, so one iteration covers both round
        // trips. The callbacks hold the loop by reference and must run after exec() has started,
        // because an earlier quit is not remembered.
        QEventLoop loop;
        // The asset is added as the form adds it: once, through its kind's road.
        SentOnceKinds::fixedAssetAdd().send(body, &receiver, [&](const OnlineSaleGuard::Outcome&) {
            OnlineAssetJournalHelper::createPurchaseEntry(purchase(), &receiver,
                                                          [&](const OnlineAssetJournalHelper::Outcome&) { loop.quit(); });
        });
        loop.exec();
    }
}

// One body serves two baselines: with freshClient false the posts share a manager, which can reuse
// its connection, and with true each post opens its own.
void addWithSummaryBare(benchmark::State& state, bool freshClient) {
    QNetworkAccessManager shared;
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(standInPort());
    // Both bodies are encoded before the loop, so the bare figure holds the network work and the
    // reading of the reply but not the building of the form.
    const QByteArray addBytes = Crud::encodeFormInOrder(addBody());
    const QByteArray summaryBytes = Crud::encodeFormInOrder(OnlineAssetJournalHelper::purchaseFields(purchase()));
    const auto post = [&](const QString& path, const QByteArray& bytes) {
        // The pointer stays empty when the shared manager is used. A fresh manager lives until the
        // end of this lambda, which is late enough for the reply to be read; being the parent of
        // the reply, it deletes it as well.
        std::unique_ptr<QNetworkAccessManager> own(freshClient ? new QNetworkAccessManager : nullptr);
        QNetworkAccessManager& nam = freshClient ? *own : shared;
        QNetworkRequest req(QUrl(base + path));
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = nam.post(req, bytes);
        // post() returns before anything is sent, so the loop has to run until finished arrives.
        // The second post of an iteration therefore starts only after the first was answered, the
        // same order as in the measured code.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(reply->readAll()));
        // With the shared manager the reply would otherwise stay allocated until that manager
        // goes; the deletion happens in a later event loop.
        reply->deleteLater();
    };
    for (auto _ : state) {
        post(QStringLiteral("/fixed_assets/add.php"), addBytes);
        post(QStringLiteral("/journal_entries/add_journal_entry_auto.php"), summaryBytes);
    }
}

void BM_AddWithSummary_Bare(benchmark::State& state) { addWithSummaryBare(state, false); }
// The same with a new client per post, as the program sends a request that
// creates a record (a fresh connection, so no layer can send it twice).
void BM_AddWithSummary_BareFreshClient(benchmark::State& state) { addWithSummaryBare(state, true); }

BENCHMARK(BM_Reply_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Reply_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Filters_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Filters_Ours)->Unit(benchmark::kMicrosecond);
// Most of an exchange may be spent waiting, which CPU time does not show, so these three are
// measured by wall clock.
BENCHMARK(BM_AddWithSummary_Bare)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddWithSummary_BareFreshClient)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddWithSummary_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [] {
                             // The order matters: the services come first, then the address is
                             // saved with the port the system chose, and only then does AppLink
                             // load it. The client is registered last, when the address is in
                             // place.
                             Services::put<MyServices>((new MyServices)->init(), true);
                             assetsReply() = buildAssetsReply();
                             prefs().setString(QStringLiteral("api_url"),
                                               QStringLiteral("http://127.0.0.1:%1").arg(standInPort()));
                             AppLink::loadApiUrl();
                             Services::put<Crud>(new Crud, true);
                             // An empty reply or a port of zero stops the run here, before any
                             // benchmark could time a missing input.
                             return !assetsReply().isEmpty() && standInPort() != 0;
                         },
                         "the asset reply and the stand-in server"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("list_reply", "BM_Reply_Ours", "BM_Reply_Bare");
    reporter.printRatio("filters", "BM_Filters_Ours", "BM_Filters_Bare");
    // Both posts create records, so the program sends each once on a fresh
    // connection: the target is held to bare posts that do the same. The
    // kept-connection figure shows what those connections cost.
    reporter.printRatio("add_with_summary", "BM_AddWithSummary_Ours", "BM_AddWithSummary_BareFreshClient");
    // This is the same pair as the line above under a second name, so the fresh and kept figures
    // can be read side by side.
    reporter.printRatio("add_with_summary_fresh_client", "BM_AddWithSummary_Ours", "BM_AddWithSummary_BareFreshClient");
    reporter.printRatio("add_with_summary_kept_connection", "BM_AddWithSummary_Ours", "BM_AddWithSummary_Bare");
    benchmark::Shutdown();
    // The address and the services are global state, reset while the application object still
    // exists.
    AppLink::reset();
    Services::reset();
    return 0;
}
