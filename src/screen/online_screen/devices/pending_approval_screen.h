#pragma once

#include "controller/devices/pending_approval_controller.h"

#include <QPointer>
#include <QWidget>

class BusyButton;
class QLabel;
class QPushButton;
class StatusAnimation;

// "/pendingApproval": a full page (no main layout) telling the user that
// this device awaits an administrator's approval while its controller asks
// the company server at a fixed interval.
class PendingApprovalScreen : public QWidget {
    Q_OBJECT
public:
    explicit PendingApprovalScreen(QWidget* parent = nullptr);

    BusyButton* checkNowButton() const { return m_check; }
    QPushButton* backButton() const { return m_back; }
    QLabel* statusLine() const { return m_status; }

private:
    void refresh();

    QPointer<PendingApprovalController> m_controller;
    StatusAnimation* m_ring = nullptr;
    QLabel* m_status = nullptr;
    BusyButton* m_check = nullptr;
    QPushButton* m_back = nullptr;
};
