/*
 * Loads one page of the local login log with its counters and total, and deletes old records.
 * Everything is read and converted first and handed to the base class at the end, which is how a
 * failed load leaves the previous contents in place.
 */
#include "controller/local_controller/local_auth_controller/local_login_log_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

QList<LoginLogControllerBase::StatusOption> LocalLoginLogController::statusOptions() {
    // The local screen labels its chips in Arabic in both languages.
    return {{QString(), QStringLiteral("الكل")},
            {QStringLiteral("success"), QStringLiteral("نجاح")},
            {QStringLiteral("failed"), QStringLiteral("فشل")},
            {QStringLiteral("locked"), QStringLiteral("مقفل")},
            {QStringLiteral("logout"), QStringLiteral("خروج")}};
}

void LocalLoginLogController::loadData(bool reset) {
    // Must come before the reads, as the offset is computed from the page: page 2 starts at 2 *
    // kPageSize.
    if (reset) setCurrentPage(0);
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    const LocalLoginLogData::Filters f{searchController()->text(), statusFilter(), dateFrom(), dateTo()};
    const auto rows = m_data.getLogs(f, currentPage() * kPageSize);
    const auto stats = m_data.getStats();
    const auto count = m_data.getTotalCount(f);
    // One failed read fails the load, so rows, counters and total always come from the same one.
    if (!rows || !stats || !count) {
        setStatus(StatusRequest::failure);
        Q_EMIT changed();
        return;
    }
    try {
        // Converting can throw; it is finished in locals before the first setter runs.
        QList<LoginLogModel> page = readLogs(*rows);
        QMap<QString, int> s;
        for (auto it = stats->cbegin(); it != stats->cend(); ++it) s.insert(it.key(), it.value().toInt());
        setPage(std::move(page), *count);
        setStats(std::move(s));
        setStatus(StatusRequest::success);
    } catch (const std::exception&) {
        setStatus(StatusRequest::failure);
    }
    Q_EMIT changed();
}

void LocalLoginLogController::deleteOldLogs(int days) {
    if (!m_data.deleteOldLogs(days)) {
        CustomDefaultDialogs::error(txt("105"), deleteFailedMessage());
        return;
    }
    // Reloads from the first page, since the page being viewed may no longer exist after the
    // delete.
    loadData();
}
