#include "data/data_source/local/purchases/purchases_register_rows.h"

#include "core/services/sqlite_service.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

PurchaseRegisterRow PurchaseRegisterRow::of(const PurchaseInvoiceModel& m) {
    return {m.id.value_or(0), m.supplierName.value_or(QString()), m.createdAt.value_or(QString()),
            m.selectedPaymentMethod.value_or(QString()), m.finalAmount.value_or(0)};
}

namespace PurchasesRegisterRows {

std::optional<QList<PurchaseRegisterRow>> readAll(QString* error) {
    QSqlQuery q(SqliteService::db());
    q.setForwardOnly(true);
    // Sized once: growing a list of records moves every record again.
    qsizetype expected = 0;
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM purchases_invoices")) && q.next()) expected = q.value(0).toLongLong();
    q.finish();
    const QString sql = QStringLiteral(
        "SELECT p.id, s.name, p.created_at, p.selected_payment_method, p.final_amount "
        "FROM purchases_invoices p LEFT JOIN supplier s ON s.id = p.supplier_id ORDER BY p.id DESC");
    if (!q.exec(sql)) {
        if (error) *error = q.lastError().text();
        return std::nullopt;
    }
    QList<PurchaseRegisterRow> out;
    out.reserve(expected);
    // A few suppliers and payment methods recur over the whole history: the
    // rows share one copy of each text, so a filter pass compares texts that
    // stay in the cache instead of reaching a copy of its own in every row.
    QSet<QString> shared;
    const auto one = [&shared](const QVariant& v) {
        const QString text = v.toString();
        auto at = shared.constFind(text);
        if (at == shared.cend()) at = shared.insert(text);
        return *at;
    };
    while (q.next()) {
        PurchaseRegisterRow r;
        r.id = q.value(0).toLongLong();
        r.supplierName = one(q.value(1));
        r.createdAt = q.value(2).toString();
        r.selectedPaymentMethod = one(q.value(3));
        r.finalAmount = q.value(4).toDouble();
        out.append(std::move(r));
    }
    if (q.lastError().isValid()) {
        if (error) *error = q.lastError().text();
        return std::nullopt;
    }
    return out;
}

}  // namespace PurchasesRegisterRows
