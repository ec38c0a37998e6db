#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/cost_center_model.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// What the local and online cost-center trees share: the loaded centers, the
// search and the inactive switch, the tree the page draws, the way to the
// add, edit, report and performance screens, and the delete's question.
class CostCentersViewController : public Controller {
    Q_OBJECT
public:
    CostCentersViewController(bool online, QObject* parent = nullptr);

    bool isOnline() const { return m_online; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<CostCenterModel>& costCenters() const { return m_centers; }
    const QList<CostCenterModel>& rootCostCenters() const { return m_roots; }
    const QString& searchQuery() const { return m_search; }
    bool showInactive() const { return m_showInactive; }

    // Reloads; `done` runs once the load has ended (a save waits for it).
    virtual void getData(std::function<void()> done = {}) = 0;
    void onRevisit() override { getData(); }

    void search(const QString& text);
    void toggleShowInactive();
    void buildTree();

    void goToAddCostCenter();
    // Administrators only.
    void goToEditCostCenter(const CostCenterModel& center);
    void goToReport(const CostCenterModel& center);
    void goToPerformance();
    // Administrators only: asks, then deletes through the data source.
    void deleteCostCenter(const QString& id);

    QString viewRoute() const;
    QString addRoute() const;
    QString editRoute() const;
    QString reportRoute() const;
    QString performanceRoute() const;

protected:
    virtual void performDelete(const QString& id) = 0;
    void setStatus(StatusRequest s) { m_status = s; }
    void clearLists();
    void setCenters(QList<CostCenterModel> centers);
    // Takes the deleted center out of the loaded list and rebuilds the tree.
    void dropDeleted(const QString& id);

private:
    bool m_online;
    StatusRequest m_status = StatusRequest::none;
    QList<CostCenterModel> m_centers;
    // id -> place in m_centers, kept for the search's ancestor walk.
    QHash<qint64, int> m_positions;
    QList<CostCenterModel> m_roots;
    QString m_search;
    bool m_showInactive = false;
};
