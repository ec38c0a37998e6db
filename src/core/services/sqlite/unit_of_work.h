#pragma once

#include <QSqlDatabase>
#include <QString>

// One unit of work on the local database: everything written while it is
// open is kept only when commit() is called; leaving the scope without it
// undoes the lot. Opened inside another unit (or inside a transaction that a
// caller began) it becomes a savepoint of that one, so a caller holding a
// larger transaction (the Excel import) keeps the final word: its rollback
// also undoes what an inner unit committed.
//
//   UnitOfWork work(db);
//   if (!work.isOpen()) return fail(work.lastError());
//   ... statements ...
//   if (!work.commit()) return fail(work.lastError());
//
// A unit opened as all-or-nothing (a sale: its caller keeps none of it
// unless all of it commits) has the units opened inside it join it instead:
// no savepoints, whose pages SQLite would copy aside for an undo that never
// comes alone. Any of them undone makes its commit fail and undo the lot.
class UnitOfWork {
public:
    struct AllOrNothing {};
    explicit UnitOfWork(const QSqlDatabase& db);
    UnitOfWork(const QSqlDatabase& db, AllOrNothing);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    bool isOpen() const { return m_open; }
    // True while a unit of work is open on db's connection.
    static bool isInsideUnit(const QSqlDatabase& db);
    // Keeps the work (the outermost unit writes it to the file). False when
    // the unit was not open or SQLite refused; the work is undone then.
    bool commit();
    // Undoes the work now; the destructor does the same when nothing was committed.
    void rollback();
    QString lastError() const { return m_error; }

private:
    void open(bool allOrNothing);
    void close();

    QSqlDatabase m_db;
    int m_depth = 0;
    bool m_open = false;
    bool m_began = false;   // this unit began the transaction (no savepoint)
    bool m_joined = false;  // opened inside an all-or-nothing unit (no savepoint either)
    QString m_error;
};
