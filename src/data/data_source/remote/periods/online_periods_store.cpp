/*
 * Answers the period screens from the company server along two roads. Lists, counts and year
 * generation go straight through OnlinePeriodsData, and their CrudResult is judged here. Closing,
 * reopening, locking, the log and the summaries go through OnlinePeriodClosingHelper, which hands
 * back plain maps or rows that are shaped into view records here. The store keeps no state between
 * calls: what a callback needs later is captured by value.
 */
#include "data/data_source/remote/periods/online_periods_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/periods/online_periods_data.h"
#include "data/domain/period_closing/online_period_closing_helper.h"

#include <QJsonArray>

using PeriodClosingLook::tr2;

namespace {

// Gives an empty string when no MyServices is registered, so a request can still be built without
// the preferences.
QString preference(const char* key) {
    MyServices* s = Services::find<MyServices>();
    return s ? s->sharedPreferences().getString(QLatin1String(key)) : QString();
}

// The request's own error text comes first, and the general text of the status fills in only when
// there is none.
QString transportText(const CrudResult& r) {
    return r.error.isEmpty() ? statusRequestText(r.status) : r.error;
}

}  // namespace

void OnlinePeriodsStore::periods(int year, const QString& branch, StoreReply<QList<AccountingPeriodModel>> reply) {
    using Answer = StoreAnswer<QList<AccountingPeriodModel>>;
    // The data object is a temporary that is gone once the request has been handed over. The
    // callback therefore captures only reply and nothing of that object.
    OnlinePeriodsData(Crud::get())
        .getPeriodsByYear(year, {{QStringLiteral("user_type"), preference("userType")}, {QStringLiteral("branch_id"), branch}},
                          reply.receiver(), [reply](const CrudResult& r) {
                              if (!CrudOutcome::accepted(r)) return reply(Answer::empty());
                              QList<AccountingPeriodModel> list;
                              try {
                                  // One record that cannot be read throws and refuses the whole
                                  // list, so a partly read year is never shown as complete.
                                  const auto read = JsonRead::listOf<AccountingPeriodModel>(
                                      r.data.toVariantMap(), QStringLiteral("data"), &AccountingPeriodModel::fromJson,
                                      QList<AccountingPeriodModel>());
                                  // An accepted reply in which listOf finds no list counts as done
                                  // with no periods, not as a failure.
                                  list = read.value_or(QList<AccountingPeriodModel>());
                              } catch (const JsonRead::RecordReadError& e) {
                                  JsonRead::console(QStringLiteral("❌ periods: ") + e.message());
                                  return reply(Answer::refused(e.message()));
                              }
                              // Stands outside the try, so an exception raised while the caller
                              // handles the finished list is not mistaken for an unreadable
                              // record.
                              reply(Answer::done(std::move(list)));
                          });
}

void OnlinePeriodsStore::periodCount(int year, const QString& branch, StoreReply<int> reply) {
    OnlinePeriodsData(Crud::get()).getPeriodsByYear(year, {{QStringLiteral("branch_id"), branch}}, reply.receiver(),
                                                    [reply](const CrudResult& r) {
                                                        const QJsonArray existing = r.data.value(QStringLiteral("data")).toArray();
                                                        // Counts the raw rows without building models: 12
                                                        // rows give 12 even if one of them could not be read
                                                        // as a period. A failed look is also answered as
                                                        // done, with 0, so the caller cannot tell it from a
                                                        // year that has no periods.
                                                        reply(StoreAnswer<int>::done(CrudOutcome::accepted(r) ? int(existing.size()) : 0));
                                                    });
}

void OnlinePeriodsStore::generate(int year, const QString& branch, StoreReply<> reply) {
    OnlinePeriodsData(Crud::get())
        .generateFiscalYear({{QStringLiteral("branch_id"), branch}, {QStringLiteral("fiscal_year"), QString::number(year)}},
                            reply.receiver(), [reply](const CrudResult& r) {
                                // No reply: the request itself failed.
                                if (!r.isSuccess()) return reply(StoreAnswer<>::unreachable(r.status, transportText(r)));
                                // Three endings are kept apart: no usable reply is unreachable
                                // with a text, an accepted one is done, and anything else is
                                // refused with the server's message, which is empty when it sent
                                // none.
                                if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
                                reply(StoreAnswer<>::refused(r.data.value(QStringLiteral("message")).toString()));
                            });
}

void OnlinePeriodsStore::close(qint64 periodId, const QString& branch, StoreReply<PeriodCloseFigures> reply) {
    OnlinePeriodClosingHelper::closePeriod(branch, periodId, reply.receiver(), [reply](const QVariantMap& r) {
        // The figures are filled in before the outcome is known, and resultOf then judges the same
        // map. The key here is netIncome, whereas the summaries below read net_income.
        PeriodCloseFigures f;
        f.netIncome = JsonRead::safeDouble(r.value(QStringLiteral("netIncome")));
        reply(PeriodAnswers::resultOf<PeriodCloseFigures>(r, f));
    });
}

void OnlinePeriodsStore::reopen(qint64 periodId, const QString& reason, const QString& branch, StoreReply<> reply) {
    // The helper takes the branch before the period id, the reverse of this method's own order.
    // The answer has no payload, hence std::monostate.
    OnlinePeriodClosingHelper::reopenPeriod(branch, periodId, reason, reply.receiver(),
                                            [reply](const QVariantMap& r) { reply(PeriodAnswers::resultOf<std::monostate>(r)); });
}

