#include "widget/customer_display/qr_code_view.h"

#include "documents/barcode/code_symbols.h"

#include <QDebug>
#include <QPainter>

QrCodeView::QrCodeView(int side, QWidget* parent) : QWidget(parent) { setFixedSize(side, side); }

QImage QrCodeView::encode(const QString& text) {
    CodeSymbols::QrModules code;
    QString error;
    if (!CodeSymbols::encodeQr(text.toUtf8(), CodeSymbols::QrLevel::Medium, CodeSymbols::QrSplit::Fittest, &code, &error)) {
        qWarning() << "QR code:" << error;
        return QImage();
    }
    const int width = code.width;
    QImage image(width, width, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, code.dark.at(y * width + x) ? 1 : 0);
    return image;
}

void QrCodeView::setText(const QString& text) {
    if (text == m_text && !m_modules.isNull()) return;
    m_text = text;
    m_modules = encode(text);
    update();
}

void QrCodeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_modules.isNull()) return;
    const int quiet = 4;
    const int cells = m_modules.width() + 2 * quiet;
    const int cell = qMax(1, qMin(width(), height()) / cells);
    const int offsetX = (width() - cell * cells) / 2 + quiet * cell;
    const int offsetY = (height() - cell * cells) / 2 + quiet * cell;
    for (int y = 0; y < m_modules.height(); ++y)
        for (int x = 0; x < m_modules.width(); ++x)
            if (m_modules.pixelIndex(x, y) == 1) p.fillRect(offsetX + x * cell, offsetY + y * cell, cell, cell, Qt::black);
}
