/*
 * Fetches the stored invoice through LocalPurchasesInvoiceData and its created_at with a
 * one-column query of its own; both turn an absent record into an empty result.
 */
#include "data/data_source/local/purchases/purchase_paper_reads.h"

#include "core/functions/json_read.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"

#include <QSqlQuery>

namespace PurchasePaperReads {

std::optional<PurchaseInvoiceModel> storedInvoice(qint64 invoiceId) {
    const QVariant row = LocalPurchasesInvoiceData().getInvoiceDetails(invoiceId).value(QStringLiteral("data"));
    // A null answer and an empty map both count as no invoice, so fromJson is not handed a blank
    // record.
    if (row.isNull() || row.toMap().isEmpty()) return std::nullopt;
    return PurchaseInvoiceModel::fromJson(row.toMap());
}

QString createdAt(const QString& invoiceId) {
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        SqliteService::db(), QStringLiteral("SELECT created_at FROM purchases_invoices WHERE id = ?"), {invoiceId});
    // No query, no row and a null created_at end in the same empty text.
    if (!q || !q->next()) return {};
    return JsonRead::textOrNull(SqlRunner::row(*q), QStringLiteral("created_at")).value_or(QString());
}

}  // namespace PurchasePaperReads
