#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"

#include "core/services/process_memory.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/model/json_read.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/sales/sales_store_sql.h"

#include <QHash>
#include <QSqlResult>
#include <QStringEncoder>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

std::function<void(const QString&)>& orderPointHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

void passOrderPoint(const char* point) {
    if (orderPointHook()) orderPointHook()(QString::fromLatin1(point));
}

// The columns a map may write; any other key is left out.
const QStringList& orderColumns() {
    static const QStringList list = {
        QStringLiteral("order_number"),     QStringLiteral("supplier_id"),
        QStringLiteral("supplier_name"),    QStringLiteral("order_date"),
        QStringLiteral("expected_delivery_date"), QStringLiteral("status"),
        QStringLiteral("total_amount"),     QStringLiteral("tax_percent"),
        QStringLiteral("tax_amount"),       QStringLiteral("discount_percent"),
        QStringLiteral("discount_amount"),  QStringLiteral("final_amount"),
        QStringLiteral("notes"),            QStringLiteral("created_by"),
        QStringLiteral("converted_to_invoice_id"), QStringLiteral("created_at"),
        QStringLiteral("updated_at")};
    return list;
}

const QStringList& lineColumns() {
    static const QStringList list = {
        QStringLiteral("id"),        QStringLiteral("order_id"),  QStringLiteral("product_id"),
        QStringLiteral("product_name"), QStringLiteral("unit"),   QStringLiteral("quantity"),
        QStringLiteral("received_quantity"), QStringLiteral("unit_price"), QStringLiteral("total_price"),
        QStringLiteral("notes")};
    return list;
}

QSqlDatabase orderDb() {
    try {
        return SqliteService::db();
    } catch (const SqlRunner::Error& e) {
        throw PurchaseOrderError(e.message());
    }
}

QSqlQuery prepared(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw PurchaseOrderError(SqlRunner::describe(q.lastError()));
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) throw PurchaseOrderError(SqlRunner::describe(q.lastError()));
    return q;
}

// Statements an order's reads, writes and conversion run each time,
// prepared once.
SqlStatementCache& orderStatements() {
    static SqlStatementCache statements;
    return statements;
}

QSqlQuery& kept(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    try {
        return orderStatements().run(db, sql, values);
    } catch (const SqlRunner::Error& e) {
        throw PurchaseOrderError(e.message());
    }
}

void execute(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q = prepared(db, sql, values);
    q.finish();
}

struct Filter {
    QString where;  // fixed text with placeholders
    QVariantList values;
};

Filter filterOf(const std::optional<QString>& status, const std::optional<QString>& from,
                const std::optional<QString>& to) {
    QStringList parts;
    Filter f;
    if (status && !status->isEmpty()) {
        parts.append(QStringLiteral("o.status = ?"));
        f.values.append(*status);
    }
    if (from && !from->isEmpty()) {
        parts.append(QStringLiteral("o.order_date >= ?"));
        f.values.append(*from);
    }
    if (to && !to->isEmpty()) {
        parts.append(QStringLiteral("o.order_date <= ?"));
        f.values.append(*to);
    }
    if (!parts.isEmpty()) f.where = QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    return f;
}

const QString kOrderFrom = QStringLiteral(
    " FROM purchase_orders o LEFT JOIN supplier s ON s.id = o.supplier_id"
    " LEFT JOIN ext_purchase_order_flags f ON f.order_id = o.id");

// The lines of the filtered orders, in one read, ordered by order and line.
QString linesSql(const QString& columns, const Filter& f) {
    if (f.where.isEmpty())
        return QStringLiteral("SELECT %1 FROM purchase_order_items l ORDER BY l.order_id, l.id").arg(columns);
    return QStringLiteral("SELECT %1 FROM purchase_order_items l WHERE l.order_id IN (SELECT o.id FROM "
                          "purchase_orders o%2) ORDER BY l.order_id, l.id")
        .arg(columns, f.where);
}

