#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The one guard of closed and locked accounting periods: a document, entry,
// line, edit, void or delete dated inside a period whose status is "closed"
// or "locked" is refused by the database itself, whichever screen or store
// writes it. Triggers on the dated tables (kept with the schema's additions)
// ask a function of this connection for the refusal, which names the period
// in the interface language; the store's SQL error then carries that text to
// the user. Reopening the period lets the same writes through again.
namespace ClosedPeriodGuard {

// Registers the refusal function on a connection; every connection that
// writes the file needs it (the triggers call it).
void install(const QSqlDatabase& db);
// The triggers, as {name, everything after "CREATE TRIGGER name"}.
struct Trigger {
    QString name;
    QString body;
};
const QList<Trigger>& triggers();
// The refusal the user reads for a period (status "closed" or "locked").
QString refusalText(const QString& periodName, const QString& from, const QString& to, const QString& status);

}  // namespace ClosedPeriodGuard
