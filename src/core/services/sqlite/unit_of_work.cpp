#include "core/services/sqlite/unit_of_work.h"

#include "core/services/sqlite/sql_runner.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Savepoint names only need to be distinct among the units open at once;
// a counter gives that without any bookkeeping of the nesting.
quint64 nextUnitOfWorkNumber() {
    static quint64 n = 0;
    return ++n;
}

bool runUnitOfWorkStatement(const QSqlDatabase& db, const QString& sql, QString* error) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    if (error) *error = SqlRunner::describe(q.lastError());
    return false;
}

}  // namespace

// SAVEPOINT both opens a transaction when none is running and nests inside
// one when there is, whoever began it: the same statement serves the
// outermost unit and every inner one.
UnitOfWork::UnitOfWork(const QSqlDatabase& db)
    : m_db(db), m_name(QStringLiteral("navo_uow_%1").arg(nextUnitOfWorkNumber())) {
    if (!m_db.isValid() || !m_db.isOpen()) {
        m_error = QStringLiteral("the local database is not open");
        return;
    }
    m_open = runUnitOfWorkStatement(m_db, QStringLiteral("SAVEPOINT ") + m_name, &m_error);
}

UnitOfWork::~UnitOfWork() {
    if (m_open) rollback();
}

bool UnitOfWork::commit() {
    if (!m_open) {
        if (m_error.isEmpty()) m_error = QStringLiteral("the unit of work is not open");
        return false;
    }
    if (runUnitOfWorkStatement(m_db, QStringLiteral("RELEASE SAVEPOINT ") + m_name, &m_error)) {
        m_open = false;
        return true;
    }
    rollback();
    return false;
}

void UnitOfWork::rollback() {
    if (!m_open) return;
    m_open = false;
    // ROLLBACK TO keeps the savepoint on the stack; RELEASE then ends it (and
    // the transaction, when this unit opened it) with nothing written. When
    // SQLite has already rolled the whole transaction back by itself (a full
    // disk, for one) both fail harmlessly.
    QString ignored;
    runUnitOfWorkStatement(m_db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name, &ignored);
    runUnitOfWorkStatement(m_db, QStringLiteral("RELEASE SAVEPOINT ") + m_name, &ignored);
}
