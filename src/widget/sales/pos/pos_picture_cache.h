#pragma once

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>

// Item pictures decoded at the size a card draws them, only when a card is
// painted (so only for cards in view), and kept for the cards scrolled past.
// A path that is empty, names no file or does not decode gives a null image:
// the card draws its placeholder.
class PosPictureCache {
public:
    explicit PosPictureCache(int maxPictures = 400) : m_cache(maxPictures) {}

    QImage picture(const QString& path, const QSize& size);
    // How many decodes were tried (a scrolled-past card's picture is reused).
    int decodes() const { return m_decodes; }
    void clear() { m_cache.clear(); }

private:
    QCache<QString, QImage> m_cache;
    int m_decodes = 0;
};
