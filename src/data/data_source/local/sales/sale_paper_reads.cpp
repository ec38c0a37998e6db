/*
 * Refreshes or loads a sale for printing from what the database holds. asStoredNow starts from a
 * sale in memory and overwrites its time and item facts where they can be read, while storedSale
 * builds the whole sale from getInvoiceById. Both take the company row from LocalCompanyInfoData,
 * but asStoredNow keeps a company the sale already has.
 */
#include "data/data_source/local/sales/sale_paper_reads.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>

namespace {

// Accepts ISO text with or without milliseconds, then the form with a space, such as "2024-03-10
// 14:05:00". Blanks around the text are ignored for the test.
bool readableTime(const QString& stored) {
    const QString text = stored.trimmed();
    for (Qt::DateFormat f : {Qt::ISODateWithMs, Qt::ISODate})
        if (QDateTime::fromString(text, f).isValid()) return true;
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid();
}

void readStoredTime(SavedSale& sale) {
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        SqliteService::db(), QStringLiteral("SELECT created_at FROM sales_invoices WHERE id = ?"), {sale.invoiceId});
    // Without a query or a row, the sale keeps the time it came with.
    if (!q || !q->next()) return;
    const std::optional<QString> stored = JsonRead::textOrNull(SqlRunner::row(*q), QStringLiteral("created_at"));
    // The text is stored as it was read, not trimmed or reformatted; an unreadable one does not
    // replace the sale's own time.
    if (stored && readableTime(*stored)) sale.createdAt = *stored;
}

void readItemFacts(QList<SaleLine>& lines) {
    // Prepared once, run for each sold item.
    static SqlStatementCache statements;
    QHash<QString, std::optional<QVariantMap>> items;
    for (SaleLine& line : lines) {
        const QString& id = line.productId;
        // A line without a product id has no item to look up and keeps its name and category.
        if (id.isEmpty()) continue;
        auto known = items.constFind(id);
        if (known == items.cend()) {
            std::optional<QVariantMap> row;
            try {
                QSqlQuery& q = statements.run(
                    SqliteService::db(), QStringLiteral("SELECT name_ar, name_en, categories_id FROM items WHERE id = ?"),
                    {id});
                if (q.next()) row = SqlRunner::row(q);
                // The statement belongs to the cache and is run again for the next item, so it is
                // released once its row is copied out.
                q.finish();
            } catch (const SqlRunner::Error&) {
                // An item that cannot be read prints as the till rang it up.
            }
            // A missing or failed item is remembered too, as an empty optional, so each id is
            // queried once per call: lines with ids 7, 7 and 9 make two queries. The iterator is
            // replaced by the one insert returns, since inserting can invalidate the old one.
            known = items.insert(id, row);
        }
        if (!*known) continue;
        const QVariantMap& row = **known;
        line.productName = translateDatabase(JsonRead::textOrNull(row, QStringLiteral("name_ar")).value_or(QString()),
                                             JsonRead::textOrNull(row, QStringLiteral("name_en")).value_or(QString()));
        // A NULL category becomes an empty text, replacing what the line held.
        line.categoryId = JsonRead::textOrNull(row, QStringLiteral("categories_id")).value_or(QString()).trimmed();
    }
}

}  // namespace

namespace SalePaperReads {

SavedSale asStoredNow(SavedSale sale) {
    readStoredTime(sale);
    readItemFacts(sale.lines);
    if (!sale.company) sale.company = LocalCompanyInfoData::readableCompanyRecord();
    return sale;
}

std::optional<SavedSale> storedSale(qint64 invoiceId) {
    // The store's read names the lines as every read of a kept line does.
    const QVariantMap answer = LocalSalesInvoiceData().getInvoiceById(invoiceId);
    // A sale that does not exist and a read that failed both end here as nullopt; the reason in
    // the reply is dropped.
    if (!CrudOutcome::succeeded(answer)) return std::nullopt;
    SavedSale sale = SavedSale::fromStoredInvoice(answer.value(QStringLiteral("data")).toMap());
    sale.company = LocalCompanyInfoData::readableCompanyRecord();
    return sale;
}

}  // namespace SalePaperReads
