#pragma once

#include "core/class/controller.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Crud;

// The administrators' list of the company's devices: counts by status, a
// filter, and the approve, reject and block actions.
class DevicesManagementController : public Controller {
    Q_OBJECT
public:
    static inline const QString kAll = QStringLiteral("all");
    static inline const QString kPending = QStringLiteral("pending");
    static inline const QString kApproved = QStringLiteral("approved");
    static inline const QString kBlocked = QStringLiteral("blocked");

    explicit DevicesManagementController(QObject* parent = nullptr);

    void onInit() override;

    bool isBusy() const { return m_busy; }
    QString filter() const { return m_filter; }
    const QVariantList& allDevices() const { return m_all; }
    const QVariantList& filteredDevices() const { return m_filtered; }
    int count(const QString& status) const { return m_counts.value(status, 0); }

    void loadDevices();
    void changeFilter(const QString& key);
    void approveDevice(int deviceId);
    void rejectDevice(int deviceId);
    void blockDevice(int deviceId);

    void _applyFilter();
    void _doAction(int deviceId, const QString& action);
    static int _adminId();

    // A device's number as the actions send it: "id" read as text, 0 when not a number.
    static int deviceIdOf(const QVariantMap& device);
    // Which buttons a row of this status shows.
    static bool showsApprove(const QString& status) { return status != kApproved; }
    static bool showsReject(const QString& status) { return status == kPending; }
    static bool showsBlock(const QString& status) { return status != kBlocked; }
    // "yyyy-MM-dd" of a date-time text; "—" when empty; the text itself when it is no date.
    static QString dateCell(const QString& createdAt);

private:
    Crud* crud();

    Crud* m_ownCrud = nullptr;
    bool m_busy = false;
    QString m_filter = kAll;
    QVariantList m_all;
    QVariantList m_filtered;
    QHash<QString, int> m_counts;
};
