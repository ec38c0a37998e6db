/*
 * Keeps the link switch in the preferences and fetches the e-invoicing status from the store,
 * announcing the first with changed() and the second with statusChanged(). Status requests are
 * numbered, so a late answer to an older one is dropped.
 */
#include "controller/settings/zatca_panel_controller.h"

#include "core/constant/settings_keys.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"

ZatcaPanelController::ZatcaPanelController(std::unique_ptr<EinvoicingStatusStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

ZatcaPanelController::~ZatcaPanelController() = default;

bool ZatcaPanelController::linkZatca() const { return prefs().getBool(SettingsKeys::linkZatca, false); }

void ZatcaPanelController::setLinkZatca(bool on) {
    prefs().setBool(SettingsKeys::linkZatca, on);
    Q_EMIT changed();
    Q_EMIT appRebuildRequested();
}

void ZatcaPanelController::refreshStatus() {
    // Raised and announced before the store is asked, so the panel can show that a reading runs;
    // it stays up until the newest request is answered.
    m_reading = true;
    Q_EMIT statusChanged();
    // With requests 4 and 5 both out, the answer to 4 finds m_request at 5 and is ignored,
    // whichever arrives first.
    const int request = ++m_request;
    m_store->status({this, [this, request](StoreAnswer<EinvoicingStatus> a) {
                             // Only the newest drawing's answer counts.
                             if (request != m_request) return;
                             m_status = std::move(a.value);
                             m_reading = false;
                             Q_EMIT statusChanged();
                         }});
}

QString ZatcaPanelController::_formatDate(const QDateTime& lastSync, const QDateTime& now) {
    // Each division rounds down: 59 minutes 59 seconds gives 59, 90 minutes gives 1 hour and 47
    // hours gives 1 day. From 7 full days on, the date itself is shown.
    const qint64 minutes = lastSync.secsTo(now) / 60;
    const QString since = txt("1624") + QLatin1Char(' ');
    if (minutes < 60) return since + QString::number(minutes) + QLatin1Char(' ') + txt("1625");
    const qint64 hours = minutes / 60;
    if (hours < 24) return since + QString::number(hours) + QLatin1Char(' ') + txt("1626");
    const qint64 days = hours / 24;
    if (days < 7) return since + QString::number(days) + QLatin1Char(' ') + txt("1028");
    return lastSync.date().toString(QStringLiteral("yyyy-MM-dd"));
}
