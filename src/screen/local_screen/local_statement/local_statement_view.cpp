/*
 * Wraps the statement page, driven by its view controller, in a margin-free layout that fills the
 * screen.
 */
#include "screen/local_screen/local_statement/local_statement_view.h"

#include "controller/statement/statement_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/statement/statement_page.h"

#include <QVBoxLayout>

LocalStatementView::LocalStatementView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalStatementView"));
    m_page = new StatementPage(Services::find<StatementViewControllerImp>(), false);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The page was created without a parent; adding it to this widget's layout makes it a child,
    // deleted with the screen.
    root->addWidget(m_page);
}
