// Fixed assets at scale: 10,000 assets and 1,000,000 journal lines generated
// deterministically (or a copy of the file given with --db FILE), each target
// beside the bare work in the same run:
//  - register_load: the local register's load (every asset read into
//    records, the active ones shown), beside one bare SELECT of the rows.
//  - category_filter: a category chosen on the loaded register, beside the
//    same filter in SQL.
//  - add: an asset with its purchase entry and its cash-box payment in one
//    commit, beside a bare transaction writing the same rows.
//  - cost_edit: a cost change with the reversal of the purchase in force, its
//    refund and the new purchase, beside the same rows written bare.
//  - dispose: a sale with its entry and the money into the box, beside the
//    same rows written bare.
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_fixed_assets [--db FILE] [benchmark flags]

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_store.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <string>

namespace {

// Times the fixed-asset code against hand-written SQL on one database that main opens or fills
// before a benchmark runs. The benchmarks come in pairs: the "Ours" side goes through the register
// controller or LocalFixedAssetSaving, the "Bare" side through plain queries, with BareWriter
// holding the prepared statements for writes. Both sides take their account ids from benchAccount
// and their figures from matching constants, so a figure changed on one side must be changed on
// the other. The write benchmarks leave their rows behind, which is why the read pairs are
// registered first. After the runs, main prints a ratio for each pair in kRatios.
constexpr int kAssets = 10000;
// Entries have two lines each, so the fill loop runs half this many times: 500,000 entries. An odd
// value would lose its last line to the integer division.
constexpr int kJournalLines = 1000000;
// The fill indexes this with i % 7 and the benchmarks filter by "vehicle", so a change in the
// number of names must also change the modulus.
const char* const kCategories[] = {"land", "building", "vehicle", "furniture", "equipment", "computer", "other"};

// Writes all filler rows in one transaction and returns true only if each insert and the final
// commit succeeded. The values derive from the loop counter alone, so two fills give the same
// amounts and dates.
bool fillAssets(QSqlDatabase db) {
    // One transaction spans the whole fill. Without it SQLite would commit each of the more than a
    // million inserts separately, which is far slower.
    if (!db.transaction()) return false;
    if (!BenchFill::addDefaultCashBox(db, 1e12)) return false;
    const qint64 asset = BenchFill::accountId(db, QStringLiteral("1220"));
    const qint64 expense = BenchFill::accountId(db, QStringLiteral("5700"));
    const qint64 accumulated = BenchFill::accountId(db, QStringLiteral("1221"));
    const qint64 cash = BenchFill::accountId(db, QStringLiteral("1111"));
    QSqlQuery row(db), header(db), line(db);
    // The bindValue positions below count only the question marks, not the columns: salvage value,
    // life, method, rate and location are literals, so position 6 is the accumulated depreciation
    // and 7 the net book value.
    row.prepare(QStringLiteral("INSERT INTO fixed_assets (asset_number, name_ar, name_en, asset_category, acquisition_date, "
                               "purchase_cost, salvage_value, useful_life_years, useful_life_months, depreciation_method, "
                               "depreciation_rate, accumulated_depreciation, net_book_value, location, serial_number, "
                               "asset_account_id, depreciation_expense_account_id, accumulated_depreciation_account_id, status, "
                               "notes, created_at) VALUES (?, ?, ?, ?, ?, ?, 0, 5, 0, 'straight_line', 0, ?, ?, 'HQ', ?, ?, ?, ?, "
                               "?, '', ?)"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, ?, 'قيد', 'manual', ?, ?, ?, 1, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number) VALUES (?, ?, ?, ?, 'line', ?)"));
    const QDate start(2016, 1, 1);
    for (int i = 1; i <= kAssets; ++i) {
        // The remainder keeps the dates between 2016-01-01 and 3649 days later, 2025-12-28; after
        // 3650 assets the days start over.
        const QString day = start.addDays(i % 3650).toString(QStringLiteral("yyyy-MM-dd"));
        // Costs run from 1000 to at most 90999 and depreciation stays below 900, so the net book
        // value is always positive. Asset 1 costs 1037 with 13 depreciated, which leaves 1024.
        const double cost = double((i * 37) % 90000 + 1000);
        const double acc = double((i * 13) % 900);
        // The counter is padded to five digits and keeps the numbers distinct although the year
        // part repeats: asset 1 is FA-2017-00001, asset 10000 is FA-2016-10000.
        row.bindValue(0, QStringLiteral("FA-%1-%2").arg(2016 + i % 10).arg(i, 5, 10, QLatin1Char('0')));
        row.bindValue(1, QStringLiteral("أصل %1").arg(i));
        row.bindValue(2, QStringLiteral("Asset %1").arg(i));
        row.bindValue(3, QString::fromLatin1(kCategories[i % 7]));
        row.bindValue(4, day);
        row.bindValue(5, cost);
        row.bindValue(6, acc);
        row.bindValue(7, cost - acc);
        row.bindValue(8, QStringLiteral("SN-%1").arg(i));
        row.bindValue(9, asset);
        row.bindValue(10, expense);
        row.bindValue(11, accumulated);
        // Every fifth asset is disposed, so 8,000 of the 10,000 are active and the status filter
        // has rows to drop.
        row.bindValue(12, i % 5 == 0 ? QStringLiteral("disposed") : QStringLiteral("active"));
        row.bindValue(13, day + QStringLiteral("T10:00:00"));
        if (!BenchFill::run(row)) return false;
    }
    for (int i = 1; i <= kJournalLines / 2; ++i) {
        // Amounts run from 1 to 500, never zero; entry 1 gets 32. The same amount goes into both
        // header totals and into one side of each line, so the entry balances.
        const double amount = double((i * 31) % 500) + 1;
        header.bindValue(0, QStringLiteral("JE-%1").arg(i, 6, 10, QLatin1Char('0')));
        header.bindValue(1, start.addDays(i % 3650).toString(QStringLiteral("yyyy-MM-dd")));
        header.bindValue(2, i);
        header.bindValue(3, amount);
        header.bindValue(4, amount);
        if (!BenchFill::run(header)) return false;
        // The lines need the id the database gave this header, so it is read after the header
        // insert has succeeded.
        const qint64 entry = header.lastInsertId().toLongLong();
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

// ==== register =================================================================

void BM_RegisterLoad_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // A new controller and store are built in each iteration, so no list loaded by an earlier
        // pass is reused. Their construction and destruction fall inside the measured time.
        FixedAssetsViewControllerImp c{std::make_unique<LocalFixedAssetsStore>()};
        c.getData();
        benchmark::DoNotOptimize(c.shownAssets.size());
    }
}

void BM_RegisterLoad_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        // Rows are read once from front to back, and forward-only mode spares Qt from caching them
        // for backward moves.
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT * FROM fixed_assets ORDER BY asset_number DESC"))) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            // SkipWithError only marks the run as failed; the break is what leaves the timing
            // loop.
            break;
        }
        // A fixed column count that has to follow the fixed_assets table, as does the same number
        // in BM_CategoryFilter_Bare. A column added to the table is not read here until both are
        // raised.
        const int columns = 30;
        qsizetype shown = 0;
        double sum = 0;
        while (q.next()) {
            for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(q.value(i));
            // All rows are fetched and the active ones counted here, not in the WHERE clause,
            // because the register's load also reads every asset and then picks the active ones.
            if (q.value(QStringLiteral("status")).toString() == QLatin1String("active")) ++shown;
            sum += q.value(QStringLiteral("purchase_cost")).toDouble();
        }
        benchmark::DoNotOptimize(shown);
        benchmark::DoNotOptimize(sum);
    }
}

