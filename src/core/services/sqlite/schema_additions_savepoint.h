#pragma once

#include "core/services/sqlite/sql_runner.h"

#include <QSqlDatabase>
#include <QString>

namespace SchemaAdditions {

// All or nothing for the additions. UnitOfWork keeps its prepared statements
// per completed open of the service, and these run inside an open (a reopen
// would hand them the closed connection's statements), so a plain savepoint.
class AdditionsSavepoint {
public:
    explicit AdditionsSavepoint(const QSqlDatabase& db) : m_db(db) {
        SqlRunner::exec(m_db, QStringLiteral("SAVEPOINT ext_additions"));
    }
    ~AdditionsSavepoint() {
        if (m_done) return;
        SqlRunner::tryExec(m_db, QStringLiteral("ROLLBACK TO SAVEPOINT ext_additions"));
        SqlRunner::tryExec(m_db, QStringLiteral("RELEASE SAVEPOINT ext_additions"));
    }
    AdditionsSavepoint(const AdditionsSavepoint&) = delete;
    AdditionsSavepoint& operator=(const AdditionsSavepoint&) = delete;
    void commit() {
        SqlRunner::exec(m_db, QStringLiteral("RELEASE SAVEPOINT ext_additions"));
        m_done = true;
    }

private:
    QSqlDatabase m_db;
    bool m_done = false;
};

}  // namespace SchemaAdditions
