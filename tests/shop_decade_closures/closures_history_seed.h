#pragma once

#include "shop_decade/shop_decade_fixture.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "core/functions/money.h"
#include "core/services/sqlite/bound_query.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <optional>

// The closures a test keeps: texts searched for, dates "yyyy-MM-dd", and
// whose closures (empty: everybody's).
struct HistoryFilter {
    std::optional<QString> cashierName{};
    std::optional<QString> closureId{};
    std::optional<QString> fromDate{};
    std::optional<QString> toDate{};
    QString userId{};
};

constexpr int kClosures = 6000;
// The signed-in cashier of the cashier's cases; 104 is a user who is gone.
constexpr int kCashier = 102;

// Closures of four users over about three years, newest not last: the
// shift ends two by two at one moment, some written with a space or in a
// form that is no date; the amounts as numbers, as numeric text (with
// blanks), as text that is no number, and missing; names in Arabic and
// Latin letters of both cases, and empty.
inline void fillClosures() {
    const QString upTo = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    const QString end = QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S', '2023-01-01', '+' || (((i / 2) * 7919) % 3000 * 8) "
                                       "|| ' hours')");
    ShopDecade::bulk({
        QStringLiteral("INSERT INTO myadmin (id, user_name, name, password, user_type) VALUES (101, 'ali', 'علي', 'x', "
                       "'admin'), (102, 'omar', 'Omar', 'x', 'cashier'), (103, 'sara', 'سارة', 'x', 'cashier')"),
        upTo.arg(kClosures) +
            QStringLiteral("INSERT INTO cashier_closures (id, cashier_name, user_id, shift_start_date, shift_end_date, "
                           "total_cash_sales, total_network_sales, total_deferred_sales, total_exchange_sales, "
                           "total_returns, total_cash_returns, total_exchange_returns, expected_cash, actual_cash, "
                           "cash_difference, status, created_at, tax_percent) SELECT i, CASE i % 7 WHEN 0 THEN 'Ali "
                           "Hassan' WHEN 1 THEN 'ali' WHEN 2 THEN 'علي' WHEN 3 THEN 'Omar' WHEN 4 THEN '' WHEN 5 THEN "
                           "'سارة علي' ELSE 'SARA' END, 101 + i % 4, %1, CASE i % 41 WHEN 0 THEN '05/03/2025' WHEN 1 "
                           "THEN replace(%1, 'T', ' ') ELSE %1 || '.123' END, CASE i % 5 WHEN 0 THEN '12.5' WHEN 1 "
                           "THEN 'abc' WHEN 2 THEN ' 7 ' ELSE i * 0.35 END, i % 13, CASE WHEN i % 3 = 0 THEN NULL ELSE "
                           "2.25 END, i % 2, i * 0.01, i % 4, i % 3 * 0.5, 100 + i % 9, 99.5 + i % 11, CASE i % 6 WHEN "
                           "0 THEN '-1.5' ELSE (i % 11) - (i % 9) - 0.5 END, 'closed', %1, 15 FROM n")
                .arg(end),
    });
}

// The closures a filter keeps as the history read them before: every row
// of the statement at once, in its order (the higher number first within
// one moment).
inline QList<QVariantMap> fullRead(const HistoryFilter& f = {}) {
    QString sql = QStringLiteral("SELECT cc.*, m.name AS user_name FROM cashier_closures cc LEFT JOIN myadmin m ON "
                                 "cc.user_id = m.id WHERE 1=1");
    QVariantList values;
    const auto given = [](const std::optional<QString>& v) { return v && !v->isEmpty(); };
    if (!f.userId.isEmpty()) {
        sql += QStringLiteral(" AND cc.user_id = ?");
        values << f.userId.toLongLong();
    }
    if (given(f.cashierName)) {
        sql += QStringLiteral(" AND cc.cashier_name LIKE ?");
        values << QStringLiteral("%") + *f.cashierName + QStringLiteral("%");
    }
    if (given(f.closureId)) {
        sql += QStringLiteral(" AND cc.id LIKE ?");
        values << QStringLiteral("%") + *f.closureId + QStringLiteral("%");
    }
    if (given(f.fromDate)) {
        sql += QStringLiteral(" AND DATE(cc.shift_end_date) >= ?");
        values << *f.fromDate;
    }
    if (given(f.toDate)) {
        sql += QStringLiteral(" AND DATE(cc.shift_end_date) <= ?");
        values << *f.toDate;
    }
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql + QStringLiteral(" ORDER BY cc.shift_end_date DESC, cc.id DESC"), values);
    return SqlRunner::rows(q);
}

// The totals as the page shows them (two decimals) and the count.
inline QStringList shownTotals(const QVariantMap& totals) {
    QStringList out;
    for (auto it = totals.begin(); it != totals.end(); ++it)
        out << it.key() + QLatin1Char('=') +
                   (it.key() == QLatin1String("count") ? QString::number(it.value().toLongLong())
                                                       : Money::text(it.value().toDouble()));
    return out;
}

inline std::unique_ptr<ClosuresHistoryController> openHistory() {
    auto c = std::make_unique<ClosuresHistoryController>(std::make_unique<LocalCashierClosureStore>());
    static_cast<LocalCashierClosureStore&>(c->store()).setReadHereForTesting(true);
    c->onInit();
    return c;
}

