/*
 * Wraps one StatementPage over the registered statement controller and lets it fill the whole
 * widget.
 */
#include "screen/online_screen/online_statement/online_statement_view.h"

#include "controller/statement/statement_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/statement/statement_page.h"

#include <QVBoxLayout>

OnlineStatementView::OnlineStatementView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineStatementView"));
    m_page = new StatementPage(Services::find<StatementViewControllerImp>(), true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The page is made without a parent; adding it to this layout makes the widget its owner.
    root->addWidget(m_page);
}
