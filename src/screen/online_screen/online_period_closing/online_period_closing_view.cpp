/*
 * Wraps the shared period closing page, built on the registered controller, in a layout without
 * margins, so that it takes up the whole widget.
 */
#include "screen/online_screen/online_period_closing/online_period_closing_view.h"

#include "controller/period_closing/period_closing_controller.h"
#include "core/services/service_registry.h"
#include "widget/period_closing/period_closing_page.h"

#include <QVBoxLayout>

OnlinePeriodClosingView::OnlinePeriodClosingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlinePeriodClosingView"));
    m_page = new PeriodClosingPage(Services::find<PeriodClosingControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
