#include "data/domain/cashier_closure/closure_figures.h"

#include "core/functions/app_clock.h"

#include "core/functions/money.h"
#include "core/functions/json_read.h"

#include <QDateTime>

#include <cmath>

QString ClosureFigures::count(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("0");
    const QString text = value.toString();
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString ClosureFigures::createdAt(const QVariantMap& record) {
    for (const char* key : {"created_at", "shift_end_date"}) {
        const QString text = record.value(QLatin1String(key)).toString().trimmed();
        if (text.isEmpty()) continue;
        QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!t.isValid()) t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (t.isValid()) return t.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    return AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString ClosureFigures::differenceText(double value) {
    const QString text = Money::text(value);
    if (text == QLatin1String("0.00")) return text;
    return value > 0 ? QStringLiteral("+") + text : text;
}

ClosureFigures ClosureFigures::of(const QVariantMap& r) {
    const auto n = [&r](const char* key) { return JsonRead::finiteDouble(r.value(QString::fromLatin1(key))); };
    ClosureFigures f;
    f.cash = n("total_cash_sales");
    f.network = n("total_network_sales");
    f.deferred = n("total_deferred_sales");
    f.exchange = n("total_exchange_sales");
    f.cashReturns = n("total_cash_returns");
    f.exchangeReturns = n("total_exchange_returns");
    f.opening = n("opening_balance");
    f.expected = n("expected_cash");
    f.actual = n("actual_cash");
    f.expectedNetwork = n("expected_network");
    f.difference = n("cash_difference");
    f.closingBalance = n("cashier_closing_balance");
    f.salesCount = count(r.value(QStringLiteral("total_sales_count")));
    f.returnsCount = count(r.value(QStringLiteral("total_returns_count")));
    f.exchangeCount = count(r.value(QStringLiteral("total_exchange_count")));
    return f;
}

ClosureRecord ClosureRecord::of(const QVariantMap& record) {
    return {ClosureFigures::of(record), ClosureFigures::createdAt(record)};
}
