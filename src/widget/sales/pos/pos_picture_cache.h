#pragma once

#include <QCache>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>

// Item pictures decoded at the size a card draws them, only when a card is
// painted (so only for cards in view), and kept for the cards scrolled past.
// A path that is empty, names no file or does not decode gives a null image:
// the card draws its placeholder.
class PosPictureCache {
public:
    explicit PosPictureCache(int maxPictures = 400) : m_cache(maxPictures) {}

    QImage picture(const QString& path, const QSize& size);

    // Pictures named by the company server instead of files: a name is
    // fetched once, the first time a card shows it (the placeholder until
    // then), and arrived() runs when it is in so the view paints again.
    using Fetch = std::function<void(const QString& name, std::function<void(const QImage&)> done)>;
    void setRemote(Fetch fetch, std::function<void()> arrived);
    bool isRemote() const { return bool(m_fetch); }
    // How many decodes were tried (a scrolled-past card's picture is reused).
    int decodes() const { return m_decodes; }
    void clear() { m_cache.clear(); }

private:
    QImage scaledRemote(const QString& name, const QSize& size);

    QCache<QString, QImage> m_cache;
    Fetch m_fetch;
    std::function<void()> m_arrived;
    QCache<QString, QImage> m_fetched{200};
    QSet<QString> m_asked;
    int m_decodes = 0;
};
