#include "widget/general/amount_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

AmountLabel::AmountLabel(QWidget* parent) : QWidget(parent), m_color(palette().color(QPalette::WindowText)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_hint = measure();
}

void AmountLabel::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    const QSize hint = measure();
    if (hint != m_hint) {
        m_hint = hint;
        updateGeometry();
    }
    update();
}

void AmountLabel::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    update();
}

QSize AmountLabel::measure() const {
    // As a plain label measures its text.
    return fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignVCenter, m_text).size();
}

QSize AmountLabel::sizeHint() const { return m_hint; }

QSize AmountLabel::minimumSizeHint() const { return m_hint; }

void AmountLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(m_color);
    p.drawText(rect(), int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter)), m_text);
}

void AmountLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        const QSize hint = measure();
        if (hint != m_hint) {
            m_hint = hint;
            updateGeometry();
        }
    }
    QWidget::changeEvent(event);
}