// A statement run straight on the connection's own SQLite handle, inside
// whatever transaction or unit is open there. A long list's cells go into
// the records without the driver's copy of every row, and a text equal to
// the column's last one is recognised by its bytes before any string is
// made; a write binds its values without the driver's per-value work. The
// statement lives for one call only (finalized before any reopen), or is
// one the driver keeps prepared (and finalizes when the connection closes):
// then it is only reset and cleared when the call ends.
class RawStatement {
public:
    RawStatement(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
        m_db = handleOf(db);
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) fail();
        for (int i = 0; i < int(values.size()); ++i) bind(i + 1, values.at(i));
    }
    // The SQLite statement beneath a prepared query of the driver's.
    RawStatement(const QSqlDatabase& db, const QSqlQuery& kept) : m_owned(false) {
        m_db = handleOf(db);
        const QVariant handle = kept.result() ? kept.result()->handle() : QVariant();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
            throw PurchaseOrderError(QStringLiteral("the local database is not open"));
        m_stmt = *static_cast<sqlite3_stmt* const*>(handle.constData());
        if (!m_stmt) throw PurchaseOrderError(QStringLiteral("the local database is not open"));
        sqlite3_reset(m_stmt);
    }
    ~RawStatement() {
        if (m_owned) {
            sqlite3_finalize(m_stmt);
        } else {
            // Texts bound from this call's buffers are let go with it.
            sqlite3_reset(m_stmt);
            sqlite3_clear_bindings(m_stmt);
        }
    }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    bool next() {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail();
        return false;
    }
    int type(int i) const { return sqlite3_column_type(m_stmt, i); }
    qint64 integer(int i) const { return sqlite3_column_int64(m_stmt, i); }
    double real(int i) const { return sqlite3_column_double(m_stmt, i); }
    QByteArrayView bytes(int i) const {
        const char* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return QByteArrayView(data, data ? sqlite3_column_bytes(m_stmt, i) : 0);
    }
    QString text(int i) const {
        const QByteArrayView b = bytes(i);
        static const QString empty = QStringLiteral("");
        return b.isEmpty() ? empty : QString::fromUtf8(b);
    }
    // The cell as the Qt driver gives it, for the rules that read values.
    QVariant value(int i) const {
        switch (type(i)) {
        case SQLITE_INTEGER:
            return QVariant(integer(i));
        case SQLITE_FLOAT:
            return QVariant(real(i));
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)),
                                       sqlite3_column_bytes(m_stmt, i)));
        default:
            return QVariant(text(i));
        }
    }

    // Runs a write bound by position (1-based), then readies the statement for the next values.
    void runWrite() {
        const int rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_reset(m_stmt);
            throw PurchaseOrderError(why);
        }
        if (sqlite3_reset(m_stmt) != SQLITE_OK) fail();
    }
    void bindNull(int at) { check(sqlite3_bind_null(m_stmt, at)); }
    void bindInteger(int at, qint64 v) { check(sqlite3_bind_int64(m_stmt, at, v)); }
    void bindReal(int at, double v) { check(sqlite3_bind_double(m_stmt, at, v)); }
    // A null text is a NULL, as the driver binds it. The text is encoded
    // into `buffer`, which the statement reads in place: it must hold the
    // text until the next step is done. The file keeps UTF-8, so neither a
    // copy nor a conversion is made inside SQLite.
    void bindText(int at, const QString& v, QByteArray& buffer) {
        if (v.isNull()) {
            check(sqlite3_bind_null(m_stmt, at));
            return;
        }
        QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        buffer.resize(utf8.requiredSpace(v.size()));
        const char* end = utf8.appendToBuffer(buffer.data(), v);
        check(sqlite3_bind_text(m_stmt, at, buffer.constData(), int(end - buffer.constData()), SQLITE_STATIC));
    }

    void bind(int at, const QVariant& v) {
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, at);
        } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
            rc = sqlite3_bind_int64(m_stmt, at, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(m_stmt, at, v.toDouble());
        } else {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, at, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) fail();
    }

private:
    static sqlite3* handleOf(const QSqlDatabase& db) {
        const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            throw PurchaseOrderError(QStringLiteral("the local database is not open"));
        sqlite3* h = *static_cast<sqlite3* const*>(handle.constData());
        if (!h) throw PurchaseOrderError(QStringLiteral("the local database is not open"));
        return h;
    }
    void check(int rc) const {
        if (rc != SQLITE_OK) fail();
    }
    [[noreturn]] void fail() const { throw PurchaseOrderError(QString::fromUtf8(sqlite3_errmsg(m_db))); }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_owned = true;
};

std::optional<QString> textAt(const RawStatement& q, int i) {
    switch (q.type(i)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_TEXT:
        return q.text(i);
    default:
        return PurchaseOrderModel::readText(q.value(i));
    }
}

// Texts that repeat over a long list of orders (supplier names, dates, states) are kept
// once: the register holds hundreds of thousands of lines.
class OrderTextPool {
public:
    std::optional<QString> at(const RawStatement& q, int i) {
        const int type = q.type(i);
        if (type == SQLITE_NULL) return std::nullopt;
        Recent* recent = i >= 0 && i < kColumns ? &m_recent[size_t(i)] : nullptr;
        if (type == SQLITE_INTEGER) {
            // A whole number read as text (a supplier's or a user's id):
            // the column's last one is mostly the same.
            const qint64 n = q.integer(i);
            if (recent && recent->hasNumber && recent->number == n) return recent->numberText;
            std::optional<QString> text = PurchaseOrderModel::readText(QVariant(n));
            if (recent && text) {
                recent->hasNumber = true;
                recent->number = n;
                recent->numberText = *text;
            }
            return text;
        }
        if (type != SQLITE_TEXT) return PurchaseOrderModel::readText(q.value(i));
        // The same column's last few texts first, by their bytes: neighbouring
        // rows mostly repeat them, and comparing is cheaper than hashing.
        const QByteArrayView bytes = q.bytes(i);
        if (recent)
            for (const Seen& r : recent->texts)
                if (!r.text.isNull() && r.bytes == bytes) return r.text;
        const QString text = q.text(i);
        QString kept = text;
        if (m_pool.size() <= 50000) {
            const auto it = m_pool.constFind(text);
            if (it != m_pool.cend())
                kept = *it;
            else
                m_pool.insert(text, text);
        }
        if (recent) {
            recent->texts[recent->next] = Seen{bytes.toByteArray(), kept};
            recent->next = (recent->next + 1) % int(recent->texts.size());
        }
        return kept;
    }

private:
    static constexpr int kColumns = 24;
    struct Seen {
        QByteArray bytes;
        QString text;
    };
    struct Recent {
        std::array<Seen, 4> texts;
        int next = 0;
        bool hasNumber = false;
        qint64 number = 0;
        QString numberText;
    };
    std::array<Recent, kColumns> m_recent;
    QHash<QString, QString> m_pool;
};

