#pragma once

#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"
#include "data/model/purchase_order_model.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"

#include <QByteArrayView>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QStringEncoder>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

// The register's long reads and the form's line writes, stepped on the
// connection's own SQLite handle.
namespace PurchaseOrderRows {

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
        sqlite3* h = SqliteService::rawHandle(db);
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

inline std::optional<QString> textAt(const RawStatement& q, int i) {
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

inline std::optional<qint64> idAt(const RawStatement& q, int i) {
    switch (q.type(i)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return q.integer(i);
    default:
        return PurchaseOrderModel::readId(q.value(i));
    }
}

inline double amountAt(const RawStatement& q, int i) {
    switch (q.type(i)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return q.real(i);
    default:
        return JsonRead::safeDouble(q.value(i));
    }
}

}  // namespace PurchaseOrderRows
