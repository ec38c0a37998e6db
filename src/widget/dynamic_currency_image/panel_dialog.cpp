#include "widget/dynamic_currency_image/panel_dialog.h"
#include "core/constant/kit_palette.h"

#include "widget/general/card_dialog.h"
#include "widget/general/dialog_host.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

PanelDialog::PanelDialog(const QSize& panelSize, QWidget* from)
    : QDialog(dialogHost(from), Qt::Dialog | Qt::FramelessWindowHint) {
    m_panel = layCardDialog(this, from, QStringLiteral("panelDialogPanel"));
    m_panel->setFixedSize(panelSize);
}

void PanelDialog::paintEvent(QPaintEvent*) {
    if (isWindow()) return;
    QPainter p(this);
    p.fillRect(rect(), KitPalette::shade);
}

void PanelDialog::mousePressEvent(QMouseEvent* e) {
    if (!m_panel->geometry().contains(e->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(e);
}
