#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/store/advanced_reports_store.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// What the aging and cash-flow screens share: their store, the map last
// loaded and its load state, whether a print runs, and the online store's
// branch filter (the branches are read before the first load, and a picked
// branch, an id or "all", is kept and the report loaded again).
// Loads are not queued: each load empties the figures and only the newest
// one started is kept when it ends, so the screen never mixes two loads.
class AnalysisReportController : public Controller {
    Q_OBJECT
public:
    explicit AnalysisReportController(std::unique_ptr<AdvancedReportsStore> store, QObject* parent = nullptr);

    bool isOnline() const { return m_store->online(); }
    void onInit() override;

    StatusRequest statusRequest() const { return m_status; }
    bool isPrinting() const { return m_printing; }

    // The menu opened the screen again over an older page of it: load again,
    // as a fresh opening would.
    void onRevisit() override { onInit(); }
    virtual void printReport() = 0;

    // The online store's branch filter; none for the local one.
    BranchesMixin* branchesMixin() { return m_branches.get(); }
    BranchesMixin& branches() { return *m_branches; }
    QString selectedBranch() const { return m_selectedBranch; }
    void filterByBranch(const QString& branchId);

protected:
    // The screen's report, loaded again.
    virtual void reload() = 0;
    // An administrator's filter ("all" goes as ""), anybody else's own branch
    // ("" when none); "" for the local file.
    QString sentBranch() const;
    // None for "all"; else the first listed branch of that id by language
    // ("" when none matches).
    std::optional<QString> printedBranch() const;

    std::unique_ptr<AdvancedReportsStore> m_store;

    const QVariantMap& reportData() const { return m_data; }
    // A new load: empties the figures, shows loading; the load's number.
    quint64 startLoad();
    bool isCurrent(quint64 load) const { return m_loads.isNewest(load); }
    // Keeps what the load read, unless a newer load has started since.
    void finishLoad(quint64 load, StatusRequest status, const QVariantMap& data = {});
    void setPrinting(bool on);

private:
    std::unique_ptr<BranchesMixin> m_branches;
    QString m_selectedBranch = BranchesMixin::kAll;
    StatusRequest m_status = StatusRequest::none;
    QVariantMap m_data;
    bool m_printing = false;
    NewestLoad m_loads;
};
