#pragma once

#include "core/class/controller.h"

#include <QTimer>

// The pending-approval page: asks the company server at a fixed interval
// whether this device has been approved or blocked, and goes back to the
// sign-in page when either happens or when the user asks to.
class PendingApprovalController : public Controller {
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 15000;
    static constexpr int kRequestTimeoutMs = 10000;

    explicit PendingApprovalController(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    bool isChecking() const { return m_checking; }
    bool isPolling() const { return m_timer.isActive(); }
    int pollIntervalMs() const { return m_timer.interval(); }
    int requestTimeoutMs() const { return m_timeoutMs; }

    void checkStatus();
    void goBackToLogin();

    // Intervals for controllers made from now on (tests shorten them; the
    // route's binding makes the controller itself). Zero or less restores the default.
    static void setDefaultIntervals(int pollMs, int timeoutMs);

private:
    void _startPolling();
    void stopAndLeave();

    QTimer m_timer;
    int m_timeoutMs;
    bool m_checking = false;
};
