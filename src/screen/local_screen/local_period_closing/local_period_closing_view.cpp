/*
 * Wraps the period closing page, driven by its controller, in a margin-free layout that fills the
 * screen.
 */
#include "screen/local_screen/local_period_closing/local_period_closing_view.h"

#include "controller/period_closing/period_closing_controller.h"
#include "core/services/service_registry.h"
#include "widget/period_closing/period_closing_page.h"

#include <QVBoxLayout>

LocalPeriodClosingView::LocalPeriodClosingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalPeriodClosingView"));
    m_page = new PeriodClosingPage(Services::find<PeriodClosingControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The page was created without a parent; adding it to this widget's layout makes it a child,
    // deleted with the screen.
    root->addWidget(m_page);
}
