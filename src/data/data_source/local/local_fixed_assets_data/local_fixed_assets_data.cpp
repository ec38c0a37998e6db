/*
 * Reads and writes the fixed_assets table: full lists, the active assets, the next free number,
 * and the insert, edit and disposal of a row. Lists go through one-off forward queries, while the
 * writes and their checks share statements kept in one cache. Both writes that take a number check
 * it first through numberTaken, and both derive the book value here rather than accept the
 * caller's. No transaction is opened in these methods, so a caller who needs several writes to
 * stand together must open one around them.
 */
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_row_columns.h"
#include "data/model/fixed_asset_fields.h"
#include "data/model/fixed_asset_model.h"
#include "core/functions/json_read.h"

#include <QSqlError>

#include <QSqlQuery>
#include <QStringList>

namespace {

QSqlDatabase assetsDb() { return SqliteService::db(); }

QList<QVariantMap> assetRows(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q = SqlRunner::forwardQuery(assetsDb(), sql, values);
    return SqlRunner::rows(q);
}

// The writes run once per save: their statements are prepared once per connection.
SqlStatementCache& assetStatements() {
    static SqlStatementCache cache;
    return cache;
}

// Runs a kept statement; the caller reads it at once.
QSqlQuery& assetRun(const QString& sql, const QVariantList& values) { return assetStatements().run(assetsDb(), sql, values); }

// On an edit, besides leaves out the asset's own row; otherwise saving an asset with its number
// unchanged would be refused as a duplicate.
bool numberTaken(const QString& number, std::optional<qint64> besides = std::nullopt) {
    QSqlQuery& q = besides ? assetRun(QStringLiteral("SELECT id FROM fixed_assets WHERE asset_number = ? AND id != ? LIMIT 1"),
                                      {number, *besides})
                           : assetRun(QStringLiteral("SELECT id FROM fixed_assets WHERE asset_number = ? LIMIT 1"), {number});
    const bool found = q.next();
    // The statement is kept in the cache, so it is reset here rather than left open on its row
    // after the answer is known.
    q.finish();
    return found;
}

// The writable columns; a key outside them never reaches SQL.
QStringList assetWritableColumns() {
    // The id is chosen by SQLite on insert and only selects the row on update, and branch_id has
    // no local column, so neither may appear among the written columns.
    QStringList out = FixedAssetModel::keys();
    out.removeAll(QStringLiteral("id"));
    out.removeAll(QStringLiteral("branch_id"));
    return out;
}

}  // namespace

QString LocalFixedAssetsData::takenNumberMessage() { return QStringLiteral("رقم الأصل موجود مسبقاً"); }

QList<QVariantMap> LocalFixedAssetsData::getData() const {
    return assetRows(QStringLiteral("SELECT * FROM fixed_assets ORDER BY asset_number DESC"));
}

