// Monthly depreciation at scale: 5,000 active assets, 60 months of posted
// depreciation rows and 1,000,000 journal lines generated deterministically
// (or a copy of the file given with --db FILE), each target beside the bare
// work in the same run:
//  - calculate: a month's records over the loaded assets (the month's posted
//    rows in one read), beside the same read and arithmetic done bare.
//  - post: 5,000 records posted, each in its own commit, beside bare
//    transactions writing the same rows in as many commits.
//  - online_read: a calculate reply of 5,000 records read into records,
//    beside a bare JSON parse of the same bytes.
// Then a posting of 5,000 records through the screen's controller, which
// posts on a worker and leaves the event loop free: the longest pause
// between two ticks of a 5 ms timer is printed (posting_longest_pause_ms).
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_depreciation [--db FILE] [benchmark flags]

#include "core/functions/app_clock.h"
#include "controller/depreciation/depreciation_calculate_controller.h"
#include "data/data_source/local/local_fixed_assets_data/local_depreciation_store.h"
#include "data/data_source/remote/fixed_assets/online_depreciation_store.h"
#include "core/class/dialog_presenter.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/domain/assets/local_depreciation_helper.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

// Sizes both the fill and the made-up online reply, so BM_OnlineRead_Ours can check its record
// count against it.
constexpr int kAssets = 5000;
constexpr int kMonths = 60;
constexpr int kJournalLines = 1000000;

