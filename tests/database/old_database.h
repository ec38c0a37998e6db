#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// Builds real database files in the shapes that earlier releases left behind,
// so that upgrades are tested on files rather than on assumptions.
namespace OldDatabase {

// A file at `version` (12 to 20): today's tables minus what the upgrade steps
// above that version add, journal_entries with a CHECK on reference_type below
// 16, the seeded chart without account 5900 below 17 and with "1112" as a parent
// below 19. `adjust` runs on the open file before it is closed (extra rows,
// conflicting objects, ...).
void build(const QString& path, int version, const std::function<void(QSqlDatabase&)>& adjust = {});

// Runs a statement on a private connection to `path`; fails the test on error.
void exec(const QString& path, const QString& sql, const QVariantList& values = {});
QVariant scalar(const QString& path, const QString& sql, const QVariantList& values = {});
QStringList columns(const QString& path, const QString& table);

// A statement on an open builder connection; fails the test on error.
void run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

QByteArray fileBytes(const QString& path);

}  // namespace OldDatabase
