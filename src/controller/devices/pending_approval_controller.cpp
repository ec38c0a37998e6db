/*
 * Polls the server with the stored username and device id until the answer is approved or blocked,
 * then stops the timer and leaves for the sign-in page. Timer ticks and direct calls both enter
 * through checkStatus, where one flag keeps a second request from starting while the first is
 * unanswered. Failed requests, unreadable replies and undecided statuses leave the timer running,
 * so the next tick asks again.
 */
#include "controller/devices/pending_approval_controller.h"

#include "controller/auth/auth_navigation.h"
#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/snackbar_service.h"
#include "data/data_source/remote/auth/direct_form_post.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Read only when a controller is constructed, so a later change does not reach one that already
// exists.
int g_pollMs = PendingApprovalController::kPollIntervalMs;
int g_timeoutMs = PendingApprovalController::kRequestTimeoutMs;

void logCheckError(const QString& error) {
    Console::print(QStringLiteral("⚠️ PendingApprovalController.checkStatus error: ") + error);
}
}  // namespace

void PendingApprovalController::setDefaultIntervals(int pollMs, int timeoutMs) {
    // Each value falls back on its own: (50, 0) gives a 50 ms poll with the default 10000 ms
    // timeout.
    g_pollMs = pollMs > 0 ? pollMs : kPollIntervalMs;
    g_timeoutMs = timeoutMs > 0 ? timeoutMs : kRequestTimeoutMs;
}

PendingApprovalController::PendingApprovalController(QObject* parent) : Controller(parent), m_timeoutMs(g_timeoutMs) {
    m_timer.setInterval(g_pollMs);
    connect(&m_timer, &QTimer::timeout, this, &PendingApprovalController::checkStatus);
}

void PendingApprovalController::onInit() { _startPolling(); }

void PendingApprovalController::onClose() { m_timer.stop(); }

// QTimer waits a full interval before its first tick, so the first automatic check comes 15
// seconds after onInit with the default setting.
void PendingApprovalController::_startPolling() { m_timer.start(); }

void PendingApprovalController::stopAndLeave() {
    // Stopped before the navigation is requested, so no further tick starts a check while the page
    // is being left.
    m_timer.stop();
    AuthNavigation::replaceStackLater(QStringLiteral("/systemLogin"));
}

void PendingApprovalController::goBackToLogin() { stopAndLeave(); }

void PendingApprovalController::checkStatus() {
    if (m_checking) return;
    m_checking = true;
    Q_EMIT changed();
    const QVariantMap fields{{QStringLiteral("username"), prefs().getString(QStringLiteral("pending_username"))},
                             {QStringLiteral("device_id"), prefs().getString(QStringLiteral("pending_device_id"))}};
    DirectFormPost::post(AppLink::devicesCheckStatus(), fields, m_timeoutMs, this, [this](const DirectPostResult& r) {
        // Cleared ahead of the branches because several of them return early; if it stayed set,
        // later checks would stop at the guard above.
        m_checking = false;
        if (r.outcome != DirectPostResult::Outcome::Replied) {
            logCheckError(r.error);
            Q_EMIT changed();
            return;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(r.body, &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject()) {
            // Malformed JSON is logged with the parser's own text; well-formed JSON of another
            // shape, such as [], gets the fixed text.
            logCheckError(err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("not a JSON object"));
            Q_EMIT changed();
            return;
        }
        const QJsonObject reply = doc.object();
        const QString deviceStatus = reply.value(QStringLiteral("device_status")).toString();
        const bool success = CrudOutcome::succeeded(reply);
        // Approval needs both the success mark and the status, whereas "blocked" below is acted on
        // by the status alone.
        if (success && deviceStatus == QLatin1String("approved")) {
            SnackbarService::success(translateDatabase(QStringLiteral("تمت الموافقة"), QStringLiteral("Approved")),
                                     translateDatabase(QStringLiteral("تمت الموافقة على جهازك، يمكنك تسجيل الدخول."),
                                                       QStringLiteral("Your device has been approved. You can now log in.")),
                                     3000);
            stopAndLeave();
            return;
        }
        if (deviceStatus == QLatin1String("blocked")) {
            SnackbarService::failure(translateDatabase(QStringLiteral("جهاز محظور"), QStringLiteral("Device Blocked")),
                                     translateDatabase(QStringLiteral("تم حظر هذا الجهاز. تواصل مع المسؤول."),
                                                       QStringLiteral("This device has been blocked. Contact your admin.")),
                                     4000);
            stopAndLeave();
            return;
        }
        // Still undecided: listeners learn that the check has ended, and polling goes on.
        Q_EMIT changed();
    });
}
