// The Excel import and export of items at shop scale: a workbook of 100,000
// items with one unit each. The import (reading the workbook and writing
// every item and unit in one transaction) beside a bare SQLite transaction
// looking each barcode up and inserting the same 200,000 rows; the export (loading the records and
// writing the formatted workbook) beside a bare read of the rows plus
// libxlsxwriter writing the same cells unformatted. Prints
// "ratio <target>: X" (ours / bare) for import and export.

#include "data/data_source/local/items/local_items_import_sink.h"
#include "controller/items_excel/items_category_exporter.h"
#include "core/excel/items_workbook_import.h"
#include "core/excel/items_import_run.h"
#include "core/excel/xlsx_writer_library.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/items/local_items_data.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Serves as the number of rows written and as the count each import must reach, so a run that
// loses items is rejected rather than timed as a fast one.
constexpr int kExcelItems = 100000;
// The SQL in this file writes these two ids out as 1 and 2, so changing a constant means changing
// those statements too.
constexpr int kSourceCategory = 1;
constexpr int kTargetCategory = 2;

// Benchmark functions receive only their state, so main leaves the path here for them. It is empty
// until main assigns it, which has to happen before the fill step writes the workbook.
QString& workbookPath() {
    static QString p;
    return p;
}
QString& outputDir() {
    static QString p;
    return p;
}

// Item 7 gives 6280000000007. The bare import looks up and inserts these same values, so it meets
// the barcodes that the workbook holds.
QString excelBarcode(int i) { return QStringLiteral("62800%1").arg(i, 8, 10, QLatin1Char('0')); }

// Fills only the source category; the target stays empty, as both import benchmarks count on. A
// failed statement returns false with the transaction uncommitted.
bool fillExcelCatalogue() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery q(db);
    // The ids are given explicitly because the exporter, the import sink and the queries here
    // address the categories by number.
    if (!q.exec(QStringLiteral("INSERT INTO categories (id, name_ar, name_en) VALUES (1, 'مصدر', 'Source'), "
                               "(2, 'هدف', 'Target')")))
        return false;
    QSqlQuery item(db), unit(db);
    item.prepare(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                "categories_id, barcode) VALUES (?, ?, ?, '', '', '', 1, ?)"));
    unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) "
                                "VALUES (?, 'حبة', 'Piece', ?)"));
    for (int i = 1; i <= kExcelItems; ++i) {
        item.addBindValue(i);
        item.addBindValue(QStringLiteral("تمر %1").arg(i));
        item.addBindValue(QStringLiteral("Dates %1").arg(i));
        item.addBindValue(excelBarcode(i));
        if (!item.exec()) return false;
        unit.addBindValue(i);
        // Prices repeat in a cycle of ten from 1.5 to 10.5: item 1 costs 2.5, item 9 costs 10.5
        // and item 10 costs 1.5. The bare import uses the same formula.
        unit.addBindValue(1.5 + i % 10);
        if (!unit.exec()) return false;
    }
    return db.commit();
}

// Units go first, since they are found through their items; once the items were deleted, the
// subquery would match nothing and the units would stay behind. Source items are left alone.
void clearTarget() {
    QSqlQuery q(SqliteService::db());
    q.exec(QStringLiteral("DELETE FROM items_units WHERE items_id IN (SELECT id FROM items WHERE categories_id = 2)"));
    q.exec(QStringLiteral("DELETE FROM items WHERE categories_id = 2"));
}

int countTarget() {
    QSqlQuery q(SqliteService::db());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM items WHERE categories_id = 2"));
    // Without a row the result is -1, which can never equal the expected count, so a failed query
    // reads as a failed import.
    return q.next() ? q.value(0).toInt() : -1;
}