namespace {

// Column readers with fromJson's rules, on a value as SQLite gives it.
QString assetKey(FixedAssetField f) { return FixedAssetModel::keys().at(f); }

std::optional<qint64> recordInteger(const QVariant& v, FixedAssetField f) {
    if (v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return v.toLongLong();
    throw JsonRead::RecordReadError(QStringLiteral("\"%1\" must be an integer").arg(assetKey(f)));
}

std::optional<QString> recordText(const QVariant& v, FixedAssetField f) {
    if (v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::QString) return v.toString();
    throw JsonRead::RecordReadError(QStringLiteral("\"%1\" must be text").arg(assetKey(f)));
}

std::optional<double> recordNumber(const QVariant& v, FixedAssetField f) {
    if (v.isNull()) return std::nullopt;
    // Unlike the integer and text readers, this one goes by whether the value can be read as a
    // number, not by its storage type.
    const std::optional<double> d = JsonRead::safeDoubleOrNull(v);
    if (!d) throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is not a number").arg(assetKey(f)));
    return d;
}

// The current row's fields by their kind. The query selects the columns in
// key order without the branch (no local column), so a field after the id
// sits one column before its key.
struct AssetRecordFields {
    const QSqlQuery& q;
    // The field numbered 2 reads column 1, asset_number. The id is the exception at column 0,
    // where the subtraction would give -1.
    QVariant column(FixedAssetField f) const { return q.value(f == kAssetId ? 0 : int(f) - 1); }
    std::optional<qint64> whole(FixedAssetField f) const { return recordInteger(column(f), f); }
    std::optional<QString> text(FixedAssetField f) const { return recordText(column(f), f); }
    std::optional<QString> own(FixedAssetField f) const { return text(f); }
    double amount(FixedAssetField f) const { return number(f).value_or(0); }
    std::optional<double> number(FixedAssetField f) const { return recordNumber(column(f), f); }
    static std::optional<QString> branch() { return std::nullopt; }
};

}  // namespace

QList<FixedAssetModel> LocalFixedAssetsData::getRecords() const {
    // The columns in FixedAssetModel's key order, the branch left out (no local column).
    QSqlQuery q(assetsDb());
    // Rows are read once from first to last, so the query need not keep those already passed.
    q.setForwardOnly(true);
    // Values are picked by position, not by name. A column added, removed or moved here must match
    // the order of FixedAssetModel's keys, or fields will silently take each other's values.
    const QString sql = QStringLiteral(
        "SELECT id, asset_number, name_ar, name_en, asset_category, acquisition_date, purchase_cost, salvage_value, "
        "useful_life_years, useful_life_months, depreciation_method, depreciation_rate, accumulated_depreciation, "
        "net_book_value, location, serial_number, supplier_id, purchase_invoice_id, asset_account_id, "
        "depreciation_expense_account_id, accumulated_depreciation_account_id, status, disposal_date, disposal_amount, "
        "disposal_type, notes, is_active, created_at, updated_at FROM fixed_assets ORDER BY asset_number DESC");
    if (!q.exec(sql)) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
    QList<FixedAssetModel> out;
    // Holds a reference to q, so this one object reads whichever row q.next() has just moved to.
    const AssetRecordFields fields{q};
    while (q.next()) out.append(readFixedAsset(fields));
    return out;
}

QList<QVariantMap> LocalFixedAssetsData::getActiveAssets() const {
    return assetRows(QStringLiteral("SELECT * FROM fixed_assets WHERE status = ? AND is_active = ? ORDER BY asset_number"),
                     {QStringLiteral("active"), 1});
}

// After "FA-2026-009" the parts are FA, 2026 and 009, so the serial 9 becomes 10 and "FA-2026-010"
// is offered; if that is taken, "FA-2026-011" is tried. Three digits is a minimum width: 999 is
// followed by 1000. The newest row is the one with the highest id, which need not hold the highest
// number.
QString LocalFixedAssetsData::generateAssetNumber() const {
    const QVariant last =
        SqlRunner::scalar(assetsDb(), QStringLiteral("SELECT asset_number FROM fixed_assets ORDER BY id DESC LIMIT 1"));
    if (!last.isValid()) return QStringLiteral("FA-2026-001");
    const QStringList parts = last.toString().split(u'-');
    bool ok = false;
    // With fewer than three parts ok stays false, so a number such as "FA-12" is refused just like
    // one whose third part is not a whole number.
    qint64 serial = parts.size() >= 3 ? parts.at(2).toLongLong(&ok) : 0;
    if (!ok) throw FixedAssetError(QStringLiteral("رقم أصل غير صالح: ") + last.toString());
    // The field is read-only: a suggestion already taken would make every
    // save fail, so the next free serial is offered instead.
    QString candidate;
    do {
        ++serial;
        candidate = QStringLiteral("FA-") + parts.at(1) + u'-' + QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0'));
    } while (numberTaken(candidate));
    return candidate;
}

// The row is taken by value because it is completed here. A new asset's book value is its purchase
// cost, whatever net_book_value the caller put in.
qint64 LocalFixedAssetsData::addData(QVariantMap row) const {
    if (numberTaken(row.value(QStringLiteral("asset_number")).toString())) throw FixedAssetError(takenNumberMessage());
    row.insert(QStringLiteral("net_book_value"), row.value(QStringLiteral("purchase_cost")));
    const LocalRowColumns written = LocalRowColumns::of(row, assetWritableColumns());
    QSqlQuery& q = assetRun(written.insertSql(QStringLiteral("fixed_assets")), written.values);
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    return id;
}

int LocalFixedAssetsData::editData(QVariantMap row) const {
    const qint64 id = row.value(QStringLiteral("id")).toLongLong();
    if (numberTaken(row.value(QStringLiteral("asset_number")).toString(), id)) throw FixedAssetError(takenNumberMessage());
    // An edit that brings no cost leaves the stored book value alone. Otherwise it is cost less
    // stored depreciation, but not below salvage: with 3000 accumulated and a salvage of 1000, a
    // cost of 10000 gives 7000, while a cost of 3500 gives 500 and is raised to 1000. The salvage
    // is read from the given row, so it must come along with the cost.
    if (row.contains(QStringLiteral("purchase_cost"))) {
        QSqlQuery& read = assetRun(QStringLiteral("SELECT accumulated_depreciation FROM fixed_assets WHERE id = ?"), {id});
        const bool exists = read.next();
        const QVariant stored = exists ? read.value(0) : QVariant();
        read.finish();
        if (exists) {
            const double accumulated = JsonRead::safeDouble(stored);
            const double cost = JsonRead::safeDouble(row.value(QStringLiteral("purchase_cost")));
            const double salvage = JsonRead::safeDouble(row.value(QStringLiteral("salvage_value")));
            const double book = cost - accumulated;
            row.insert(QStringLiteral("net_book_value"), book < salvage ? salvage : book);
        }
    }
    // Stamped before the columns are collected, so that it is among them and replaces any time the
    // caller sent.
    row.insert(QStringLiteral("updated_at"), LocalClock::nowText());
    const LocalRowColumns written = LocalRowColumns::of(row, assetWritableColumns());
    QVariantList values = written.values;
    // The id goes last because its placeholder, in the WHERE clause, follows those of the
    // assignments.
    values.append(id);
    QSqlQuery& q = assetRun(QStringLiteral("UPDATE fixed_assets SET %1 WHERE id = ?").arg(written.assignments().join(u',')), values);
    const int changed = q.numRowsAffected();
    q.finish();
    return changed;
}

// Cost, accumulated depreciation and is_active keep their values; the changed status alone takes
// the asset out of getActiveAssets.
void LocalFixedAssetsData::disposeAsset(qint64 id, const QString& disposalDate, const QString& disposalType,
                                        double amount) const {
    assetRun(QStringLiteral("UPDATE fixed_assets SET status = 'disposed', disposal_date = ?, disposal_amount = ?, "
                            "disposal_type = ?, updated_at = ? WHERE id = ?"),
             {disposalDate, amount, disposalType, LocalClock::nowText(), id})
        .finish();
}
