#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What this program adds to the local database beyond the version-21 schema,
// for speed: created when missing at every open, so a file made by any
// program of version 21 gains them and stays a version-21 file (a higher
// user_version would make the program refuse its own files). None is unique,
// so no row valid before can ever be refused because of them. Every name
// starts with kPrefix, which keeps them apart from the schema proper when
// its tables and indexes are counted or compared.
namespace SchemaAdditions {

inline constexpr const char* kPrefix = "ext_";

struct AddedIndex {
    const char* name;
    const char* table;
    const char* columns;
};

const QList<AddedIndex>& indexes();
QStringList names();

// Creates every missing addition; an addition that cannot be made (a
// read-only file) is skipped with a console line: the database works without
// it, only slower. Returns how many could not be made.
int ensure(const QSqlDatabase& db);

}  // namespace SchemaAdditions