// Where each order stands in the list, by its id. Order ids are mostly
// consecutive: a table over the id range answers without hashing, and a
// sparse range falls back to a hash.
class OrderPositions {
public:
    void add(qint64 id, qsizetype at) { m_pending.push_back({id, at}); }
    // Builds the lookup once every order is added.
    void seal() {
        if (m_pending.empty()) return;
        qint64 low = m_pending.front().first, high = low;
        for (const auto& [id, at] : m_pending) {
            low = std::min(low, id);
            high = std::max(high, id);
        }
        const quint64 span = quint64(high - low) + 1;
        if (span <= quint64(m_pending.size()) * 4 + 1024) {
            m_low = low;
            m_table.assign(size_t(span), -1);
            for (const auto& [id, at] : m_pending) m_table[size_t(id - low)] = at;
        } else {
            m_hash.reserve(qsizetype(m_pending.size()));
            for (const auto& [id, at] : m_pending) m_hash.insert(id, at);
        }
        m_pending.clear();
        m_pending.shrink_to_fit();
    }
    // -1 when the id is not one of the orders.
    qsizetype find(qint64 id) const {
        if (!m_table.empty()) {
            if (id < m_low || quint64(id - m_low) >= m_table.size()) return -1;
            return m_table[size_t(id - m_low)];
        }
        return m_hash.value(id, -1);
    }

private:
    std::vector<std::pair<qint64, qsizetype>> m_pending;
    qint64 m_low = 0;
    std::vector<qsizetype> m_table;
    QHash<qint64, qsizetype> m_hash;
};

// Item names over a long list of lines, one copy per item: lines of the
// same item mostly carry its same name, found by the item's id and
// compared by its bytes. Ids beyond the table's reach keep their own copy.
class ItemNames {
public:
    std::optional<QString> at(const RawStatement& q, int i, const std::optional<qint64>& item) {
        const int type = q.type(i);
        if (type == SQLITE_NULL) return std::nullopt;
        if (type != SQLITE_TEXT || !item || *item < 0 || *item >= kReach) return textAt(q, i);
        if (size_t(*item) >= m_names.size()) m_names.resize(size_t(*item) + 1);
        Seen& seen = m_names[size_t(*item)];
        const QByteArrayView bytes = q.bytes(i);
        if (!seen.text.isNull() && seen.bytes == bytes) return seen.text;
        seen = Seen{bytes.toByteArray(), q.text(i)};
        return seen.text;
    }

private:
    static constexpr qint64 kReach = qint64(1) << 18;
    struct Seen {
        QByteArray bytes;
        QString text;
    };
    std::vector<Seen> m_names;
};

std::optional<qint64> idAt(const RawStatement& q, int i) {
    switch (q.type(i)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return q.integer(i);
    default:
        return PurchaseOrderModel::readId(q.value(i));
    }
}

double amountAt(const RawStatement& q, int i) {
    switch (q.type(i)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return q.real(i);
    default:
        return PurchaseOrderModel::readAmount(q.value(i));
    }
}

QStringList writtenKeys(const QVariantMap& map, const QStringList& allowed) {
    QStringList out;
    for (const QString& c : allowed)
        if (map.contains(c)) out.append(c);
    return out;
}

// The new row's id.
qint64 insertRow(const QSqlDatabase& db, const char* table, const QVariantMap& map, const QStringList& allowed) {
    const QStringList keys = writtenKeys(map, allowed);
    QVariantList values;
    for (const QString& k : keys) values.append(map.value(k));
    QStringList marks;
    for (qsizetype i = 0; i < keys.size(); ++i) marks.append(QStringLiteral("?"));
    // Table and column names come from the fixed lists above.
    const QString sql = keys.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(table))
                                       : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(QLatin1String(table), keys.join(QStringLiteral(", ")),
                                                  marks.join(QStringLiteral(", ")));
    // One statement per column set, prepared once: an order writes one per line.
    static SqlStatementCache statements;
    QSqlQuery& q = statements.run(db, sql, values);
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    return id;
}

void writeLines(const QSqlDatabase& db, qint64 orderId, const QVariantList& lines) {
    for (const QVariant& l : lines) {
        QVariantMap line = l.toMap();
        line.insert(QStringLiteral("order_id"), orderId);
        insertRow(db, "purchase_order_items", line, lineColumns());
        passOrderPoint("line");
    }
}

