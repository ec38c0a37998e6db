#include "data/data_source/local/sales/sales_register_rows.h"

#include "core/services/sqlite_service.h"

#include <QSqlError>
#include <QSqlQuery>

SalesRegisterRow SalesRegisterRow::of(const SalesInvoiceModel& m) {
    return {m.id.value_or(0), m.customerName.value_or(QString()), m.deliveryNumber.value_or(QString()),
            m.createdAt.value_or(QString()), m.selectedPaymentMethod.value_or(QString()), m.finalAmount.value_or(0),
            QString()};
}

namespace SalesRegisterRows {


std::optional<QList<SalesRegisterRow>> readAll(QString* error) {
    QSqlQuery q(SqliteService::db());
    q.setForwardOnly(true);
    // Sized once: growing a list of records moves every record again.
    qsizetype expected = 0;
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM sales_invoices")) && q.next()) expected = q.value(0).toLongLong();
    q.finish();
    const QString sql = QStringLiteral(
        "SELECT si.id, c.name, si.delivery_number, si.created_at, si.selected_payment_method, si.final_amount "
        "FROM sales_invoices si "
        "LEFT JOIN customers c ON si.customer_id = c.id ORDER BY si.id DESC");
    if (!q.exec(sql)) {
        if (error) *error = q.lastError().text();
        return std::nullopt;
    }
    QList<SalesRegisterRow> out;
    out.reserve(expected);
    while (q.next()) {
        SalesRegisterRow r;
        r.id = q.value(0).toLongLong();
        r.customerName = q.value(1).toString();
        r.deliveryNumber = q.value(2).toString();
        r.createdAt = q.value(3).toString();
        r.selectedPaymentMethod = q.value(4).toString();
        r.finalAmount = q.value(5).toDouble();
        out.append(std::move(r));
    }
    if (q.lastError().isValid()) {
        if (error) *error = q.lastError().text();
        return std::nullopt;
    }
    return out;
}

}  // namespace SalesRegisterRows
