#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/branches_model.h"
#include "data/model/login_log_model.h"
#include "data/store/login_log_store.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

// The login log of either system over its store: the filters, the page, the
// rows of that page, the four counts and the pruning menu; with the company
// server's store, a branch filter besides (its own branch list and choice, no
// BranchesMixin, no default branch). Of overlapping loads only the newest is
// shown; a load that fails keeps the rows and total of the previous one under
// the failure layer.
class LoginLogController : public Controller {
    Q_OBJECT
public:
    static constexpr int kPageSize = 30;
    static constexpr int kMaxPages = 99999;

    struct StatusOption {
        QString value;
        QString label;
    };

    explicit LoginLogController(std::unique_ptr<LoginLogStore> store, QObject* parent = nullptr);

    // Online: the branch list first, then the first load.
    void onInit() override;

    bool isOnline() const { return m_store->online(); }
    // The chips' labels: the local page labels them in Arabic in both
    // languages; the online one in the interface language, chosen at each call.
    static QList<StatusOption> statusOptions(bool online);
    // A drop-down label: the Arabic name, else the English one, else the id.
    static QString branchLabel(const BranchesModel& b);
    const QList<BranchesModel>& branches() const { return m_branches; }
    QString branchFilter() const { return m_branchFilter; }
    void _loadBranches(std::function<void()> done = {});
    void applyBranchFilter(const QString& branchId);

    StatusRequest statusRequest() const { return m_status; }
    const QList<LoginLogModel>& logs() const { return m_logs; }
    // "total_success", "total_failed", "total_locked", "today"; 0 when missing.
    int stat(const QString& key) const { return m_stats.value(key, 0); }
    const QMap<QString, int>& stats() const { return m_stats; }
    TextEditingController* searchController() { return &m_search; }
    QString statusFilter() const { return m_statusFilter; }
    QString dateFrom() const { return m_dateFrom; }
    QString dateTo() const { return m_dateTo; }
    int currentPage() const { return m_page; }
    int totalRecords() const { return m_total; }

    int totalPages() const;
    bool canGoNext() const { return (m_page + 1) * kPageSize < m_total; }
    bool canGoPrev() const { return m_page > 0; }
    // Any filter set: search text, status, either date, a branch.
    bool hasFilters() const;

    void loadData(bool reset = true);
    // The search field's text changed: loads from the first page.
    void applySearch(const QString& text);
    void applyStatusFilter(const QString& value);
    // "yyyy-MM-dd" each, or empty for no bound.
    void applyDateRange(const QString& from, const QString& to);
    void clearFilters();
    void nextPage();
    void prevPage();

    // Asks "Confirm Delete" and, on Delete, deletes and reloads.
    void requestDeleteOldLogs(int days);
    void deleteOldLogs(int days);

    // The texts of the deletion's confirmation and of its failure.
    static QString confirmTitle();
    static QString confirmMessage(int days);
    static QString deleteFailedMessage();

private:
    void setStatus(StatusRequest s) { m_status = s; }
    void setCurrentPage(int page) { m_page = page; }
    void setPage(QList<LoginLogModel> logs, int total);
    void setStats(QMap<QString, int> stats) { m_stats = std::move(stats); }
    void resetFilters();

    std::unique_ptr<LoginLogStore> m_store;
    QList<BranchesModel> m_branches;
    QString m_branchFilter;
    quint64 m_loadSeq = 0;
    StatusRequest m_status = StatusRequest::loading;
    QList<LoginLogModel> m_logs;
    QMap<QString, int> m_stats;
    TextEditingController m_search;
    QString m_statusFilter;
    QString m_dateFrom;
    QString m_dateTo;
    int m_page = 0;
    int m_total = 0;
    bool m_clearing = false;
};