// The form's lines through one statement bound straight on the handle: a
// long order's lines cost SQLite's inserts, not the driver's binding. The
// statement stays prepared between saves, and each text is bound from a
// buffer of its column, reused line after line.
void writeLineRecords(const QSqlDatabase& db, qint64 orderId, const QList<PurchaseOrderItemModel>& lines) {
    QSqlQuery* kept = nullptr;
    try {
        kept = &orderStatements().get(db, QStringLiteral("INSERT INTO purchase_order_items (id, order_id, product_id, "
                                                  "product_name, unit, quantity, received_quantity, unit_price, "
                                                  "total_price, notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    } catch (const SqlRunner::Error& e) {
        throw PurchaseOrderError(e.message());
    }
    // Declared before the statement: they outlive its last step.
    std::array<QByteArray, 3> texts;
    RawStatement insert(db, *kept);
    const auto integer = [&insert](int at, const std::optional<qint64>& v) {
        if (v)
            insert.bindInteger(at, *v);
        else
            insert.bindNull(at);
    };
    const auto text = [&insert](int at, const std::optional<QString>& v, QByteArray& buffer) {
        if (v)
            insert.bindText(at, *v, buffer);
        else
            insert.bindNull(at);
    };
    for (const PurchaseOrderItemModel& l : lines) {
        integer(1, l.id);
        insert.bindInteger(2, orderId);
        integer(3, l.productId);
        text(4, l.productName, texts[0]);
        text(5, l.unit, texts[1]);
        insert.bindReal(6, l.quantity);
        if (l.receivedQuantity)
            insert.bindReal(7, *l.receivedQuantity);
        else
            insert.bindNull(7);
        insert.bindReal(8, l.unitPrice);
        insert.bindReal(9, l.totalPrice);
        text(10, l.notes, texts[2]);
        insert.runWrite();
        passOrderPoint("line");
    }
}

// Only a tax-inclusive order has its flag row: no row reads as 0, so an
// order without the flag writes nothing there (an edit that turns it off
// takes the row away).
void writeFlag(const QSqlDatabase& db, qint64 orderId, const QVariantMap& order) {
    if (!order.contains(QStringLiteral("tax_inclusive"))) return;
    if (PurchaseOrderModel::readFlag(order.value(QStringLiteral("tax_inclusive"))))
        kept(db, QStringLiteral("INSERT OR REPLACE INTO ext_purchase_order_flags (order_id, tax_inclusive) VALUES (?, 1)"),
             {orderId})
            .finish();
    else
        kept(db, QStringLiteral("DELETE FROM ext_purchase_order_flags WHERE order_id = ?"), {orderId}).finish();
}

// "PO-" and the highest number + 1, at least 6 digits, as `db` sees it now.
QString nextOrderNumber(const QSqlDatabase& db) {
    // Ordered by the indexed expression, the highest is one index step away.
    qint64 highest = 0;
    try {
        QSqlQuery& q = SalesStoreSql::run(db, QStringLiteral("SELECT CAST(replace(order_number, 'PO-', '') AS INTEGER) "
                                                             "FROM purchase_orders WHERE order_number LIKE 'PO-%' ORDER BY "
                                                             "CAST(replace(order_number, 'PO-', '') AS INTEGER) DESC LIMIT 1"));
        if (q.next()) highest = q.value(0).toLongLong();
        q.finish();
    } catch (const SqlRunner::Error& e) {
        throw PurchaseOrderError(e.message());
    }
    return QStringLiteral("PO-%1").arg(highest + 1, 6, 10, QLatin1Char('0'));
}

template <typename Work>
auto inUnit(const QSqlDatabase& db, Work work) {
    UnitOfWork unit(db);
    if (!unit.isOpen()) throw PurchaseOrderError(unit.lastError());
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            if (!unit.commit()) throw PurchaseOrderError(unit.lastError());
        } else {
            auto out = work();
            if (!unit.commit()) throw PurchaseOrderError(unit.lastError());
            return out;
        }
    } catch (const SqlRunner::Error& e) {
        throw PurchaseOrderError(e.message());
    }
}

QString storedSupplier(const QVariant& v) {
    if (v.isNull()) return {};
    return PurchaseOrderModel::readText(v).value_or(QString());
}

}  // namespace

LocalPurchaseOrdersData::LocalPurchaseOrdersData(MyServices* services) : m_services(services) {}

void LocalPurchaseOrdersData::setWritePointHookForTesting(std::function<void(const QString&)> hook) {
    orderPointHook() = std::move(hook);
}