// The period as the depreciation rows store it, such as 2026-05. Rows are found by comparing this
// text for equality, so the fill and the reads have to build it the same way.
QString monthKey(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM")); }
// The months the run posts go forward from next month, one per posting.
QString nextMonth() {
    // The counter is shared by both posting benchmarks and the screen's posting, and grows before
    // it is used, so the current month is never handed out and no month is handed out twice. In a
    // full run the two benchmarks take months 1 to 8 (four repetitions of one iteration each) and
    // the screen takes the ninth.
    static int n = 0;
    return monthKey(AppClock::today().addMonths(++n));
}

// Writes the whole set of books in one transaction, as a commit for each of some 1.8 million rows
// would take far too long. A failed insert returns false before the commit, so a half-filled set
// is never committed. Nothing is random: amounts come from the loop counters, and dates from those
// and today's date.
bool fillDepreciation(QSqlDatabase db) {
    if (!db.transaction()) return false;
    // The ids are looked up once, ahead of the loops. Asset rows carry the first three; the
    // journal lines use the expense and cash accounts.
    const qint64 asset = BenchFill::accountId(db, QStringLiteral("1220"));
    const qint64 expense = BenchFill::accountId(db, QStringLiteral("5700"));
    const qint64 accumulated = BenchFill::accountId(db, QStringLiteral("1221"));
    const qint64 cash = BenchFill::accountId(db, QStringLiteral("1111"));
    QSqlQuery row(db), posted(db), header(db), line(db);
    // The fixed life of 20 years and 0 months is where the 240 used for the monthly amount below
    // comes from; change both together.
    row.prepare(QStringLiteral("INSERT INTO fixed_assets (asset_number, name_ar, name_en, asset_category, acquisition_date, "
                               "purchase_cost, salvage_value, useful_life_years, useful_life_months, depreciation_method, "
                               "depreciation_rate, accumulated_depreciation, net_book_value, location, serial_number, "
                               "asset_account_id, depreciation_expense_account_id, accumulated_depreciation_account_id, status, "
                               "is_active, notes, created_at) VALUES (?, ?, ?, 'equipment', ?, ?, ?, 20, 0, ?, 20, ?, ?, 'HQ', "
                               "'', ?, ?, ?, 'active', 1, '', ?)"));
    posted.prepare(QStringLiteral("INSERT INTO depreciation_entries (fixed_asset_id, period_date, depreciation_amount, "
                                  "accumulated_depreciation, net_book_value, is_posted) VALUES (?, ?, ?, ?, ?, 1)"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, ?, 'قيد', 'manual', ?, ?, ?, 1, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number) VALUES (?, ?, ?, ?, 'line', ?)"));
    const QDate today = AppClock::today();
    for (int i = 1; i <= kAssets; ++i) {
        // Costs run from 12000 to 101999 and depend on i alone: asset 1 costs 12037, asset 5000
        // costs 185000 % 90000 + 12000 = 17000.
        const double cost = double((i * 37) % 90000 + 12000);
        const double monthly = cost / 240;
        // Sixty of 240 months, so a quarter of the cost is written off: 3009.25 of 12037 for asset
        // 1.
        const double acc = monthly * kMonths;
        // Bought 61 months ago and up to 26 days more, which is before the oldest posted month and
        // leaves well over half of the 240 months, so no asset drops out for having reached the
        // end of its life.
        const QString bought = today.addMonths(-kMonths - 1).addDays(-(i % 27)).toString(Qt::ISODate);
        row.bindValue(0, QStringLiteral("FA-%1").arg(i, 5, 10, QLatin1Char('0')));
        row.bindValue(1, QStringLiteral("أصل %1").arg(i));
        row.bindValue(2, QStringLiteral("Asset %1").arg(i));
        row.bindValue(3, bought);
        row.bindValue(4, cost);
        // Every tenth asset keeps a tenth of its cost as salvage and every fourth uses the
        // declining balance, so both formulas and a non-zero salvage occur in the data; asset 20
        // has both.
        row.bindValue(5, i % 10 == 0 ? cost / 10 : 0.0);
        row.bindValue(6, i % 4 == 0 ? QStringLiteral("declining_balance") : QStringLiteral("straight_line"));
        row.bindValue(7, acc);
        row.bindValue(8, cost - acc);
        row.bindValue(9, asset);
        row.bindValue(10, expense);
        row.bindValue(11, accumulated);
        row.bindValue(12, bought + QStringLiteral("T10:00:00"));
        if (!BenchFill::run(row)) return false;
        // Read before the next insert: SQLite keeps the last row id per connection, and the
        // depreciation rows below would replace it.
        const qint64 id = row.lastInsertId().toLongLong();
        // Oldest month first, with the running total growing by one month a row: m = 60 gives one
        // month's amount, m = 1 gives sixty, which equals the accumulated figure stored on the
        // asset.
        for (int m = kMonths; m >= 1; --m) {
            posted.bindValue(0, id);
            posted.bindValue(1, monthKey(today.addMonths(-m)));
            posted.bindValue(2, monthly);
            posted.bindValue(3, monthly * (kMonths - m + 1));
            posted.bindValue(4, cost - monthly * (kMonths - m + 1));
            if (!BenchFill::run(posted)) return false;
        }
        // A fifth already posted for the month being calculated.
        if (i % 5 == 0) {
            // Just the asset and the month are bound again; the three amounts keep the values
            // bound for last month's row. This gives 1,000 of the 5,000 assets a posted row for
            // the current month, which the calculation has to leave out.
            posted.bindValue(0, id);
            posted.bindValue(1, monthKey(today));
            if (!BenchFill::run(posted)) return false;
        }
    }
    const QDate start(2016, 1, 1);
    // Half as many headers as lines, since an entry has two lines: 500,000 entries make the
    // 1,000,000 lines.
    for (int i = 1; i <= kJournalLines / 2; ++i) {
        // Whole amounts from 1 to 500, so sums stay exact in a double; entry 1 gets 32.
        const double amount = double((i * 31) % 500) + 1;
        header.bindValue(0, QStringLiteral("JE-%1").arg(i, 6, 10, QLatin1Char('0')));
        // The dates go round a span of 3,650 days, from 2016-01-01 to 2025-12-28, so the entries
        // spread evenly over about ten years.
        header.bindValue(1, start.addDays(i % 3650).toString(QStringLiteral("yyyy-MM-dd")));
        header.bindValue(2, i);
        header.bindValue(3, amount);
        header.bindValue(4, amount);
        if (!BenchFill::run(header)) return false;
        const qint64 entry = header.lastInsertId().toLongLong();
        // The first line debits the expense account and the second credits cash with the same
        // amount, so the entry balances and agrees with both totals in its header.
        for (int l = 0; l < 2; ++l) {
            line.bindValue(0, entry);
            line.bindValue(1, l == 0 ? expense : cash);
            line.bindValue(2, l == 0 ? amount : 0.0);
            line.bindValue(3, l == 0 ? 0.0 : amount);
            line.bindValue(4, l + 1);
            if (!BenchFill::run(line)) return false;
        }
    }
    return db.commit();
}

using AssetRef = LocalDepreciationHelper::AssetRef;

// Loaded on the first call and kept for the whole run, so the books have to be open by then. Later
// changes to the fixed_assets rows do not reach this list: every calculation starts from the same
// figures, however many months have been posted in between.
const QList<AssetRef>& loadedAssets() {
    static const QList<AssetRef> assets = [] {
        QList<AssetRef> out;
        for (const QVariantMap& r : LocalFixedAssetsData().getActiveAssets())
            out.append(std::make_shared<const FixedAssetModel>(FixedAssetModel::fromJson(r)));
        return out;
    }();
    return assets;
}

// ==== calculate ===============================================================

void BM_Calculate_Ours(benchmark::State& state) {
    // Fetched outside the timed loop, so loading the assets does not count towards the
    // calculation.
    const QList<AssetRef>& assets = loadedAssets();
    const QString month = monthKey(AppClock::today());
    for (auto _ : state) {
        const auto records = LocalDepreciationHelper::calculateAllAssetsDepreciation(assets, month, SqliteService::db());
        benchmark::DoNotOptimize(records.size());
    }
}

// The same read, the same decisions (active, life left) and the same
// figures, on bare structs.
void BM_Calculate_Bare(benchmark::State& state) {
    // The optional fields are resolved to plain values before timing starts. The acquisition date
    // stays text on purpose: parsing it is part of the timed work below.
    struct Bare {
        qint64 id;
        double cost, salvage, accumulated, book, rate;
        int months;
        bool straight;
        QString status, acquired;
    };
    QList<Bare> bare;
    for (const AssetRef& held : loadedAssets()) {
        const FixedAssetModel& a = *held;
        // The id has to be present, as it is read without a fallback; other missing values become
        // zero or an empty text. The life is turned into months here, 20 * 12 + 0 = 240.
        bare.append({*a.id, a.purchaseCost.value_or(0), a.salvageValue.value_or(0), a.accumulatedDepreciation.value_or(0),
                     a.netBookValue.value_or(0), a.depreciationRate.value_or(0),
                     int(a.usefulLifeYears.value_or(0) * 12 + a.usefulLifeMonths.value_or(0)),
                     a.depreciationMethod == QStringLiteral("straight_line"), a.status.value_or(QString()),
                     a.acquisitionDate.value_or(QString())});
    }
    const QString month = monthKey(AppClock::today());
    QSqlQuery q(SqliteService::db());
    // The rows are walked once, so Qt need not cache them for going back.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT fixed_asset_id FROM depreciation_entries WHERE period_date = ? AND is_posted = 1"));
    for (auto _ : state) {
        bareExec(state, q, {month});
        // One read collects the month's posted assets, and the loop then asks the set instead of
        // running a query per asset.
        QSet<qint64> posted;
        while (q.next()) posted.insert(q.value(0).toLongLong());
        // Resets the statement so that no read stays open on the connection between turns; it
        // remains prepared for the next one.
        q.finish();
        struct Figures {
            qint64 id;
            double amount, accumulated, book;
        };
        QList<Figures> records;
        records.reserve(bare.size());
        const QDate today = AppClock::today();
        for (const Bare& b : bare) {
            if (b.status != QLatin1String("active")) continue;
            const QDate bought = QDate::fromString(b.acquired.left(10), Qt::ISODate);
            // Counts calendar months and ignores the day: bought 2021-04-20 and seen on 2026-05-10
            // is 5 * 12 + 1 = 61 months, leaving 179 of 240. An unreadable date counts as year 0,
            // so the elapsed months exceed any normal life and the asset is skipped.
            if (b.months - ((today.year() - bought.year()) * 12 + today.month() - bought.month()) <= 0) continue;
            if (posted.contains(b.id)) continue;
            // Straight line spreads cost less salvage over the life: asset 1 gives 12037 / 240,
            // about 50.15. Declining balance takes a twelfth of the yearly rate on the book value:
            // asset 4 has 9111 left, so 0.20 * 9111 / 12 = 151.85.
            double amount = b.straight ? (b.cost - b.salvage) / b.months : b.rate / 100 * b.book / 12;
            // Cuts the last amount so the book value stops at the salvage value. With cost 1000,
            // salvage 100 and 880 accumulated, an amount of 50 would leave 70, so it becomes 20.
            if (b.cost - (b.accumulated + amount) < b.salvage) amount = b.cost - b.accumulated - b.salvage;
            records.append({b.id, amount, b.accumulated + amount, b.cost - b.accumulated - amount});
        }
        benchmark::DoNotOptimize(records.size());
    }
}

// ==== post ====================================================================

void BM_Post_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // Preparing the records is kept out of the time, which covers the posting alone. A fresh
        // month is taken on every turn, because the rows of earlier turns stay in the books.
        state.PauseTiming();
        const auto records =
            LocalDepreciationHelper::calculateAllAssetsDepreciation(loadedAssets(), nextMonth(), SqliteService::db());
        state.ResumeTiming();
        try {
            benchmark::DoNotOptimize(LocalDepreciationHelper::postDepreciationEntries(records, SqliteService::db()));
        } catch (const std::exception& e) {
            // A thrown error marks the run as failed instead of ending the program. The benchmark
            // library requires the loop to be left after this call.
            state.SkipWithError(e.what());
            break;
        }
    }
}

