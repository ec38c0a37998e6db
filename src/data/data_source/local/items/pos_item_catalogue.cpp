#include "data/data_source/local/items/pos_item_catalogue.h"

#include "core/functions/joined_search_text.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/items/local_items_view_records.h"

#include <QPair>
#include <QSqlQuery>

#include <iterator>
#include <optional>

namespace {

// What the kept catalogue was read under; equal marks mean nothing it shows
// has changed.
struct CatalogueMark {
    QString connection;
    quint64 generation = 0;
    qint64 localWrites = -1;
    qint64 otherCommits = -1;
    qint64 schema = -1;

    bool operator==(const CatalogueMark&) const = default;
};

struct KeptCatalogue {
    std::optional<CatalogueMark> mark;
    PosItemCatalogue::Snapshot snapshot;
};

KeptCatalogue& keptCatalogue() {
    static KeptCatalogue kept;
    return kept;
}

// The tables the browser's query reads. Fixed names, never input.
constexpr const char* kCatalogueTables[] = {"items", "categories"};
constexpr const char* kCatalogueWrites[] = {"INSERT", "UPDATE", "DELETE"};

constexpr int kCatalogueTriggerCount = int(std::size(kCatalogueTables) * std::size(kCatalogueWrites));

// Temporary objects live only on this connection and never in the file. All
// or none: a counter without its triggers would never move.
void installCatalogueCounter(const QSqlDatabase& db) {
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    SqlRunner::exec(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ext_catalogue_writes (n INTEGER NOT NULL)"));
    SqlRunner::exec(db, QStringLiteral("INSERT INTO temp.ext_catalogue_writes (n) SELECT 0 "
                                       "WHERE NOT EXISTS (SELECT 1 FROM temp.ext_catalogue_writes)"));
    for (const char* table : kCatalogueTables)
        for (const char* write : kCatalogueWrites)
            SqlRunner::exec(db, QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS ext_catalogue_%1_%2 AFTER %3 ON main.%1 "
                                               "BEGIN UPDATE ext_catalogue_writes SET n = n + 1; END")
                                    .arg(QLatin1String(table), QString::fromLatin1(write).toLower(),
                                         QLatin1String(write)));
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
}

// The count of writes, when the counter and all its triggers are in place.
std::optional<qint64> catalogueLocalWrites(const QSqlDatabase& db) {
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        db, QStringLiteral("SELECT n, (SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'trigger' AND "
                           "name LIKE 'ext\\_catalogue\\_%' ESCAPE '\\') FROM temp.ext_catalogue_writes"));
    if (!q || !q->next()) return std::nullopt;
    if (q->value(1).toInt() != kCatalogueTriggerCount) return std::nullopt;
    return q->value(0).toLongLong();
}

// Commits by other connections, and changes of the file's schema (a table
// renamed or rebuilt changes what the read gives without writing a row).
std::optional<QPair<qint64, qint64>> catalogueFileVersions(const QSqlDatabase& db) {
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        db, QStringLiteral("SELECT (SELECT data_version FROM pragma_data_version), "
                           "(SELECT schema_version FROM pragma_schema_version)"));
    if (!q || !q->next()) return std::nullopt;
    return qMakePair(q->value(0).toLongLong(), q->value(1).toLongLong());
}

// The mark now; the counter is made on first use (and again if a rolled-back
// transaction took it away), which also tells that writes may have gone
// uncounted.
std::optional<CatalogueMark> catalogueMarkNow(const QSqlDatabase& db) {
    std::optional<qint64> writes = catalogueLocalWrites(db);
    if (!writes) {
        try {
            installCatalogueCounter(db);
        } catch (const SqlRunner::Error&) {
            return std::nullopt;
        }
        writes = catalogueLocalWrites(db);
        if (!writes) return std::nullopt;
    }
    const std::optional<QPair<qint64, qint64>> versions = catalogueFileVersions(db);
    if (!versions) return std::nullopt;
    return CatalogueMark{db.connectionName(), SqliteService::connectionGeneration(), *writes, versions->first,
                         versions->second};
}

}  // namespace

void PosItemCatalogue::buildKeys(const QList<ItemsModel>& items, QString& keys, QList<qsizetype>& keyStarts) {
    keys.clear();
    keyStarts.clear();
    keyStarts.reserve(items.size() + 1);
    for (const ItemsModel& m : items) {
        keyStarts.append(keys.size());
        keys += JoinedSearchText::folded(m.itemsNameAr.value_or(QString()));
        keys += kKeyEnd;
        keys += JoinedSearchText::folded(m.itemsNameEn.value_or(QString()));
        keys += kKeyEnd;
        keys += JoinedSearchText::folded(m.itemsBarcode.value_or(QString()));
        keys += kKeyEnd;
    }
    keyStarts.append(keys.size());
    keys.squeeze();
}

PosItemCatalogue::Snapshot PosItemCatalogue::current(const QSqlDatabase& db) {
    KeptCatalogue& kept = keptCatalogue();
    // Rows read inside an open unit of work may still be rolled back, and
    // the counter with them: such a read is never kept.
    const bool keepable = !UnitOfWork::isInsideUnit(db);
    const std::optional<CatalogueMark> before = keepable ? catalogueMarkNow(db) : std::nullopt;
    if (before && kept.mark == before) return kept.snapshot;

    // The stale one goes first, so the two never take memory together
    // (unless a screen still holds it).
    kept.mark.reset();
    kept.snapshot = {};
    Snapshot fresh;
    LocalItemsViewRecords::readInto(db, std::nullopt, fresh.items);
    buildKeys(fresh.items, fresh.keys, fresh.keyStarts);
    // Kept only when nothing was written while it was read.
    const std::optional<CatalogueMark> after = before ? catalogueMarkNow(db) : std::nullopt;
    if (before && after == before) {
        kept.mark = before;
        kept.snapshot = fresh;
    }
    return fresh;
}