QList<QVariantMap> LocalPurchaseOrdersData::getData(const std::optional<QString>& status,
                                                   const std::optional<QString>& from,
                                                   const std::optional<QString>& to) const {
    const QSqlDatabase db = orderDb();
    const Filter f = filterOf(status, from, to);
    QList<QVariantMap> orders;
    QHash<qint64, qsizetype> at;
    {
        QSqlQuery q = prepared(db,
                               QStringLiteral("SELECT o.*, s.name AS supplier_name, COALESCE(f.tax_inclusive, 0) AS "
                                              "tax_inclusive") +
                                   kOrderFrom + f.where + QStringLiteral(" ORDER BY o.created_at DESC, o.id DESC"),
                               f.values);
        const SqlRunner::RowReader reader(q);
        while (q.next()) {
            QVariantMap row = reader.read(q);
            row.insert(QStringLiteral("items"), QVariantList());
            at.insert(row.value(QStringLiteral("id")).toLongLong(), orders.size());
            orders.append(row);
        }
    }
    QList<QVariantList> lines(orders.size());
    {
        QSqlQuery q = prepared(db, linesSql(QStringLiteral("l.*"), f), f.values);
        const SqlRunner::RowReader reader(q);
        const int orderColumn = reader.indexOf(QStringLiteral("order_id"));
        while (q.next()) {
            const auto it = at.constFind(q.value(orderColumn).toLongLong());
            if (it != at.cend()) lines[*it].append(reader.read(q));
        }
    }
    for (qsizetype i = 0; i < orders.size(); ++i) orders[i].insert(QStringLiteral("items"), lines.at(i));
    return orders;
}

QList<PurchaseOrderModel> LocalPurchaseOrdersData::getRecords(const std::optional<QString>& status,
                                                             const std::optional<QString>& from,
                                                             const std::optional<QString>& to) const {
    const QSqlDatabase db = orderDb();
    const Filter f = filterOf(status, from, to);
    // Sized once: a record moved on every growth of a long list costs more
    // than this count. The lines are estimated from the whole table's
    // lines per order (two counts SQLite answers from its indexes).
    qsizetype expected = 0;
    double linesPerOrder = 0;
    {
        QSqlQuery count = prepared(db,
                                   QStringLiteral("SELECT COUNT(*), (SELECT COUNT(*) FROM purchase_orders), (SELECT "
                                                  "COUNT(*) FROM purchase_order_items) FROM purchase_orders o") +
                                       f.where,
                                   f.values);
        if (count.next()) {
            expected = qsizetype(count.value(0).toLongLong());
            const double allOrders = count.value(1).toDouble();
            if (allOrders > 0) linesPerOrder = count.value(2).toDouble() / allOrders;
        }
    }
    // Room made for large pages before the records fill it: fresh pages
    // cost more than SQLite's reading. The orders, their two unique texts
    // and the estimated lines (each order's list its own block) are faulted
    // in beside the reads; a little more is only marked.
    constexpr qsizetype kOrderTexts = 2 * 64;
    constexpr qsizetype kListBlock = 32;
    const qsizetype lines = qsizetype(double(expected) * linesPerOrder);
    const qsizetype sure = expected * (qsizetype(sizeof(PurchaseOrderModel)) + kOrderTexts + kListBlock) +
                           lines * qsizetype(sizeof(PurchaseOrderItemModel));
    const ProcessMemory::HeapRoom room =
        ProcessMemory::prepareHeap(std::size_t(sure + sure / 8), std::size_t(sure));
    QList<PurchaseOrderModel> orders;
    OrderPositions at;
    OrderTextPool pool;
    orders.reserve(expected);
    {
        RawStatement q(
            db,
            QStringLiteral("SELECT o.id, o.order_number, o.supplier_id, s.name, o.order_date, o.expected_delivery_date, "
                           "o.status, o.total_amount, o.tax_amount, o.discount_amount, o.final_amount, o.tax_percent, "
                           "o.discount_percent, COALESCE(f.tax_inclusive, 0), o.notes, o.created_by, o.created_at, "
                           "o.updated_at, o.converted_to_invoice_id") +
                kOrderFrom + f.where + QStringLiteral(" ORDER BY o.created_at DESC, o.id DESC"),
            f.values);
        while (q.next()) {
            PurchaseOrderModel& m = orders.emplaceBack();
            m.id = idAt(q, 0);
            m.orderNumber = textAt(q, 1);
            m.supplierId = pool.at(q, 2);
            m.supplierName = pool.at(q, 3);
            m.orderDate = pool.at(q, 4);
            m.expectedDeliveryDate = pool.at(q, 5);
            m.status = pool.at(q, 6).value_or(QStringLiteral("draft"));
            m.totalAmount = amountAt(q, 7);
            m.taxAmount = amountAt(q, 8);
            m.discountAmount = amountAt(q, 9);
            m.finalAmount = amountAt(q, 10);
            m.taxPercent = amountAt(q, 11);
            m.discountPercent = amountAt(q, 12);
            m.taxInclusive = q.value(13).toLongLong() == 1;
            m.notes = pool.at(q, 14);
            m.createdBy = pool.at(q, 15);
            m.createdAt = textAt(q, 16);
            m.updatedAt = pool.at(q, 17);
            m.convertedToInvoiceId = textAt(q, 18);
            if (m.id) at.add(*m.id, orders.size() - 1);
        }
    }
    at.seal();
    RawStatement q(db,
                           linesSql(QStringLiteral("l.id, l.order_id, l.product_id, l.product_name, l.unit, l.quantity, "
                                                   "l.received_quantity, l.unit_price, l.total_price, l.notes"),
                                    f),
                           f.values);
    // The lines come grouped by order: each order's run is handed over in
    // one list of its own size.
    OrderTextPool lineTexts;
    ItemNames names;
    std::vector<PurchaseOrderItemModel> run;
    run.reserve(64);
    qint64 runOrder = -1;
    const auto handOver = [&] {
        if (run.empty()) return;
        const qsizetype it = at.find(runOrder);
        if (it >= 0)
            orders[it].items = QList<PurchaseOrderItemModel>(std::make_move_iterator(run.begin()),
                                                              std::make_move_iterator(run.end()));
        run.clear();
    };
    while (q.next()) {
        const qint64 order = q.type(1) == SQLITE_INTEGER ? q.integer(1) : q.value(1).toLongLong();
        if (order != runOrder) {
            handOver();
            runOrder = order;
        }
        PurchaseOrderItemModel l;
        l.id = idAt(q, 0);
        l.orderId = order;
        l.productId = idAt(q, 2);
        // An item's name and a unit repeat over the lines: one copy of each.
        l.productName = names.at(q, 3, l.productId);
        l.unit = lineTexts.at(q, 4);
        l.quantity = amountAt(q, 5);
        l.receivedQuantity = amountAt(q, 6);
        l.unitPrice = amountAt(q, 7);
        l.totalPrice = amountAt(q, 8);
        l.notes = textAt(q, 9);
        run.push_back(std::move(l));
    }
    handOver();
    return orders;
}

