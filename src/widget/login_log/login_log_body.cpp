#include "widget/login_log/login_log_body.h"

#include "controller/login_log/login_log_controller.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"
#include "widget/login_log/login_log_filter_bar.h"
#include "widget/login_log/login_log_pagination_bar.h"
#include "widget/login_log/login_log_stats_row.h"
#include "widget/login_log/login_log_table.h"

#include <QVBoxLayout>

LoginLogBody::LoginLogBody(LoginLogController* controller, LoginLogController* online, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("loginLogBody"));
    auto* v = paddedColumn(this, {16, 16, 16, 8}, 12);
    m_stats = new LoginLogStatsRow(controller, this);
    m_filters = new LoginLogFilterBar(controller, online, this);
    m_table = new LoginLogTable(controller, online != nullptr);
    m_view = new HandlingDataView(m_table, this);
    m_pages = new LoginLogPaginationBar(controller, online != nullptr, this);
    v->addWidget(m_stats);
    v->addWidget(m_filters);
    v->addWidget(m_view, 1);
    v->addWidget(m_pages);
    if (m_c) connect(m_c, &Controller::changed, this, &LoginLogBody::refresh);
    refresh();
}

void LoginLogBody::refresh() {
    if (!m_c) return;
    m_stats->refresh();
    m_filters->refresh();
    m_table->refresh();
    m_view->setStatusRequest(m_c->statusRequest());
    m_pages->refresh();
}
