/*
 * Shortens the text while painting, from the current width, so the stored text stays whole and
 * reappears when the label grows.
 */
#include "widget/general/elided_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

QString elideToWidth(const QFont& font, const QString& text, int width) {
    const QFontMetricsF fm(font);
    // The extra pixel absorbs rounding: an advance of 80.6 in a width of 80 passes as 80.6 <= 81
    // and stays uncut.
    if (fm.horizontalAdvance(text) <= width + 1) return text;
    return fm.elidedText(text, Qt::ElideRight, width);
}

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
}

// Room for the ellipsis alone, so a layout may shrink the label far below its text.
QSize ElidedLabel::minimumSizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QStringLiteral("…")) + 4, fm.height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = contentsRect();
    const QString shown = elideToWidth(font(), text(), r.width());
    p.setPen(palette().color(foregroundRole()));
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    p.drawText(r, int(a) | Qt::TextSingleLine, shown);
}
