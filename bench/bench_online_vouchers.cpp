// The online voucher lists and the transfer at scale, in one run:
//  - list_reply: a reply of 100,000 payment vouchers read from its bytes into
//    the list's model (first screenful drawn) and narrowed by the three
//    filters, beside a bare QJsonDocument::fromJson of the same bytes
//    (target 1.5x);
//  - search: one keystroke of the number/name search over the 100,000,
//    beside a bare SQLite LIKE over the same numbers and names (target 1x);
//  - transfer: a box-to-box transfer (two vouchers, two journal summaries)
//    against a stand-in company server on 127.0.0.1, beside four bare
//    QNetworkAccessManager posts of the same fields in the same order, each
//    on a fresh connection as the program sends them (target 1.3x).
// Prints "ratio <target>: X" (ours / bare).

#include "controller/treasury/transfer_controller.h"
#include "data/data_source/remote/treasury/online_transfer_store.h"
#include "controller/vouchers/voucher_register_view_controller.h"
#include "data/data_source/remote/vouchers/online_vouchers_store.h"
#include "core/class/crud.h"
#include "core/class/dialog_presenter.h"
#include "core/constant/app_link.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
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
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <memory>

namespace {

constexpr int kVouchers = 100000;
constexpr int kScreenRows = 30;
const char* const kPartyKinds[] = {"supplier", "employee", "expense", "other"};

QByteArray& replyBytes() {
    static QByteArray bytes;
    return bytes;
}

QByteArray buildReply() {
    QJsonArray data;
    for (int i = 1; i <= kVouchers; ++i) {
        data.append(QJsonObject{{"id", i},
                                {"branch_id", QString::number(1 + i % 4)},
                                {"voucher_number", QStringLiteral("PV-%1").arg(i, 6, 10, QLatin1Char('0'))},
                                {"voucher_date", QStringLiteral("2026-%1-%2 10:20:00").arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
                                {"amount", i % 3 ? QJsonValue(double(i % 1000) + 0.5) : QJsonValue(QString::number(i % 700))},
                                {"payment_method", i % 3 ? "cash" : "bank"},
                                {"treasury_id", i % 3 ? QJsonValue("1") : QJsonValue::Null},
                                {"bank_id", i % 3 ? QJsonValue::Null : QJsonValue(5)},
                                {"payment_to", kPartyKinds[i % 4]},
                                {"expense_type", i % 4 == 2 ? "Rent" : ""},
                                {"payee_name", QStringLiteral("مورد رقم %1").arg(i % 5000)},
                                {"description", QStringLiteral("دفعة رقم %1").arg(i)},
                                {"notes", ""},
                                {"created_by", "9"},
                                {"created_at", "2026-12-01 10:20:00"}});
    }
    return QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// Answers every dialog at once, so a transfer runs to its end unattended.
class SilentDialogs : public DialogPresenter {
public:
    void show(const Request&, Answer answer) override {
        if (answer) answer(true);
    }
};

PaymentVoucherRegisterController& list() {
    static PaymentVoucherRegisterController* c = new PaymentVoucherRegisterController(std::make_unique<OnlineVouchersStore>(false));
    return *c;
}

// The list reply's bytes read into the list as its load does; false when they are no reply.
bool takeReply(PaymentVoucherRegisterController& c, QByteArrayView bytes) {
    c.takeList(OnlineVouchersStore::readList(bytes));
    return c.statusRequest() != StatusRequest::serverException;
}

void drawScreen(const KitTableModel* model) {
    for (int r = 0; r < kScreenRows && r < model->rowCount(); ++r) benchmark::DoNotOptimize(model->rowAt(r));
}

void BM_ListReply_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(replyBytes());
        benchmark::DoNotOptimize(doc);
    }
}

void BM_ListReply_Ours(benchmark::State& state) {
    PaymentVoucherRegisterController& c = list();
    for (auto _ : state) {
        c.clearFilters();
        if (!takeReply(c, replyBytes()) || c.loadedVouchers().size() != kVouchers) {
            state.SkipWithError("the reply was not read whole");
            return;
        }
        drawScreen(c.tableModel());
        c.applyPaymentMethodFilter(QStringLiteral("cash"));
        c.applyPaymentToFilter(QStringLiteral("supplier"));
        c.applyBranchFilter(QStringLiteral("2"));
        drawScreen(c.tableModel());
        benchmark::DoNotOptimize(c.tableModel()->rowCount());
    }
}

const QString kNeedle = QStringLiteral("pv-0012");

void BM_Search_Bare(benchmark::State& state) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare_search"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.open();
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE v (id INTEGER PRIMARY KEY, number TEXT, name TEXT)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO v (number, name) VALUES (?, ?)"));
        const VoucherRows& rows = list().loadedVouchers();
        const int number = rows.column(QStringLiteral("voucher_number"));
        const int name = rows.column(QStringLiteral("payee_name"));
        for (int i = 0; i < rows.size(); ++i)
            if (!bareExec(state, q, {rows.text(i, number), rows.text(i, name)})) return;
        db.commit();
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id FROM v WHERE number LIKE ? OR name LIKE ?"));
    const QString pattern = QLatin1Char('%') + kNeedle + QLatin1Char('%');
    for (auto _ : state) {
        if (!bareExec(state, q, {pattern, pattern})) return;
        int n = 0;
        while (q.next()) ++n;
        benchmark::DoNotOptimize(n);
    }
}

