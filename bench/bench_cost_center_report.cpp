// The cost-center report and comparison at a busy company's scale: 5,000
// centers on five levels over a journal of 1,000,000 lines dated over 2024,
// 300,000 of them carrying a center (or the database given with --db FILE).
// Prints:
//   ratio cost_center_root_report: one root's report (descendants, the two
//     account lists and the journal lines) against bare SQL computing the
//     same sums and reading the same lines over the ext_ index;
//   ratio cost_centers_performance: every center's rolled-up figures
//     against one bare grouped sum over the index;
//   ratio cost_centers_roll_up: the roll-up and sort of 5,000 rows against
//     a bare pass over the rows by their stored level;
//   ratio cost_center_report_doc: the report document of 20,000 journal
//     lines, laid out and written as the print step does, against a bare
//     QPdfWriter loop drawing the same strings.

#include "core/services/cost_center_report/cost_center_roll_up.h"
#include "data/services/cost_center_report_service.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/cost_center_documents.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Compares the cost-center report, the comparison of centers, the roll-up and the printed document
// with plain versions of the same work. fill builds a five-level tree of centers and a journal;
// main then picks one root, collects its descendants and loads the rows for the roll-up. That has
// to be done before the benchmarks run, since they take their input from the globals set there.
// The report and comparison pairs query SQLite, while the roll-up and document pairs work on lists
// in memory.
constexpr int kLevelSizes[] = {10, 90, 400, 1500, 3000};
constexpr int kJournalLines = 1000000;
constexpr int kDocLines = 20000;
// The bare statements write this period as literals, so it has to be changed there too, or the two
// sides would cover different lines.
const QString kFrom = QStringLiteral("2024-01-01");
const QString kTo = QStringLiteral("2024-12-31");

// Set in main, outside the timing. g_rootIncluded holds the ids whose lines the bare root report
// sums, at the least the root itself.
qint64 g_root = 0;
QList<qint64> g_rootIncluded;
// Page count of the last document laid out, kept for the counter set after the timed loop.
int g_docPages = 0;

// Builds the tree level by level. i % previous.size() deals the children out in turn, so 90
// centers under 10 roots make nine each. As the parent levels' sizes are multiples of ten, a
// child's i ends in the same digit as its parent's, and a root's subtree holds 1 + 9 + 40 + 150 +
// 300 = 500 centers.
bool fillCenters(const QSqlDatabase& db) {
    QSqlQuery add(db);
    add.prepare(QStringLiteral("INSERT INTO cost_centers (code, name_ar, name_en, parent_id, level, is_active) "
                               "VALUES (?, ?, ?, ?, ?, 1)"));
    QList<qint64> previous;
    for (int level = 0; level < 5; ++level) {
        QList<qint64> ids;
        for (int i = 0; i < kLevelSizes[level]; ++i) {
            // Gives codes such as CC-3-0007. fill and main find the centers again by this prefix.
            const QString code = QStringLiteral("CC-%1-%2").arg(level).arg(i, 4, 10, QLatin1Char('0'));
            add.bindValue(0, code);
            add.bindValue(1, QStringLiteral("مركز ") + code);
            add.bindValue(2, QStringLiteral("Center ") + code);
            // On level 0 previous is empty: the parent becomes NULL, by which main knows a root,
            // and the remainder by zero is avoided.
            add.bindValue(3, previous.isEmpty() ? QVariant() : QVariant(previous[i % previous.size()]));
            add.bindValue(4, level);
            if (!BenchFill::run(add)) return false;
            ids.append(add.lastInsertId().toLongLong());
        }
        // Replaced only after the whole level is written; inside the inner loop it would make
        // centers of one level parents of each other.
        previous = ids;
    }
    return true;
}

bool fill() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    db.transaction();
    // Two balanced pairs: 1111 debited 100 against 4100 credited 100, and 5300 debited 40 against
    // 1111 credited 40.
    const BenchFill::Journal j{kJournalLines, QStringLiteral("manual"), QStringLiteral("Entry %1"), 100, 1,
                               {"1111", "4100", "5300", "1111"}, {100, 0, 40, 0}, {0, 100, 0, 40}};
    if (!fillCenters(db) || !BenchFill::fillJournal(db, j)) {
        std::fprintf(stderr, "centers or journal not written\n");
        return false;
    }
    // Three lines in ten carry a center of any level.
    QSqlQuery q(db);
    // An aggregate without GROUP BY returns a row even when nothing matches, so a failing next()
    // means an error. The arithmetic below needs consecutive ids from the lowest on, which
    // fillCenters gives by inserting the centers one after another.
    if (!q.exec(QStringLiteral("SELECT MIN(id), COUNT(*) FROM cost_centers WHERE code LIKE 'CC-%'")) || !q.next()) return false;
    const qint64 first = q.value(0).toLongLong();
    const qint64 count = q.value(1).toLongLong();
    QSqlQuery set(db);
    set.prepare(QStringLiteral("UPDATE journal_entry_lines SET cost_center_id = ? + (id * 7) % ? WHERE id % 10 < 3"));
    set.addBindValue(first);
    set.addBindValue(count);
    if (!BenchFill::run(set)) return false;
    return db.commit();
}

