/*
 * Reads closure records, history rows and history totals, which come as loose maps of named
 * values, into plain structs for display. Amounts go through JsonRead::finiteDouble, so a bad
 * value gives 0 and does not stop the report; counts and names stay texts. A missing key reads
 * like a missing value, so a misspelt key shows up as 0 or an empty text, not as an error.
 */
#include "data/domain/cashier_closure/closure_figures.h"

#include "core/functions/app_clock.h"

#include "core/functions/money.h"
#include "core/functions/json_read.h"
#include "data/domain/document_time/document_time.h"

#include <QDateTime>

#include <cmath>

// The text is kept as stored, without a test that it is a number: "12" stays "12", while null and
// empty give "0".
QString ClosureFigures::count(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("0");
    const QString text = value.toString();
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString ClosureFigures::createdAt(const QVariantMap& record) {
    // The order is the preference. A blank or unreadable time passes on to the next key, so a bad
    // created_at still lets shift_end_date be used.
    for (const char* key : {"created_at", "shift_end_date"}) {
        const QString text = record.value(QLatin1String(key)).toString().trimmed();
        if (text.isEmpty()) continue;
        const QDateTime t = DocumentTime::read(text);
        if (t.isValid()) return DocumentTime::text(t);
    }
    return DocumentTime::text(AppClock::now());
}

QString ClosureFigures::differenceText(double value) {
    const QString text = Money::text(value);
    // Tested on the written text, not the value: 0.004 is above zero but is written "0.00" and
    // must get no plus. A minus comes from Money::text itself.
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

namespace {

QString givenText(const QVariantMap& map, const char* key) {
    return JsonRead::textOrNull(map, QString::fromLatin1(key)).value_or(QString());
}

double amountAt(const QVariantMap& map, const char* key) {
    return JsonRead::finiteDouble(map.value(QString::fromLatin1(key)));
}

}  // namespace

ClosureHistoryRow ClosureHistoryRow::of(const QVariantMap& r) {
    ClosureHistoryRow h;
    h.cashDifference = amountAt(r, "cash_difference");
    h.actualCash = amountAt(r, "actual_cash");
    h.expectedCash = amountAt(r, "expected_cash");
    // Taken as one stored figure, whereas ClosureFigures adds up cash and exchange returns itself.
    h.totalReturns = amountAt(r, "total_returns");
    h.deferredSales = amountAt(r, "total_deferred_sales");
    h.networkSales = amountAt(r, "total_network_sales");
    h.cashSales = amountAt(r, "total_cash_sales");
    h.openingBalance = amountAt(r, "opening_balance");
    h.cashierName = givenText(r, "cashier_name");
    h.branchNameAr = givenText(r, "branch_name_ar");
    h.branchNameEn = givenText(r, "branch_name_en");
    h.shiftStart = givenText(r, "shift_start_date");
    h.shiftEnd = givenText(r, "shift_end_date");
    return h;
}

ClosureHistoryTotals ClosureHistoryTotals::of(const QVariantMap& t) {
    ClosureHistoryTotals h;
    h.cashSales = amountAt(t, "total_cash_sales");
    h.networkSales = amountAt(t, "total_network_sales");
    h.deferredSales = amountAt(t, "total_deferred_sales");
    h.returns = amountAt(t, "total_returns");
    // The totals map puts total_ before names that a single row holds without it, such as
    // expected_cash, so the keys of the two readers are not interchangeable.
    h.expectedCash = amountAt(t, "total_expected_cash");
    h.actualCash = amountAt(t, "total_actual_cash");
    h.cashDifference = amountAt(t, "total_cash_difference");
    return h;
}
