#include "data/data_source/local/categories/local_categories_data.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/local_row_update.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// The columns a write may name; the caller's keys only choose among them.
const QStringList kCategoryWritableColumns = {
    QStringLiteral("name_ar"),        QStringLiteral("name_en"),     QStringLiteral("printer_ip"),
    QStringLiteral("printer_name"),   QStringLiteral("enable_printing"), QStringLiteral("printer_mac_address"),
    QStringLiteral("printer_type"),
};

}  // namespace

QVariantList LocalCategoriesData::getData() const {
    QSqlQuery q(SqlRunner::openDatabase());
    SqlRunner::runForward(q, QStringLiteral("SELECT * FROM categories"));
    return SqlRunner::rowList(q);
}

qint64 LocalCategoriesData::addData(const QVariantMap& row) const {
    QStringList columns;
    QVariantList values;
    for (const QString& c : kCategoryWritableColumns) {
        if (!row.contains(c)) continue;
        columns.append(c);
        values.append(row.value(c));
    }
    QSqlQuery q(SqlRunner::openDatabase());
    SqlRunner::runForward(q,
                          QStringLiteral("INSERT INTO categories (%1) VALUES (%2)")
                              .arg(columns.join(QStringLiteral(", ")),
                                   QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                          values);
    return q.lastInsertId().toLongLong();
}

int LocalCategoriesData::editData(const QVariantMap& row) const {
    return LocalRowUpdate::byId(QStringLiteral("categories"), kCategoryWritableColumns, row);
}

int LocalCategoriesData::deleteData(const QVariant& id) const {
    QSqlQuery q(SqlRunner::openDatabase());
    SqlRunner::runForward(q, QStringLiteral("DELETE FROM categories WHERE id = ?"), {id});
    return q.numRowsAffected();
}
