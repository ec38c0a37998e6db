#pragma once

#include "controller/online_controller/devices/devices_management_controller.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

// "/devicesManagement": the company's devices with counters by status, a
// filter and the approve, reject and block buttons of each row.
class DevicesManagementScreen : public QWidget {
    Q_OBJECT
public:
    explicit DevicesManagementScreen(QWidget* parent = nullptr);

    // The row of the device with this id, or nullptr (rows carry the
    // property "deviceId"; their buttons are named approve, reject, block).
    QWidget* rowOf(int deviceId) const;

private:
    void refresh();
    QWidget* buildStats(QWidget* parent) const;
    QWidget* buildFilterBar(QWidget* parent);
    QWidget* buildTable(QWidget* parent);

    QPointer<DevicesManagementController> m_controller;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    QWidget* m_content = nullptr;
};
