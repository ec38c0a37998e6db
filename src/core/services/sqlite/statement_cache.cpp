#include "core/services/sqlite/statement_cache.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>
#include <QStringList>

namespace {
thread_local QHash<const SqlStatementCache*, SqlStatementCache::Slot> workerSlots;

// The names the marks take, by position; a statement with more marks than
// these keeps its values by position.
constexpr int kNamedMarks = 64;

const QStringList& markNames() {
    static const QStringList names = [] {
        QStringList out;
        for (int i = 0; i < kNamedMarks; ++i) out.append(QStringLiteral(":v%1").arg(i));
        return out;
    }();
    return names;
}

// sql with each '?' outside quotes and comments named by its position, and
// how many there were; the text as it is and 0 when it names placeholders
// itself (":a", "?1", "@a", "$a") or has more marks than there are names.
std::pair<QString, int> namedMarks(const QString& sql) {
    QString out;
    out.reserve(sql.size() + 16);
    int marks = 0;
    QString close;  // what ends the quote or comment the text is in
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!close.isEmpty()) {
            if (QStringView(sql).sliced(i).startsWith(close)) {
                out.append(close);
                i += close.size() - 1;
                close.clear();
            } else {
                out.append(c);
            }
            continue;
        }
        const QChar next = i + 1 < sql.size() ? sql.at(i + 1) : QChar();
        if (c == u'\'' || c == u'"' || c == u'`') {
            close = c;
        } else if (c == u'[') {
            close = QStringLiteral("]");
        } else if (c == u'-' && next == u'-') {
            close = QStringLiteral("\n");
        } else if (c == u'/' && next == u'*') {
            out.append(QStringLiteral("/*"));
            ++i;
            close = QStringLiteral("*/");
            continue;
        } else if (c == u'?') {
            if (next.isDigit() || marks == kNamedMarks) return {sql, 0};
            out.append(markNames().at(marks++));
            continue;
        } else if ((c == u':' || c == u'@' || c == u'$') && (next.isLetterOrNumber() || next == u'_')) {
            return {sql, 0};
        }
        out.append(c);
    }
    return {marks > 0 ? out : sql, marks};
}

}  // namespace

void SqlStatementCache::dropThisThreadsStatements() {
    workerSlots.clear();
}

SqlStatementCache::Kept& SqlStatementCache::kept(const QSqlDatabase& db, const QString& sql) {
    Slot& slot = SqliteService::onOwnerThread() ? m_main : workerSlots[this];
    const QString conn = db.connectionName();
    if (conn != slot.connection || SqliteService::connectionGeneration() != slot.generation) {
        slot.queries.clear();
        slot.connection = conn;
        slot.generation = SqliteService::connectionGeneration();
    }
    auto it = slot.queries.find(sql);
    if (it == slot.queries.end()) {
        auto q = std::make_shared<QSqlQuery>(db);
        q->setForwardOnly(true);
        const auto [text, marks] = namedMarks(sql);
        if (!q->prepare(text)) throw SqlRunner::Error(SqlRunner::describe(q->lastError()), sql);
        it = slot.queries.insert(sql, Kept{q, marks, nullptr});
    }
    return it.value();
}

QSqlQuery& SqlStatementCache::get(const QSqlDatabase& db, const QString& sql) { return *kept(db, sql).query; }

QSqlQuery& SqlStatementCache::run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    const Kept& k = kept(db, sql);
    QSqlQuery& q = *k.query;
    if (k.marks > 0) {
        // A value left out would run with the one the last run bound.
        if (values.size() != k.marks)
            throw SqlRunner::Error(QStringLiteral("the statement takes %1 values, not %2").arg(k.marks).arg(values.size()),
                                   sql);
        const QStringList& names = markNames();
        for (int i = 0; i < k.marks; ++i) q.bindValue(names.at(i), values.at(i));
    } else {
        for (int i = 0; i < values.size(); ++i) q.bindValue(i, values.at(i));
    }
    if (!q.exec()) {
        const QString why = SqlRunner::describe(q.lastError(), sql, values);
        q.finish();
        throw SqlRunner::Error(why, sql);
    }
    return q;
}

const SqlRunner::RowReader& SqlStatementCache::runForRows(const QSqlDatabase& db, const QString& sql,
                                                          const QVariantList& values, QSqlQuery*& query) {
    QSqlQuery& q = run(db, sql, values);
    query = &q;
    // The columns are the statement's own until it is prepared again (a
    // reopen, after which the schema's changes are made).
    Kept& k = kept(db, sql);
    if (!k.reader) k.reader = std::make_shared<const SqlRunner::RowReader>(q);
    return *k.reader;
}

QList<QVariantMap> SqlStatementCache::rows(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery* q = nullptr;
    const SqlRunner::RowReader& reader = runForRows(db, sql, values, q);
    QList<QVariantMap> out;
    while (q->next()) out.append(reader.read(*q));
    q->finish();
    return out;
}

std::optional<QVariantMap> SqlStatementCache::firstRow(const QSqlDatabase& db, const QString& sql,
                                                       const QVariantList& values) {
    QSqlQuery* q = nullptr;
    const SqlRunner::RowReader& reader = runForRows(db, sql, values, q);
    std::optional<QVariantMap> out;
    if (q->next()) out = reader.read(*q);
    q->finish();
    return out;
}