void OnlinePeriodsStore::lock(qint64 periodId, const QString& branch, StoreReply<> reply) {
    OnlinePeriodClosingHelper::lockPeriod(branch, periodId, reply.receiver(),
                                          [reply](const QVariantMap& r) { reply(PeriodAnswers::resultOf<std::monostate>(r)); });
}

void OnlinePeriodsStore::closingLog(qint64 periodId, StoreReply<QList<QVariantMap>> reply) {
    OnlinePeriodClosingHelper::getClosingLog(periodId, reply.receiver(), [reply](const QList<QVariantMap>& rows) {
        // This road has no failing outcome: whatever list the helper hands back, an empty one
        // included, is answered as done.
        reply(StoreAnswer<QList<QVariantMap>>::done(rows));
    });
}

void OnlinePeriodsStore::periodSummary(qint64 periodId, int year, const QString& branch, const AccountingPeriodModel& record,
                                       StoreReply<PeriodSummaryView> reply) {
    // record is copied into the callback because the caller's reference may be gone when the
    // answer comes. The title and the dates are taken from it, and only the figures come from the
    // server.
    OnlinePeriodClosingHelper::getPeriodSummary(branch, year, periodId, reply.receiver(), [reply, record](const QVariantMap& s) {
        if (s.isEmpty()) return reply(StoreAnswer<PeriodSummaryView>::empty());
        PeriodSummaryView v;
        v.online = true;
        v.title = tr2("Summary: ", "ملخص: ") + record.periodName.value_or(QString());
        v.from = record.startDate.value_or(QString());
        v.to = record.endDate.value_or(QString());
        // The count is read as a double and then cut to a whole number, the way the amounts beside
        // it are read.
        v.entries = qint64(JsonRead::safeDouble(s.value(QStringLiteral("entries_count"))));
        v.totalRevenue = JsonRead::safeDouble(s.value(QStringLiteral("total_revenue")));
        v.totalExpenses = JsonRead::safeDouble(s.value(QStringLiteral("total_expenses")));
        v.netIncome = JsonRead::safeDouble(s.value(QStringLiteral("net_income")));
        reply(StoreAnswer<PeriodSummaryView>::done(std::move(v)));
    });
}

void OnlinePeriodsStore::fiscalYearSummary(int year, const QString& branch, StoreReply<FiscalYearSummaryView> reply) {
    OnlinePeriodClosingHelper::getFiscalYearSummary(branch, year, reply.receiver(), [reply, year](const QVariantMap& data) {
        using Answer = StoreAnswer<FiscalYearSummaryView>;
        const QString y = QString::number(year);
        // An empty answer and an answer without periods both end as empty but with different
        // texts, so the user can tell which of the two it was.
        if (data.isEmpty()) return reply(PeriodAnswers::emptyWith<FiscalYearSummaryView>(tr2("No data for year ", "لا توجد بيانات للسنة ") + y));
        const QVariantList periods = data.value(QStringLiteral("periods")).toList();
        if (periods.isEmpty())
            return reply(PeriodAnswers::emptyWith<FiscalYearSummaryView>(tr2("No periods for year ", "لا توجد فترات للسنة ") + y));
        FiscalYearSummaryView v;
        v.online = true;
        // The title is chosen whole instead of joined from a translated prefix, because the year
        // stands at the end in Arabic but inside the English text: 2024 gives "Fiscal Year 2024
        // Summary".
        v.title = PeriodClosingLook::arabic() ? QStringLiteral("ملخص السنة المالية ") + y
                                              : QStringLiteral("Fiscal Year ") + y + QStringLiteral(" Summary");
        for (const QVariant& p : periods) {
            const QVariantMap m = p.toMap();
            FiscalYearSummaryView::Row row;
            // A null name becomes an empty text, and the row is still listed with its figures.
            row.name = JsonRead::isNull(m.value(QStringLiteral("period_name"))) ? QString() : m.value(QStringLiteral("period_name")).toString();
            row.revenue = JsonRead::safeDouble(m.value(QStringLiteral("total_revenue")));
            row.expenses = JsonRead::safeDouble(m.value(QStringLiteral("total_expenses")));
            // The server's net is used when it is there and not null, so a net of 0 is kept as 0.
            // Otherwise it is worked out from the row: revenue 1000 and expenses 400 give 600.
            row.net = m.contains(QStringLiteral("net_income")) && !JsonRead::isNull(m.value(QStringLiteral("net_income")))
                          ? JsonRead::safeDouble(m.value(QStringLiteral("net_income")))
                          : row.revenue - row.expenses;
            row.status = JsonRead::textOrNull(m, QStringLiteral("status")).value_or(QString());
            v.rows.append(row);
        }
        // The year's totals are the server's own and are not summed from the rows. The net has no
        // fallback here, unlike in the rows above.
        const QVariantMap totals = data.value(QStringLiteral("year_totals")).toMap();
        v.revenue = JsonRead::safeDouble(totals.value(QStringLiteral("total_revenue")));
        v.expenses = JsonRead::safeDouble(totals.value(QStringLiteral("total_expenses")));
        v.net = JsonRead::safeDouble(totals.value(QStringLiteral("net_income")));
        reply(Answer::done(std::move(v)));
    });
}
