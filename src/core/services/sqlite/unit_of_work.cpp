#include "core/services/sqlite/unit_of_work.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

// A unit opened when no transaction runs begins one (Begin, Commit,
// Rollback); any other is a savepoint inside the running transaction.
// SQLite copies every page a savepoint changes into a statement journal, to
// undo the savepoint alone; a transaction is undone by dropping its pages,
// so the outermost unit, most often the only one, copies nothing.
enum class SavepointStep { Open, Release, RollbackTo, Begin, Commit, Rollback };

// The units open now on each connection. Savepoint names go by depth: a
// unit and the ones inside it always differ, and the names repeat, so the
// three statements of each depth can be prepared once and run many times
// (a sale moves stock under one savepoint per line).
struct UnitsOnConnection {
    int depth = 0;
    // The depth of the all-or-nothing unit open now (0: none), and whether
    // a unit inside it was undone.
    int whole = 0;
    bool broken = false;
    quint64 opens = 0;
    std::vector<std::array<std::unique_ptr<QSqlQuery>, 6>> prepared;
};

// Per thread: a connection is used only by the thread that made it, and a
// worker with a write connection of its own opens units beside the
// interface thread's.
std::map<QString, UnitsOnConnection>& unitsByConnection() {
    thread_local std::map<QString, UnitsOnConnection> units;
    return units;
}

QString savepointSql(SavepointStep step, int depth) {
    const QString name = QStringLiteral("navo_uow_%1").arg(depth);
    switch (step) {
    case SavepointStep::Open:
        return QStringLiteral("SAVEPOINT ") + name;
    case SavepointStep::Release:
        return QStringLiteral("RELEASE SAVEPOINT ") + name;
    case SavepointStep::RollbackTo:
        return QStringLiteral("ROLLBACK TO SAVEPOINT ") + name;
    case SavepointStep::Begin:
        return QStringLiteral("BEGIN");
    case SavepointStep::Commit:
        return QStringLiteral("COMMIT");
    case SavepointStep::Rollback:
        return QStringLiteral("ROLLBACK");
    }
    return {};
}

bool runSavepointStep(const QSqlDatabase& db, SavepointStep step, int depth, QString* error) {
    const QString sql = savepointSql(step, depth);
    // Only the program's own connection keeps prepared statements: its open
    // count tells when a reopen has finalized them. Others run them plainly.
    if (db.connectionName() != QLatin1String(SqliteService::kConnectionName)) {
        QSqlQuery q(db);
        if (q.exec(sql)) return true;
        if (error) *error = SqlRunner::describe(q.lastError());
        return false;
    }
    UnitsOnConnection& units = unitsByConnection()[db.connectionName()];
    const quint64 opens = SqliteService::connectionGeneration();
    if (units.opens != opens) {
        units.prepared.clear();
        units.opens = opens;
    }
    if (units.prepared.size() < size_t(depth)) units.prepared.resize(size_t(depth));
    std::unique_ptr<QSqlQuery>& q = units.prepared[size_t(depth - 1)][static_cast<size_t>(step)];
    if (!q) {
        q = std::make_unique<QSqlQuery>(db);
        if (!q->prepare(sql)) {
            if (error) *error = SqlRunner::describe(q->lastError());
            q.reset();
            return false;
        }
    }
    if (q->exec()) return true;
    if (error) *error = SqlRunner::describe(q->lastError());
    return false;
}

}  // namespace

// The outermost unit begins the transaction when none is running; inside
// one, whoever began it, a unit is a savepoint, unless it is inside an
// all-or-nothing unit, which it joins.
UnitOfWork::UnitOfWork(const QSqlDatabase& db) : m_db(db) { open(false); }

UnitOfWork::UnitOfWork(const QSqlDatabase& db, AllOrNothing) : m_db(db) { open(true); }

void UnitOfWork::open(bool allOrNothing) {
    if (!m_db.isValid() || !m_db.isOpen()) {
        m_error = QStringLiteral("the local database is not open");
        return;
    }
    UnitsOnConnection& units = unitsByConnection()[m_db.connectionName()];
    m_depth = units.depth + 1;
    if (units.whole > 0) {
        m_joined = true;
        m_open = true;
        units.depth = m_depth;
        return;
    }
    if (m_depth == 1) {
        sqlite3* handle = SqliteService::rawHandle(m_db);
        m_began = handle && sqlite3_get_autocommit(handle) != 0;
    }
    m_open = runSavepointStep(m_db, m_began ? SavepointStep::Begin : SavepointStep::Open, m_depth, &m_error);
    if (!m_open) return;
    units.depth = m_depth;
    if (allOrNothing) {
        units.whole = m_depth;
        units.broken = false;
    }
}

bool UnitOfWork::isInsideUnit(const QSqlDatabase& db) {
    if (!db.isValid() || !db.isOpen()) return false;
    const auto& units = unitsByConnection();
    const auto it = units.find(db.connectionName());
    return it != units.end() && it->second.depth > 0;
}

UnitOfWork::~UnitOfWork() {
    if (m_open) rollback();
}

void UnitOfWork::close() {
    m_open = false;
    UnitsOnConnection& units = unitsByConnection()[m_db.connectionName()];
    units.depth = m_depth - 1;
    if (units.whole == m_depth) {
        units.whole = 0;
        units.broken = false;
    }
}

bool UnitOfWork::commit() {
    if (!m_open) {
        if (m_error.isEmpty()) m_error = QStringLiteral("the unit of work is not open");
        return false;
    }
    if (m_joined) {
        close();
        return true;
    }
    if (const UnitsOnConnection& units = unitsByConnection()[m_db.connectionName()];
        units.whole == m_depth && units.broken) {
        m_error = QStringLiteral("a part of the work was undone, so none of it is kept");
        rollback();
        return false;
    }
    if (runSavepointStep(m_db, m_began ? SavepointStep::Commit : SavepointStep::Release, m_depth, &m_error)) {
        close();
        return true;
    }
    rollback();
    return false;
}

void UnitOfWork::rollback() {
    if (!m_open) return;
    // A unit that joined an all-or-nothing one cannot undo its part alone:
    // that unit will not commit.
    if (m_joined) {
        unitsByConnection()[m_db.connectionName()].broken = true;
        close();
        return;
    }
    // The unit that began the transaction ends it; an inner one's ROLLBACK
    // TO keeps its savepoint on the stack and RELEASE then ends it with
    // nothing written. When SQLite has already rolled the whole transaction
    // back by itself (a full disk, for one) these fail harmlessly.
    QString ignored;
    if (m_began) {
        runSavepointStep(m_db, SavepointStep::Rollback, m_depth, &ignored);
    } else {
        runSavepointStep(m_db, SavepointStep::RollbackTo, m_depth, &ignored);
        runSavepointStep(m_db, SavepointStep::Release, m_depth, &ignored);
    }
    close();
}
