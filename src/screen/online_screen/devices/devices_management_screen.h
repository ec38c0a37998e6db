#pragma once

#include "controller/devices/devices_management_controller.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class CustomDataTable;
class QLabel;
class QPushButton;

// "/devicesManagement": the company's devices with counters by status, a
// filter and the approve, reject and block actions of each row, in the
// kit's table (rows keyed by device id; the actions are named approve,
// reject and block).
class DevicesManagementScreen : public QWidget {
    Q_OBJECT
public:
    explicit DevicesManagementScreen(QWidget* parent = nullptr);

    CustomDataTable* table() const { return m_table; }
    // The table row of the device with this id, or -1.
    int rowOf(int deviceId) const;

    // Columns of the table.
    enum Column { Employee, Device, Status, Date, Actions };

private:
    void refresh();
    QWidget* buildStats(QWidget* parent);
    QWidget* buildFilterBar(QWidget* parent);

    QPointer<DevicesManagementController> m_controller;
    QWidget* m_loading = nullptr;
    QWidget* m_content = nullptr;
    CustomDataTable* m_table = nullptr;
    QLabel* m_empty = nullptr;
    QHash<QString, QLabel*> m_counts;
    QHash<QString, QPushButton*> m_chips;
};
