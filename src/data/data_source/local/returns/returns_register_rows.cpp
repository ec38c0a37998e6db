#include "data/data_source/local/returns/returns_register_rows.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QVariant registerNullableText(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

QVariantMap registerRecordMap(const QSqlQuery& q) {
    const QSqlRecord r = q.record();
    QVariantMap out;
    for (int i = 0; i < r.count(); ++i) out.insert(r.fieldName(i), q.value(i));
    return out;
}

QVariantMap registerErrorReply(const QString& message) {
    return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), message}};
}

}  // namespace

QVariantMap ReturnRegisterRow::toMap(ReturnSide side) const {
    QVariantMap m{{QStringLiteral("id"), id},
                  {QStringLiteral("original_invoice_id"), originalInvoiceId},
                  {QStringLiteral("total_return_amount"), totalReturnAmount},
                  {QStringLiteral("tax_return_percent"), taxReturnPercent},
                  {QStringLiteral("final_return_amount"), finalReturnAmount},
                  {QStringLiteral("return_reason"), registerNullableText(returnReason)},
                  {QStringLiteral("notes"), registerNullableText(notes)},
                  {QStringLiteral("refund_method"), registerNullableText(refundMethod)},
                  {QStringLiteral("created_at"), registerNullableText(createdAt)},
                  {QStringLiteral("items_count"), itemsCount}};
    if (originalInvoiceNumber) {
        m.insert(QStringLiteral("original_invoice_number"), *originalInvoiceNumber);
        m.insert(QStringLiteral("original_invoice_date"), registerNullableText(originalInvoiceDate));
        m.insert(QStringLiteral("original_invoice_amount"), originalInvoiceAmount);
    }
    const bool sales = side == ReturnSide::Sales;
    if (!partyName.isNull()) m.insert(sales ? QStringLiteral("customer_name") : QStringLiteral("supplier_name"), partyName);
    if (!partyTaxNumber.isNull())
        m.insert(sales ? QStringLiteral("customer_tax_number") : QStringLiteral("supplier_tax_number"), partyTaxNumber);
    return m;
}

namespace ReturnsRegisterRows {

std::optional<QList<ReturnRegisterRow>> readAll(ReturnSide side, QString* error) {
    const ReturnSideNames& n = ReturnSideNames::of(side);
    const bool sales = side == ReturnSide::Sales;
    QSqlQuery q(SqliteService::db());
    q.setForwardOnly(true);
    qsizetype expected = 0;
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(n.returns))) && q.next())
        expected = q.value(0).toLongLong();
    q.finish();
    // The line count is a correlated count over the return_invoice_id index:
    // a join and GROUP BY over every line would sort the whole line table.
    const QString sql =
        QStringLiteral(
            "SELECT ri.id, ri.original_invoice_id, ri.total_return_amount, ri.tax_return_percent, "
            "ri.final_return_amount, ri.return_reason, ri.notes, ri.refund_method, ri.created_at, "
            "inv.id, inv.created_at, inv.final_amount, "
            "(SELECT COUNT(d.id) FROM %3 d WHERE d.return_invoice_id = ri.id), p.name, p.tax_number "
            "FROM %1 ri LEFT JOIN %2 inv ON ri.original_invoice_id = inv.id "
            "LEFT JOIN %4 p ON inv.%5 = p.id "
            "ORDER BY ri.created_at DESC, ri.id DESC")
            .arg(QLatin1String(n.returns), QLatin1String(n.invoices), QLatin1String(n.returnLines),
                 sales ? QLatin1String("customers") : QLatin1String("supplier"),
                 sales ? QLatin1String("customer_id") : QLatin1String("supplier_id"));
    if (!q.exec(sql)) {
        if (error) *error = q.lastError().text();
        return std::nullopt;
    }
    QList<ReturnRegisterRow> out;
    out.reserve(expected);
    while (q.next()) {
        ReturnRegisterRow r;
        r.id = q.value(0).toLongLong();
        r.originalInvoiceId = q.value(1).toLongLong();
        r.totalReturnAmount = q.value(2).toDouble();
        r.taxReturnPercent = q.value(3).toDouble();
        r.finalReturnAmount = q.value(4).toDouble();
        r.returnReason = q.value(5).toString();
        r.notes = q.value(6).toString();
        r.refundMethod = q.value(7).toString();
        r.createdAt = q.value(8).toString();
        if (!q.isNull(9)) r.originalInvoiceNumber = q.value(9).toLongLong();
        r.originalInvoiceDate = q.value(10).toString();
        r.originalInvoiceAmount = q.value(11).toDouble();
        r.itemsCount = q.value(12).toLongLong();
        r.partyName = q.value(13).toString();
        r.partyTaxNumber = q.value(14).toString();
        out.append(std::move(r));
    }
    if (q.lastError().isValid()) {
        if (error) *error = q.lastError().text();
        return std::nullopt;
    }
    return out;
}