QVariantMap LocalPurchaseOrdersData::getStats() const {
    const QSqlDatabase db = orderDb();
    QSqlQuery q = prepared(
        db, QStringLiteral("SELECT COUNT(*) AS total, "
                           "SUM(CASE WHEN status = 'draft' THEN 1 ELSE 0 END) AS draft_count, "
                           "SUM(CASE WHEN status = 'sent' THEN 1 ELSE 0 END) AS sent_count, "
                           "SUM(CASE WHEN status = 'confirmed' THEN 1 ELSE 0 END) AS confirmed_count, "
                           "SUM(CASE WHEN status = 'received' THEN 1 ELSE 0 END) AS received_count, "
                           "SUM(CASE WHEN status = 'cancelled' THEN 1 ELSE 0 END) AS cancelled_count, "
                           "COALESCE(SUM(final_amount), 0) AS total_amount FROM purchase_orders"));
    if (!q.next()) return {};
    return SqlRunner::row(q);
}

QString LocalPurchaseOrdersData::generateOrderNumber() const { return nextOrderNumber(orderDb()); }

qint64 LocalPurchaseOrdersData::addData(const QVariantList& lines, const QVariantMap& order) const {
    return addOrder(order, [&lines](const QSqlDatabase& db, qint64 id) { writeLines(db, id, lines); });
}

qint64 LocalPurchaseOrdersData::addFromForm(const QList<PurchaseOrderItemModel>& lines, const QVariantMap& order) const {
    return addOrder(order, [&lines](const QSqlDatabase& db, qint64 id) { writeLineRecords(db, id, lines); });
}

qint64 LocalPurchaseOrdersData::addNumberedFromForm(const QList<PurchaseOrderItemModel>& lines, QVariantMap order,
                                                   QString* number) const {
    return addOrder(
        order, [&lines](const QSqlDatabase& db, qint64 id) { writeLineRecords(db, id, lines); }, number);
}

void LocalPurchaseOrdersData::editData(const QVariantList& lines, const QVariantMap& order) const {
    editOrder(order, [&lines](const QSqlDatabase& db, qint64 id) { writeLines(db, id, lines); });
}

void LocalPurchaseOrdersData::editFromForm(const QList<PurchaseOrderItemModel>& lines, const QVariantMap& order) const {
    editOrder(order, [&lines](const QSqlDatabase& db, qint64 id) { writeLineRecords(db, id, lines); });
}

qint64 LocalPurchaseOrdersData::addOrder(const QVariantMap& given, const LineWriter& writeOrderLines,
                                        QString* number) const {
    const QSqlDatabase db = orderDb();
    return inUnit(db, [&] {
        // The number is taken inside the order's own write: no other save
        // can take the same one between the read and the insert.
        const QVariantMap* order = &given;
        QVariantMap numbered;
        if (number) {
            numbered = given;
            *number = nextOrderNumber(db);
            numbered.insert(QStringLiteral("order_number"), *number);
            order = &numbered;
        }
        const qint64 id = insertRow(db, "purchase_orders", *order, orderColumns());
        writeFlag(db, id, *order);
        passOrderPoint("header");
        writeOrderLines(db, id);
        passOrderPoint("before_commit");
        return id;
    });
}

