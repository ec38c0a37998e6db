/*
 * Reads a shift closure record, whose values may be numbers, text or missing, into figures ready
 * for printing. Amounts go through number and become doubles, while counts stay as text; what is
 * missing or unreadable becomes zero and raises no error. The remaining functions format an
 * amount, a signed difference and the closure's time.
 */
#include "helper/closure_print/closure_figures.h"

#include "core/functions/money.h"

#include <QDateTime>

#include <cmath>

double ClosureFigures::number(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double d = value.toDouble();
        // NaN and infinity become 0, so they cannot spread through later sums.
        return std::isfinite(d) ? d : 0;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        // Accepts surrounding spaces and a decimal point: " 12.50 " gives 12.5. Text with a
        // thousands separator, such as "1,200", does not parse and gives 0.
        const double d = value.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? d : 0;
    }
    default:
        return 0;
    }
}

// The value is not parsed as a number: text other than an empty one passes through as it is.
QString ClosureFigures::count(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("0");
    const QString text = value.toString();
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString ClosureFigures::money(double value) { return Money::text(value); }

QString ClosureFigures::createdAt(const QVariantMap& record) {
    // The order is the preference: shift_end_date is used when created_at is empty or fits neither
    // format.
    for (const char* key : {"created_at", "shift_end_date"}) {
        const QString text = record.value(QLatin1String(key)).toString().trimmed();
        if (text.isEmpty()) continue;
        QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!t.isValid()) t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (t.isValid()) return t.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    // With no readable time in the record, the moment of the call is given, so two calls may
    // differ.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString ClosureFigures::differenceText(double value) {
    const QString text = money(value);
    // The test is on the formatted text, so an amount that shows as 0.00 gets no plus sign even
    // when it is slightly above zero.
    if (text == QLatin1String("0.00")) return text;
    return value > 0 ? QStringLiteral("+") + text : text;
}

ClosureFigures ClosureFigures::of(const QVariantMap& r) {
    // A missing key yields an invalid QVariant, which number turns into 0, so a partial record
    // still fills every amount.
    const auto n = [&r](const char* key) { return number(r.value(QString::fromLatin1(key))); };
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