std::optional<ReturnRegisterStatistics> statistics(ReturnSide side, QString* error) {
    QSqlQuery q(SqliteService::db());
    q.setForwardOnly(true);
    // Today's returns by the text's date part, a range over the created_at
    // index rather than DATE() of every row.
    const QString sql = QStringLiteral(
                            "SELECT COUNT(*), COALESCE(SUM(final_return_amount), 0), "
                            "(SELECT COUNT(*) FROM %1 WHERE created_at >= DATE('now', 'localtime') "
                            "AND created_at < DATE('now', 'localtime', '+1 day')) FROM %1")
                            .arg(QLatin1String(ReturnSideNames::of(side).returns));
    if (!q.exec(sql)) {
        if (error) *error = q.lastError().text();
        return std::nullopt;
    }
    ReturnRegisterStatistics s;
    if (q.next()) {
        s.totalReturns = q.value(0).toLongLong();
        s.totalAmount = q.value(1).toDouble();
        s.todayReturns = q.value(2).toLongLong();
    }
    return s;
}

QVariantMap getReturnDetails(ReturnSide side, const QString& returnId) {
    const ReturnSideNames& n = ReturnSideNames::of(side);
    QSqlDatabase db = SqliteService::db();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT ri.*, inv.id AS original_invoice_number, inv.created_at AS original_invoice_date, "
                             "inv.final_amount AS original_invoice_amount FROM %1 ri "
                             "LEFT JOIN %2 inv ON ri.original_invoice_id = inv.id WHERE ri.id = ?")
                  .arg(QLatin1String(n.returns), QLatin1String(n.invoices)));
    q.addBindValue(returnId);
    if (!q.exec()) return registerErrorReply(q.lastError().text());
    if (!q.next()) return registerErrorReply(txt("606"));
    const QVariantMap info = registerRecordMap(q);
    q.finish();

    QSqlQuery lines(db);
    if (side == ReturnSide::Sales)
        lines.prepare(QStringLiteral("SELECT d.*, i.name_ar, i.name_en, i.barcode FROM %1 d "
                                     "LEFT JOIN items i ON d.product_id = i.id WHERE d.return_invoice_id = ?")
                          .arg(QLatin1String(n.returnLines)));
    else
        lines.prepare(QStringLiteral("SELECT * FROM %1 WHERE return_invoice_id = ?").arg(QLatin1String(n.returnLines)));
    lines.addBindValue(returnId);
    if (!lines.exec()) return registerErrorReply(lines.lastError().text());
    QVariantList details;
    while (lines.next()) details.append(registerRecordMap(lines));
    if (lines.lastError().isValid()) return registerErrorReply(lines.lastError().text());
    return {{QStringLiteral("status"), QStringLiteral("success")},
            {QStringLiteral("return_info"), info},
            {QStringLiteral("return_details"), details}};
}

}  // namespace ReturnsRegisterRows
