#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The one guard of closed and locked accounting periods: a document, entry,
// line, edit, void or delete dated inside a period whose status is "closed"
// or "locked" is refused by the database itself, whichever screen or store
// writes it. Triggers on the dated tables, and on every part of one (a row
// the schema's foreign keys delete with a dated parent: a quotation line's
// add-on, a sale's cart mark) dated through its parent, kept with the
// schema's additions, refuse with SQLite's own RAISE and a fixed text, so the file stays a plain
// SQLite database that any tool may write outside closed periods. This
// program's connections add temporary twins of them (fired first) that ask a
// function of the connection for the refusal, which names the period in the
// interface language; the store's SQL error then carries that text to the
// user. Reopening the period lets the same writes through again.
namespace ClosedPeriodGuard {

// Registers the refusal function on a connection (files of older programs
// hold triggers that call it, until the schema's upgrade replaces them).
void registerFunction(const QSqlDatabase& db);
// The function and, once a period is closed or locked, the connection's
// temporary triggers that name the period, for the dated tables the file
// holds; every connection of this program that writes the file calls it once
// the schema is in place, and the close of a period in its transaction. Does
// nothing more when they are there already.
void install(const QSqlDatabase& db);
// The triggers, as {name, everything after "CREATE TRIGGER name"}.
struct Trigger {
    QString name;
    QString body;
};
const QList<Trigger>& triggers();
// Whether SQLite's text is the file's triggers' own refusal, and what the
// user reads for it where no period could be named.
bool isRefusalCode(const QString& sqliteText);
// Whether a refused write's words (SqlRunner::Error::message) are this
// guard's, in either language: a caller that turns a failed step into its
// own text lets these through, so the user reads the period.
bool isRefusal(const QString& message);
QString codeRefusalText();
// Refuses (SqlRunner::Error with the refusal that names the period) a change
// of a document dated day ("yyyy-MM-dd...") when that day lies in a closed or
// locked period: checked before a change whose first writes are dated
// otherwise (a reversal dated today), so the user reads the document's own period.
void refuseClosedDay(const QSqlDatabase& db, const QString& day);
// The SQL condition (the triggers' own) that the day an expression gives
// ("yyyy-MM-dd") lies in a closed or locked period: a read of a document
// takes it as a column, to know whether it may change without a read of its own.
QString closedDay(const QString& day);
// The refusal that names the closed or locked period day lies in; empty when
// the day's period is open (or there is none, or it cannot be read).
QString closedDayRefusal(const QSqlDatabase& db, const QString& day);
// The refusal the user reads for a period (status "closed" or "locked"): its
// name in the interface's language, both dates as stored, each isolated.
QString refusalText(const QString& periodName, const QString& from, const QString& to, const QString& status);

}  // namespace ClosedPeriodGuard
