#pragma once

#include "controller/login_log/login_log_controller_base.h"
#include "data/data_source/local/auth_data/local_login_log_data.h"

// The local login log: reads table login_log on the shared database. A load
// that fails keeps the rows, counts and total of the previous one under the
// failure layer.
class LocalLoginLogController : public LoginLogControllerBase {
    Q_OBJECT
public:
    explicit LocalLoginLogController(QObject* parent = nullptr) : LoginLogControllerBase(parent) {}

    // Tests fix the present.
    void setClock(LocalLoginLogData::Clock clock) { m_data = LocalLoginLogData(std::move(clock)); }

    static QList<StatusOption> statusOptions();

    void loadData(bool reset = true) override;
    void deleteOldLogs(int days) override;

private:
    LocalLoginLogData m_data;
};
