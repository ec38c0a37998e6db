/*
 * Gives cards their pictures at the asked size from one of two sources. Without a fetch function
 * the path is read as a file at once; with one, the name is fetched in the background while
 * callers get a null image. m_cache holds scaled pictures by name and size, m_fetched the full
 * ones by name, so a new size needs no new fetch as long as the full one is kept.
 */
#include "widget/sales/pos/pos_picture_cache.h"

#include <QFileInfo>
#include <QImageReader>

QImage PosPictureCache::picture(const QString& path, const QSize& size) {
    if (path.isEmpty() || size.isEmpty()) return {};
    // The size is part of the key, as in "a.png@120x90", so the same picture at two sizes takes
    // two entries.
    const QString key = path + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height());
    if (const QImage* cached = m_cache.object(key)) return *cached;
    if (m_fetch) return scaledRemote(path, size);
    QImage image;
    // The file may have been deleted since the item was saved.
    if (QFileInfo::exists(path)) {
        ++m_decodes;
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize full = reader.size();
        // Scales so the picture covers the size, without cropping: 800x600 asked at 100x100 is
        // read as 133x100.
        if (full.isValid()) reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatioByExpanding));
        image = reader.read();
    }
    // The cache owns and deletes what it is given, hence the separate object. Null images are
    // stored too, so a missing file is not tried at every paint.
    m_cache.insert(key, new QImage(image));
    return image;
}

void PosPictureCache::setRemote(Fetch fetch, std::function<void()> arrived) {
    m_fetch = std::move(fetch);
    m_arrived = std::move(arrived);
    m_cache.clear();
}

QImage PosPictureCache::scaledRemote(const QString& name, const QSize& size) {
    const QImage* full = m_fetched.object(name);
    if (!full) {
        // Names on their way are kept in m_asked, so repeated paints cause one fetch.
        if (!m_asked.contains(name)) {
            m_asked.insert(name);
            m_fetch(name, [this, name](const QImage& image) {
                // Stored before arrived runs, so the repaint it starts finds the picture. The
                // callback uses this, so the cache must still exist when it is called.
                m_fetched.insert(name, new QImage(image));
                m_asked.remove(name);
                if (m_arrived) m_arrived();
            });
        }
        return {};
    }
    QImage image = full->isNull() ? QImage()
                                  : full->scaled(full->size().scaled(size, Qt::KeepAspectRatioByExpanding),
                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Must be spelled exactly as the key in picture, or the lookup there would never hit.
    m_cache.insert(name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                       QString::number(size.height()),
                   new QImage(image));
    return image;
}