void BM_Import_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        db.transaction();
        // The three statements are prepared once per import and then rebound for each item, so
        // preparing them adds almost nothing to the time per row.
        QSqlQuery owner(db), item(db), unit(db);
        owner.prepare(QStringLiteral("SELECT name_ar FROM items WHERE barcode = ? LIMIT 1"));
        item.prepare(QStringLiteral("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, "
                                    "categories_id, barcode) VALUES (?, ?, '', '', '', 2, ?)"));
        unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) "
                                    "VALUES (?, 'حبة', 'Piece', ?)"));
        for (int i = 1; i <= kExcelItems; ++i) {
            owner.addBindValue(excelBarcode(i));
            bareExec(state, owner);
            // A found owner means the source barcodes were not renamed or an earlier import was
            // not cleared. The break leaves only the item loop; the count below then falls short
            // and ends the benchmark.
            if (owner.next()) {
                state.SkipWithError("a barcode of the workbook is taken");
                break;
            }
            // Releases the lookup's result before the inserts and before the statement is bound
            // again for the next barcode.
            owner.finish();
            item.addBindValue(QStringLiteral("تمر %1").arg(i));
            item.addBindValue(QStringLiteral("Dates %1").arg(i));
            item.addBindValue(excelBarcode(i));
            bareExec(state, item);
            // The new item's id comes from the query that inserted it and ties the unit to it, so
            // the item has to be inserted first.
            unit.addBindValue(item.lastInsertId());
            unit.addBindValue(1.5 + i % 10);
            bareExec(state, unit);
        }
        db.commit();
        // Counting and clearing are kept out of the time. The clearing is needed for the next
        // iteration, whose lookups would otherwise find these barcodes taken.
        state.PauseTiming();
        const bool good = countTarget() == kExcelItems;
        clearTarget();
        state.ResumeTiming();
        // Checked after the clock runs again, so the loop is not left with timing paused.
        if (!good) {
            state.SkipWithError("bare import failed");
            break;
        }
    }
}

void BM_Import_Ours(benchmark::State& state) {
    for (auto _ : state) {
        ItemsWorkbookImport reading({});
        // The three steps run in this order, and the first one that does not return None keeps the
        // later ones from running.
        if (reading.open(workbookPath()) != ItemsWorkbookImport::Stop::None ||
            reading.readItems() != ItemsWorkbookImport::Stop::None ||
            reading.readUnits() != ItemsWorkbookImport::Stop::None) {
            state.SkipWithError("cannot read the workbook");
            break;
        }
        // Moves the rows out instead of copying them, so the reader's content is not to be used
        // after this line.
        ItemsExcelContent content = std::move(reading.content());
        // The run takes over both the content and the sink. The sink is given the target category
        // as text, which is where countTarget() and clearTarget() look.
        ItemsImportRun run(std::move(content), std::make_unique<LocalItemsImportSink>(QString::number(kTargetCategory)));
        QEventLoop loop;
        int added = 0;
        QString failure;
        // Connected before start() so that the result is not missed. The handler writes to locals
        // of this iteration and ends the loop below; exec() waits for that quit, so the signal has
        // to arrive once the loop is running.
        QObject::connect(&run, &ItemsImportRun::finished, &loop, [&](const ItemsImportRun::Summary& s) {
            added = s.added;
            failure = s.failure;
            // Only the first note is added to the failure text, enough to explain a run that
            // skipped rows without failing as a whole.
            if (!s.notes.isEmpty()) failure += s.notes.first().reason;
            loop.quit();
        });
        run.start();
        loop.exec();
        state.PauseTiming();
        const int stored = countTarget();
        clearTarget();
        state.ResumeTiming();
        // The run's own count and the rows found in the database must both be complete, so a
        // summary that claims more than was stored does not pass. The details go to stderr because
        // the skip message is a fixed text.
        if (added != kExcelItems || stored != kExcelItems) {
            std::fprintf(stderr, "added %d, stored %d, %s\n", added, stored, failure.toUtf8().constData());
            state.SkipWithError("import failed");
            break;
        }
    }
}

