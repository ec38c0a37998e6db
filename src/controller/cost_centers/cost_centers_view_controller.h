#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/cost_center_model.h"
#include "data/store/cost_centers_store.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The cost-center tree of either system over its store: the loaded centers,
// the search and the inactive switch, the tree the page draws, the way to
// the add, edit, report and performance screens, and the delete's question.
// With a store whose centers belong to branches, the tree is scoped by the
// selected branch. Only the newest load started may change the tree.
class CostCentersViewControllerImp : public Controller {
    Q_OBJECT
public:
    explicit CostCentersViewControllerImp(std::unique_ptr<CostCentersStore> store, QObject* parent = nullptr);

    bool isOnline() const { return m_store->online(); }
    // The page offers the branch filter.
    bool hasBranches() const { return m_store->branches(); }
    StatusRequest statusRequest() const { return m_status; }
    const QList<CostCenterModel>& costCenters() const { return m_centers; }
    const QList<CostCenterModel>& rootCostCenters() const { return m_roots; }
    const QString& searchQuery() const { return m_search; }
    bool showInactive() const { return m_showInactive; }

    void onInit() override;
    // Reloads; `done` runs once the load has ended (a save waits for it).
    void getData(std::function<void()> done = {});
    void onRevisit() override { getData(); }
    // "all" or nothing selects every branch.
    void filterByBranch(const std::optional<QString>& branchId);

    // With a store that has branches only.
    BranchesMixin& branches() { return *m_branches; }
    const BranchesMixin& branches() const { return *m_branches; }

    void search(const QString& text);
    void toggleShowInactive();
    void buildTree();

    void goToAddCostCenter();
    // Administrators only.
    void goToEditCostCenter(const CostCenterModel& center);
    void goToReport(const CostCenterModel& center);
    void goToPerformance();
    // Administrators only: asks, then deletes through the store.
    void deleteCostCenter(const QString& id);

    QString viewRoute() const;
    QString addRoute() const;
    QString editRoute() const;
    QString reportRoute() const;
    QString performanceRoute() const;

private:
    // The store decides; a refusal or no answer says why in a dialog and
    // leaves the tree as it was.
    void performDelete(const QString& id);
    void setStatus(StatusRequest s) { m_status = s; }
    void clearLists();
    void setCenters(QList<CostCenterModel> centers);
    // Takes the deleted center out of the loaded list and rebuilds the tree.
    void dropDeleted(const QString& id);

    std::unique_ptr<CostCentersStore> m_store;
    // Made only for a store whose centers belong to branches.
    std::unique_ptr<BranchesMixin> m_branches;
    NewestLoad m_loads;
    StatusRequest m_status = StatusRequest::none;
    QList<CostCenterModel> m_centers;
    // id -> place in m_centers, kept for the search's ancestor walk.
    QHash<qint64, int> m_positions;
    QList<CostCenterModel> m_roots;
    QString m_search;
    bool m_showInactive = false;
};

using CostCentersViewController = CostCentersViewControllerImp;