void LocalPurchaseOrdersData::editOrder(const QVariantMap& given, const LineWriter& writeOrderLines) const {
    const std::optional<qint64> id = PurchaseOrderModel::readId(given.value(QStringLiteral("id")));
    if (!id) throw PurchaseOrderError(QStringLiteral("أمر الشراء غير موجود"));
    QVariantMap order = given;
    order.insert(QStringLiteral("updated_at"), LocalClock::nowText());
    const QSqlDatabase db = orderDb();
    inUnit(db, [&] {
        const QStringList keys = writtenKeys(order, orderColumns());
        QStringList sets;
        QVariantList values;
        for (const QString& k : keys) {
            sets.append(k + QStringLiteral(" = ?"));
            values.append(order.value(k));
        }
        values.append(*id);
        // Column names come from the fixed list; a form writes the same set
        // each time, so its statement is kept.
        kept(db, QStringLiteral("UPDATE purchase_orders SET %1 WHERE id = ?").arg(sets.join(QStringLiteral(", "))), values)
            .finish();
        writeFlag(db, *id, order);
        passOrderPoint("header");
        kept(db, QStringLiteral("DELETE FROM purchase_order_items WHERE order_id = ?"), {*id}).finish();
        writeOrderLines(db, *id);
        passOrderPoint("before_commit");
    });
}

void LocalPurchaseOrdersData::deleteData(qint64 id) const {
    const QSqlDatabase db = orderDb();
    inUnit(db, [&] {
        QSqlQuery q = prepared(db, QStringLiteral("SELECT status FROM purchase_orders WHERE id = ?"), {id});
        if (!q.next()) throw PurchaseOrderError(QStringLiteral("أمر الشراء غير موجود"));
        const QString status = q.value(0).toString();
        q.finish();
        if (status != QLatin1String("draft"))
            throw PurchaseOrderError(QStringLiteral("لا يمكن حذف أمر شراء إلا إذا كان في حالة مسودة"));
        execute(db, QStringLiteral("DELETE FROM purchase_order_items WHERE order_id = ?"), {id});
        execute(db, QStringLiteral("DELETE FROM ext_purchase_order_flags WHERE order_id = ?"), {id});
        execute(db, QStringLiteral("DELETE FROM purchase_orders WHERE id = ?"), {id});
    });
}

void LocalPurchaseOrdersData::updateStatus(qint64 id, const QString& status) const {
    const QSqlDatabase db = orderDb();
    execute(db, QStringLiteral("UPDATE purchase_orders SET status = ?, updated_at = ? WHERE id = ?"),
            {status, LocalClock::nowText(), id});
}

std::optional<QVariantMap> LocalPurchaseOrdersData::getById(qint64 id) const {
    const QSqlDatabase db = orderDb();
    QVariantMap order;
    {
        QSqlQuery& q = kept(db,
                            QStringLiteral("SELECT o.*, s.name AS supplier_name, COALESCE(f.tax_inclusive, 0) AS "
                                           "tax_inclusive") +
                                kOrderFrom + QStringLiteral(" WHERE o.id = ?"),
                            {id});
        if (!q.next()) {
            q.finish();
            return std::nullopt;
        }
        order = SqlRunner::row(q);
        q.finish();
    }
    QSqlQuery& q = kept(db,
                        QStringLiteral("SELECT l.*, i.name_ar AS item_name_ar, i.name_en AS item_name_en FROM "
                                       "purchase_order_items l LEFT JOIN items i ON i.id = l.product_id WHERE "
                                       "l.order_id = ? ORDER BY l.id"),
                        {id});
    order.insert(QStringLiteral("items"), SqlRunner::rowList(q));
    q.finish();
    return order;
}

std::optional<QVariantMap> LocalPurchaseOrdersData::getPurchaseInvoiceById(qint64 id) const {
    const QSqlDatabase db = orderDb();
    QVariantMap invoice;
    {
        QSqlQuery q = prepared(db,
                               QStringLiteral("SELECT p.*, s.name AS supplier_name FROM purchases_invoices p LEFT JOIN "
                                              "supplier s ON s.id = p.supplier_id WHERE p.id = ?"),
                               {id});
        if (!q.next()) return std::nullopt;
        invoice = SqlRunner::row(q);
    }
    QSqlQuery q = prepared(db,
                           QStringLiteral("SELECT d.*, i.name_ar AS name_ar, i.name_en AS name_en FROM "
                                          "purchases_invoice_details d LEFT JOIN items i ON i.id = d.product_id WHERE "
                                          "d.invoice_id = ? ORDER BY d.id"),
                           {id});
    invoice.insert(QStringLiteral("items"), SqlRunner::rowList(q));
    return invoice;
}

LocalPurchaseOrdersData::InvoiceAmounts LocalPurchaseOrdersData::amountsOf(double orderTotal,
                                                                           const QList<double>& lineTotals,
                                                                           double discountPercent, double taxPercent) {
    InvoiceAmounts a;
    a.base = orderTotal;
    if (a.base <= 0)
        for (double t : lineTotals) a.base += t;
    a.discount = discountPercent * a.base / 100;
    a.tax = taxPercent * a.base / 100;
    a.final = a.base - a.discount + a.tax;
    return a;
}

qint64 LocalPurchaseOrdersData::convertToInvoice(qint64 id, const Conversion& how) const {
    const QSqlDatabase db = orderDb();
    // The order is read inside the conversion's own write: nothing can
    // change it between the checks and the invoice.
    return inUnit(db, [&] { return convertInUnit(db, id, how); });
}