// The id list is joined before the loop, so the bare run gets the descendants for nothing, while
// the service is given just the root's id.
void BM_RootReport_Bare(benchmark::State& state) {
    QString ids;
    for (qint64 id : g_rootIncluded) ids += (ids.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(id);
    for (auto _ : state) {
        QSqlDatabase db = SqliteService::db();
        double sums = 0;
        // One grouped sum for each account list of the report, with the sign turned: credit minus
        // debit grows with income, debit minus credit with expense.
        for (const char* measure : {"SUM(l.credit - l.debit)", "SUM(l.debit - l.credit)"}) {
            QSqlQuery q(db);
            // Set before the statement is prepared; it lets the driver drop the rows already
            // passed.
            q.setForwardOnly(true);
            // INDEXED BY makes SQLite refuse the statement when the index is missing, instead of
            // quietly scanning the whole journal.
            q.prepare(QStringLiteral("SELECT a.code, ") + QLatin1String(measure) +
                   QStringLiteral(" FROM journal_entry_lines l INDEXED BY ext_idx_journal_entry_lines_cost_center "
                                  "JOIN journal_entries e ON e.id = l.journal_entry_id "
                                  "JOIN accounts a ON a.id = l.account_id WHERE l.cost_center_id IN (") + ids +
                   QStringLiteral(") AND e.is_posted = 1 AND e.entry_date BETWEEN '2024-01-01' AND '2024-12-31' "
                                  "GROUP BY a.id ORDER BY a.code"));
            if (!bareExec(state, q)) return;
            while (q.next()) sums += q.value(1).toDouble();
        }
        QSqlQuery t(db);
        t.setForwardOnly(true);
        // The columns the report's list shows: the entry's number, date and
        // description, the line's own description and amounts, the
        // account's code and name.
        t.prepare(QStringLiteral("SELECT e.entry_number, e.entry_date, e.description, l.description, l.debit, l.credit, "
                              "a.code, a.name_ar "
                              "FROM journal_entry_lines l INDEXED BY ext_idx_journal_entry_lines_cost_center "
                              "JOIN journal_entries e ON e.id = l.journal_entry_id "
                              "JOIN accounts a ON a.id = l.account_id JOIN cost_centers c ON c.id = l.cost_center_id "
                              "WHERE l.cost_center_id IN (") + ids +
               QStringLiteral(") AND e.is_posted = 1 AND e.entry_date BETWEEN '2024-01-01' AND '2024-12-31' "
                              "ORDER BY e.entry_date, e.id, l.line_number"));
        if (!bareExec(state, t)) return;
        int n = 0;
        while (t.next()) {
            // The 8 has to follow the number of columns in the SELECT above.
            for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(t.value(i));
            ++n;
        }
        benchmark::DoNotOptimize(sums + n);
    }
}

void BM_RootReport_Ours(benchmark::State& state) {
    for (auto _ : state) {
        const QVariantMap r = CostCenterReportService::getLocalReport(SqliteService::db(), g_root, kFrom, kTo);
        benchmark::DoNotOptimize(r.value(QStringLiteral("net_income")));
    }
}

void BM_Performance_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.setForwardOnly(true);
        // Sums each center's own lines only; the amounts of the centers below it are not added.
        q.prepare(QStringLiteral("SELECT l.cost_center_id, "
                              "SUM(CASE WHEN a.account_type = 'revenue' THEN l.credit - l.debit ELSE 0 END), "
                              "SUM(CASE WHEN a.account_type = 'expense' THEN l.debit - l.credit ELSE 0 END) "
                              "FROM journal_entry_lines l INDEXED BY ext_idx_journal_entry_lines_cost_center "
                              "JOIN journal_entries e ON e.id = l.journal_entry_id "
                              "JOIN accounts a ON a.id = l.account_id WHERE l.cost_center_id IS NOT NULL AND e.is_posted = 1 "
                              "AND e.entry_date BETWEEN '2024-01-01' AND '2024-12-31' GROUP BY l.cost_center_id"));
        if (!bareExec(state, q)) return;
        QHash<qint64, std::pair<double, double>> sums;
        while (q.next()) sums.insert(q.value(0).toLongLong(), {q.value(1).toDouble(), q.value(2).toDouble()});
        benchmark::DoNotOptimize(sums.size());
    }
}