void BM_Search_Ours(benchmark::State& state) {
    PaymentVoucherRegisterController& c = list();
    c.clearFilters();
    for (auto _ : state) {
        c.search(kNeedle);
        drawScreen(c.tableModel());
        benchmark::DoNotOptimize(c.tableModel()->rowCount());
    }
}

// The bodies of the posts of one transfer, in order, as the stand-in got them.
QList<std::pair<QString, QByteArray>>& transferPosts() {
    static QList<std::pair<QString, QByteArray>> posts;
    return posts;
}
bool g_recording = false;

// The stand-in server: what the transfer page loads and posts.
quint16 standInPort() {
    static quint16 port = 0;
    if (port) return port;
    auto* server = new QHttpServer(QCoreApplication::instance());
    const auto reply = [server](const char* path, QJsonObject body) {
        const QString route = QString::fromLatin1(path);
        server->route(route, [route, body](const QHttpServerRequest& request) {
            if (g_recording && !route.contains(QLatin1String("/view"))) transferPosts().append({route, request.body()});
            return QHttpServerResponse(body);
        });
    };
    reply("/managers/viewmanagers.php",
          {{"status", "success"},
           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", "admin"}, {"branch_id", "3"}}}}});
    reply("/branches/viewbranches.php",
          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أ"}, {"name_en", "A"}}}}});
    reply("/treasury_and_bank/view_treasuries.php",
          {{"status", "success"},
           {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "الصندوق"}, {"current_balance", "100000000"}},
                               QJsonObject{{"id", 2}, {"name_ar", "خ2"}, {"current_balance", "0"}}}}});
    reply("/treasury_and_bank/view_banks.php",
          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 5}, {"bank_name_ar", "البنك"}, {"current_balance", 250}}}}});
    reply("/treasury_and_bank/add_payment_voucher.php", {{"status", "success"}, {"voucher_id", "62"}});
    reply("/treasury_and_bank/add_receipt_voucher.php", {{"status", "success"}, {"voucher_id", 61}});
    reply("/journal_entries/add_journal_entry_auto.php", {{"status", "success"}, {"entry_number", "JE-000031"}});
    port = server->listen(QHostAddress::LocalHost, 0);
    return port;
}

