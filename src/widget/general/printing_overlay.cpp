/*
 * Covers a page with a dimmed layer that takes its mouse and key input while a job runs. Showing
 * it refits it to the parent, raises it over the siblings and moves the focus here from the form;
 * hiding it gives the focus back. fitParent() is the one place that works out positions, and it
 * runs on construction, on show, when the lines change and, through the event filter, when the
 * parent resizes.
 */
#include "widget/general/printing_overlay.h"
#include "core/constant/kit_palette.h"

#include "widget/general/status_animation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

PrintingOverlay::PrintingOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("printingOverlay"));
    setFocusPolicy(Qt::StrongFocus);
    // Must exist before the first fitParent(), which reads its size without a null check.
    m_animation = new StatusAnimation(StatusAnimation::Kind::Loading, 160, this);
    if (parent) parent->installEventFilter(this);
    fitParent();
}

// hide() runs hideEvent(), so the focus is already back in the form before the deferred deletion.
void PrintingOverlay::dismiss() {
    hide();
    deleteLater();
}

void PrintingOverlay::setLines(const QStringList& lines) {
    if (!m_lines) {
        m_lines = new QLabel(this);
        m_lines->setObjectName(QStringLiteral("printingOverlayLines"));
        m_lines->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_lines->setStyleSheet(QStringLiteral("color: white; font-size: 15px; font-weight: bold; background: transparent;"));
    }
    m_lines->setText(lines.join(QLatin1Char('\n')));
    // An empty list hides the label, and the fitParent() below then centres the animation alone.
    m_lines->setVisible(!lines.isEmpty());
    fitParent();
}

QStringList PrintingOverlay::lines() const {
    // The empty check matters: splitting an empty text would give a list with one empty line.
    return m_lines && !m_lines->text().isEmpty() ? m_lines->text().split(QLatin1Char('\n')) : QStringList{};
}

void PrintingOverlay::fitParent() {
    if (QWidget* p = parentWidget()) setGeometry(p->rect());
    // isHidden() rather than !isVisible(), because a label inside an overlay not yet shown is not
    // visible but still needs its room. With a height of 600, an animation of 160 and lines of 40,
    // linesHeight is 48, top is (600 - 160 - 48) / 2 = 196 and the label starts at 364.
    const int linesHeight = m_lines && !m_lines->isHidden() ? m_lines->sizeHint().height() + 8 : 0;
    const int top = (height() - m_animation->height() - linesHeight) / 2;
    m_animation->move((width() - m_animation->width()) / 2, top);
    if (linesHeight) m_lines->setGeometry(0, top + m_animation->height() + 8, width(), linesHeight);
}

bool PrintingOverlay::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) fitParent();
    return QWidget::eventFilter(o, e);
}

void PrintingOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), KitPalette::shade);
}

void PrintingOverlay::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    fitParent();
    raise();
    // Typing must not reach the form below while the voucher prints.
    QWidget* f = QApplication::focusWidget();
    // Only a widget inside the parent is remembered. The QPointer turns null if that widget is
    // deleted meanwhile.
    m_focusBefore = f && parentWidget() && parentWidget()->isAncestorOf(f) ? f : nullptr;
    setFocus(Qt::OtherFocusReason);
}

void PrintingOverlay::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (m_focusBefore && m_focusBefore->isVisible()) m_focusBefore->setFocus(Qt::OtherFocusReason);
    m_focusBefore = nullptr;
}

bool PrintingOverlay::event(QEvent* e) {
    // Tab would otherwise lead the focus back into the form.
    if (e->type() == QEvent::KeyPress) {
        // Caught here because QWidget::event() uses Tab to move the focus before keyPressEvent()
        // is called.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return true;
    }
    return QWidget::event(e);
}

// An ignored mouse, key or wheel event would travel on to the parent widget, so these handlers
// accept it and do nothing else.
void PrintingOverlay::mousePressEvent(QMouseEvent* e) { e->accept(); }
void PrintingOverlay::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void PrintingOverlay::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }
void PrintingOverlay::keyPressEvent(QKeyEvent* e) { e->accept(); }
void PrintingOverlay::wheelEvent(QWheelEvent* e) { e->accept(); }