// Returns one controller shared by all runs of the filter benchmark. The static initialiser loads
// it on the first call, so the database must be open by then, and assets written later do not
// appear unless getData is called again. It is not deleted, so its destructor does not run after
// main closes the database.
FixedAssetsViewControllerImp* loadedRegister() {
    static FixedAssetsViewControllerImp* c = [] {
        auto* r = new FixedAssetsViewControllerImp(std::make_unique<LocalFixedAssetsStore>());
        r->getData();
        return r;
    }();
    return c;
}

void BM_CategoryFilter_Ours(benchmark::State& state) {
    // Fetched before the timing loop, so the first call's load of the whole register is not
    // counted as filter time.
    FixedAssetsViewControllerImp* c = loadedRegister();
    for (auto _ : state) {
        c->filterByCategory(QStringLiteral("vehicle"));
        benchmark::DoNotOptimize(c->shownAssets.size());
        // The list goes back to "all" with the clock stopped. Without this, each pass after the
        // first would filter a register already set to "vehicle".
        state.PauseTiming();
        c->filterByCategory(QStringLiteral("all"));
        state.ResumeTiming();
    }
}

void BM_CategoryFilter_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The status condition matches the register, which shows active assets only. In the
        // generated data 1,429 assets are vehicles and 285 of them disposed, so 1,144 rows come
        // back.
        q.prepare(QStringLiteral("SELECT * FROM fixed_assets WHERE asset_category = ? AND status = 'active' "
                                 "ORDER BY asset_number DESC"));
        bareExec(state, q, {QStringLiteral("vehicle")});
        qsizetype n = 0;
        while (q.next()) {
            for (int i = 0; i < 30; ++i) benchmark::DoNotOptimize(q.value(i));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

// ==== writes ===================================================================

// The accounts the writes use, read once.
qint64 benchAccount(const char* code) {
    static std::map<std::string, qint64> ids;
    auto it = ids.find(code);
    if (it == ids.end()) it = ids.emplace(code, BenchFill::accountId(SqliteService::db(), QString::fromLatin1(code))).first;
    return it->second;
}

// Builds the column values of a new asset, keyed by fixed_assets column names. Apart from number
// and cost they equal the literals in BareWriter's asset insert, so both sides store alike rows.
// There is no net_book_value key, whereas the bare insert binds the cost a second time for that
// column.
QVariantMap benchRow(const QString& number, double cost) {
    return {{QStringLiteral("asset_number"), number},
            {QStringLiteral("name_ar"), QStringLiteral("سيارة")},
            {QStringLiteral("name_en"), QStringLiteral("Van")},
            {QStringLiteral("asset_category"), QStringLiteral("vehicle")},
            {QStringLiteral("acquisition_date"), QStringLiteral("2026-01-31")},
            {QStringLiteral("purchase_cost"), cost},
            {QStringLiteral("salvage_value"), 0.0},
            {QStringLiteral("useful_life_years"), 5},
            {QStringLiteral("useful_life_months"), 0},
            {QStringLiteral("depreciation_method"), QStringLiteral("straight_line")},
            {QStringLiteral("depreciation_rate"), 0.0},
            {QStringLiteral("accumulated_depreciation"), 0.0},
            {QStringLiteral("location"), QStringLiteral("")},
            {QStringLiteral("serial_number"), QStringLiteral("")},
            {QStringLiteral("notes"), QStringLiteral("")},
            {QStringLiteral("asset_account_id"), benchAccount("1230")},
            {QStringLiteral("depreciation_expense_account_id"), benchAccount("5700")},
            {QStringLiteral("accumulated_depreciation_account_id"), benchAccount("1231")},
            {QStringLiteral("status"), QStringLiteral("active")},
            {QStringLiteral("created_at"), QStringLiteral("2026-01-31T10:00:00")}};
}

// Describes the cash payment that goes with benchRow. The amount has to equal the row's purchase
// cost, as the bare side uses one figure for both. Treasury "1" and user "1" match the ids written
// as literals in BareWriter's statements.
AssetPurchase benchPurchase(double amount) {
    AssetPurchase p;
    p.entryDate = QStringLiteral("2026-01-31");
    p.assetAccountId = benchAccount("1230");
    p.assetName = QStringLiteral("سيارة");
    p.assetNumber = QStringLiteral("FA-X");
    p.amount = amount;
    p.paymentAccountId = benchAccount("1111");
    p.paymentMethod = QStringLiteral("cash");
    p.treasuryId = QStringLiteral("1");
    p.userId = QStringLiteral("1");
    return p;
}

// The statements a bare purchase, reversal or disposal runs.
struct BareWriter {
    // Must stay the first member: members are initialised in declaration order, and the queries
    // below are built on this connection.
    QSqlDatabase db = SqliteService::db();
    QSqlQuery asset{db}, header{db}, line{db}, account{db}, box{db}, movement{db}, link{db}, mark{db}, refund{db}, update{db};
    qint64 assetAccount = benchAccount("1230");
    qint64 accumulated = benchAccount("1231");
    qint64 cash = benchAccount("1111");
    qint64 gain = benchAccount("7100");
    // Prepares each statement once, so a benchmark that creates the writer before its loop
    // measures binding and execution but not SQL parsing.
    BareWriter() {
        asset.prepare(QStringLiteral(
            "INSERT INTO fixed_assets (asset_number, name_ar, name_en, asset_category, acquisition_date, purchase_cost, "
            "salvage_value, useful_life_years, useful_life_months, depreciation_method, depreciation_rate, "
            "accumulated_depreciation, net_book_value, location, serial_number, notes, asset_account_id, "
            "depreciation_expense_account_id, accumulated_depreciation_account_id, status, created_at) VALUES (?, 'سيارة', "
            "'Van', 'vehicle', '2026-01-31', ?, 0, 5, 0, 'straight_line', 0, 0, ?, '', '', '', ?, ?, ?, 'active', "
            "'2026-01-31T10:00:00')"));
        header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                      "reference_id, total_debit, total_credit, is_posted, is_reversing_entry, created_by, "
                                      "created_at) VALUES (?, '2026-01-31', ?, ?, ?, ?, ?, 1, ?, 1, '2026-01-31T10:00:00')"));
        line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                    "line_number, cost_center_id) VALUES (?, ?, ?, ?, 'line', ?, NULL)"));
        // The bound value is a signed change, not a new balance, so the same statement serves
        // debits and credits.
        account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
        box.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance + ? WHERE id = 1"));
        movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, reference_type, "
                                        "reference_id, balance_before, balance_after, description, created_at) "
                                        "VALUES (1, ?, ?, ?, ?, 0, 0, 'move', '2026-01-31T10:00:00')"));
        // Ties a purchase entry to the money movement that paid for it. The refund statement later
        // finds this row by its journal_entry_id.
        link.prepare(QStringLiteral("INSERT INTO ext_asset_purchase_payments (journal_entry_id, asset_id, payment_method, "
                                    "payer_kind, payer_id, movement_id, amount) VALUES (?, ?, 'cash', 'treasury', 1, ?, ?)"));
        // Here and in the refund statement the first value is the new reversal entry and the
        // second the old purchase entry; swapping them would mark the wrong entry.
        mark.prepare(QStringLiteral("UPDATE journal_entries SET is_reversed = 1, reversed_by = ? WHERE id = ?"));
        refund.prepare(QStringLiteral("UPDATE ext_asset_purchase_payments SET refunded_by = ? WHERE journal_entry_id = ?"));
        update.prepare(QStringLiteral("UPDATE fixed_assets SET purchase_cost = ?, net_book_value = ?, updated_at = "
                                      "'2026-02-01T10:00:00' WHERE id = ?"));
    }
    // Writes a header, then for each (account, debit, credit) tuple a line and a balance update,
    // and returns the header's id. The total is stored as both debit and credit, so each side of
    // the lines must add up to it; nothing here checks that. It opens no transaction: the callers
    // do, so that the whole save is one commit.
    qint64 entry(benchmark::State& s, const QString& number, const QString& type, qint64 assetId, double total, bool reversing,
                 const QList<std::tuple<qint64, double, double>>& lines) {
        bareExec(s, header, {number, QStringLiteral("قيد ") + number, type, assetId, total, total, reversing ? 1 : 0});
        const qint64 id = header.lastInsertId().toLongLong();
        int n = 0;
        for (const auto& [acc, d, c] : lines) {
            bareExec(s, line, {id, acc, d, c, ++n});
            // Balances move by debit minus credit for every kind of account: a purchase of 25000
            // adds 25000 to the asset account and takes 25000 from cash.
            bareExec(s, account, {d - c, acc});
        }
        return id;
    }
    // Changes the box balance and records the movement, returning the movement's id for the link
    // row. The amount is passed as a positive number: the direction gives the sign for the
    // balance, and any word other than "in" counts as money out.
    qint64 money(benchmark::State& s, const QString& direction, double amount, const QString& type, qint64 assetId) {
        bareExec(s, box, {direction == QLatin1String("in") ? amount : -amount});
        bareExec(s, movement, {direction, amount, type, assetId});
        return movement.lastInsertId().toLongLong();
    }
    // Runs eight statements: a header, two lines with their two balance updates, the box, the
    // movement and the link. The link comes last because it stores the ids of both the entry and
    // the movement. The returned entry id is what a later reversal needs.
    qint64 purchase(benchmark::State& s, const QString& number, qint64 assetId, double amount) {
        const qint64 e = entry(s, number, QStringLiteral("asset_purchase"), assetId, amount, false,
                               {{assetAccount, amount, 0}, {cash, 0, amount}});
        const qint64 m = money(s, QStringLiteral("out"), amount, QStringLiteral("asset_purchase"), assetId);
        bareExec(s, link, {e, assetId, m, amount});
        return e;
    }
};

