/*
 * Answers period requests by calling the local data class or the closing helper and passing the
 * outcome to the caller's reply before returning. The list, count, generation, log and summary
 * requests turn an exception into a refused answer, and the three dialog reads also log it.
 * Closing, reopening and locking get a result map from the helper, which PeriodAnswers::resultOf
 * turns into the answer. The summaries are built by key from the helper's maps, so the key names
 * must match on both sides.
 */
#include "data/data_source/local/periods/local_periods_store.h"

#include "core/functions/json_read.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/local_seeds.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/domain/period_closing/local_period_closing_helper.h"

#include <exception>

using PeriodClosingLook::tr2;

namespace {

// A database error gives its own message(); other exceptions fall back to what(), read as UTF-8.
// The pointer form of the cast yields null on a mismatch instead of throwing.
QString localErrorText(const std::exception& e) {
    if (const auto* s = dynamic_cast<const SqlRunner::Error*>(&e)) return s->message();
    return QString::fromUtf8(e.what());
}

// A read behind a dialog failed: the dialog does not open and the log keeps why.
void logReadFailure(const char* where, const std::exception& e) {
    // The log entry is named after the dialog's action, as in
    // "LocalPeriodClosingController.showPeriodSummary", and not after the store method that
    // failed.
    ErrorLogService::logError(QStringLiteral("LocalPeriodClosingController.") + QLatin1String(where), localErrorText(e));
}

}  // namespace

void LocalPeriodsStore::periods(int year, const QString&, StoreReply<QList<AccountingPeriodModel>> reply) {
    using Answer = StoreAnswer<QList<AccountingPeriodModel>>;
    QList<AccountingPeriodModel> list;
    try {
        // The conversion to models sits inside the try as well, so a throw halfway refuses the
        // whole request and the partly filled list is dropped.
        for (const QVariantMap& row : m_data.getPeriodsByYear(year)) list.append(AccountingPeriodModel::fromJson(row));
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("❌ periods: ") + localErrorText(e));
        reply(Answer::refused(localErrorText(e)));
        return;
    }
    // The reply stays outside the try: an exception from the callback itself is not taken for a
    // failed read and answered a second time.
    reply(list.isEmpty() ? Answer::empty() : Answer::done(std::move(list)));
}

// Counts by reading the year's rows. A year without periods is answered as done with 0, where
// periods() answers empty.
void LocalPeriodsStore::periodCount(int year, const QString&, StoreReply<int> reply) {
    int count = 0;
    try {
        count = int(m_data.getPeriodsByYear(year).size());
    } catch (const std::exception& e) {
        reply(StoreAnswer<int>::refused(localErrorText(e)));
        return;
    }
    reply(StoreAnswer<int>::done(count));
}

void LocalPeriodsStore::generate(int year, const QString&, StoreReply<> reply) {
    try {
        m_data.generateFiscalYearPeriods(year);
    } catch (const std::exception& e) {
        reply(StoreAnswer<>::refused(localErrorText(e)));
        return;
    }
    // Reached only after the commit succeeded, so done means that all twelve rows are stored.
    reply(StoreAnswer<>::done());
}

void LocalPeriodsStore::close(qint64 periodId, const QString&, StoreReply<PeriodCloseFigures> reply) {
    const QVariantMap r = LocalPeriodClosingHelper::closePeriod(periodId);
    // The figures are read by position into PeriodCloseFigures: revenue, expense, net. They are
    // picked up whatever the outcome, and resultOf gets the same map to judge it. These keys are
    // camelCase, unlike the snake_case ones of the summaries below.
    reply(PeriodAnswers::resultOf<PeriodCloseFigures>(r, {JsonRead::safeDouble(r.value(QStringLiteral("totalRevenue"))),
                                           JsonRead::safeDouble(r.value(QStringLiteral("totalExpense"))),
                                           JsonRead::safeDouble(r.value(QStringLiteral("netIncome")))}));
}

void LocalPeriodsStore::reopen(qint64 periodId, const QString& reason, const QString&, StoreReply<> reply) {
    reply(PeriodAnswers::resultOf<std::monostate>(LocalPeriodClosingHelper::reopenPeriod(periodId, reason)));
}

void LocalPeriodsStore::lock(qint64 periodId, const QString&, StoreReply<> reply) {
    reply(PeriodAnswers::resultOf<std::monostate>(LocalPeriodClosingHelper::lockPeriod(periodId)));
}

