// The local e-invoices screen at 200,000 invoices: opening it (status
// counts, totals of the filtered rows and the first painted page of the
// list through the list kit) and each chip or search change, beside the bare
// SQL of the same conditions read into a plain QTableView in the same run.
// The screen's counts and totals are read on a worker in the program, so the
// silent 30-second reload never holds the window; here both sides run on the
// calling thread to time the work itself. Prints "ratio <target>: X".

#include "core/functions/app_clock.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "core/table/sql_paged_table_model.h"
#include "widget/general/custom_data_table.h"
#include "zatca_settings/services/zatca_invoices_query.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>

namespace {

constexpr int kInvoices = 200000;
const QStringList kColumns{"#", "Status", "ICV", "Amount", "Created", "Sent"};

bool fillInvoices() {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery q(db);
    q.exec("PRAGMA synchronous = OFF");
    db.transaction();
    q.prepare("INSERT INTO zatca_invoices (invoiceId, invoiceType, uuid, icv, netAmount, vatAmount, totalAmount, status, createdAt, sentAt) "
              "VALUES (?,?,?,?,?,?,?,?,?,?)");
    const QDateTime start = AppClock::now().addDays(-400);
    static const char* statuses[] = {"sent", "sent", "sent", "failed", "pending"};
    for (int i = 1; i <= kInvoices; ++i) {
        const QDateTime at = start.addSecs(qint64(i) * 172);
        const QString status = QString::fromLatin1(statuses[i % 5]);
        q.addBindValue(QStringLiteral("INV-%1").arg(i));
        q.addBindValue(i % 3 ? "simplified" : "standard");
        q.addBindValue(QStringLiteral("uuid-%1-%2").arg(i, 6, 16, QLatin1Char('0')).arg(i % 97));
        q.addBindValue(i);
        q.addBindValue(100.0 + i % 50);
        q.addBindValue((100.0 + i % 50) * 0.15);
        q.addBindValue((100.0 + i % 50) * 1.15);
        q.addBindValue(status);
        q.addBindValue(at.toString("yyyy-MM-ddTHH:mm:ss.zzz"));
        q.addBindValue(status == "sent" ? QVariant(at.addSecs(60).toString("yyyy-MM-ddTHH:mm:ss.zzz")) : QVariant(QMetaType(QMetaType::QString)));
        if (!q.exec()) return false;
    }
    return db.commit();
}

struct Case {
    const char* name;
    ZatcaInvoiceFilter filter;
};

ZatcaInvoiceFilter with(const char* status, const char* date, const char* search) {
    ZatcaInvoiceFilter f;
    f.status = QString::fromLatin1(status);
    f.dateFilter = QString::fromLatin1(date);
    f.search = QString::fromLatin1(search);
    return f;
}

const Case kCases[] = {
    {"open", with("all", "all", "")},
    {"chip_failed", with("failed", "all", "")},
    {"chip_week", with("all", "week", "")},
    {"chip_quarter_sent", with("sent", "quarter", "")},
    {"search", with("all", "all", "inv-1999")},
};

// Ours: the screen's counts, totals and first painted page.
void BM_Ours(benchmark::State& state, int which) {
    const Case& c = kCases[which];
    QSqlDatabase db = SqliteService::db();
    const QDate today = AppClock::today();
    for (auto _ : state) {
        const ZatcaStatusCounts n = ZatcaInvoicesQuery::counts(db);
        const ZatcaInvoiceTotals t = ZatcaInvoicesQuery::totals(db, c.filter, today);
        auto* table = new CustomDataTable(kColumns);
        auto* m = new SqlPagedTableModel(db, ZatcaInvoicesQuery::tableQuery(c.filter, today), [](const QSqlQuery& q) {
            return TableRow{q.value(1), {TableCell(q.value(1).toString()), TableCell::badged(q.value(2).toString(), Qt::green, Qt::white),
                                         TableCell(q.value(3).toString()), TableCell(QString::number(q.value(4).toDouble(), 'f', 2)),
                                         TableCell(q.value(5).toString().left(16)), TableCell(q.value(6).toString().left(16))}};
        });
        m->setSearch(c.filter.search);
        table->showModel(m);
        table->resize(1200, 600);
        table->grab();
        benchmark::DoNotOptimize(n.all + t.count);
        delete table;
    }
}

// Bare: the same conditions in plain SQL, the rows into a QStandardItemModel
// shown in a QTableView.
void BM_Bare(benchmark::State& state, int which) {
    const Case& c = kCases[which];
    QSqlDatabase db = SqliteService::db();
    const auto range = ZatcaInvoicesQuery::dayRange(c.filter, AppClock::today());
    QString where = "1";
    QVariantList values;
    if (c.filter.status != "all") where += " AND status = ?", values << c.filter.status;
    if (range)
        where += " AND COALESCE(sentAt, createdAt) >= ? AND COALESCE(sentAt, createdAt) < ?",
            values << range->first.toString(Qt::ISODate) << range->second.addDays(1).toString(Qt::ISODate);
    if (!c.filter.search.isEmpty())
        where += " AND (instr(lower(invoiceId), ?) > 0 OR instr(lower(uuid), ?) > 0)", values << c.filter.search << c.filter.search;
    for (auto _ : state) {
        QSqlQuery n(db);
        n.exec("SELECT status, COUNT(*) FROM zatca_invoices GROUP BY status");
        qint64 all = 0;
        while (n.next()) all += n.value(1).toLongLong();
        QSqlQuery t(db);
        t.prepare("SELECT COUNT(*), TOTAL(netAmount), TOTAL(vatAmount), TOTAL(totalAmount) FROM zatca_invoices WHERE " + where);
        for (const QVariant& v : values) t.addBindValue(v);
        t.exec();
        t.next();
        QSqlQuery rows(db);
        rows.prepare("SELECT id, invoiceId, status, icv, totalAmount, createdAt, sentAt FROM zatca_invoices WHERE " + where +
                     " ORDER BY id DESC LIMIT 201");
        for (const QVariant& v : values) rows.addBindValue(v);
        rows.exec();
        auto* model = new QStandardItemModel(0, 6);
        while (rows.next()) {
            QList<QStandardItem*> items;
            for (int i = 1; i <= 6; ++i) items << new QStandardItem(rows.value(i).toString());
            model->appendRow(items);
        }
        auto* view = new QTableView;
        view->setModel(model);
        model->setParent(view);
        view->resize(1200, 600);
        view->grab();
        benchmark::DoNotOptimize(all + t.value(0).toLongLong());
        delete view;
    }
}

}  // namespace


int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [] {
                             Services::put<MyServices>((new MyServices)->init(), true);
                             return fillInvoices();
                         },
                         "the e-invoices"))
        return 1;
    for (int i = 0; i < 5; ++i) {
        benchmark::RegisterBenchmark((std::string("BM_Ours_") + kCases[i].name).c_str(), BM_Ours, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Bare_") + kCases[i].name).c_str(), BM_Bare, i)->Unit(benchmark::kMillisecond);
    }
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int i = 0; i < 5; ++i)
        reporter.printRatio(kCases[i].name, std::string("BM_Ours_") + kCases[i].name, std::string("BM_Bare_") + kCases[i].name);
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
