/*
 * Paints a thumbnail of an invoice from plain rectangles, working out the layout anew from the
 * widget's size on each paint; the detailed flag picks the column weights and turns the gold
 * column on.
 */
#include "widget/settings/mini_invoice_preview.h"

#include <QPainter>
#include "core/constant/kit_palette.h"

MiniInvoicePreview::MiniInvoicePreview(bool detailed, QWidget* parent) : QWidget(parent), m_detailed(detailed) {
    setMinimumHeight(52);
}

void MiniInvoicePreview::paintEvent(QPaintEvent*) {
    const QColor navy = KitPalette::navy;
    QColor body = KitPalette::steelLine;
    body.setAlphaF(0.55f);
    QColor gold = KitPalette::gold;
    gold.setAlphaF(0.70f);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(KitPalette::line, 1));
    p.setBrush(KitPalette::cream);
    // The half pixel inset puts the 1 px border on whole pixels, so it stays sharp and is not cut
    // off at the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(Qt::NoPen);

    const QRectF inner = QRectF(rect()).adjusted(6, 6, -6, -6);
    p.setBrush(navy);
    p.drawRect(QRectF(inner.left(), inner.top(), inner.width(), 6));

    const QList<int> weights = m_detailed ? QList<int>{4, 2, 2, 2} : QList<int>{5, 2, 2};
    int total = 0;
    for (int w : weights) total += w;
    const qreal gaps = 1.0 * (weights.size() - 1);
    qreal y = inner.top() + 6 + 4;
    for (int r = 0; r < 4; ++r) {
        qreal x = inner.left();
        for (int i = 0; i < weights.size(); ++i) {
            // At 160 px wide, inner is 148: the detailed weights give (148 - 3) * 4 / 10 = 58,
            // then 29 three times, which fill 148 with the three gaps.
            const qreal w = (inner.width() - gaps) * weights.at(i) / total;
            QColor c = r == 0 ? navy : body;
            if (r > 0 && m_detailed && i == 2) c = gold;
            p.setBrush(c);
            p.drawRect(QRectF(x, y, w, 5));
            x += w + 1;
        }
        y += 5 + 1.5;
    }
}
