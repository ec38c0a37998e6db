#include "core/table/sql_paged_rows.h"

#include "core/functions/joined_search_text.h"
#include "core/services/sqlite_service.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <cstring>
#include <vector>

namespace {

constexpr const char* kContainsFunction = "kit_lower_contains";

// Whether the character at p (a UTF-8 sequence of `length` bytes, past
// ASCII) has no letter case, so that lower-casing leaves it as it is: the
// Arabic blocks and their presentation forms, general punctuation.
bool caseless(const unsigned char* p, int length) {
    char32_t c = 0;
    if (length == 2)
        c = char32_t(p[0] & 0x1F) << 6 | char32_t(p[1] & 0x3F);
    else if (length == 3)
        c = char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | char32_t(p[2] & 0x3F);
    else
        return false;
    // The Arabic marks a search folds away go through the folding path.
    if ((c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x0640) return false;
    return (c >= 0x0600 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) || (c >= 0x2000 && c <= 0x206F) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// kit_lower_contains(text, lowered): 1 when text, lower-cased, holds
// `lowered`. A search passes over every row of a catalogue, so a text whose
// only cased letters are ASCII (Latin and Arabic names) is lowered byte by
// byte on the stack, with no QString made for it; any other (one with an
// Arabic mark among them) goes through JoinedSearchText::folded.
void lowerContains(sqlite3_context* context, int, sqlite3_value** args) {
    const auto* text = reinterpret_cast<const unsigned char*>(sqlite3_value_text(args[0]));
    const int size = text ? sqlite3_value_bytes(args[0]) : 0;
    const auto* needle = reinterpret_cast<const char*>(sqlite3_value_text(args[1]));
    const int needleSize = needle ? sqlite3_value_bytes(args[1]) : 0;
    if (needleSize == 0) {
        sqlite3_result_int(context, 1);
        return;
    }
    char buffer[256];
    std::vector<char> heap;
    char* lowered = buffer;
    if (size > int(sizeof buffer)) {
        heap.resize(size_t(size));
        lowered = heap.data();
    }
    bool bytewise = true;
    for (int i = 0; bytewise && i < size;) {
        const unsigned char b = text[i];
        if (b < 0x80) {
            lowered[i] = (b >= 'A' && b <= 'Z') ? char(b + 32) : char(b);
            ++i;
            continue;
        }
        const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        bytewise = i + length <= size && caseless(text + i, length);
        for (int k = 0; bytewise && k < length; ++k) lowered[i + k] = char(text[i + k]);
        i += length;
    }
    if (bytewise) {
        bool found = false;
        for (int i = 0; !found && i + needleSize <= size; ++i)
            found = std::memcmp(lowered + i, needle, size_t(needleSize)) == 0;
        sqlite3_result_int(context, found ? 1 : 0);
        return;
    }
    const QString lower = JoinedSearchText::folded(QString::fromUtf8(reinterpret_cast<const char*>(text), size));
    sqlite3_result_int(context, lower.contains(QString::fromUtf8(needle, needleSize)) ? 1 : 0);
}

bool ensureContains(const QSqlDatabase& db) {
    return SqliteService::addFunction(db, kContainsFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      &lowerContains);
}

}  // namespace

void appendTextEquals(QStringList& where, QVariantList& values, const QString& column, const QString& text) {
    if (text.isEmpty()) {
        where.append(QStringLiteral("COALESCE(%1, '') = ''").arg(column));
        return;
    }
    where.append(column + QStringLiteral(" = ?"));
    values.append(text);
}

void appendTextContains(const QSqlDatabase& db, QStringList& where, QVariantList& values, const QStringList& columns,
                        const QString& text) {
    if (text.isEmpty() || columns.isEmpty()) return;
    ensureContains(db);
    const QString lowered = JoinedSearchText::folded(text);
    QStringList any;
    for (const QString& c : columns) {
        any.append(QStringLiteral("%1(%2, ?)").arg(QLatin1String(kContainsFunction), c));
        values.append(lowered);
    }
    where.append(QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
}

void SqlRowPages::setQuery(QSqlDatabase db, SqlRowsQuery query) {
    m_db = std::move(db);
    m_q = std::move(query);
    // A search built over the interface thread's connection may be read over
    // a worker's: the connection that reads it needs the search's function.
    if (m_db.isValid() && m_q.where.contains(QLatin1String(kContainsFunction))) ensureContains(m_db);
    m_count = -1;
    m_error.clear();
}

void SqlRowPages::setCount(qsizetype count) { m_count = count; }

qsizetype SqlRowPages::count() const {
    if (m_count >= 0) return m_count;
    m_count = 0;
    if (!m_db.isValid() || m_q.from.isEmpty()) return 0;
    const QString where = m_q.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_q.where;
    try {
        QSqlQuery q = m_q.countSql.isEmpty()
                          ? SqlRunner::forwardQuery(m_db, QStringLiteral("SELECT COUNT(*) ") + (m_q.countFrom.isEmpty() ? m_q.from : m_q.countFrom) + where, m_q.values)
                          : SqlRunner::forwardQuery(m_db, m_q.countSql, m_q.countValues);
        if (q.next()) m_count = q.value(0).toLongLong();
    } catch (const SqlRunner::Error& e) {
        m_error = e.message();
    }
    return m_count;
}

SqlRowPages::Ends SqlRowPages::read(bool reversed, qsizetype offset, const QVariant& afterKey, int limit, const Take& take,
                                    const QVariant& afterOrder) const {
    Ends ends;
    if (!m_db.isValid() || m_q.from.isEmpty()) return ends;
    // Descending when the order is newest first, read as asked or against it.
    const bool descending = m_q.newestFirst != reversed;
    // A filter that keeps few rows is best served by its own indexes, the
    // few rows then sorted; SQLite would rather walk the key's order for a
    // LIMIT and test every row on the way. "+" keeps the key's index out.
    // Before the count is known (the first page) the filter is taken to be
    // narrow: a broad one then costs one more pass, a narrow one saves it.
    const bool narrow = m_q.filtersIndexed && !m_q.where.isEmpty() && (m_count < 0 || m_count <= kSortedAtMost);
    const QString key = narrow ? QStringLiteral("+") + m_q.key : m_q.key;
    QStringList conditions;
    QVariantList values = m_q.values;
    if (!m_q.where.isEmpty()) conditions.append(QLatin1Char('(') + m_q.where + QLatin1Char(')'));
    const QString beyond = descending ? QStringLiteral(" < ") : QStringLiteral(" > ");
    if (afterKey.isValid() && m_q.order.isEmpty()) {
        conditions.append(key + beyond + QLatin1Char('?'));
        values.append(afterKey);
    } else if (afterKey.isValid() && afterOrder.isValid() && !afterOrder.isNull()) {
        // Beyond (order, key): the order's bound is what its index seeks.
        const QString order = QLatin1Char('(') + m_q.order + QLatin1Char(')');
        conditions.append(order + beyond.trimmed() + QStringLiteral("= ?"));
        conditions.append(QLatin1Char('(') + order + beyond + QStringLiteral("? OR ") + key + beyond + QStringLiteral("?)"));
        values << afterOrder << afterOrder << afterKey;
    }
    // With an order, its value is read after the row's columns: the page's ends.
    QString sql = QStringLiteral("SELECT ") + m_q.columns +
                  (m_q.order.isEmpty() ? QString() : QStringLiteral(", (") + m_q.order + QLatin1Char(')')) + QLatin1Char(' ') +
                  m_q.from;
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    const QString direction = descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    // A narrow filter keeps the order's index out as it does the key's.
    const QString order = m_q.order.isEmpty() ? QString() : (narrow ? QStringLiteral("+") : QString()) + m_q.order + direction + QStringLiteral(", ");
    sql += QStringLiteral(" ORDER BY ") + order + key + direction;
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    values << qlonglong(limit) << qlonglong(offset);
    try {
        QSqlQuery q = SqlRunner::forwardQuery(m_db, sql, values);
        const int orderAt = m_q.order.isEmpty() ? -1 : q.record().count() - 1;
        bool first = true;
        while (q.next()) {
            take(q);
            if (orderAt < 0) continue;
            ends.last = q.value(orderAt);
            if (first) ends.first = ends.last;
            first = false;
        }
    } catch (const SqlRunner::Error& e) {
        m_error = e.message();
    }
    return ends;
}

void SqlRowPages::readKey(const QVariant& key, const Take& take) const {
    if (!m_db.isValid() || m_q.from.isEmpty()) return;
    QString sql = QStringLiteral("SELECT ") + m_q.columns + QLatin1Char(' ') + m_q.from + QStringLiteral(" WHERE ");
    if (!m_q.where.isEmpty()) sql += QLatin1Char('(') + m_q.where + QStringLiteral(") AND ");
    sql += m_q.key + QStringLiteral(" = ? LIMIT 1");
    QVariantList values = m_q.values;
    values.append(key);
    try {
        QSqlQuery q = SqlRunner::forwardQuery(m_db, sql, values);
        if (q.next()) take(q);
    } catch (const SqlRunner::Error& e) {
        m_error = e.message();
    }
}