void LocalPeriodsStore::closingLog(qint64 periodId, StoreReply<QList<QVariantMap>> reply) {
    QList<QVariantMap> rows;
    try {
        rows = LocalPeriodClosingHelper::getClosingLog(periodId);
    } catch (const std::exception& e) {
        logReadFailure("showClosingDetails", e);
        reply(StoreAnswer<QList<QVariantMap>>::refused(localErrorText(e)));
        return;
    }
    // A period with no log entries is answered as done with an empty list, not as empty.
    reply(StoreAnswer<QList<QVariantMap>>::done(std::move(rows)));
}

// The summary is found by the period's id alone; the year, branch and record arguments are left
// unnamed because nothing here reads them.
void LocalPeriodsStore::periodSummary(qint64 periodId, int, const QString&, const AccountingPeriodModel&,
                                      StoreReply<PeriodSummaryView> reply) {
    QVariantMap s;
    try {
        s = LocalPeriodClosingHelper::getPeriodSummary(periodId);
    } catch (const std::exception& e) {
        logReadFailure("showPeriodSummary", e);
        reply(StoreAnswer<PeriodSummaryView>::refused(localErrorText(e)));
        return;
    }
    if (s.isEmpty()) return reply(StoreAnswer<PeriodSummaryView>::empty());
    const QVariantMap period = s.value(QStringLiteral("period")).toMap();
    // Null columns become an empty string before they reach the view.
    const auto text = [](const QVariant& v) { return JsonRead::isNull(v) ? QString() : v.toString(); };
    PeriodSummaryView v;
    v.title = tr2("Period Summary", "ملخص الفترة") + QStringLiteral(": ") +
              LocalSeeds::shownPeriodName(text(period.value(QStringLiteral("period_name"))));
    v.from = text(period.value(QStringLiteral("start_date")));
    v.to = text(period.value(QStringLiteral("end_date")));
    v.entries = s.value(QStringLiteral("entries_count")).toLongLong();
    for (const QVariant& r : s.value(QStringLiteral("revenues")).toList())
        v.revenues.append({text(r.toMap().value(QStringLiteral("name_ar"))), JsonRead::safeDouble(r.toMap().value(QStringLiteral("total")))});
    for (const QVariant& r : s.value(QStringLiteral("expenses")).toList())
        v.expenses.append({text(r.toMap().value(QStringLiteral("name_ar"))), JsonRead::safeDouble(r.toMap().value(QStringLiteral("total")))});
    // The totals are the helper's own figures, not sums of the lines appended above, so a change
    // to the lines does not move them.
    v.totalRevenue = JsonRead::safeDouble(s.value(QStringLiteral("total_revenue")));
    v.totalExpenses = JsonRead::safeDouble(s.value(QStringLiteral("total_expenses")));
    v.netIncome = JsonRead::safeDouble(s.value(QStringLiteral("net_income")));
    reply(StoreAnswer<PeriodSummaryView>::done(std::move(v)));
}

void LocalPeriodsStore::fiscalYearSummary(int year, const QString&, StoreReply<FiscalYearSummaryView> reply) {
    QList<QVariantMap> rows;
    try {
        rows = LocalPeriodClosingHelper::getFiscalYearSummary(year);
    } catch (const std::exception& e) {
        logReadFailure("showFiscalYearSummary", e);
        reply(StoreAnswer<FiscalYearSummaryView>::refused(localErrorText(e)));
        return;
    }
    // The empty answer carries a message naming the year, for the caller to show.
    if (rows.isEmpty())
        return reply(PeriodAnswers::emptyWith<FiscalYearSummaryView>(tr2("No periods found for year ", "لا توجد فترات للسنة ") + QString::number(year)));
    FiscalYearSummaryView v;
    v.title = tr2("Fiscal Year Summary", "ملخص السنة المالية") + QLatin1Char(' ') + QString::number(year);
    for (const QVariantMap& r : rows) {
        FiscalYearSummaryView::Row row;
        row.name = JsonRead::isNull(r.value(QStringLiteral("period_name")))
                       ? QString()
                       : LocalSeeds::shownPeriodName(r.value(QStringLiteral("period_name")).toString());
        row.revenue = JsonRead::safeDouble(r.value(QStringLiteral("total_revenue")));
        row.expenses = JsonRead::safeDouble(r.value(QStringLiteral("total_expenses")));
        // Net is worked out here from the two figures of the row. With rows of 1000 less 400 and
        // 500 less 700, the nets are 600 and -200, and the year ends at 1500 - 1100 = 400.
        row.net = row.revenue - row.expenses;
        row.status = JsonRead::textOrNull(r, QStringLiteral("status")).value_or(QString());
        v.revenue += row.revenue;
        v.expenses += row.expenses;
        v.rows.append(row);
    }
    v.net = v.revenue - v.expenses;
    reply(StoreAnswer<FiscalYearSummaryView>::done(std::move(v)));
}
