/*
 * Turns the controller's current logs into table rows and switches between the table and an
 * empty-state panel. The headings, the cells and the column weights are three separate lists that
 * must agree in order and length, with or without the IP column. refresh() rebuilds headings and
 * rows together and then picks the panel; it has to be called after a change of the logs or the
 * language.
 */
#include "widget/login_log/login_log_table.h"

#include "controller/login_log/login_log_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/login_log/login_log_look.h"

#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
}  // namespace

// Gives seven headings with the IP and six without. row() must add its cells in this same order.
QStringList LoginLogTable::columns(bool withIp) {
    QStringList c = {QStringLiteral("#"), translateDatabase("المستخدم", "User"), translateDatabase("الحالة", "Status"), translateDatabase("السبب", "Reason")};
    if (withIp) c << QStringLiteral("IP");
    c << translateDatabase("تاريخ الدخول", "Login Date") << translateDatabase("معرّف الجلسة", "Session ID");
    return c;
}

TableRow LoginLogTable::row(const LoginLogModel& log, int position, bool withIp) {
    const LoginLogLook::Status look = LoginLogLook::status(log.login_status);
    TableRow r;
    // A log without an id takes its place on the page as key, so that key is tied to this page
    // only.
    r.key = log.id ? QVariant(*log.id) : QVariant(position);
    TableCell user(log.username.isEmpty() ? QStringLiteral("?") : log.username);
    user.foreground = KitPalette::darkNavy;
    TableCell reason(LoginLogLook::reason(log.failure_reason));
    // A given reason takes the colour of a failed login, whatever the log's own status; the dash
    // for no reason gets a darker shade of the line colour.
    reason.foreground = log.failure_reason ? LoginLogLook::status(QStringLiteral("failed")).color : KitPalette::line.darker(130);
    // The number shown counts from 1 within the list handed in: position 0 shows "1".
    r.cells = {TableCell(QString::number(position + 1)), user,
               TableCell::badged(look.label, KitPalette::alpha(look.color, 0.12), look.color), reason};
    // Must come between the reason and the date, where columns() puts its heading.
    if (withIp) {
        TableCell ip(log.ip_address ? *log.ip_address : QStringLiteral("—"));
        ip.foreground = KitPalette::grey;
        r.cells << ip;
    }
    TableCell session(LoginLogLook::session(log.session_id));
    session.foreground = KitPalette::grey;
    r.cells << TableCell(log.formattedDate()) << session;
    return r;
}

LoginLogTable::LoginLogTable(LoginLogController* controller, bool withIp, QWidget* parent)
    : QWidget(parent), m_c(controller), m_withIp(withIp) {
    setObjectName(QStringLiteral("loginLogTable"));
    m_stack = new QStackedLayout(this);
    m_table = new CustomDataTable(columns(withIp), {}, this);
    m_table->setObjectName(QStringLiteral("loginLogRows"));
    // One weight per column. The IP column's weight is the second 2, the fifth entry; leaving it
    // out gives the shorter list.
    m_table->setColumnWeights(withIp ? QList<double>{1, 3, 2, 3, 2, 4, 3} : QList<double>{1, 3, 2, 3, 4, 3});
    m_stack->addWidget(m_table);
    m_empty = new QWidget(this);
    auto* v = new QVBoxLayout(m_empty);
    v->addStretch();
    auto* icon = new QLabel(m_empty);
    icon->setPixmap(AppIcons::pixmap(AppIcon::History, KitPalette::grey, 64, layoutDirection()));
    v->addWidget(icon, 0, Qt::AlignCenter);
    m_emptyText = new QLabel(m_empty);
    m_emptyText->setObjectName(QStringLiteral("loginLogEmpty"));
    m_emptyText->setStyleSheet(QStringLiteral("color: %1; font-size: 15px;").arg(KitPalette::grey.name()));
    v->addWidget(m_emptyText, 0, Qt::AlignCenter);
    v->addStretch();
    m_stack->addWidget(m_empty);
    // Sets the empty text and chooses the visible panel, so both widgets must already be in the
    // stack.
    refresh();
}

// The stack itself is the only record of which panel is showing, so there is no flag to keep in
// step.
bool LoginLogTable::showsEmptyState() const { return m_stack->currentWidget() == m_empty; }
QString LoginLogTable::emptyText() const { return m_emptyText->text(); }

void LoginLogTable::refresh() {
    const QList<LoginLogModel> logs = m_c ? m_c->logs() : QList<LoginLogModel>{};
    m_emptyText->setText(translateDatabase("لا توجد سجلات", "No records found"));
    // The headings are translated when they are built, so they are set anew on each refresh to
    // follow the language.
    m_table->setColumns(columns(m_withIp));
    QList<TableRow> rows;
    rows.reserve(logs.size());
    for (int i = 0; i < logs.size(); ++i) rows.append(row(logs.at(i), i, m_withIp));
    // Done for an empty list as well, so the hidden table does not keep the rows of an earlier
    // page.
    m_table->setRows(std::move(rows));
    m_stack->setCurrentWidget(logs.isEmpty() ? m_empty : static_cast<QWidget*>(m_table));
}
