/*
 * Puts the shared user list content into an online page and refreshes it whenever the controller
 * signals a change. Without a registered controller that connection is skipped.
 */
#include "screen/online_screen/online_managers/online_managers_view.h"

#include "controller/managers/managers_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/managers/managers_form_page.h"
#include "widget/managers/managers_list_content.h"
#include "widget/managers/managers_page_calls.h"

OnlineManagersView::OnlineManagersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineManagersView"));
    m_controller = Services::find<ManagersViewControllerImp>();
    QPointer<ManagersViewControllerImp> c = m_controller;
    m_content = new ManagersListContent(true, managersListCalls(c));
    placeManagersPage(this, AppSystem::Online, QStringLiteral("33"), m_content);
    // With the content as receiver, Qt drops the connection when the content is destroyed.
    if (c) connect(c, &Controller::changed, m_content, &ManagersListContent::refresh);
}
