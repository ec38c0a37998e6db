/*
 * Describes the register's list as SqlRowsQuery values and reads its rows. all, byNumber and
 * filtered share salesRegisterQuery, so their columns come in one order, which read relies on.
 * filtered also needs the connection the query will run on, because its date condition calls a
 * function registered there.
 */
#include "data/data_source/local/sales/sales_register_rows.h"

#include "core/services/sqlite/schema_additions.h"
#include "data/data_source/local/sales/register_time_sql.h"
#include "core/functions/json_read.h"

#include <QSqlQuery>

// Absent values become 0 or an empty text. The list follows the field order of SalesRegisterRow,
// so a field added or moved there must be matched here; the branch stays empty.
SalesRegisterRow SalesRegisterRow::of(const SalesInvoiceModel& m) {
    return {m.id.value_or(0), m.customerName.value_or(QString()), m.deliveryNumber.value_or(QString()),
            m.createdAt.value_or(QString()), m.selectedPaymentMethod.value_or(QString()), m.finalAmount.value_or(0),
            QString()};
}

namespace SalesRegisterRows {

namespace {

// namesCustomer: the filter reads the customer's name, so the count joins too.
SqlRowsQuery salesRegisterQuery(QString where = {}, QVariantList values = {}, bool namesCustomer = false) {
    // read takes these columns by position, so a change in their order or number must be made
    // there too.
    return {.columns = QStringLiteral("si.id, c.name, si.delivery_number, si.created_at, si.selected_payment_method, "
                                      "si.final_amount"),
            .from = QStringLiteral("FROM sales_invoices si LEFT JOIN customers c ON si.customer_id = c.id"),
            .countFrom = namesCustomer ? QString() : QStringLiteral("FROM sales_invoices si"),
            .key = QStringLiteral("si.id"),
            .where = std::move(where),
            .values = std::move(values)};
}

}  // namespace

SqlRowsQuery all() {
    // Every invoice: counted from the tally the triggers keep.
    SqlRowsQuery q = salesRegisterQuery();
    // The tally counts the whole table, so it fits only this query without conditions.
    q.countSql = SchemaAdditions::oneRowCountSql(SchemaAdditions::kSalesInvoicesTallyTable);
    return q;
}

SqlRowsQuery byNumber(const QString& text) {
    if (text.isEmpty()) return all();
    const std::optional<qint64> number = InvoiceRegisterRules::exactNumber(text);
    // Text that is not an exact number, such as "abc", gives the condition 0, which no row passes,
    // rather than the whole list.
    return number ? salesRegisterQuery(QStringLiteral("si.id = ?"), {*number}) : salesRegisterQuery(QStringLiteral("0"));
}

SqlRowsQuery filtered(const QSqlDatabase& db, const InvoiceRegisterRules::Filters& f) {
    QStringList where;
    QVariantList values;
    const InvoiceRegisterRules::WallBounds bounds = InvoiceRegisterRules::WallBounds::of(f);
    // The lambda captures nothing, which lets it convert to the plain function pointer Reader. The
    // upper day is one past the chosen date to match the exclusive toEnd: up to 2024-03-31 passes
    // 2024-04-01.
    RegisterTimeSql::appendBounds(
        db, where, values, QStringLiteral("si.created_at"), "navo_sale_wall_ms",
        [](QStringView at) { return InvoiceRegisterRules::wallMs(at); },
        {bounds.from, bounds.toEnd, f.from ? f.from->date() : QDate(), f.to ? f.to->date().addDays(1) : QDate()});
    if (f.customer) {
        appendTextEquals(where, values, QStringLiteral("c.name"), *f.customer);
    }
    if (f.payment) {
        appendTextEquals(where, values, QStringLiteral("si.selected_payment_method"), *f.payment);
    }
    // The local store's invoices carry no branch.
    if (f.branch != QLatin1String("all")) {
        where.append(QStringLiteral("? = ''"));
        // The condition compares the bound branch itself with the empty text, not a column: a
        // branch "3" excludes every row, and an empty one excludes none.
        values.append(f.branch);
    }
    // With no filter set the joined condition is an empty text. Naming a customer makes the count
    // keep the join, without which c.name would be unknown.
    return salesRegisterQuery(where.join(QStringLiteral(" AND ")), values, f.customer.has_value());
}

SalesRegisterRow read(const QSqlQuery& q) {
    SalesRegisterRow r;
    r.id = q.value(0).toLongLong();
    r.customerName = q.value(1).toString();
    r.deliveryNumber = q.value(2).toString();
    r.createdAt = q.value(3).toString();
    r.selectedPaymentMethod = q.value(4).toString();
    // Goes through safeDouble, whereas the other columns use QVariant's own conversions, which
    // turn NULL into 0 or an empty text.
    r.finalAmount = JsonRead::safeDouble(q.value(5));
    return r;
}

}  // namespace SalesRegisterRows
