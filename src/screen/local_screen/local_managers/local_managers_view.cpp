#include "screen/local_screen/local_managers/local_managers_view.h"

#include "controller/local_controller/local_managers_controller/local_view_managers_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/managers/managers_list_content.h"
#include "widget/managers/managers_page_calls.h"

#include <QVBoxLayout>

LocalManagersView::LocalManagersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalManagersView"));
    m_controller = Services::find<LocalViewManagersControllerImp>();
    QPointer<LocalViewManagersControllerImp> c = m_controller;
    m_content = new ManagersListContent(false, managersListCalls(c));
    auto* frame = new CustomLocalMainLayout(m_content, {.showBackButton = true, .title = QStringLiteral("33")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (c) connect(c, &Controller::changed, m_content, &ManagersListContent::refresh);
}