// Runs the event loop until done() holds, looking each time the page says it changed.
bool waitUntil(Controller* page, const std::function<bool()>& done, int ms = 10000) {
    if (done()) return true;
    QEventLoop loop;
    QObject::connect(page, &Controller::changed, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

TransferControllerImp* loadedTransferPage() {
    static TransferControllerImp* c = nullptr;
    if (c) return c;
    c = new TransferControllerImp(std::make_unique<OnlineTransferStore>());
    c->onInit();
    if (!waitUntil(c, [] { return c->treasuries.size() == 2 && !c->banks.isEmpty() && c->toTreasuryId; })) return nullptr;
    return c;
}

// One transfer of 100 from box 1 to box 2; false when it did not end.
bool transferOnce(TransferControllerImp& c, benchmark::State* state) {
    c.amountController.setText(QStringLiteral("100"));
    c.doTransfer();
    // The transfer is over once both vouchers and both summaries are in.
    if (!waitUntil(&c, [&] { return !c.isLoading; })) return false;
    if (state) state->PauseTiming();
    // The lists read again afterwards are the page's, not the transfer's.
    const bool reloaded = waitUntil(&c, [&] { return c.amountController.text().isEmpty(); });
    if (state) state->ResumeTiming();
    return reloaded;
}

void BM_Transfer_Ours(benchmark::State& state) {
    TransferControllerImp* c = loadedTransferPage();
    if (!c) {
        state.SkipWithError("the transfer page did not load");
        return;
    }
    for (auto _ : state)
        if (!transferOnce(*c, &state)) {
            state.SkipWithError("a transfer did not end");
            return;
        }
}

// The four posts create records (two vouchers, two journal summaries), so
// the program sends each once on a fresh connection of its own: with
// freshClient the bare posts do the same (the target's bare), else they
// share one kept connection.
void transferBare(benchmark::State& state, bool freshClient) {
    QNetworkAccessManager shared;
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(standInPort());
    const auto post = [&](const QString& path, const QByteArray& bytes) {
        std::unique_ptr<QNetworkAccessManager> own(freshClient ? new QNetworkAccessManager : nullptr);
        QNetworkAccessManager& nam = freshClient ? *own : shared;
        QNetworkRequest req(QUrl(base + path));
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = nam.post(req, bytes);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(reply->readAll()));
        reply->deleteLater();
    };
    for (auto _ : state)
        for (const auto& [path, bytes] : transferPosts()) post(path, bytes);
}

void BM_Transfer_Bare(benchmark::State& state) { transferBare(state, false); }
void BM_Transfer_BareFreshClient(benchmark::State& state) { transferBare(state, true); }

}  // namespace

BENCHMARK(BM_ListReply_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ListReply_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Transfer_Bare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Transfer_BareFreshClient)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Transfer_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [] {
                             Services::put<MyServices>((new MyServices)->init(), true);
                             Services::putNamed(Services::nameOf<DialogPresenter>(), new SilentDialogs, true);
                             prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
                             prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
                             prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
                             prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
                             prefs().setBool(QStringLiteral("journal_auto_transfer"), true);
                             prefs().setString(QStringLiteral("api_url"),
                                               QStringLiteral("http://127.0.0.1:%1").arg(standInPort()));
                             AppLink::loadApiUrl();
                             Services::put<Crud>(new Crud, true);
                             replyBytes() = buildReply();
                             if (!standInPort() || !takeReply(list(), replyBytes()) ||
                                 list().loadedVouchers().size() != kVouchers)
                                 return false;
                             // One transfer first, so the bare posts carry its very bodies.
                             TransferControllerImp* page = loadedTransferPage();
                             g_recording = true;
                             const bool transferred = page && transferOnce(*page, nullptr);
                             g_recording = false;
                             return transferred && transferPosts().size() == 4;
                         },
                         "the voucher reply and the stand-in server"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("list_reply", "BM_ListReply_Ours", "BM_ListReply_Bare");
    reporter.printRatio("search", "BM_Search_Ours", "BM_Search_Bare");
    reporter.printRatio("transfer", "BM_Transfer_Ours", "BM_Transfer_BareFreshClient");
    reporter.printRatio("transfer_kept_connection", "BM_Transfer_Ours", "BM_Transfer_Bare");
    benchmark::Shutdown();
    AppLink::reset();
    Services::reset();
    return 0;
}
