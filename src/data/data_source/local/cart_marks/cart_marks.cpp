/*
 * Ties a cart's mark to the document made from it and finds that document again. record() writes
 * the pair on the connection it is given, so it shares the caller's transaction, while
 * documentOf() reads through SqliteService::db(). Both take their table and column names from
 * tableOf(), which keeps writing and lookup on the same table for a kind.
 */
#include "data/data_source/local/cart_marks/cart_marks.h"

#include "core/functions/console_print.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"

namespace CartMarks {

namespace {

// These names are pasted into SQL text, since identifiers cannot be bound as values; they must
// stay program constants.
struct MarkTable {
    const char* marks;     // the marks' table
    const char* column;    // its document column
    const char* documents; // the documents' table
};

MarkTable tableOf(Document kind) {
    switch (kind) {
    case Document::Sale: return {SchemaAdditions::kSaleMarksTable, "invoice_id", "sales_invoices"};
    case Document::Purchase: return {SchemaAdditions::kPurchaseMarksTable, "invoice_id", "purchases_invoices"};
    case Document::Quotation: return {SchemaAdditions::kQuoteMarksTable, "quote_id", "quote_invoices"};
    }
    // Reached only by a value outside the enum. Leaving out a default label lets compilers warn
    // when a new kind has no case.
    return {SchemaAdditions::kSaleMarksTable, "invoice_id", "sales_invoices"};
}

QString recordSql(Document kind) {
    const MarkTable t = tableOf(kind);
    return QStringLiteral("INSERT INTO %1 (mark, %2) VALUES (?, ?)").arg(QLatin1String(t.marks), QLatin1String(t.column));
}

}  // namespace

void record(const QSqlDatabase& db, Document kind, const QString& mark, qint64 documentId) {
    // A document without a mark leaves no row, and documentOf() likewise finds nothing for an
    // empty mark.
    if (mark.isEmpty()) return;
    // Written with every sale: prepared once per connection.
    static SqlStatementCache statements;
    // finish() releases the shared statement so that it can be run again.
    statements.run(db, recordSql(kind), {mark, documentId}).finish();
}

std::optional<QString> documentOf(Document kind, const QString& mark) {
    if (mark.isEmpty()) return std::nullopt;
    const MarkTable t = tableOf(kind);
    try {
        // The join makes a mark count only while its document's row still exists.
        const QVariant id = SqlRunner::scalar(
            SqliteService::db(),
            QStringLiteral("SELECT m.%2 FROM %1 m JOIN %3 d ON d.id = m.%2 WHERE m.mark = ?")
                .arg(QLatin1String(t.marks), QLatin1String(t.column), QLatin1String(t.documents)),
            {mark});
        if (id.isValid() && !id.isNull()) return id.toString();
    } catch (const SqlRunner::Error& e) {
        Console::print(QStringLiteral("⚠️ the stored cart's mark could not be looked up: ") + e.message());
    }
    // A failed lookup ends here too, so callers see it as an unknown mark.
    return std::nullopt;
}

}  // namespace CartMarks
