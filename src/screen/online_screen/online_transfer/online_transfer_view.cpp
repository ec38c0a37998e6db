/*
 * Wraps one TransferFramePage over the registered transfer controller, filling the widget.
 */
#include "screen/online_screen/online_transfer/online_transfer_view.h"

#include "controller/treasury/transfer_controller.h"
#include "core/services/service_registry.h"
#include "widget/treasury/transfer_frame_page.h"

#include <QVBoxLayout>

OnlineTransferView::OnlineTransferView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineTransferView"));
    m_page = new TransferFramePage(Services::find<TransferControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Adding the page to the layout makes this widget its owner.
    root->addWidget(m_page);
}
