/*
 * Wraps the fixed assets register page, driven by the view controller, in a margin-free layout
 * that fills the screen.
 */
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_view.h"

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/fixed_assets/fixed_assets_register_page.h"

#include <QVBoxLayout>

LocalFixedAssetsView::LocalFixedAssetsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalFixedAssetsView"));
    m_page = new FixedAssetsRegisterPage(Services::find<FixedAssetsViewControllerImp>(), {});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The page was created without a parent; adding it to this widget's layout makes it a child,
    // deleted with the screen.
    root->addWidget(m_page);
}
