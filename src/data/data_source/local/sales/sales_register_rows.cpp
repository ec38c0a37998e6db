#include "data/data_source/local/sales/sales_register_rows.h"

#include "data/data_source/local/sales/register_time_sql.h"

#include <QSqlQuery>

SalesRegisterRow SalesRegisterRow::of(const SalesInvoiceModel& m) {
    return {m.id.value_or(0), m.customerName.value_or(QString()), m.deliveryNumber.value_or(QString()),
            m.createdAt.value_or(QString()), m.selectedPaymentMethod.value_or(QString()), m.finalAmount.value_or(0),
            QString()};
}

namespace SalesRegisterRows {

namespace {

SqlRowsQuery salesRegisterQuery(QString where = {}, QVariantList values = {}) {
    return {.columns = QStringLiteral("si.id, c.name, si.delivery_number, si.created_at, si.selected_payment_method, "
                                      "si.final_amount"),
            .from = QStringLiteral("FROM sales_invoices si LEFT JOIN customers c ON si.customer_id = c.id"),
            .key = QStringLiteral("si.id"),
            .where = std::move(where),
            .values = std::move(values)};
}

}  // namespace

SqlRowsQuery all() { return salesRegisterQuery(); }

SqlRowsQuery byNumber(const QString& text) {
    if (text.isEmpty()) return all();
    const std::optional<qint64> number = InvoiceRegisterRules::exactNumber(text);
    return number ? salesRegisterQuery(QStringLiteral("si.id = ?"), {*number}) : salesRegisterQuery(QStringLiteral("0"));
}

SqlRowsQuery filtered(const QSqlDatabase& db, const InvoiceRegisterRules::Filters& f) {
    QStringList where;
    QVariantList values;
    const InvoiceRegisterRules::WallBounds bounds = InvoiceRegisterRules::WallBounds::of(f);
    if (bounds.any())
        RegisterTimeSql::ensure(db, "navo_sale_wall_ms", [](const QString& at) { return InvoiceRegisterRules::wallMs(at); });
    const QString wall = QStringLiteral("navo_sale_wall_ms(si.created_at)");
    if (bounds.from) {
        where.append(wall + QStringLiteral(" > ?"));
        values.append(*bounds.from);
    }
    if (bounds.toEnd) {
        where.append(wall + QStringLiteral(" < ?"));
        values.append(*bounds.toEnd);
    }
    // An empty filter text may come null, which binds as NULL.
    if (f.customer) {
        where.append(QStringLiteral("COALESCE(c.name, '') = COALESCE(?, '')"));
        values.append(*f.customer);
    }
    if (f.payment) {
        where.append(QStringLiteral("COALESCE(si.selected_payment_method, '') = COALESCE(?, '')"));
        values.append(*f.payment);
    }
    // The local store's invoices carry no branch.
    if (f.branch != QLatin1String("all")) {
        where.append(QStringLiteral("? = ''"));
        values.append(f.branch);
    }
    return salesRegisterQuery(where.join(QStringLiteral(" AND ")), values);
}

SalesRegisterRow read(const QSqlQuery& q) {
    SalesRegisterRow r;
    r.id = q.value(0).toLongLong();
    r.customerName = q.value(1).toString();
    r.deliveryNumber = q.value(2).toString();
    r.createdAt = q.value(3).toString();
    r.selectedPaymentMethod = q.value(4).toString();
    r.finalAmount = q.value(5).toDouble();
    return r;
}

}  // namespace SalesRegisterRows