void BM_Performance_Ours(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CostCenterReportService::getAllCentersPerformanceLocal(SqliteService::db(), kFrom, kTo).size());
}

// The stored level is what the bare pass sorts by. A parent of 0 means none, which works because
// the ids SQLite hands out here start at 1, so a search for 0 finds no row.
struct BareRow {
    qint64 id;
    qint64 parent;
    int level;
    double revenue;
    double expenses;
};

// Source rows of the two roll-up runs, with the same centers and amounts in the same order. The
// runs change both, so they work on copies; rolling up the source itself would add the children
// again in each iteration.
QList<CostCenterFigures> g_figures;
QList<BareRow> g_bareRows;

// To be called once, as it appends without clearing. The amounts come from the row number, not the
// journal: row 30 gets revenue 1110 % 1000 = 110 and expenses 1590 % 700 = 190, a net of -80, so
// losses occur too.
void loadRows() {
    QSqlQuery q(SqliteService::db());
    q.exec(QStringLiteral("SELECT id, parent_id, level FROM cost_centers"));
    int i = 0;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const std::optional<qint64> parent = q.value(1).isNull() ? std::nullopt : std::optional<qint64>(q.value(1).toLongLong());
        const double revenue = (i * 37) % 1000;
        const double expenses = (i * 53) % 700;
        g_figures.append({id, parent, revenue, expenses});
        g_bareRows.append({id, parent.value_or(0), q.value(2).toInt(), revenue, expenses});
        ++i;
    }
}

// Deepest rows first by their stored level, each added to its parent, then by net.
void BM_RollUp_Bare(benchmark::State& state) {
    for (auto _ : state) {
        // QList shares its data until the first non-const access, so the real copying happens a
        // little later, still inside the timed loop.
        QList<BareRow> rows = g_bareRows;
        QHash<qint64, int> at;
        at.reserve(rows.size());
        // These positions hold only while rows keeps its order, so the visiting order is sorted in
        // a list of its own and rows not before the end.
        for (int i = 0; i < rows.size(); ++i) at.insert(rows[i].id, i);
        QList<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&rows](int a, int b) { return rows[a].level > rows[b].level; });
        // Deepest first, a row has received its children before it is passed on: 10 on level 4
        // added to 20 on level 3 makes 30, and the 30 goes to level 2. The other way round, level
        // 2 would miss the 10.
        for (int i : order) {
            const auto it = at.constFind(rows[i].parent);
            // A root has nowhere to pass its sums.
            if (it == at.constEnd()) continue;
            rows[it.value()].revenue += rows[i].revenue;
            rows[it.value()].expenses += rows[i].expenses;
        }
        std::sort(rows.begin(), rows.end(), [](const BareRow& a, const BareRow& b) {
            return a.revenue - a.expenses > b.revenue - b.expenses;
        });
        // first() needs a non-empty list; main sees to that by stopping when there is no root
        // center.
        benchmark::DoNotOptimize(rows.first().revenue);
    }
}

void BM_RollUp_Ours(benchmark::State& state) {
    for (auto _ : state) {
        QList<CostCenterFigures> rows = g_figures;
        // These rows carry a parent but no level, so apply is not handed the order that the bare
        // run reads from the database.
        CostCenterRollUp::apply(rows);
        // Stable, so centers with an equal net keep their order; the bare run's std::sort promises
        // nothing for ties.
        std::stable_sort(rows.begin(), rows.end(), [](const CostCenterFigures& a, const CostCenterFigures& b) {
            return a.revenue - a.expenses > b.revenue - b.expenses;
        });
        benchmark::DoNotOptimize(rows.first().revenue);
    }
}

