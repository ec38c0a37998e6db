#pragma once

#include "controller/home/home_dashboard_controller.h"
#include "data/data_source/local/home/local_home_data.h"

// The local system's start screen ("/localHome"): figures from the local
// database, read once when the dashboard opens.
class LocalHomeController : public HomeDashboardController {
    Q_OBJECT
public:
    explicit LocalHomeController(Clock clock = {}, QObject* parent = nullptr);

    bool isOnline() const override { return false; }
    void onInit() override;

    // Reads the figures of the user's type; each read stands on its own, so
    // one broken table leaves the others' figures intact.
    void loadKpiData();

private:
    LocalHomeData m_data;
};
