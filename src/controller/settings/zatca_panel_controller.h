#pragma once

#include "core/functions/app_clock.h"
#include "core/class/controller.h"
#include "zatca_settings/services/einvoicing_status_store.h"
#include "zatca_settings/models/zatca_settings.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// The E-invoicing panel of both settings screens: the link switch, and the
// status read afresh from the system's store at every drawing (the local
// settings row, or the company server's answer).
class ZatcaPanelController : public Controller {
    Q_OBJECT
public:
    enum class System { Local, Online };
    enum class OnlineStatus { Loading, Active, Inactive };

    explicit ZatcaPanelController(std::unique_ptr<EinvoicingStatusStore> store, QObject* parent = nullptr);
    ~ZatcaPanelController() override;

    // Which panel the page draws: the local row's details, or the server's status.
    System system() const { return m_store->online() ? System::Online : System::Local; }
    // link_zatca, off while unset.
    bool linkZatca() const;
    void setLinkZatca(bool on);

    // Reads the status again: Loading until the store answers (the local one
    // at once); only the newest read counts. Local: the previous row stays
    // shown until then (none before the first read).
    void refreshStatus();
    const std::optional<ZatcaSettings>& localSettings() const { return m_status.settings; }
    bool localActive() const { return m_status.active; }
    OnlineStatus onlineStatus() const {
        if (m_reading) return OnlineStatus::Loading;
        return m_status.active ? OnlineStatus::Active : OnlineStatus::Inactive;
    }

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
    std::unique_ptr<EinvoicingStatusStore> m_store;
    EinvoicingStatus m_status;
    bool m_reading = true;
    int m_request = 0;
};
