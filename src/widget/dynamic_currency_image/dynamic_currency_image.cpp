#include "widget/dynamic_currency_image/dynamic_currency_image.h"

#include "core/functions/console_print.h"
#include "dynamic_currency_image/country_currency.h"
#include "dynamic_currency_image/currency_assets.h"

#include <QPainter>

DynamicCurrencyImage::DynamicCurrencyImage(int width, int height, QWidget* parent)
    : QWidget(parent), m_size(width, height) {
    setFixedSize(m_size);
    setAttribute(Qt::WA_TranslucentBackground);
    lookUp();
}

void DynamicCurrencyImage::lookUp() {
    const SelectedCountryRead read = readSelectedCountryChecked();
    if (!read.error.isEmpty()) Console::print(QStringLiteral("⚠️ خطأ في تحميل صورة العملة: ") + read.error);
    m_assetPath = CurrencyAssets::placeholderPath();
    m_pixmap = QPixmap();
    if (read.record) {
        const QString resource = CurrencyAssets::resourceFor(read.record->iconAssetPath);
        if (!resource.isEmpty() && m_pixmap.load(resource)) m_assetPath = read.record->iconAssetPath;
    }
    if (m_pixmap.isNull()) m_pixmap.load(CurrencyAssets::resourceFor(CurrencyAssets::placeholderPath()));
    update();
}

void DynamicCurrencyImage::showEvent(QShowEvent* e) {
    lookUp();
    QWidget::showEvent(e);
}

void DynamicCurrencyImage::paintEvent(QPaintEvent*) {
    if (m_pixmap.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_pixmap);
}
