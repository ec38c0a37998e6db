#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/login_log_model.h"

#include <QList>
#include <QMap>
#include <QString>

// What the local and the online login log share: the filters, the page, the
// rows of that page, the four counts and the pruning menu. The two differ
// only in where a load and a deletion go.
class LoginLogControllerBase : public Controller {
    Q_OBJECT
public:
    static constexpr int kPageSize = 30;
    static constexpr int kMaxPages = 99999;

    struct StatusOption {
        QString value;
        QString label;
    };

    explicit LoginLogControllerBase(QObject* parent = nullptr);

    void onInit() override { loadData(); }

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
    // Any filter set: search text, status, either date (and, online, a branch).
    virtual bool hasFilters() const;

    virtual void loadData(bool reset = true) = 0;
    // The search field's text changed: loads from the first page.
    void applySearch(const QString& text);
    void applyStatusFilter(const QString& value);
    // "yyyy-MM-dd" each, or empty for no bound.
    void applyDateRange(const QString& from, const QString& to);
    virtual void clearFilters();
    void nextPage();
    void prevPage();

    // Asks "Confirm Delete" and, on Delete, deletes and reloads.
    void requestDeleteOldLogs(int days);
    virtual void deleteOldLogs(int days) = 0;

    // The texts of the deletion's confirmation and of its failure.
    static QString confirmTitle();
    static QString confirmMessage(int days);
    static QString deleteFailedMessage();

protected:
    void setStatus(StatusRequest s) { m_status = s; }
    void setCurrentPage(int page) { m_page = page; }
    void setPage(QList<LoginLogModel> logs, int total);
    void setStats(QMap<QString, int> stats) { m_stats = std::move(stats); }
    void resetFilters();
    // Reads rows; throws JsonRead::RecordReadError on a malformed one.
    static QList<LoginLogModel> readLogs(const QList<QVariantMap>& rows);

private:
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
