#pragma once

#include "controller/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"

#include <QString>
#include <QVariantMap>

class BranchesMixin;

// What the aging and cash-flow screens share: the map last loaded and its
// load state, whether a print runs, and the online twins' branch filter.
// Loads are not queued: each load empties the figures and only the newest
// one started is kept when it ends, so the screen never mixes two loads.
class AnalysisReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    StatusRequest statusRequest() const { return m_status; }
    bool isPrinting() const { return m_printing; }

    // The menu opened the screen again over an older page of it: load again,
    // as a fresh opening would.
    void onRevisit() override { onInit(); }
    virtual void printReport() = 0;

    // The online twins' branch filter; none for the local ones.
    virtual BranchesMixin* branchesMixin() { return nullptr; }
    virtual QString selectedBranch() const { return QStringLiteral("all"); }
    virtual void filterByBranch(const QString&) {}

protected:
    const QVariantMap& reportData() const { return m_data; }
    // A new load: empties the figures, shows loading; the load's number.
    quint64 startLoad();
    bool isCurrent(quint64 load) const { return m_loads.isNewest(load); }
    // Keeps what the load read, unless a newer load has started since.
    void finishLoad(quint64 load, StatusRequest status, const QVariantMap& data = {});
    void setPrinting(bool on);

private:
    StatusRequest m_status = StatusRequest::none;
    QVariantMap m_data;
    bool m_printing = false;
    NewestLoad m_loads;
};