qint64 LocalPurchaseOrdersData::convertInUnit(const QSqlDatabase& db, qint64 id, const Conversion& how) const {
    // Only what the invoice takes is read: the order's state, number, total
    // and supplier, and its lines' six columns.
    QVariant converted, supplierId;
    QString status, orderNumber;
    double orderTotal = 0;
    {
        QSqlQuery& q = kept(db,
                            QStringLiteral("SELECT converted_to_invoice_id, status, order_number, total_amount, "
                                           "supplier_id FROM purchase_orders WHERE id = ?"),
                            {id});
        if (!q.next()) {
            q.finish();
            throw PurchaseOrderError(QStringLiteral("أمر الشراء غير موجود"));
        }
        converted = q.value(0);
        status = q.value(1).toString();
        orderNumber = q.value(2).toString();
        orderTotal = q.value(3).toDouble();
        supplierId = q.value(4);
        q.finish();
    }
    // A converted order reads "received": its conversion is named first.
    if (!converted.isNull()) throw PurchaseOrderError(QStringLiteral("تم تحويل هذا الأمر مسبقاً إلى فاتورة"));
    if (status != QLatin1String("confirmed") && status != QLatin1String("partial"))
        throw PurchaseOrderError(QStringLiteral("يجب أن يكون الأمر مؤكداً لتحويله لفاتورة"));

    QList<double> lineTotals;
    QVariantList lines;
    {
        QSqlQuery& q = kept(db,
                            QStringLiteral("SELECT product_id, product_name, quantity, unit_price, total_price, unit "
                                           "FROM purchase_order_items WHERE order_id = ? ORDER BY id"),
                            {id});
        while (q.next()) {
            const QVariant product = q.value(0);
            // An invoice line must name its item: stock is moved by it.
            if (product.isNull() || product.toString().trimmed().isEmpty()) {
                const QString name = q.value(1).toString();
                q.finish();
                throw PurchaseOrderError(QStringLiteral("بند بدون صنف في أمر الشراء: ") + name);
            }
            const double total = q.value(4).toDouble();
            lineTotals.append(total);
            lines.append(QVariantMap{{QStringLiteral("product_id"), product.toString()},
                                     {QStringLiteral("product_name"), q.value(1).toString()},
                                     {QStringLiteral("quantity"), q.value(2).toDouble()},
                                     {QStringLiteral("unit_price"), q.value(3).toDouble()},
                                     {QStringLiteral("total_price"), total},
                                     {QStringLiteral("unit"), q.value(5).toString()}});
        }
        q.finish();
    }
    if (lines.isEmpty()) throw PurchaseOrderError(QStringLiteral("أمر الشراء لا يحتوي على بنود"));
    const InvoiceAmounts a = amountsOf(orderTotal, lineTotals,
                                       how.discountPercent, how.taxPercent);

    PurchaseInvoiceInput input;
    const QString supplier = storedSupplier(supplierId);
    if (!supplier.isEmpty()) input.supplierId = supplier;
    input.paymentMethod = how.paymentMethod;
    input.totalAmount = a.base;
    input.taxPercent = how.taxPercent;
    input.discountPercent = how.discountPercent;
    input.taxAmount = a.tax;
    input.discountAmount = a.discount;
    input.finalAmount = a.final;
    input.lines = lines;
    input.costCenterId = how.costCenterId;
    input.notes = QStringLiteral("محوّلة من أمر شراء: ") + orderNumber;
    input.purchaseOrderId = id;

    {
        const QVariantMap result = LocalPurchasesInvoiceData(m_services).createPurchaseInvoice(input, how.postEntry);
        if (result.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            const QString why = result.value(QStringLiteral("message")).toString();
            if (result.value(QStringLiteral("journal_failed")).toBool())
                throw PurchaseOrderError(QStringLiteral("تعذّر إنشاء القيد المحاسبي، لم يُحوَّل الأمر: ") + why);
            throw PurchaseOrderError(why);
        }
        const qint64 invoiceId = result.value(QStringLiteral("invoice_id")).toLongLong();
        QSqlQuery& mark = kept(db,
                               QStringLiteral("UPDATE purchase_orders SET status = 'received', "
                                              "converted_to_invoice_id = ?, updated_at = ? WHERE id = ? AND "
                                              "converted_to_invoice_id IS NULL AND status IN ('confirmed', 'partial')"),
                               {invoiceId, LocalClock::nowText(), id});
        const int marked = mark.numRowsAffected();
        mark.finish();
        // The order changed since it was read (converted or moved on).
        if (marked != 1) {
            const std::optional<QVariantMap> now = getById(id);
            if (now && !now->value(QStringLiteral("converted_to_invoice_id")).isNull())
                throw PurchaseOrderError(QStringLiteral("تم تحويل هذا الأمر مسبقاً إلى فاتورة"));
            throw PurchaseOrderError(QStringLiteral("يجب أن يكون الأمر مؤكداً لتحويله لفاتورة"));
        }
        passOrderPoint("order_mark");
        passOrderPoint("before_commit");
        return invoiceId;
    }
}
