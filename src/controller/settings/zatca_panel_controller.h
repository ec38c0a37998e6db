#pragma once

#include "core/functions/app_clock.h"
#include "core/class/controller.h"
#include "zatca_settings/models/zatca_settings.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class ZatcaDatabase;

// The E-invoicing panel of both settings screens: the link switch, and the
// status read afresh at every drawing (local settings row, or the company
// server's answer).
class ZatcaPanelController : public Controller {
    Q_OBJECT
public:
    enum class System { Local, Online };
    enum class OnlineStatus { Loading, Active, Inactive };

    explicit ZatcaPanelController(System system, QObject* parent = nullptr);
    ~ZatcaPanelController() override;

    System system() const { return m_system; }
    // link_zatca, off while unset.
    bool linkZatca() const;
    void setLinkZatca(bool on);

    // Local: reads the settings row again; the previous result stays shown
    // until then (none before the first read).
    void refreshLocalStatus();
    const std::optional<ZatcaSettings>& localSettings() const { return m_local; }
    bool localActive() const { return m_local && m_local->isActive; }

    // Online: asks the server again, Loading until it answers.
    void refreshOnlineStatus();
    OnlineStatus onlineStatus() const { return m_online; }
    // Active only for "status" "success" with data.isActive the number 1.
    static bool isOnlineActive(const QVariantMap& answer);

    // How long ago the last synchronisation was, in whole units cut down:
    // minutes under an hour, hours under a day, days under a week, else the
    // date (yyyy-MM-dd).
    static QString _formatDate(const QDateTime& lastSync, const QDateTime& now = AppClock::now());

Q_SIGNALS:
    void appRebuildRequested();
    // A status read completed: only the status part is drawn again (a whole
    // redraw would start another read).
    void statusChanged();

private:
    System m_system;
    std::unique_ptr<ZatcaDatabase> m_database;
    std::optional<ZatcaSettings> m_local;
    OnlineStatus m_online = OnlineStatus::Loading;
    int m_onlineRequest = 0;
};
