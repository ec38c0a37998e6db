#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/home/home_dashboard_controller.h"
#include "data/data_source/remote/home/online_home_data.h"

#include <functional>

// The online system's start screen ("/onlineHome"): the local dashboard's
// twin whose figures come from four lists of the current branch. Cards and
// figures wait for the branch set-up; the clock does not.
class OnlineHomeController : public HomeDashboardController {
    Q_OBJECT
public:
    explicit OnlineHomeController(Clock clock = {}, QObject* parent = nullptr);

    bool isOnline() const override { return true; }
    void onInit() override;

    // The requests of the user's type, one after another; a request that
    // fails or a reply that cannot be read leaves its figures unread.
    void loadKpiData();

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

private:
    using Step = std::function<void(std::function<void()> next)>;
    void runSteps(QList<Step> steps);

    BranchesMixin m_branches{this};
    OnlineHomeData m_data;
    bool m_kpiStarted = false;
};
