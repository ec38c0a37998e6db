/*
 * Puts the dashboard, fed by the registered controller, inside the online frame and lets that
 * frame fill the widget.
 */
#include "screen/online_screen/home/online_home.h"

#include "controller/home/home_dashboard_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/home/home_dashboard_view.h"

#include <QVBoxLayout>

OnlineHome::OnlineHome(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineHome"));
    m_dashboard = new HomeDashboardView(Services::find<HomeDashboardController>());
    // The dashboard reaches the screen through the frame, so only the frame is added to the layout
    // below.
    auto* frame = new CustomOnlineMainLayout(m_dashboard, {.showBackButton = false, .title = QString()});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}
