#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// Builds real database files in the shapes that earlier releases left behind,
// so that upgrades are tested on files rather than on assumptions.
namespace OldDatabase {

// A file at `version` with the tables, indexes and seeded chart of accounts
// of that release: 12 (or lower: the version-12 shape, which a test trims
// further), 15 and 20 from their frozen SQL text (fixtures/schema_v*.sql),
// 16 to 19 from the version-20 text with the later steps undone. `adjust`
// runs on the open file before it is closed (extra rows, conflicting
// objects, ...).
void build(const QString& path, int version, const std::function<void(QSqlDatabase&)>& adjust = {});

// Runs a statement on a private connection to `path`; fails the test on error.
void exec(const QString& path, const QString& sql, const QVariantList& values = {});
QVariant scalar(const QString& path, const QString& sql, const QVariantList& values = {});
QStringList columns(const QString& path, const QString& table);

// A statement on an open builder connection; fails the test on error.
void run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

QByteArray fileBytes(const QString& path);

}  // namespace OldDatabase
