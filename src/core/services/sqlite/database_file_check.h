#pragma once

#include <QString>

#include <mutex>

struct sqlite3;

// Reads a SQLite file through a read-only connection of the calling thread
// (no write, no journal: a damaged file stays exactly as it was) and says
// whether it can stand as the books: sound pages, and a NAVO database this
// program can open. Safe on any thread.
namespace DatabaseFileCheck {

enum class Depth {
    // The header (SQLite's mark, a page size SQLite writes, a whole number
    // of pages) and the schema read through: milliseconds on any file, what
    // the start checks before the first screen.
    Header,
    // PRAGMA quick_check: every page and record, no index against its table
    // (seconds on a shop's decade: the start runs it on a worker once the
    // first screen is up).
    Quick,
    // PRAGMA integrity_check: quick_check and every index.
    Full,
};

// Empty when SQLite finds the file sound, else its findings (or the error of
// the open or the first read), one line each. notChecked: the text is an
// error that says nothing of the pages (the file was busy, missing or could
// not be opened), not a finding.
// Ends a check running on another thread (a program that is closing does
// not wait for a large file's pages): the check reports "not checked".
class Stopper {
public:
    void stop();
    // The running check's connection; false when stop() came first.
    bool attach(sqlite3* connection);
    void detach();

private:
    std::mutex m_lock;
    sqlite3* m_connection = nullptr;
    bool m_stopped = false;
};

QString damage(const QString& path, Depth depth, bool* notChecked = nullptr, Stopper* stopper = nullptr);

// The same check (Quick or Full) through a connection the caller opened and
// holds inside a read transaction: it reads the pages of that transaction's
// commit, so a copy made from a reader of the same commit is what it checks.
QString damageOf(sqlite3* connection, Depth depth, bool* notChecked = nullptr);

// Empty when the file is a NAVO database of a schema version from the first
// up to this program's, holding the tables every version has had; else why
// not, in the interface's language. The pages are not checked here.
QString notOurs(const QString& path);

}  // namespace DatabaseFileCheck
