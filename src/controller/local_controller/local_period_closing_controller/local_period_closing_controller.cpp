#include "controller/local_controller/local_period_closing_controller/local_period_closing_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/local_seeds.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/domain/period_closing/local_period_closing_helper.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "core/functions/json_read.h"

#include <exception>

using PeriodClosingLook::tr2;

namespace {

QString localErrorText(const std::exception& e) {
    if (const auto* s = dynamic_cast<const SqlRunner::Error*>(&e)) return s->message();
    return QString::fromUtf8(e.what());
}

// A read behind a dialog failed: the dialog does not open and the log keeps why.
void logReadFailure(const char* where, const std::exception& e) {
    ErrorLogService::logError(QStringLiteral("LocalPeriodClosingController.") + QLatin1String(where), localErrorText(e));
}

}  // namespace

LocalPeriodClosingControllerImp::LocalPeriodClosingControllerImp(QObject* parent) : PeriodClosingController(false, parent) {}

void LocalPeriodClosingControllerImp::getPeriods(std::function<void()> done) {
    m_periods.clear();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        QList<AccountingPeriodModel> list;
        for (const QVariantMap& row : m_data.getPeriodsByYear(m_year)) list.append(AccountingPeriodModel::fromJson(row));
        setPeriods(list);
        setStatus(list.isEmpty() ? StatusRequest::empty : StatusRequest::success);
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("❌ periods: ") + localErrorText(e));
        setStatus(StatusRequest::failure);
    }
    Q_EMIT changed();
    if (done) done();
}

void LocalPeriodClosingControllerImp::generateFiscalYear(int year) {
    if (!mayChangePeriods()) return;
    try {
        // The first read is guarded like the rest: a failure shows its text.
        const QList<QVariantMap> existing = m_data.getPeriodsByYear(year);
        if (!existing.isEmpty()) {
            const QString n = QString::number(existing.size());
            const QString y = QString::number(year);
            CustomDefaultDialogs::warning(tr2("Notice", "تنبيه"),
                                          PeriodClosingLook::arabic()
                                              ? QStringLiteral("السنة ") + y + QStringLiteral(" تحتوي بالفعل على ") + n + QStringLiteral(" فترة")
                                              : QStringLiteral("Year ") + y + QStringLiteral(" already has ") + n + QStringLiteral(" period(s)"));
            return;
        }
        m_data.generateFiscalYearPeriods(year);
    } catch (const std::exception& e) {
        showError(localErrorText(e));
        return;
    }
    getPeriods([year] {
        const QString y = QString::number(year);
        CustomDefaultDialogs::success(tr2("Success", "نجاح"),
                                      PeriodClosingLook::arabic()
                                          ? QStringLiteral("تم توليد فترات السنة المالية ") + y + QStringLiteral(" بنجاح")
                                          : QStringLiteral("Fiscal year ") + y + QStringLiteral(" periods generated successfully"));
    });
}

void LocalPeriodClosingControllerImp::runClose(qint64 periodId, MapDone done) {
    done(LocalPeriodClosingHelper::closePeriod(periodId));
}

void LocalPeriodClosingControllerImp::runReopen(qint64 periodId, const QString& reason, MapDone done) {
    done(LocalPeriodClosingHelper::reopenPeriod(periodId, reason));
}

void LocalPeriodClosingControllerImp::runLock(qint64 periodId, MapDone done) {
    done(LocalPeriodClosingHelper::lockPeriod(periodId));
}

void LocalPeriodClosingControllerImp::printReport() {
    LocalAdvancedPrintHelper::printPeriodClosing(m_periods, m_year, std::nullopt);
}

void LocalPeriodClosingControllerImp::showClosingDetails(qint64 periodId) {
    try {
        Q_EMIT closingLogReady(closingLogOf(LocalPeriodClosingHelper::getClosingLog(periodId)));
    } catch (const std::exception& e) {
        logReadFailure("showClosingDetails", e);
    }
}

void LocalPeriodClosingControllerImp::showPeriodSummary(qint64 periodId) {
    QVariantMap s;
    try {
        s = LocalPeriodClosingHelper::getPeriodSummary(periodId);
    } catch (const std::exception& e) {
        logReadFailure("showPeriodSummary", e);
        return;
    }
    if (s.isEmpty()) {
        showError(tr2("Period data not found", "لم يتم العثور على بيانات الفترة"));
        return;
    }
    const QVariantMap period = s.value(QStringLiteral("period")).toMap();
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
    v.totalRevenue = JsonRead::safeDouble(s.value(QStringLiteral("total_revenue")));
    v.totalExpenses = JsonRead::safeDouble(s.value(QStringLiteral("total_expenses")));
    v.netIncome = JsonRead::safeDouble(s.value(QStringLiteral("net_income")));
    Q_EMIT periodSummaryReady(v);
}

void LocalPeriodClosingControllerImp::showFiscalYearSummary() {
    QList<QVariantMap> rows;
    try {
        rows = LocalPeriodClosingHelper::getFiscalYearSummary(m_year);
    } catch (const std::exception& e) {
        logReadFailure("showFiscalYearSummary", e);
        return;
    }
    if (rows.isEmpty()) {
        CustomDefaultDialogs::warning(tr2("Notice", "تنبيه"), tr2("No periods found for year ", "لا توجد فترات للسنة ") + QString::number(m_year));
        return;
    }
    FiscalYearSummaryView v;
    v.title = tr2("Fiscal Year Summary", "ملخص السنة المالية") + QLatin1Char(' ') + QString::number(m_year);
    for (const QVariantMap& r : rows) {
        FiscalYearSummaryView::Row row;
        row.name = JsonRead::isNull(r.value(QStringLiteral("period_name")))
                       ? QString()
                       : LocalSeeds::shownPeriodName(r.value(QStringLiteral("period_name")).toString());
        row.revenue = JsonRead::safeDouble(r.value(QStringLiteral("total_revenue")));
        row.expenses = JsonRead::safeDouble(r.value(QStringLiteral("total_expenses")));
        row.net = row.revenue - row.expenses;
        const QString status = JsonRead::textOrNull(r, QStringLiteral("status")).value_or(QString());
        row.statusName = getStatusName(status);
        row.statusColor = PeriodClosingLook::statusColor(status);
        v.revenue += row.revenue;
        v.expenses += row.expenses;
        v.rows.append(row);
    }
    v.net = v.revenue - v.expenses;
    Q_EMIT fiscalYearSummaryReady(v);
}
