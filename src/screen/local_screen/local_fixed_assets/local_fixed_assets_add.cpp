/*
 * Wraps a fixed asset form page, driven by the add controller, in a margin-free layout that fills
 * the screen.
 */
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_add.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/fixed_assets/fixed_asset_form_page.h"

#include <QVBoxLayout>

LocalFixedAssetsAdd::LocalFixedAssetsAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalFixedAssetsAdd"));
    m_page = new FixedAssetFormPage(Services::find<FixedAssetsAddControllerImp>(), {});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The page was created without a parent; adding it to this widget's layout makes it a child,
    // deleted with the screen.
    root->addWidget(m_page);
}
