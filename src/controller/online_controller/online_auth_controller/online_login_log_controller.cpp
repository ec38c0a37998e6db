/*
 * Loads the online login log page by page, together with its counters and a branch filter. Opening
 * fetches the branches first and then calls loadData(), which sends the list and the counters as
 * two requests and passes them to finishLoad() once both have answered. m_pending collects the two
 * answers, and its sequence number keeps those of an older load out.
 */
#include "controller/online_controller/online_auth_controller/online_login_log_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/crud_access.h"
#include "core/functions/json_read.h"

#include <QJsonArray>

namespace {

bool succeeded(const CrudResult& r) {
    return CrudOutcome::accepted(r);
}
}  // namespace

OnlineLoginLogController::OnlineLoginLogController(QObject* parent)
    : LoginLogControllerBase(parent), m_data(sharedCrudOr(this)) {}

void OnlineLoginLogController::onInit() {
    // The log is loaded even when the branches fail, since _loadBranches() runs its callback in
    // either case.
    _loadBranches([this] { loadData(); });
}

// Only the labels are translated; the keys are the same in both languages. The empty key stands
// for no status filter.
QList<LoginLogControllerBase::StatusOption> OnlineLoginLogController::statusOptions() {
    return {{QString(), translateDatabase(QStringLiteral("الكل"), QStringLiteral("All"))},
            {QStringLiteral("success"), translateDatabase(QStringLiteral("نجاح"), QStringLiteral("Success"))},
            {QStringLiteral("failed"), translateDatabase(QStringLiteral("فشل"), QStringLiteral("Failed"))},
            {QStringLiteral("locked"), translateDatabase(QStringLiteral("مقفل"), QStringLiteral("Locked"))},
            {QStringLiteral("logout"), translateDatabase(QStringLiteral("خروج"), QStringLiteral("Logout"))}};
}

// The Arabic name comes first whatever the language of the interface, then the English one, then
// the id.
QString OnlineLoginLogController::branchLabel(const BranchesModel& b) {
    if (b.nameAr) return *b.nameAr;
    if (b.nameEn) return *b.nameEn;
    return b.id.value_or(QString());
}

bool OnlineLoginLogController::hasFilters() const {
    return LoginLogControllerBase::hasFilters() || !m_branchFilter.isEmpty();
}

void OnlineLoginLogController::_loadBranches(std::function<void()> done) {
    m_data.getBranches(this, [this, done](const CrudResult& r) {
        if (succeeded(r)) {
            try {
                QList<BranchesModel> loaded;
                const QJsonValue data = r.data.value(QStringLiteral("data"));
                // Missing or null data counts as an empty branch list. Any other type is refused
                // here, because toArray() would quietly turn it into an empty list.
                if (!data.isNull() && !data.isUndefined() && !data.isArray())
                    throw JsonRead::RecordReadError(QStringLiteral("\"data\" is not a list"));
                for (const QJsonValue& v : data.toArray()) {
                    // toObject() would make an empty object of such a value and so hide the bad
                    // row.
                    if (!v.isObject()) throw JsonRead::RecordReadError(QStringLiteral("a branch is not an object"));
                    loaded.append(BranchesModel::fromJson(v.toObject().toVariantMap()));
                }
                // Assigned after the whole list has been read, so one bad branch leaves the
                // earlier list untouched.
                m_branches = loaded;
                Q_EMIT changed();
            } catch (const std::exception&) {
                // No branch filter then: every request covers all branches.
            }
        }
        if (done) done();
    });
}

void OnlineLoginLogController::applyBranchFilter(const QString& branchId) {
    // Stored before the load, which copies it into both requests.
    m_branchFilter = branchId;
    loadData();
}

void OnlineLoginLogController::clearFilters() {
    // Emptied before the base class clears its own filters, so whatever that call sets off already
    // sees no branch filter.
    m_branchFilter.clear();
    LoginLogControllerBase::clearFilters();
}