// The posting spelled out as plain SQL: per record one transaction with eight statements, namely
// the depreciation row, the journal header, its two lines, two account balances, the asset and the
// final mark. The statements are prepared once, outside the time.
void BM_Post_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery row(db), header(db), line(db), account(db), asset(db), mark(db);
    // Inserted as not posted. The journal header needs this row's id as its reference and the row
    // needs the header's id, so the row goes in first and is marked posted at the end, within the
    // same transaction.
    row.prepare(QStringLiteral("INSERT INTO depreciation_entries (fixed_asset_id, period_date, depreciation_amount, "
                               "accumulated_depreciation, net_book_value, is_posted) VALUES (?, ?, ?, ?, ?, 0)"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_at) "
                                  "VALUES (?, ?, ?, 'depreciation', ?, ?, ?, 1, ?)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number, cost_center_id) VALUES (?, ?, ?, ?, ?, ?, NULL)"));
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = COALESCE(current_balance, 0) + ?, updated_at = ? WHERE id = ?"));
    asset.prepare(QStringLiteral("UPDATE fixed_assets SET accumulated_depreciation = ?, net_book_value = ?, updated_at = ? WHERE id = ?"));
    mark.prepare(QStringLiteral("UPDATE depreciation_entries SET is_posted = 1, journal_entry_id = ? WHERE id = ?"));
    // Static because the function is entered anew for every repetition; the entry numbers must
    // carry on instead of starting again at 1.
    static qint64 number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The prefix keeps these rows apart from the plain yyyy-MM months, so a look-up by month
        // does not find them.
        const QString month = QStringLiteral("B-") + nextMonth();
        const auto records =
            LocalDepreciationHelper::calculateAllAssetsDepreciation(loadedAssets(), month, SqliteService::db());
        state.ResumeTiming();
        for (const DepreciationEntryModel& r : records) {
            const double amount = r.amountOr0();
            const QString name = r.asset->nameAr.value_or(QString());
            const QString now = AppClock::now().toString(Qt::ISODateWithMs);
            db.transaction();
            bareExec(state, row, {*r.assetId, month, amount, *r.accumulatedDepreciation, *r.netBookValue});
            // Taken before the header insert, which would replace the connection's last row id.
            const qint64 rowId = row.lastInsertId().toLongLong();
            bareExec(state, header, {QStringLiteral("BJE-%1").arg(++number, 7, 10, QLatin1Char('0')), month + "-01",
                                     QStringLiteral("إهلاك ") + name + " - " + month, rowId, amount, amount, now});
            const qint64 entry = header.lastInsertId().toLongLong();
            bareExec(state, line, {entry, *r.asset->depreciationExpenseAccountId, amount, 0.0, QStringLiteral("مصروف إهلاك: ") + name, 1});
            bareExec(state, line, {entry, *r.asset->accumulatedDepreciationAccountId, 0.0, amount, QStringLiteral("مجمع إهلاك: ") + name, 2});
            // Both balances go up by the amount, the expense account for its debit and the
            // accumulated account for its credit.
            bareExec(state, account, {amount, now, *r.asset->depreciationExpenseAccountId});
            bareExec(state, account, {amount, now, *r.asset->accumulatedDepreciationAccountId});
            // The asset gets the record's finished figures, not an increment. As the records
            // always start from the same loaded assets, posting month after month does not pile up
            // here.
            bareExec(state, asset, {*r.accumulatedDepreciation, *r.netBookValue, now, *r.assetId});
            bareExec(state, mark, {entry, rowId});
            // One commit per record, so the wait for the disk is part of the time here as it is in
            // the posting being measured.
            if (!db.commit()) {
                state.SkipWithError("bare commit failed");
                break;
            }
        }
    }
}