void BM_Add_Ours(benchmark::State& state) {
    // Static, so the count runs on through the repetitions: 3 x 300 iterations give FA-B-1 to
    // FA-B-900 with no number used twice.
    static qint64 n = 0;
    const AssetPurchase p = benchPurchase(25000);
    for (auto _ : state) {
        // A refused entry throws and ends the run: the figures are of saves that stood.
        benchmark::DoNotOptimize(LocalFixedAssetSaving::add(benchRow(QStringLiteral("FA-B-%1").arg(++n), 25000), p));
    }
}

void BM_Add_Bare(benchmark::State& state) {
    BareWriter w;
    static qint64 n = 0;
    for (auto _ : state) {
        ++n;
        // The asset insert and the eight statements of purchase share one commit, the same unit of
        // work as a single save on the other side.
        w.db.transaction();
        bareExec(state, w.asset, {QStringLiteral("BARE-A-%1").arg(n), 25000.0, 25000.0, w.assetAccount,
                                  benchAccount("5700"), w.accumulated});
        const qint64 id = w.asset.lastInsertId().toLongLong();
        w.purchase(state, QStringLiteral("BARE-JA-%1").arg(n), id, 25000);
        if (!w.db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// Adds one asset outside the timed loop and then edits that same asset in each iteration, so every
// edit reverses the purchase left by the one before.
void BM_CostEdit_Ours(benchmark::State& state) {
    static qint64 n = 0;
    static qint64 round = 0;
    const QString number = QStringLiteral("FA-E-%1").arg(++round);
    const AssetSaveOutcome added = LocalFixedAssetSaving::add(benchRow(number, 1000), benchPurchase(1000));
    QVariantMap row = benchRow(number, 1000);
    // These keys were needed for the insert only. They are taken out so that the edit is handed
    // the remaining fields plus the id.
    for (const char* k : {"accumulated_depreciation", "asset_account_id", "depreciation_expense_account_id",
                          "accumulated_depreciation_account_id", "status", "created_at"})
        row.remove(QString::fromLatin1(k));
    row.insert(QStringLiteral("id"), added.assetId);
    // Holds the cost now stored, which edit receives as the old cost. It must follow each save, or
    // the next edit would be given a stale figure.
    double cost = 1000;
    for (auto _ : state) {
        // Gives 1001 to 1500, and two neighbouring values of n never give the same result, so each
        // edit is a real change of cost. The first edit goes from 1000 to 1002; n = 500 wraps
        // round to 1001.
        const double next = 1000 + double(++n % 500) + 1;
        row.insert(QStringLiteral("purchase_cost"), next);
        benchmark::DoNotOptimize(LocalFixedAssetSaving::edit(row, cost, benchPurchase(next), true));
        cost = next;
    }
}

void BM_CostEdit_Bare(benchmark::State& state) {
    BareWriter w;
    static qint64 n = 0;
    static qint64 round = 0;
    // The starting asset and its purchase are committed before the loop, so the first iteration
    // already has an entry to reverse.
    w.db.transaction();
    bareExec(state, w.asset, {QStringLiteral("BARE-E-%1").arg(++round), 1000.0, 1000.0, w.assetAccount,
                              benchAccount("5700"), w.accumulated});
    const qint64 id = w.asset.lastInsertId().toLongLong();
    // The id of the purchase entry not yet reversed. The "0-" in the number keeps these starting
    // entries apart from the BARE-JE numbers made in the loop.
    qint64 inForce = w.purchase(state, QStringLiteral("BARE-JE-0-%1").arg(round), id, 1000);
    w.db.commit();
    double cost = 1000;
    for (auto _ : state) {
        const double next = 1000 + double(++n % 500) + 1;
        w.db.transaction();
        bareExec(state, w.update, {next, next, id});
        // The reversal repeats the old purchase with its sides swapped, at the old cost. Going
        // from 1000 to 1002, the asset account falls by 1000 here and rises by 1002 below, a net
        // change of 2. It has to be written before the refund and mark statements, which bind its
        // id.
        const qint64 reversal = w.entry(state, QStringLiteral("BARE-JR-%1").arg(n), QStringLiteral("reversal"), id, cost, true,
                                        {{w.assetAccount, 0, cost}, {w.cash, cost, 0}});
        w.money(state, QStringLiteral("in"), cost, QStringLiteral("reversal"), id);
        bareExec(state, w.refund, {reversal, inForce});
        bareExec(state, w.mark, {reversal, inForce});
        // Replaces inForce only after the two updates above have used the old id; the next
        // iteration reverses the entry made here.
        inForce = w.purchase(state, QStringLiteral("BARE-JE-%1").arg(n), id, next);
        cost = next;
        if (!w.db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// Describes a sale at a gain: proceeds 5000 plus accumulated depreciation 6000 less cost 10000 is
// 1000. BM_Dispose_Bare writes these figures as literals, so both places must change together.
AssetDisposal benchDisposal() {
    AssetDisposal d;
    d.accumulatedAccountId = benchAccount("1231");
    d.assetAccountId = benchAccount("1230");
    d.assetName = QStringLiteral("سيارة");
    d.assetNumber = QStringLiteral("FA-X");
    d.accumulated = 6000;
    d.proceeds = 5000;
    d.cost = 10000;
    d.entryDate = QStringLiteral("2026-06-30");
    d.disposalType = QStringLiteral("sold");
    d.receivingMethod = QStringLiteral("cash");
    d.proceedsAccountId = benchAccount("1111");
    d.treasuryId = QStringLiteral("1");
    d.userId = QStringLiteral("1");
    return d;
}

void BM_Dispose_Ours(benchmark::State& state) {
    static qint64 n = 0;
    const AssetDisposal d = benchDisposal();
    for (auto _ : state) {
        state.PauseTiming();
        // Each disposal gets a fresh active asset, made with the clock stopped. Passing nullopt
        // for the purchase leaves out the purchase details, and the cost of 10000 matches the one
        // in benchDisposal.
        const qint64 id = LocalFixedAssetSaving::add(benchRow(QStringLiteral("FA-D-%1").arg(++n), 10000), std::nullopt).assetId;
        state.ResumeTiming();
        benchmark::DoNotOptimize(LocalFixedAssetSaving::dispose(id, d.entryDate, d.disposalType, d.proceeds, d));
    }
}

void BM_Dispose_Bare(benchmark::State& state) {
    BareWriter w;
    QSqlQuery dispose(w.db);
    dispose.prepare(QStringLiteral("UPDATE fixed_assets SET status = 'disposed', disposal_date = '2026-06-30', "
                                   "disposal_amount = 5000, disposal_type = 'sold', updated_at = '2026-06-30T10:00:00' "
                                   "WHERE id = ?"));
    static qint64 n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++n;
        // Runs before the transaction is opened, so SQLite commits this insert on its own while
        // the clock is stopped and the timed commit holds the disposal alone.
        bareExec(state, w.asset, {QStringLiteral("BARE-D-%1").arg(n), 10000.0, 10000.0, w.assetAccount,
                                  benchAccount("5700"), w.accumulated});
        const qint64 id = w.asset.lastInsertId().toLongLong();
        state.ResumeTiming();
        w.db.transaction();
        bareExec(state, dispose, {id});
        // The debits, 6000 depreciation and 5000 cash, equal the credits, 10000 cost and 1000
        // gain, so the total is 11000. With the status update and the money movement, an iteration
        // runs twelve statements.
        w.entry(state, QStringLiteral("BARE-JD-%1").arg(n), QStringLiteral("asset_disposal"), id, 11000, false,
                {{w.accumulated, 6000, 0}, {w.cash, 5000, 0}, {w.assetAccount, 0, 10000}, {w.gain, 0, 1000}});
        w.money(state, QStringLiteral("in"), 5000, QStringLiteral("asset_disposal"), id);
        if (!w.db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// Benchmarks run in the order of registration, so the register and filter pairs read the table
// before the writes below add to it. Moving a write pair above them would give the two sides of a
// read pair different data.
BENCHMARK(BM_RegisterLoad_Ours)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_RegisterLoad_Bare)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_CategoryFilter_Ours)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_CategoryFilter_Bare)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
// The fixed iteration count makes both sides of a pair add the same number of rows, 900 each here,
// instead of letting the library choose a count from the speed of each side.
BENCHMARK(BM_Add_Ours)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(3);
BENCHMARK(BM_Add_Bare)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(3);
BENCHMARK(BM_CostEdit_Ours)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(3);
BENCHMARK(BM_CostEdit_Bare)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(3);
BENCHMARK(BM_Dispose_Ours)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_Dispose_Bare)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);

// Names the two benchmarks whose times make up one printed ratio. These are plain strings that the
// compiler does not tie to the functions, so renaming a benchmark means changing its entry too.
struct RatioLine {
    const char* target;
    const char* ours;
    const char* bare;
};
const RatioLine kRatios[] = {{"register_load", "BM_RegisterLoad_Ours", "BM_RegisterLoad_Bare"},
                             {"category_filter", "BM_CategoryFilter_Ours", "BM_CategoryFilter_Bare"},
                             {"add", "BM_Add_Ours", "BM_Add_Bare"},
                             {"cost_edit", "BM_CostEdit_Ours", "BM_CostEdit_Bare"},
                             {"dispose", "BM_Dispose_Ours", "BM_Dispose_Bare"}};

}  // namespace

int main(int argc, char** argv) {
    // Created before any database work because Qt needs the application object to load its SQL
    // drivers.
    QCoreApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             const bool ok = BenchFill::openOrFill(given, [] { return fillAssets(SqliteService::db()); });
                             // Runs after the database has been opened or filled, and even when
                             // that failed; the result kept in ok is returned only at the end.
                             // User id "1" is the same one that benchPurchase and benchDisposal
                             // carry.
                             Services::put<MyServices>((new MyServices)->init(), true);
                             prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
                             prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
                             prefs().setBool(QStringLiteral("journal_auto_assets"), true);
                             return ok;
                         },
                         "the fixed assets"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Ratios can be printed only now, since the reporter collects the times while the benchmarks
    // run.
    for (const RatioLine& r : kRatios) reporter.printRatio(r.target, r.ours, r.bare);
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
