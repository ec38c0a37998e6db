/*
 * Fetches the device list, tallies it by status and keeps a second, filtered list for display. A
 * successful load replaces the full list, recounts it and applies the current filter again before
 * listeners are told through changed(). Approve, reject and block share one request path, which
 * edits no row itself: a successful answer triggers a fresh load, so rows and counts come from the
 * server's reply.
 */
#include "controller/devices/devices_management_controller.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/snackbar_service.h"
#include "data/data_source/remote/auth/devices_service.h"
#include "core/functions/json_read.h"

#include <QDateTime>

DevicesManagementController::DevicesManagementController(QObject* parent) : Controller(parent) {
    m_counts = {{kPending, 0}, {kApproved, 0}, {kBlocked, 0}};
}

void DevicesManagementController::onInit() { loadDevices(); }

// Prefers the shared instance, looked up again on each call. Without one, a private instance is
// made on first need, reused afterwards and owned by this controller as its QObject parent.
Crud* DevicesManagementController::crud() {
    if (Crud* c = Crud::get()) return c;
    if (!m_ownCrud) m_ownCrud = new Crud(this);
    return m_ownCrud;
}

int DevicesManagementController::_adminId() {
    bool ok = false;
    const int id = prefs().getString(QStringLiteral("id")).toInt(&ok);
    return ok ? id : 0;
}

int DevicesManagementController::deviceIdOf(const QVariantMap& device) {
    bool ok = false;
    // Going through text accepts an id held as a number or as a string: 12 and "12" both give 12.
    const int id = device.value(QStringLiteral("id")).toString().toInt(&ok);
    return ok ? id : 0;
}

QString DevicesManagementController::dateCell(const QString& createdAt) {
    const QString t = createdAt.trimmed();
    if (t.isEmpty()) return QStringLiteral("—");
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The day is taken as written, with no conversion to local time: "2024-05-01T23:30:00Z" gives
    // "2024-05-01" in any time zone.
    if (d.isValid()) return d.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QDate day = QDate::fromString(t, Qt::ISODate);
    if (day.isValid()) return day.toString(QStringLiteral("yyyy-MM-dd"));
    return t;
}

// A failed load is only logged and leaves the previous rows and counts in place; the busy flag is
// cleared on both outcomes.
void DevicesManagementController::loadDevices() {
    m_busy = true;
    Q_EMIT changed();
    DevicesService(crud()).listDevices(_adminId(), this, [this](const QVariantMap& reply) {
        if (CrudOutcome::succeeded(reply)) {
            m_all.clear();
            for (const QVariant& d : reply.value(QStringLiteral("data")).toList()) m_all.append(d.toMap());
            m_counts = {{kPending, 0}, {kApproved, 0}, {kBlocked, 0}};
            for (const QVariant& d : std::as_const(m_all)) {
                const QString status = JsonRead::textOrNull(d.toMap(), QStringLiteral("status")).value_or(QString());
                // The contains check keeps operator[] from inserting unknown statuses. Two pending
                // rows, one blocked and one of another status count as 2, 0 and 1, while the "all"
                // filter still lists four.
                if (m_counts.contains(status)) ++m_counts[status];
            }
            _applyFilter();
        } else {
            Console::print(QStringLiteral("DevicesManagementController.loadDevices: ") +
                           reply.value(QStringLiteral("message")).toString());
        }
        m_busy = false;
        Q_EMIT changed();
    });
}

void DevicesManagementController::_applyFilter() {
    if (m_filter == kAll) {
        m_filtered = m_all;
        return;
    }
    m_filtered.clear();
    for (const QVariant& d : std::as_const(m_all))
        if (JsonRead::textOrNull(d.toMap(), QStringLiteral("status")).value_or(QString()) == m_filter) m_filtered.append(d);
}

// The key is not checked: one that matches no device's status gives an empty list.
void DevicesManagementController::changeFilter(const QString& key) {
    m_filter = key;
    _applyFilter();
    Q_EMIT changed();
}

void DevicesManagementController::approveDevice(int deviceId) { _doAction(deviceId, QStringLiteral("approve")); }
void DevicesManagementController::rejectDevice(int deviceId) { _doAction(deviceId, QStringLiteral("reject")); }
void DevicesManagementController::blockDevice(int deviceId) { _doAction(deviceId, QStringLiteral("block")); }

void DevicesManagementController::_doAction(int deviceId, const QString& action) {
    DevicesService(crud()).deviceAction(action, _adminId(), deviceId, this, [this](const QVariantMap& reply) {
        const QString message = reply.value(QStringLiteral("message")).toString();
        if (CrudOutcome::succeeded(reply)) {
            // An empty server message falls back to a general text here; the error dialog below
            // shows the message as received.
            SnackbarService::success(translateDatabase(QStringLiteral("تم"), QStringLiteral("Done")),
                                     message.isEmpty() ? translateDatabase(QStringLiteral("تمت العملية بنجاح"),
                                                                           QStringLiteral("Action completed"))
                                                       : message,
                                     2000);
            loadDevices();
            return;
        }
        CustomDefaultDialogs::error(translateDatabase(QStringLiteral("خطأ"), QStringLiteral("Error")), message);
    });
}