// ==== online ==================================================================

const QByteArray& calculateReply() {
    // Built on the first call and shared by both read benchmarks, so they get the very same bytes.
    // Amounts come both as text and as numbers: record 1 has "51.00" as its amount, but 1001 and
    // 8999 as plain numbers. The total is a fixed text, not a sum of the entries.
    static const QByteArray bytes = [] {
        QJsonArray entries;
        for (int i = 1; i <= kAssets; ++i)
            entries.append(QJsonObject{{"asset_id", i},
                                       {"asset_number", QStringLiteral("FA-%1").arg(i, 5, 10, QLatin1Char('0'))},
                                       {"asset_name", QStringLiteral("أصل %1").arg(i)},
                                       {"name_en", QStringLiteral("Asset %1").arg(i)},
                                       {"period_date", "2026-05"},
                                       {"depreciation_amount", QString::number(50 + i % 40, 'f', 2)},
                                       {"accumulated", 1000 + i},
                                       {"net_book_value", 9000 - i},
                                       {"is_posted", 0}});
        return QJsonDocument(QJsonObject{{"status", "success"},
                                         {"data", QJsonObject{{"entries", entries}, {"total_depreciation", "300000.00"}}}})
            .toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

void BM_OnlineRead_Ours(benchmark::State& state) {
    const QByteArray& bytes = calculateReply();
    for (auto _ : state) {
        const auto reply = OnlineDepreciationStore::readCalculateReply(bytes);
        // Guards the comparison: a reader that dropped records would otherwise look faster than it
        // is.
        if (reply.entries.size() != kAssets) {
            state.SkipWithError("not every record was read");
            break;
        }
        benchmark::DoNotOptimize(reply.total);
    }
}

// Stops at the parsed document and converts nothing, so the ratio shows what building the records
// adds to the parse.
void BM_OnlineRead_Bare(benchmark::State& state) {
    const QByteArray& bytes = calculateReply();
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc.object().size());
    }
}

