/*
 * Builds the purchase register's SELECTs and turns their rows and saved times into plain values.
 * The queries start from purchasesRegisterQuery, whose column order read() depends on by position.
 * filtered() hands savedAtKey to RegisterTimeSql together with bounds made by purchaseClockKey, so
 * a stored time and a chosen bound are compared on the same scale.
 */
#include "data/data_source/local/purchases/purchases_register_rows.h"

#include "core/services/sqlite/schema_additions.h"
#include "core/shared/invoice_register_rules.h"
#include "data/data_source/local/sales/register_time_sql.h"
#include "core/functions/json_read.h"

#include <QSqlQuery>

PurchaseRegisterRow PurchaseRegisterRow::of(const PurchaseInvoiceModel& m) {
    // Absent fields become 0 or empty text, the same values read() gives for NULL columns, so a
    // row looks alike whichever way it was made.
    return {m.id.value_or(0), m.supplierName.value_or(QString()), m.createdAt.value_or(QString()),
            m.selectedPaymentMethod.value_or(QString()), m.finalAmount.value_or(0)};
}

namespace {

// Microseconds since year 0 of a local wall-clock time, comparable with <.
qint64 purchaseClockKey(int y, int mo, int d, int h, int mi, int s, qint64 us) {
    // Packs the fields by place value: a month has 32 day slots and a year 13 month slots. 31
    // January gives 1 * 32 + 31 = 63 and 1 February 2 * 32 + 1 = 65, so order holds, but the
    // difference of two keys is not a length of time.
    return ((((((qint64(y) * 13 + mo) * 32 + d) * 24 + h) * 60 + mi) * 60 + s) * 1000000) + us;
}

// Takes the date and time as the value shows them, without changing its zone; milliseconds are
// scaled to the key's microseconds.
qint64 purchaseClockKey(const QDateTime& at) {
    const QDate d = at.date();
    const QTime t = at.time();
    return purchaseClockKey(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), qint64(t.msec()) * 1000);
}

// Gives -1 at the first character that is not 0 to 9, which then fails savedAtKey's range checks.
// The caller must have checked that from + count lies inside the text.
int purchaseDigits(QStringView s, int from, int count) {
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        const ushort c = s.at(i).unicode();
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// namesSupplier: the filter reads the supplier's name, so the count joins too.
SqlRowsQuery purchasesRegisterQuery(QString where = {}, QVariantList values = {}, bool namesSupplier = false) {
    // The LEFT JOIN keeps an invoice without a matching supplier, with a null name. Adding or
    // moving a column here means changing the indexes in read().
    return {.columns = QStringLiteral("p.id, s.name, p.created_at, p.selected_payment_method, p.final_amount"),
            .from = QStringLiteral("FROM purchases_invoices p LEFT JOIN supplier s ON s.id = p.supplier_id"),
            .countFrom = namesSupplier ? QString() : QStringLiteral("FROM purchases_invoices p"),
            .key = QStringLiteral("p.id"),
            .where = std::move(where),
            .values = std::move(values)};
}

}  // namespace

namespace PurchasesRegisterRows {

std::optional<qint64> savedAtKey(QStringView createdAt) {
    // A filter pass reads every invoice's time: the saved shape
    // ("yyyy-MM-ddTHH:mm:ss.ffffff", local) is read by hand, anything else
    // through the date-time parser.
    const qsizetype n = createdAt.size();
    // 19 characters reach the end of the seconds, so this length test has to come first: it keeps
    // the fixed positions below inside the text.
    if (n >= 19 && createdAt.at(4) == QLatin1Char('-') && createdAt.at(7) == QLatin1Char('-') &&
        (createdAt.at(10) == QLatin1Char('T') || createdAt.at(10) == QLatin1Char(' ')) &&
        createdAt.at(13) == QLatin1Char(':') && createdAt.at(16) == QLatin1Char(':')) {
        const int y = purchaseDigits(createdAt, 0, 4), mo = purchaseDigits(createdAt, 5, 2), d = purchaseDigits(createdAt, 8, 2);
        const int h = purchaseDigits(createdAt, 11, 2), mi = purchaseDigits(createdAt, 14, 2), s = purchaseDigits(createdAt, 17, 2);
        qint64 us = 0;
        bool plain = y >= 0 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 &&
                     s < 60;
        qsizetype i = 19;
        if (plain && i < n && createdAt.at(i) == QLatin1Char('.')) {
            // The first decimal is worth 100000 microseconds: ".25" gives 200000 + 50000 = 250000.
            // After six digits the scale is 0, so further digits add nothing.
            qint64 scale = 100000;
            for (++i; i < n && createdAt.at(i).isDigit(); ++i) {
                us += (createdAt.at(i).unicode() - '0') * scale;
                scale /= 10;
            }
        }
        // Text left after the decimals, such as a zone, or a day like 30 February falls through to
        // the parser below.
        if (plain && i == n && QDate::isValid(y, mo, d)) return purchaseClockKey(y, mo, d, h, mi, s, us);
    }
    const QDateTime at = InvoiceRegisterRules::readCreatedAt(createdAt.toString());
    if (!at.isValid()) return std::nullopt;
    return purchaseClockKey(at);
}

SqlRowsQuery all() {
    // Every invoice: counted from the tally the triggers keep.
    SqlRowsQuery q = purchasesRegisterQuery();
    q.countSql = SchemaAdditions::oneRowCountSql(SchemaAdditions::kPurchaseInvoicesTallyTable);
    return q;
}

SqlRowsQuery byNumber(const QString& text) {
    if (text.isEmpty()) return all();
    const std::optional<qint64> number = InvoiceRegisterRules::exactNumber(text);
    // The condition "0" is false for each row, so a text that is not a number lists nothing
    // instead of everything.
    return number ? purchasesRegisterQuery(QStringLiteral("p.id = ?"), {*number}) : purchasesRegisterQuery(QStringLiteral("0"));
}

// An absent argument adds no condition. With `to` at 5 March 00:00 the upper bound is 6 March
// 00:00, so a purchase saved at 23:59 on the 5th is still listed.
SqlRowsQuery filtered(const QSqlDatabase& db, const std::optional<QDateTime>& from, const std::optional<QDateTime>& to,
                      const std::optional<QString>& supplier, const std::optional<QString>& payment) {
    QStringList where;
    QVariantList values;
    if (supplier) {
        appendTextEquals(where, values, QStringLiteral("s.name"), *supplier);
    }
    if (payment) {
        appendTextEquals(where, values, QStringLiteral("p.selected_payment_method"), *payment);
    }
    // The whole day `to` counts.
    RegisterTimeSql::appendBounds(db, where, values, QStringLiteral("p.created_at"), "navo_purchase_saved_at", &savedAtKey,
                                  {from ? std::optional<qint64>(purchaseClockKey(*from)) : std::nullopt,
                                   to ? std::optional<qint64>(purchaseClockKey(to->addSecs(24 * 3600))) : std::nullopt,
                                   from ? from->date() : QDate(), to ? to->date().addDays(1) : QDate()});
    return purchasesRegisterQuery(where.join(QStringLiteral(" AND ")), values, supplier.has_value());
}

PurchaseRegisterRow read(const QSqlQuery& q) {
    PurchaseRegisterRow r;
    r.id = q.value(0).toLongLong();
    r.supplierName = q.value(1).toString();
    r.createdAt = q.value(2).toString();
    r.selectedPaymentMethod = q.value(3).toString();
    r.finalAmount = JsonRead::safeDouble(q.value(4));
    return r;
}

}  // namespace PurchasesRegisterRows
