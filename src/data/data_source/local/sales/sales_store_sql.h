#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

class MyServices;

// The statements and small rules that the sales invoice store's saves, undo
// and line edits share.
namespace SalesStoreSql {

// A refusal raised by the store itself inside a unit of work; its reply
// describes it as its message: no programmer's word goes before what the user reads.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message);
    const QString& message() const { return m_message; }
    QString described() const { return m_message; }

private:
    QString m_message;
};

// The open local database; throws SqlRunner::Error when it cannot be opened.
QSqlDatabase database();
// Runs a statement prepared once per connection; throws SqlRunner::Error.
// The query stays valid until the same text runs again.
QSqlQuery& run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The first row of a statement, or nothing; throws SqlRunner::Error.
std::optional<QVariantMap> firstRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// Every row of a statement, the statement finished; throws SqlRunner::Error.
QList<QVariantMap> rows(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

QVariantMap reply(const QString& status, const QString& message);
QVariantMap failure(const QString& message);

// Preferences as the store reads them (unset when no store is registered).
bool allowNegativeStock(MyServices* services);
QString preferenceUserId(MyServices* services);

// A text id or an empty/absent one, bound as NULL when empty.
QVariant nullableText(const QVariant& v);

// Rounds halves away from zero, as whole unit quantities are kept.
qint64 wholeUnits(double quantity);

// The first catalogue unit of the item with that Arabic or English name:
// its row id and stored whole quantity.
struct UnitRow {
    qint64 id = 0;
    qint64 quantity = 0;
};
std::optional<UnitRow> findUnitRow(const QSqlDatabase& db, const QVariant& itemId, const QString& unit);
void setUnitQuantity(const QSqlDatabase& db, qint64 unitRowId, qint64 quantity);

// Calls the test seam with the point's name, when one is set.
void passPoint(const char* point);

}  // namespace SalesStoreSql