void BM_Export_Bare(benchmark::State& state) {
    const XlsxWriterLibrary& x = XlsxWriterLibrary::get();
    QSqlDatabase db = SqliteService::db();
    // The encoded path is kept in a variable because the library takes a plain char pointer. Each
    // iteration writes over the same file.
    const QByteArray path = QFile::encodeName(QDir(outputDir()).filePath(QStringLiteral("bare.xlsx")));
    for (auto _ : state) {
        lxw_workbook* wb = x.workbook_new(path.constData());
        lxw_worksheet* items = x.workbook_add_worksheet(wb, "items");
        lxw_worksheet* units = x.workbook_add_worksheet(wb, "items_units");
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT name_ar, name_en, description_ar, description_en, image, barcode FROM items "
                              "WHERE categories_id = 1 ORDER BY id"));
        // Library rows count from 0, so the first item lands in the sixth row of the sheet.
        lxw_row_t row = 5;
        while (q.next()) {
            // The same index picks the query column and the sheet column, so the order of the
            // SELECT list is the order of the cells.
            for (int c = 0; c < 6; ++c)
                x.worksheet_write_string(items, row, lxw_col_t(c), q.value(c).toString().toUtf8().constData(), nullptr);
            ++row;
        }
        QSqlQuery u(db);
        u.setForwardOnly(true);
        u.exec(QStringLiteral("SELECT items.name_ar, unit_name_ar, unit_name_en, unit_price, items_units.quantity "
                              "FROM items_units JOIN items ON items.id = items_units.items_id "
                              "WHERE items.categories_id = 1 ORDER BY items_units.id"));
        // The second sheet starts over at the same row; the counter still holds the end of the
        // items sheet here.
        row = 5;
        while (u.next()) {
            for (int c = 0; c < 3; ++c)
                x.worksheet_write_string(units, row, lxw_col_t(c), u.value(c).toString().toUtf8().constData(), nullptr);
            // Price and quantity are written as numbers, unlike the three text cells before them.
            x.worksheet_write_number(units, row, 3, u.value(3).toDouble(), nullptr);
            x.worksheet_write_number(units, row, 4, u.value(4).toDouble(), nullptr);
            ++row;
        }
        // Closing is the step that assembles and writes the file and frees the workbook, so it
        // belongs inside the measured time.
        if (x.workbook_close(wb) != LXW_NO_ERROR) state.SkipWithError("bare export failed");
    }
}

void BM_Export_Ours(benchmark::State& state) {
    const QString path = QDir(outputDir()).filePath(QStringLiteral("ours.xlsx"));
    for (auto _ : state) {
        try {
            // Loading is repeated in each iteration because the bare side also reads its rows from
            // the database every time.
            const QList<ItemsModel> items = LocalItemsData().getItems();
            ItemsCategoryExporter::saveCategory(QString::number(kSourceCategory), items, path);
        } catch (const ItemsExportError& e) {
            state.SkipWithError(e.message.toStdString().c_str());
        }
    }
}

// Two fixed iterations keep these long runs short. They also add a suffix to the reported names,
// which the lookup in main allows for.
BENCHMARK(BM_Import_Bare)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Import_Ours)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Export_Bare)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Export_Ours)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    QTemporaryDir out;
    // Both paths are set before startBenchmarks, whose callback already writes the workbook. The
    // temporary folder lives until main returns, so the files stay available to all runs.
    outputDir() = out.path();
    workbookPath() = QDir(out.path()).filePath(QStringLiteral("import.xlsx"));
    const bool filled = startBenchmarks(&argc, argv, [] {
        if (!fillExcelCatalogue()) return false;
        try {
            // Saved before the barcodes are renamed below, so the workbook holds the original
            // ones, such as 6280000000001, while the database ends up with source-6280000000001.
            ItemsCategoryExporter::saveCategory(QString::number(kSourceCategory), LocalItemsData().getItems(),
                                                workbookPath());
        } catch (const ItemsExportError&) {
            return false;
        }
        // A barcode names one item: the workbook's items come in as new
        // items only where no item carries their barcodes yet.
        QSqlQuery q(SqliteService::db());
        return q.exec(QStringLiteral("UPDATE items SET barcode = 'source-' || barcode WHERE categories_id = 1"));
    }, "the catalogue or its workbook");
    if (!filled) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Run names carry their iteration count ("BM_x/iterations:2").
    const auto timeOf = [&reporter](const std::string& name) {
        // Accepts the exact name or the name followed by a slash, so BM_Import_Ours finds
        // BM_Import_Ours/iterations:2 but not a longer function name that merely starts the same
        // way.
        for (const auto& [key, value] : reporter.times)
            if (key == name || key.rfind(name + "/", 0) == 0) return value;
        return -1.0;
    };
    const auto ratio = [&](const std::string& ours, const std::string& bare) {
        const double o = timeOf(ours), b = timeOf(bare);
        // A missing time on either side, or a bare time of zero, gives -1 instead of a division; a
        // printed ratio of -1.000 therefore means there was nothing to compare.
        return o < 0 || b <= 0 ? -1.0 : o / b;
    };
    std::printf("ratio import: %.3f\n", ratio("BM_Import_Ours", "BM_Import_Bare"));
    std::printf("ratio export: %.3f\n", ratio("BM_Export_Ours", "BM_Export_Bare"));
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
