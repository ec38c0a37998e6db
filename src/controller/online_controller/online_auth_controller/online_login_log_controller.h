#pragma once

#include "controller/login_log/login_log_controller_base.h"
#include "data/data_source/remote/auth_data/online_login_log_data.h"
#include "data/model/branches_model.h"

class QJsonObject;

// The company server's login log, filtered by branch besides. It keeps its
// own branch list and choice (no BranchesMixin, no default branch). A list
// request that fails or is refused shows the failure layer rather than an
// empty table, and of overlapping loads only the newest is shown.
class OnlineLoginLogController : public LoginLogControllerBase {
    Q_OBJECT
public:
    explicit OnlineLoginLogController(QObject* parent = nullptr);

    // The branch list first, then the first load.
    void onInit() override;

    // Labels in the interface language, chosen at each call.
    static QList<StatusOption> statusOptions();

    const QList<BranchesModel>& branches() const { return m_branches; }
    QString branchFilter() const { return m_branchFilter; }
    bool hasFilters() const override;

    void _loadBranches(std::function<void()> done = {});
    void applyBranchFilter(const QString& branchId);
    void clearFilters() override;
    void loadData(bool reset = true) override;
    void deleteOldLogs(int days) override;

    // A drop-down label: the Arabic name, else the English one, else the id.
    static QString branchLabel(const BranchesModel& b);

private:
    struct Load {
        quint64 seq = 0;
        int answers = 0;
        CrudResult list;
        CrudResult stats;
    };
    void finishLoad(const Load& load);
    static QMap<QString, int> statsOf(const QJsonObject& data);

    OnlineLoginLogData m_data;
    QList<BranchesModel> m_branches;
    QString m_branchFilter;
    quint64 m_loadSeq = 0;
    Load m_pending;
};
