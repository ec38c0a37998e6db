/*
 * Builds the managers list from shared content and a set of calls bound to the view controller,
 * then keeps it current by refreshing on the controller's change signal.
 */
#include "screen/local_screen/local_managers/local_managers_view.h"

#include "controller/managers/managers_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/managers/managers_form_page.h"
#include "widget/managers/managers_list_content.h"
#include "widget/managers/managers_page_calls.h"

LocalManagersView::LocalManagersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalManagersView"));
    m_controller = Services::find<ManagersViewControllerImp>();
    QPointer<ManagersViewControllerImp> c = m_controller;
    m_content = new ManagersListContent(false, managersListCalls(c));
    placeManagersPage(this, AppSystem::Local, QStringLiteral("33"), m_content);
    // Without a controller there is no sender to connect; Qt drops the connection when either end
    // is destroyed.
    if (c) connect(c, &Controller::changed, m_content, &ManagersListContent::refresh);
}
