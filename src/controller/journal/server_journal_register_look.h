#pragma once

#include <QColor>
#include <QList>
#include <QString>

// How the online register names and colours an entry's type: the server
// knows more types than the local journal writes, and names three of them
// its own way. States, badges and totals are the local register's
// (JournalRegisterLook).
namespace OnlineJournalRegisterLook {

QString referenceTypeName(const QString& key);
QColor referenceTypeColor(const QString& key);
// The keys the type filter offers, in order, after "All Types".
const QList<QString>& filterTypes();

}  // namespace OnlineJournalRegisterLook
