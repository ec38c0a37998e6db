#include "widget/sales/pos/pos_picture_cache.h"

#include <QFileInfo>
#include <QImageReader>

QImage PosPictureCache::picture(const QString& path, const QSize& size) {
    if (path.isEmpty() || size.isEmpty()) return {};
    const QString key = path + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height());
    if (const QImage* cached = m_cache.object(key)) return *cached;
    QImage image;
    // The file may have been deleted since the item was saved.
    if (QFileInfo::exists(path)) {
        ++m_decodes;
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize full = reader.size();
        if (full.isValid()) reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatioByExpanding));
        image = reader.read();
    }
    m_cache.insert(key, new QImage(image));
    return image;
}
