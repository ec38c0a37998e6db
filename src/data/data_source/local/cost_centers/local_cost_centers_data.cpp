/*
 * Reads and writes the cost-center tree, in which parent_id links a center to the one above it.
 * Writes and deletes first query the table for conflicts and throw CostCenterRefusal with a text
 * for the user; only then does the SQL statement run. Errors of the database itself are not caught
 * here. Forms' columns pass through writableColumns, so a key outside that list is not written,
 * and the id serves only to find the row.
 */
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"

#include "core/functions/app_clock.h"
#include "data/data_source/local/local_row_columns.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/cost_centers/cost_center_refusal.h"
#include "data/model/id_subtree.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// The columns a form may write; a name from anywhere else never reaches SQL.
const QStringList& writableColumns() {
    static const QStringList columns = {
        QStringLiteral("code"),         QStringLiteral("name_ar"),    QStringLiteral("name_en"),
        QStringLiteral("parent_id"),    QStringLiteral("level"),      QStringLiteral("manager_name"),
        QStringLiteral("manager_id"),   QStringLiteral("is_active"),  QStringLiteral("description"),
        QStringLiteral("created_at"),   QStringLiteral("updated_at"),
    };
    return columns;
}

QVariantList selectRows(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, values);
    return SqlRunner::rowList(q);
}

// The checks run before every write and delete: prepared once per connection.
bool exists(const QString& sql, const QVariantList& values) {
    // One cache serves all the checks, which differ in their SQL text.
    static SqlStatementCache cache;
    QSqlQuery& q = cache.run(SqliteService::db(), sql, values);
    const bool found = q.next() && q.value(0).toInt() == 1;
    // Ends the read before the write that usually follows on the same connection; the result is
    // already copied into found.
    q.finish();
    return found;
}

// Local time with six decimals of seconds, no zone.
QString stamp() {
    // The format gives milliseconds and the fixed "000" fills up to six decimals: 09:07:02.045
    // becomes 09:07:02.045000.
    return AppClock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000");
}

}  // namespace

QString LocalCostCentersData::codeTakenText() { return QStringLiteral("رمز المركز موجود مسبقاً"); }
QString LocalCostCentersData::parentLoopText() {
    return translateDatabase("لا يمكن جعل المركز تابعاً لأحد فروعه", "A center cannot be placed under one of its own sub-centers");
}
QString LocalCostCentersData::hasChildrenText() { return QStringLiteral("لا يمكن حذف مركز يحتوي على مراكز فرعية"); }
QString LocalCostCentersData::inUseText() { return QStringLiteral("لا يمكن حذف مركز مستخدم في القيود اليومية"); }

QVariantList LocalCostCentersData::getData() const {
    return selectRows(QStringLiteral("SELECT * FROM cost_centers ORDER BY code"));
}

QList<CostCenterModel> LocalCostCentersData::getRecords() const {
    const QString sql = QStringLiteral("SELECT * FROM cost_centers ORDER BY code");
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql);
    const QSqlRecord rec = q.record();
    // The positions are looked up once, before the loop, so that no row needs a search by name. A
    // column the table lacks gives -1, which the readers below turn into an absent value.
    const auto col = [&rec](const char* name) { return rec.indexOf(QLatin1String(name)); };
    const int cId = col("id"), cCode = col("code"), cAr = col("name_ar"), cEn = col("name_en"), cParent = col("parent_id"),
              cLevel = col("level"), cManager = col("manager_name"), cManagerId = col("manager_id"), cActive = col("is_active"),
              cDescription = col("description"), cCreated = col("created_at"), cUpdated = col("updated_at");
    QList<CostCenterModel> out;
    while (q.next()) {
        // Set by the two readers below when a value has another type than its column should hold.
        // SQLite types each value and not the column, so a single row can differ from the rest.
        bool odd = false;
        const auto integer = [&](int c) -> std::optional<qint64> {
            if (c < 0) return std::nullopt;
            const QVariant v = q.value(c);
            if (v.isNull()) return std::nullopt;
            const int t = v.typeId();
            // Only true integer types are taken directly. A text or a real number is not converted
            // here but marks the row as odd.
            if (t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::ULongLong || t == QMetaType::UInt)
                return v.toLongLong();
            odd = true;
            return std::nullopt;
        };
        const auto text = [&](int c) -> std::optional<QString> {
            if (c < 0) return std::nullopt;
            const QVariant v = q.value(c);
            if (v.isNull()) return std::nullopt;
            if (v.typeId() == QMetaType::QString) return v.toString();
            odd = true;
            return std::nullopt;
        };
        CostCenterModel m;
        m.id = integer(cId);
        // The code and name_ar are plain texts in the model, so a NULL becomes an empty one; the
        // optional fields keep it as absent.
        m.code = text(cCode).value_or(QString());
        m.name_ar = text(cAr).value_or(QString());
        m.name_en = text(cEn);
        m.parent_id = integer(cParent);
        m.level = integer(cLevel);
        m.manager_name = text(cManager);
        m.manager_id = integer(cManagerId);
        m.is_active = integer(cActive);
        m.description = text(cDescription);
        m.created_at = text(cCreated);
        m.updated_at = text(cUpdated);
        // Rereads the whole row through the model's general conversion and drops the fields set
        // above. For example, a level stored as text sends only its own row this slower way; the
        // other rows keep the direct reading.
        if (odd) m = CostCenterModel::fromJson(SqlRunner::row(q));
        out.append(std::move(m));
    }
    return out;
}

