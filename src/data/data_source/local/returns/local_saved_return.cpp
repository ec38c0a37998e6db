/*
 * Loads one saved return with three reads: a head row that joins the return to its invoice and
 * party, then the return's own lines, then the lines of the returned invoice. The head row comes
 * first because its id and original_invoice_id are the keys of the two line reads. Table names
 * come from ReturnSideNames and the party join from a small table here, so one statement text
 * serves both sides. SavedReturn::fromJson then builds the result from the three parts.
 */
#include "data/data_source/local/returns/local_saved_return.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/items/line_catalogue_names.h"

#include <QSqlQuery>

namespace {

// The party and delivery columns are fixed per side, never taken from input.
struct SavedReturnSide {
    const char* partyJoin;
    const char* deliveryColumn;
};

const SavedReturnSide& savedReturnSide(ReturnSide side) {
    static const SavedReturnSide sales{"LEFT JOIN customers p ON p.id = CAST(i.customer_id AS INTEGER)",
                                       "i.delivery_number"};
    // A purchase selects NULL as its delivery number, so the head row has the same columns on both
    // sides.
    static const SavedReturnSide purchases{"LEFT JOIN supplier p ON p.id = CAST(i.supplier_id AS INTEGER)", "NULL"};
    return side == ReturnSide::Purchases ? purchases : sales;
}

QList<QVariantMap> savedReturnRows(const QString& sql, const QVariantList& values) {
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, values);
    return SqlRunner::rows(q);
}

// Lines of a line table, in id order, named in the interface's language.
QVariantList namedLines(const char* table, const char* owner, const QVariant& ownerId) {
    // Only names fixed in the code go into the text through arg; the owner's id is bound.
    QList<QVariantMap> rows = savedReturnRows(
        QStringLiteral("SELECT d.*, %2 FROM %1 d WHERE d.%3 = ? ORDER BY d.id")
            .arg(QLatin1String(table), LineCatalogueNames::columns(QStringLiteral("d")), QLatin1String(owner)),
        {ownerId});
    QVariantList out;
    out.reserve(rows.size());
    for (QVariantMap& line : rows) {
        LineCatalogueNames::name(line);
        out.append(line);
    }
    return out;
}

}  // namespace

namespace LocalSavedReturn {

std::optional<SavedReturn> load(ReturnSide side, const QString& returnId) {
    const ReturnSideNames& n = ReturnSideNames::of(side);
    const SavedReturnSide& s = savedReturnSide(side);
    // The LEFT JOINs keep the return when its invoice or party row is gone; those columns are then
    // null. An id that is not a whole number becomes 0 and is looked up as 0.
    const QList<QVariantMap> head = savedReturnRows(
        QStringLiteral("SELECT r.*, i.id AS original_invoice_number, i.created_at AS original_invoice_date, "
                       "i.final_amount AS original_invoice_amount, i.tax_amount AS invoice_tax_amount, "
                       "i.tax_percent AS invoice_tax_percent, i.tax_inclusive AS invoice_tax_inclusive, "
                       "i.discount_amount AS invoice_discount_amount, i.total_amount AS invoice_total_amount, "
                       "p.name AS party_name, p.tax_number AS party_tax_number, %1 AS delivery_number "
                       "FROM %2 r LEFT JOIN %3 i ON i.id = r.original_invoice_id %4 WHERE r.id = ?")
            .arg(QLatin1String(s.deliveryColumn), QLatin1String(n.returns), QLatin1String(n.invoices),
                 QLatin1String(s.partyJoin)),
        {returnId.trimmed().toLongLong()});
    if (head.isEmpty()) return std::nullopt;
    const QVariantMap& row = head.first();
    return SavedReturn::fromJson(side == ReturnSide::Purchases, row,
                                 namedLines(n.returnLines, "return_invoice_id", row.value(QStringLiteral("id"))),
                                 namedLines(n.lines, "invoice_id", row.value(QStringLiteral("original_invoice_id"))));
}

}  // namespace LocalSavedReturn