void OnlineLoginLogController::loadData(bool reset) {
    // Has to come before the offset is worked out below, or the new load would ask for the old
    // page.
    if (reset) setCurrentPage(0);
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    // Starts an empty pair of answers under a new number. If load 4 has its list but not its
    // counters when load 5 starts, the list is discarded here and the late counters fail the
    // number test.
    m_pending = Load{++m_loadSeq, 0, {}, {}};
    const quint64 seq = m_pending.seq;
    OnlineLoginLogData::Query q;
    q.branchId = m_branchFilter;
    q.dateFrom = dateFrom();
    q.dateTo = dateTo();
    // Pages count from 0, so page 0 starts at offset 0 and page 2 at twice the page size.
    q.offset = currentPage() * kPageSize;
    q.status = statusFilter();
    q.search = searchController()->text().trimmed();
    const auto answer = [this, seq](bool isList, const CrudResult& r) {
        if (seq != m_pending.seq) return;  // a newer load replaced this one
        (isList ? m_pending.list : m_pending.stats) = r;
        // The two answers may come in either order; the second one finishes the load, whether it
        // succeeded or failed.
        if (++m_pending.answers == 2) finishLoad(m_pending);
    };
    m_data.getLogs(q, this, [answer](const CrudResult& r) { answer(true, r); });
    // The counters take the branch alone, so the dates, the status and the search text do not
    // change them.
    m_data.getStats(m_branchFilter, this, [answer](const CrudResult& r) { answer(false, r); });
}

// The result has all four keys, with 0 as the fallback value.
QMap<QString, int> OnlineLoginLogController::statsOf(const QJsonObject& data) {
    const QVariantMap m = data.toVariantMap();
    QMap<QString, int> out;
    for (const char* key : {"total_success", "total_failed", "total_locked", "today"}) {
        const QString k = QString::fromLatin1(key);
        out.insert(k, int(JsonRead::parsedIntegerOr(m, k, 0)));
    }
    return out;
}

void OnlineLoginLogController::finishLoad(const Load& load) {
    // The counters are judged apart from the list: when they fail, the earlier ones stay and the
    // status depends on the list alone.
    if (succeeded(load.stats)) setStats(statsOf(load.stats.data.value(QStringLiteral("data")).toObject()));
    const CrudResult& list = load.list;
    if (!list.isSuccess()) {
        setStatus(list.status);
    } else if (CrudOutcome::saidEmpty(list.data)) {
        // The server's way of saying that nothing matches.
        setPage({}, 0);
        // An empty result counts as a loaded page with no rows, not as a failure. That is why it
        // is tested before the general success check.
        setStatus(StatusRequest::success);
    } else if (!CrudOutcome::succeeded(list.data)) {
        setStatus(StatusRequest::failure);
    } else {
        try {
            const QVariantMap reply = list.data.toVariantMap();
            const std::optional<QList<QVariantMap>> rows = JsonRead::listOf<QVariantMap>(
                reply, QStringLiteral("data"), [](const QVariantMap& m) { return m; }, QList<QVariantMap>{});
            // The total comes from the reply because the rows are just one page of it. If reading
            // the rows throws, setPage() is not reached and the previous page stays behind the
            // failure status.
            setPage(readLogs(*rows), int(JsonRead::parsedIntegerOr(reply, QStringLiteral("total_count"), 0)));
            setStatus(StatusRequest::success);
        } catch (const std::exception&) {
            setStatus(StatusRequest::failure);
        }
    }
    Q_EMIT changed();
}

void OnlineLoginLogController::deleteOldLogs(int days) {
    m_data.deleteOldLogs(days, this, [this](const CrudResult& r) {
        if (!succeeded(r)) CustomDefaultDialogs::error(txt("105"), deleteFailedMessage());
        // Runs after a failed deletion as well, so the list shows what the server holds now.
        loadData();
    });
}
