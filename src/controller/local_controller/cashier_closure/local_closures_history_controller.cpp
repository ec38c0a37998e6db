#include "controller/local_controller/cashier_closure/local_closures_history_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/sqlite_service.h"
#include "core/services/worker_threads.h"
#include "documents/closure_print/closure_report_print.h"
#include "documents/closure_print/closures_history_report.h"

#include <QPointer>

#include <memory>

LocalClosuresHistoryControllerImp::LocalClosuresHistoryControllerImp(QObject* parent)
    : ClosuresHistoryControllerBase(parent) {
    setObjectName(QStringLiteral("LocalClosuresHistoryControllerImp"));
}

void LocalClosuresHistoryControllerImp::onInit() {
    ClosuresHistoryControllerBase::onInit();
    // The record opens on the closures there are, newest first (a user who
    // is not signed in hears why when a filter is applied).
    if (!prefs().getString(QStringLiteral("id")).isEmpty()) getData();
}

bool LocalClosuresHistoryControllerImp::showsSearchFields() const {
    return prefs().getString(QStringLiteral("userType")) == QLatin1String("admin");
}

void LocalClosuresHistoryControllerImp::getData() {
    const quint64 load = m_loads.start();
    const QString userId = prefs().getString(QStringLiteral("id"));
    if (userId.isEmpty()) {
        m_pending = false;
        status = StatusRequest::failure;
        CustomDefaultDialogs::error(txt("105"), txt("1489"));
        Q_EMIT changed();
        return;
    }
    const auto optional = [](const QString& s) { return s.isEmpty() ? std::nullopt : std::optional<QString>(s); };
    const auto date = [](const std::optional<QDate>& d) {
        return d ? std::optional<QString>(d->toString(QStringLiteral("yyyy-MM-dd"))) : std::nullopt;
    };
    // Administrators see every user's closures; others their own.
    const ClosuresHistoryFilter filter{.cashierName = optional(cashierFilterText()),
                                       .closureId = optional(closureIdFilterText()),
                                       .fromDate = date(fromDate),
                                       .toDate = date(toDate),
                                       .userId = showsSearchFields() ? QString() : userId};
    if (m_readHere) {
        status = StatusRequest::loading;
        Q_EMIT changed();
        finishLoad(m_data.getClosuresHistory(filter), filter);
        return;
    }
    // The figures are read on a worker; only the newest load's answer is
    // shown. The page stays as it is meanwhile (no loading layer over the
    // search field being typed in): a read takes a moment, and the rows then
    // change.
    auto reply = std::make_shared<QVariantMap>();
    const LocalClosuresHistoryData data = m_data;
    QPointer<LocalClosuresHistoryControllerImp> self(this);
    m_pending = true;
    WorkerThreads::start([data, filter, reply] { *reply = data.getClosuresHistory(filter); }, this,
                         [self, load, reply, filter] {
                             if (self && self->m_loads.isNewest(load)) self->finishLoad(*reply, filter);
                         });
}

void LocalClosuresHistoryControllerImp::clearFilters() {
    m_pending = false;  // a read still running is dropped
    ClosuresHistoryControllerBase::clearFilters();
    // Back to the opened look: every closure.
    if (!prefs().getString(QStringLiteral("id")).isEmpty()) getData();
}

void LocalClosuresHistoryControllerImp::finishLoad(const QVariantMap& reply, const ClosuresHistoryFilter& filter) {
    m_pending = false;
    if (!CrudOutcome::succeeded(reply)) {
        status = StatusRequest::failure;
        const QString message = reply.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("1490") : message);
        Q_EMIT changed();
        return;
    }
    // The rows are read as the page shows them, the first screen now: a
    // list that does not read keeps the rows shown before and says why.
    const QVariantMap figures = reply.value(QStringLiteral("totals")).toMap();
    SqlPagedRows<QVariantMap> rows;
    rows.setQuery(SqliteService::db(), LocalClosuresHistoryData::historyRows(filter),
                  LocalClosuresHistoryData::recordReader(), &closureKey);
    rows.setKnownCount(figures.value(QStringLiteral("count")).toLongLong());
    if (!rows.isEmpty()) rows.at(0);
    if (!rows.lastError().isEmpty()) {
        status = StatusRequest::failure;
        CustomDefaultDialogs::error(txt("105"), txt("1490") + QStringLiteral(" : ") + rows.lastError());
        Q_EMIT changed();
        return;
    }
    showClosures(std::move(rows));
    totals = figures;
    listLoaded = true;
    status = StatusRequest::success;
    Q_EMIT changed();
}

void LocalClosuresHistoryControllerImp::viewClosureDetails(qint64 closureId) {
    const QVariantMap reply = m_data.getClosureDetails(closureId);
    if (CrudOutcome::succeeded(reply)) {
        Q_EMIT detailsReady(reply.value(QStringLiteral("closure_info")).toMap());
        return;
    }
    const QString message = reply.value(QStringLiteral("message")).toString();
    CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("1491") : message);
}

void LocalClosuresHistoryControllerImp::printWithCompany(const QVariantMap& record, const QString& id,
                                                         std::function<void()> done) {
    ClosureReportPrint::print(ClosureRecord::of(record), id, ClosureReportPrint::localCompany(), [done](bool) { done(); }, true);
}

void LocalClosuresHistoryControllerImp::printHistory(std::function<void()> done) {
    // The company's read fails like any other step of the print.
    ClosuresHistoryReport::print(
        reportInput(), [] { return std::optional<ClosureReportPrint::Company>(ClosuresHistoryReport::localCompany()); },
        std::move(done));
}
