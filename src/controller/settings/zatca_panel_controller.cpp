#include "controller/settings/zatca_panel_controller.h"

#include "core/class/crud_outcome.h"
#include "core/constant/settings_keys.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "zatca_settings/services/zatca_database.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QMetaType>
#include <QPointer>

ZatcaPanelController::ZatcaPanelController(System system, QObject* parent)
    : Controller(parent), m_system(system) {
    if (system == System::Local) m_database = std::make_unique<ZatcaDatabase>();
}

ZatcaPanelController::~ZatcaPanelController() = default;

bool ZatcaPanelController::linkZatca() const { return prefs().getBool(SettingsKeys::linkZatca, false); }

void ZatcaPanelController::setLinkZatca(bool on) {
    prefs().setBool(SettingsKeys::linkZatca, on);
    Q_EMIT changed();
    Q_EMIT appRebuildRequested();
}

void ZatcaPanelController::refreshLocalStatus() {
    if (!m_database) return;
    m_local = m_database->getSettings();
    Q_EMIT statusChanged();
}

void ZatcaPanelController::refreshOnlineStatus() {
    m_online = OnlineStatus::Loading;
    Q_EMIT statusChanged();
    const int request = ++m_onlineRequest;
    QPointer<ZatcaPanelController> self(this);
    ZatcaWebService::getSettings(this, [self, request](const QVariantMap& answer) {
        // Only the newest drawing's answer counts.
        if (!self || request != self->m_onlineRequest) return;
        self->m_online = isOnlineActive(answer) ? OnlineStatus::Active : OnlineStatus::Inactive;
        Q_EMIT self->statusChanged();
    });
}

bool ZatcaPanelController::isOnlineActive(const QVariantMap& answer) {
    if (!CrudOutcome::succeeded(answer)) return false;
    const QVariant data = answer.value(QStringLiteral("data"));
    if (data.typeId() != QMetaType::QVariantMap) return false;
    const QVariant active = data.toMap().value(QStringLiteral("isActive"));
    // The text "1" is not the number 1: the sales paths read it the same way.
    switch (active.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return active.toLongLong() == 1;
    case QMetaType::Double:
        return JsonRead::safeDouble(active) == 1.0;
    default:
        return false;
    }
}

QString ZatcaPanelController::_formatDate(const QDateTime& lastSync, const QDateTime& now) {
    const qint64 minutes = lastSync.secsTo(now) / 60;
    const QString since = txt("1624") + QLatin1Char(' ');
    if (minutes < 60) return since + QString::number(minutes) + QLatin1Char(' ') + txt("1625");
    const qint64 hours = minutes / 60;
    if (hours < 24) return since + QString::number(hours) + QLatin1Char(' ') + txt("1626");
    const qint64 days = hours / 24;
    if (days < 7) return since + QString::number(days) + QLatin1Char(' ') + txt("1028");
    return lastSync.date().toString(QStringLiteral("yyyy-MM-dd"));
}
