#include "widget/dynamic_currency_image/panel_dialog.h"

#include "widget/general/dialog_host.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

PanelDialog::PanelDialog(const QSize& panelSize, QWidget* from)
    : QDialog(dialogHost(from), Qt::Dialog | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    embedInWindow(this, from);
    setLayoutDirection(QGuiApplication::layoutDirection());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("panelDialogPanel"));
    m_panel->setFixedSize(panelSize);
    m_panel->setStyleSheet(QStringLiteral("QFrame#panelDialogPanel { background: white; border-radius: 16px; }"));
    outer->addWidget(m_panel, 0, Qt::AlignCenter);
}

void PanelDialog::paintEvent(QPaintEvent*) {
    if (isWindow()) return;
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 102));
}

void PanelDialog::mousePressEvent(QMouseEvent* e) {
    if (!m_panel->geometry().contains(e->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(e);
}
