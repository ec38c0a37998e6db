/*
 * Wraps a fixed asset form page, driven by the edit controller, in a margin-free layout that fills
 * the screen.
 */
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_edit.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/fixed_assets/fixed_asset_form_page.h"

#include <QVBoxLayout>

LocalFixedAssetsEdit::LocalFixedAssetsEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalFixedAssetsEdit"));
    m_page = new FixedAssetFormPage(Services::find<FixedAssetsEditControllerImp>(), {});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The page was created without a parent; adding it to this widget's layout makes it a child,
    // deleted with the screen.
    root->addWidget(m_page);
}