QVariantList LocalCostCentersData::getActiveCostCenters() const {
    // Leaves out centers whose is_active is 0 and also those where it is NULL, since NULL equals
    // nothing in SQL.
    return selectRows(QStringLiteral("SELECT * FROM cost_centers WHERE is_active = ? ORDER BY code"), {1});
}

qint64 LocalCostCentersData::addData(const QVariantMap& row) const {
    // Asked before the insert so that the user reads a sentence about the code instead of a
    // database error. A missing code is bound as NULL, matches no row and passes this check.
    if (exists(QStringLiteral("SELECT EXISTS(SELECT 1 FROM cost_centers WHERE code = ?)"), {row.value(QStringLiteral("code"))}))
        throw CostCenterRefusal(codeTakenText());
    const LocalRowColumns written = LocalRowColumns::of(row, writableColumns());
    const QString sql = written.insertSql(QStringLiteral("cost_centers"));
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, written.values);
    return q.lastInsertId().toLongLong();
}

QSet<qint64> LocalCostCentersData::subtreeOf(const QVariantList& rows, qint64 id) {
    // Maps each parent to its direct children. The rows (1, no parent), (2, parent 1) and (3,
    // parent 2) give 1: [2] and 2: [3], which IdSubtree::reach then follows from id.
    QHash<qint64, QList<qint64>> children;
    for (const QVariant& v : rows) {
        const QVariantMap r = v.toMap();
        const QVariant parent = r.value(QStringLiteral("parent_id"));
        // A root is nobody's child. Without this skip its null parent would convert to 0 and file
        // it under a center 0.
        if (parent.isNull()) continue;
        children[parent.toLongLong()].append(r.value(QStringLiteral("id")).toLongLong());
    }
    return IdSubtree::reach(children, id);
}

int LocalCostCentersData::editData(const QVariantMap& given) const {
    QVariantMap row = given;
    const QVariant id = row.value(QStringLiteral("id"));
    // The center itself is excluded; otherwise saving it with an unchanged code would find its own
    // row and be refused.
    if (exists(QStringLiteral("SELECT EXISTS(SELECT 1 FROM cost_centers WHERE code = ? AND id != ?)"),
               {row.value(QStringLiteral("code")), id}))
        throw CostCenterRefusal(codeTakenText());
    const QVariant parent = row.value(QStringLiteral("parent_id"));
    // An absent parent_id leaves the parent as it is and a null one makes the center a root.
    // Neither can close a loop, so the tree is read only for a real parent.
    if (row.contains(QStringLiteral("parent_id")) && !parent.isNull()) {
        const QVariantList all = selectRows(QStringLiteral("SELECT id, parent_id FROM cost_centers"));
        // With 1 above 2 above 3, moving 1 under 3 is refused, because 3 lies in the subtree of 1.
        // The move would leave a ring cut off from every root.
        if (subtreeOf(all, id.toLongLong()).contains(parent.toLongLong())) throw CostCenterRefusal(parentLoopText());
    }
    // Replaces a time the caller may have sent. As updated_at is a writable column, the SET list
    // below also has at least one entry, even when the form sends no other known column.
    row.insert(QStringLiteral("updated_at"), stamp());
    const LocalRowColumns written = LocalRowColumns::of(row, writableColumns());
    QVariantList bound = written.values;
    // Comes last because its placeholder stands in the WHERE clause, after those of the SET list.
    bound.append(id);
    const QString sql = QStringLiteral("UPDATE cost_centers SET %1 WHERE id = ?").arg(written.assignments().join(QStringLiteral(", ")));
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, bound);
    return q.numRowsAffected();
}

int LocalCostCentersData::deleteData(const QString& idText) const {
    bool numeric = false;
    const qint64 number = idText.toLongLong(&numeric);
    // A text that is a whole number is bound as a number: "12" becomes 12. Anything else, a number
    // too large for 64 bits included, is bound as the text it is.
    const QVariant id = numeric ? QVariant(number) : QVariant(idText);
    // Sub-centers are checked before journal use, so a center with both is refused with the text
    // about its sub-centers.
    if (exists(QStringLiteral("SELECT EXISTS(SELECT 1 FROM cost_centers WHERE parent_id = ?)"), {id}))
        throw CostCenterRefusal(hasChildrenText());
    if (exists(QStringLiteral("SELECT EXISTS(SELECT 1 FROM journal_entry_lines WHERE cost_center_id = ?) "
                              "OR EXISTS(SELECT 1 FROM journal_entry_cost_centers WHERE cost_center_id = ?)"),
               {id, id}))
        throw CostCenterRefusal(inUseText());
    const QString sql = QStringLiteral("DELETE FROM cost_centers WHERE id = ?");
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, {id});
    // Gives 0 when no center has this id; that is not raised as an error.
    return q.numRowsAffected();
}
