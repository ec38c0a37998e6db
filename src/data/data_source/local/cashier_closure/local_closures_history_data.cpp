#include "data/data_source/local/cashier_closure/local_closures_history_data.h"

#include "core/functions/console_print.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "helper/closure_print/closure_figures.h"
#include "data/model/json_read.h"

#include <QSqlQuery>

namespace {

// Total key and the column it sums.
const QList<std::pair<QString, QString>>& historySums() {
    static const QList<std::pair<QString, QString>> list = {
        {QStringLiteral("total_cash_sales"), QStringLiteral("total_cash_sales")},
        {QStringLiteral("total_network_sales"), QStringLiteral("total_network_sales")},
        {QStringLiteral("total_deferred_sales"), QStringLiteral("total_deferred_sales")},
        {QStringLiteral("total_exchange_sales"), QStringLiteral("total_exchange_sales")},
        {QStringLiteral("total_returns"), QStringLiteral("total_returns")},
        {QStringLiteral("total_cash_returns"), QStringLiteral("total_cash_returns")},
        {QStringLiteral("total_exchange_returns"), QStringLiteral("total_exchange_returns")},
        {QStringLiteral("total_expected_cash"), QStringLiteral("expected_cash")},
        {QStringLiteral("total_actual_cash"), QStringLiteral("actual_cash")},
        {QStringLiteral("total_cash_difference"), QStringLiteral("cash_difference")},
    };
    return list;
}

// A column read as a number the way the program reads one: numbers as they
// are, text that is a whole decimal number parsed, anything else 0. "+x < ''"
// holds exactly for a number (unary plus drops the column's affinity, so
// nothing is converted, and every number sorts before every text; null
// gives null): the common case costs one comparison instead of typeof().
QString tolerantNumber(const QString& column) {
    const QString c = QStringLiteral("cc.") + column;
    return QStringLiteral(
               "CASE WHEN +%1 < '' THEN %1 "
               "WHEN typeof(%1) = 'text' THEN CASE WHEN trim(%1) GLOB '*[0-9]*' AND trim(%1) NOT GLOB '*[^0-9.eE+-]*' "
               "THEN CAST(trim(%1) AS REAL) ELSE 0 END ELSE 0 END")
        .arg(c);
}

bool filterGiven(const std::optional<QString>& v) { return v && !v->isEmpty(); }

QSqlQuery runHistory(const QString& sql, const QVariantList& values) {
    // A worker reads on its own connection; the owner thread on the main handle.
    return SqlRunner::forwardQuery(SqliteService::readConnection(), sql, values);
}

QString historyCause(const std::exception& e) {
    if (const auto* s = dynamic_cast<const SqlRunner::Error*>(&e)) return s->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

QVariantMap LocalClosuresHistoryData::getClosuresHistory(const std::optional<QString>& cashierName,
                                                         const std::optional<QString>& closureId,
                                                         const std::optional<QString>& fromDate,
                                                         const std::optional<QString>& toDate,
                                                         const QString& userId) const {
    try {
        QString where = QStringLiteral(" WHERE 1=1");
        QVariantList values;
        if (!userId.isEmpty()) {
            where += QStringLiteral(" AND cc.user_id = ?");
            bool ok = false;
            const qint64 id = userId.trimmed().toLongLong(&ok);
            values << (ok ? QVariant(id) : QVariant(userId));
        }
        if (filterGiven(cashierName)) {
            where += QStringLiteral(" AND cc.cashier_name LIKE ?");
            values << QStringLiteral("%") + *cashierName + QStringLiteral("%");
        }
        if (filterGiven(closureId)) {
            where += QStringLiteral(" AND cc.id LIKE ?");
            values << QStringLiteral("%") + *closureId + QStringLiteral("%");
        }
        if (filterGiven(fromDate)) {
            where += QStringLiteral(" AND DATE(cc.shift_end_date) >= ?");
            values << *fromDate;
        }
        if (filterGiven(toDate)) {
            where += QStringLiteral(" AND DATE(cc.shift_end_date) <= ?");
            values << *toDate;
        }

        QSqlQuery rows = runHistory(QStringLiteral("SELECT cc.*, m.name AS user_name FROM cashier_closures cc "
                                            "LEFT JOIN myadmin m ON cc.user_id = m.id") +
                                 where + QStringLiteral(" ORDER BY cc.shift_end_date DESC"),
                             values);
        QVariantList data;
        const SqlRunner::RowReader reader(rows);
        while (rows.next()) data.append(reader.read(rows));
        rows.finish();

        QStringList parts;
        for (const auto& [key, column] : historySums())
            parts << QStringLiteral("TOTAL(%1) AS %2").arg(tolerantNumber(column), key);
        parts << QStringLiteral("COUNT(*) AS count");
        QSqlQuery t = runHistory(QStringLiteral("SELECT ") + parts.join(QStringLiteral(", ")) +
                              QStringLiteral(" FROM cashier_closures cc") + where,
                          values);
        QVariantMap totals;
        if (t.next()) {
            for (const auto& [key, column] : historySums()) totals.insert(key, t.value(key).toDouble());
            totals.insert(QStringLiteral("count"), t.value(QStringLiteral("count")).toInt());
        }
        t.finish();
        return {{QStringLiteral("status"), QStringLiteral("success")},
                {QStringLiteral("data"), data},
                {QStringLiteral("totals"), totals}};
    } catch (const std::exception& e) {
        const QString cause = historyCause(e);
        Console::print(QStringLiteral("Error in getClosuresHistory: ") + cause);
        return {{QStringLiteral("status"), QStringLiteral("error")},
                {QStringLiteral("message"), QStringLiteral("خطأ في استرجاع البيانات: ") + cause},
                {QStringLiteral("data"), QVariantList()},
                {QStringLiteral("totals"), QVariantMap()}};
    }
}

QVariantMap LocalClosuresHistoryData::getClosureDetails(qint64 closureId) const {
    try {
        QSqlQuery q = runHistory(QStringLiteral("SELECT * FROM cashier_closures WHERE id = ?"), {closureId});
        if (!q.next())
            return {{QStringLiteral("status"), QStringLiteral("error")},
                    {QStringLiteral("message"), QStringLiteral("الإقفال غير موجود")}};
        const QVariantMap info = SqlRunner::row(q);
        q.finish();
        const QVariant id = info.value(QStringLiteral("id"));
        QSqlQuery s = runHistory(QStringLiteral("SELECT * FROM sales_invoices WHERE closure_id = ?"), {id});
        const QVariantList sales = SqlRunner::rowList(s);
        QSqlQuery r = runHistory(QStringLiteral("SELECT * FROM returns_sales_invoices WHERE closure_id = ?"), {id});
        const QVariantList returns = SqlRunner::rowList(r);
        return {{QStringLiteral("status"), QStringLiteral("success")},
                {QStringLiteral("closure_info"), info},
                {QStringLiteral("sales_invoices"), sales},
                {QStringLiteral("returns_invoices"), returns}};
    } catch (const std::exception& e) {
        const QString cause = historyCause(e);
        Console::print(QStringLiteral("Error in getClosureDetails: ") + cause);
        return {{QStringLiteral("status"), QStringLiteral("error")},
                {QStringLiteral("message"), QStringLiteral("خطأ في استرجاع تفاصيل الإقفال: ") + cause}};
    }
}

QVariantMap LocalClosuresHistoryData::_calculateTotals(const QList<QVariantMap>& rows) {
    QVariantMap out;
    for (const auto& [key, column] : historySums()) {
        double total = 0;
        for (const QVariantMap& r : rows) total += JsonRead::finiteDouble(r.value(column));
        out.insert(key, total);
    }
    out.insert(QStringLiteral("count"), rows.size());
    return out;
}