BENCHMARK(BM_Calculate_Ours)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_Calculate_Bare)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
// One iteration posts a whole month with its thousands of commits, so the count is fixed; left to
// itself, the library could pick more and post many more months.
BENCHMARK(BM_Post_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(4);
BENCHMARK(BM_Post_Bare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(4);
// A read takes milliseconds: more turns, so the best of each is not one
// caught by a neighbour's burst.
BENCHMARK(BM_OnlineRead_Ours)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(8);
BENCHMARK(BM_OnlineRead_Bare)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(8);

// Pairs two benchmarks by the names of their registered functions; renaming a function means
// changing its text here too.
struct RatioLine {
    const char* target;
    const char* ours;
    const char* bare;
};
const RatioLine kRatios[] = {{"calculate", "BM_Calculate_Ours", "BM_Calculate_Bare"},
                             {"post", "BM_Post_Ours", "BM_Post_Bare"},
                             {"online_read", "BM_OnlineRead_Ours", "BM_OnlineRead_Bare"}};

// Answers every question with yes, at once.
class YesPresenter : public DialogPresenter {
public:
    // Calls back before returning, so the asker must be ready for its answer by the time it asks.
    // A request without an answer function is accepted.
    void show(const Request&, Answer answer) override {
        if (answer) answer(true);
    }
};

// The screen's posting of a month for every asset, the event loop watched
// by a 5 ms timer: the longest pause between two of its ticks.
double longestPauseWhilePosting() {
    Services::put<DialogPresenter>(new YesPresenter, true);
    DepreciationCalculateControllerImp c{std::make_unique<LocalDepreciationStore>()};
    c.onInit();
    c.periodDate.setText(nextMonth());
    {
        // The inner block ends this object's life before the posting, well ahead of the result
        // printed further down.
        const QuietStdout quiet;
        c.calculateDepreciation();
    }
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    // Stays -1 if no tick arrives with a gap above zero.
    int longestAt = -1;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Keeps the widest gap and how many records were done when it ended. Ticks at 5, 10 and 48
        // ms give a longest pause of 38; an undisturbed run stays near the timer's 5 ms.
        const qint64 now = clock.elapsed();
        if (now - last > longest) {
            longest = now - last;
            longestAt = c.postingDone;
        }
        last = now;
    });
    QEventLoop loop;
    QObject::connect(&c, &Controller::changed, &loop, [&] {
        if (!c.isRunning() && c.postingTotal == 0) loop.quit();
    });
    // Clock and timer start before the call, so the time the call itself holds this thread falls
    // into the first gap.
    clock.start();
    tick.start();
    c.postDepreciationEntries();
    // If the posting is already over when the call returns, its quit came before the loop ran and
    // had no effect; entering the loop then would wait for ever.
    if (c.isRunning()) loop.exec();
    std::printf("posting through the screen: %lld records in %lld ms; longest pause after record %d\n", qlonglong(kAssets),
                qlonglong(clock.elapsed()), longestAt);
    return double(longest);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString given = takeDbArgument(argc, argv);
    // Ours and the bare runs take turns, so the disk's slow moments (every
    // posting commit waits for it) fall on both alike.
    std::vector<char*> args(argv, argv + argc);
    // A writable static array, because the argument list holds char pointers and the text has to
    // outlive the parsing.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name, ahead of the caller's flags, so the same flag given by
    // hand is parsed later and wins.
    args.insert(args.begin() + 1, interleave);
    // Counted before the closing null pointer is added, as argv[argc] must be null. From here on
    // argv points into the vector, which must not grow again.
    int count = int(args.size());
    args.push_back(nullptr);
    argc = count;
    argv = args.data();
    const BenchDataFolder folder;
    BestRunReporter reporter;
    // The online reads run first, before the books are filled: the online
    // system keeps no local books, and the fill's million rows and the
    // postings' thousands of commits leave the heap so that a read of 5,000
    // records afterwards took 8 ms in one run and 11 ms in the next (the
    // bare parse, a few large blocks, hardly moved), which swung the ratio
    // between 1.1 and 1.6. A filter given on the command line is run as
    // given, after the fill.
    bool wholeProgram = false;
    // Runs as a callback because the filter is known only once the flags have been parsed. An
    // empty filter and "." both mean everything. The answer is left in wholeProgram, which decides
    // what is run after the fill.
    const auto onlineFirst = [&reporter, &wholeProgram] {
        const std::string asked = benchmark::GetBenchmarkFilter();
        wholeProgram = asked.empty() || asked == ".";
        if (wholeProgram) benchmark::RunSpecifiedBenchmarks(&reporter, "^BM_OnlineRead_");
    };
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The result is kept while the remaining setup runs, and returned at
                             // the end.
                             const bool ok = BenchFill::openOrFill(given, [] { return fillDepreciation(SqliteService::db()); });
                             // The fill's log is written back now, not by the first timed commit.
                             QSqlQuery(SqliteService::db()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
                             Services::put<MyServices>((new MyServices)->init(), true);
                             prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
                             // The automatic journal is switched on before any posting: the bare
                             // posting writes a journal entry per record, so the two are
                             // comparable only if ours does as well.
                             prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
                             prefs().setBool(QStringLiteral("journal_auto_depreciation"), true);
                             return ok;
                         },
                         "the depreciation books", onlineFirst))
        return 1;
    // The online reads have already run, so the rest is picked by name. A benchmark whose name
    // fits neither this pattern nor the earlier one would be left out of a full run.
    if (wholeProgram) benchmark::RunSpecifiedBenchmarks(&reporter, "^BM_(Calculate|Post)_");
    else benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed after the last run, since the one reporter gathers the results of both passes.
    for (const RatioLine& r : kRatios) reporter.printRatio(r.target, r.ours, r.bare);
    // The posting runs while the arguments are evaluated, so its own line is printed before this
    // one. It comes after the benchmarks, so its commits do not disturb their times.
    std::printf("posting_longest_pause_ms: %.0f (posted on a worker; progress followed every %d ms)\n",
                longestPauseWhilePosting(), LocalDepreciationStore::kProgressMs);
    benchmark::Shutdown();
    // The controller was local to the function above and is gone by now, so it no longer uses the
    // database being closed.
    SqliteService::close();
    return 0;
}
