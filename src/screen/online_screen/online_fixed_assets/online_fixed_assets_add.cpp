/*
 * Places the online asset form, built for the registered add controller, so that it fills the
 * whole page.
 */
#include "screen/online_screen/online_fixed_assets/online_fixed_assets_add.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/online_fixed_assets/online_fixed_asset_form_frame.h"

#include <QVBoxLayout>

OnlineFixedAssetsAdd::OnlineFixedAssetsAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineFixedAssetsAdd"));
    m_page = onlineFixedAssetFormPage(Services::find<FixedAssetsAddControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The form was created without a parent; adding it to the layout makes this page its owner.
    root->addWidget(m_page);
}