// Built at the first call and kept, so both documents show the same rows. Even rows carry a debit
// and odd ones a credit: row 98 is dated 2024-03-15 with a debit of 100 + 98 % 97 = 101. Days stop
// at 28, so the date exists in every month.
const QList<QVariantMap>& docLines() {
    static const QList<QVariantMap> list = [] {
        QList<QVariantMap> l;
        l.reserve(kDocLines);
        for (int i = 0; i < kDocLines; ++i)
            l.append({{QStringLiteral("entry_date"), QStringLiteral("2024-%1-%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0'))},
                      {QStringLiteral("description"), QStringLiteral("قيد رقم %1").arg(i)},
                      {QStringLiteral("debit"), i % 2 ? 0.0 : 100 + (i % 97)},
                      {QStringLiteral("credit"), i % 2 ? 100 + (i % 97) : 0.0}});
        return l;
    }();
    return list;
}

void BM_ReportDoc_Bare(benchmark::State& state) {
    for (auto _ : state) {
        BarePdf pdf{QPageSize(QPageSize::A4)};
        QPainter& p = pdf.painter();
        const QFont small = pdf.font(8);
        // y is raised before drawing, so a page's rows start at 124 and the 29th at 796. Two rows
        // more would begin below the edge of an A4 page, 842 points high.
        const int perPage = 29;
        // Rounds up: 20,000 rows make 690 pages, the last with 20,000 - 689 * 29 = 19 rows.
        const int pages = (kDocLines + perPage - 1) / perPage;
        const QString today = bareReportToday();
        for (int page = 0; page < pages; ++page) {
            // A new page before the first one would leave an empty sheet in front.
            if (page > 0) pdf.newPage();
            p.setFont(small);
            drawBareReportHead(p, QStringLiteral("تقرير المركز: مركز"));
            double y = 100;
            for (int i = page * perPage; i < std::min(kDocLines, (page + 1) * perPage); ++i) {
                y += 24;
                const QVariantMap& r = docLines().at(i);
                const QString cells[] = {r.value(QStringLiteral("entry_date")).toString(), r.value(QStringLiteral("description")).toString(),
                                         Print::money(JsonRead::safeDouble(r.value(QStringLiteral("debit")))),
                                         Print::money(JsonRead::safeDouble(r.value(QStringLiteral("credit"))))};
                for (int c = 0; c < 4; ++c) p.drawText(QRectF(15 + c * 141, y, 141, 20), Qt::AlignCenter, cells[c]);
            }
            drawBareReportFoot(p, today, page, pages);
        }
        benchmark::DoNotOptimize(pdf.finish());
    }
}

void BM_ReportDoc_Ours(benchmark::State& state) {
    // Converted before the loop, so the timing covers the request, the layout and the writing of
    // the PDF.
    const QList<CostCenterJournalLine> lines = CostCenterRows::journalLines(docLines());
    for (auto _ : state) {
        // Empty account lists and zero totals leave the journal lines as the bulk of the document.
        const ReportPrintRequest request = CostCenterDocuments::reportRequest(
            QStringLiteral("تقرير المركز: مركز"), kFrom, kTo, {{}, {}, lines, 0, 0, 0});
        const Print::PrintDocument doc = PrintHelper::buildReportDocument(request.body, QStringLiteral("شركة النور للتجارة"),
                                                                          benchLogo(), request.title, benchPrintFont(), request.extras);
        benchmark::DoNotOptimize(doc.toPdf());
        g_docPages = doc.pageCount();
    }
    // To be held against the 690 pages of the bare run, which shows whether the two fill a similar
    // amount of paper.
    state.counters["pages"] = g_docPages;
}

BENCHMARK(BM_RootReport_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RootReport_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Performance_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Performance_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RollUp_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RollUp_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportDoc_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReportDoc_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    // A platform already set in the environment wins, and the choice has to be made before
    // QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString dbFile = takeDbArgument(argc, argv);
    const auto open = [&dbFile] { return BenchFill::openOrFill(dbFile, fill); };
    if (!startBenchmarks(&argc, argv, open, "the cost centers and their journal")) return 1;
    QSqlQuery q(SqliteService::db());
    // Takes the root with the lowest id, CC-0-0000 in a filled database. A given database needs a
    // CC-0- root too, or the run ends here with code 1.
    q.exec(QStringLiteral("SELECT id FROM cost_centers WHERE parent_id IS NULL AND code LIKE 'CC-0-%' ORDER BY id LIMIT 1"));
    if (!q.next()) {
        std::fprintf(stderr, "no root center\n");
        return 1;
    }
    g_root = q.value(0).toLongLong();
    g_rootIncluded = CostCenterReportService::_getAllDescendantIds(SqliteService::db(), g_root);
    // With an empty list the bare IN () would match no line at all.
    if (g_rootIncluded.isEmpty()) g_rootIncluded = {g_root};
    // Needs the open database and has to precede the roll-up runs, which take the first row of
    // these lists.
    loadRows();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("cost_center_root_report", "BM_RootReport_Ours", "BM_RootReport_Bare");
    reporter.printRatio("cost_centers_performance", "BM_Performance_Ours", "BM_Performance_Bare");
    reporter.printRatio("cost_centers_roll_up", "BM_RollUp_Ours", "BM_RollUp_Bare");
    reporter.printRatio("cost_center_report_doc", "BM_ReportDoc_Ours", "BM_ReportDoc_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
