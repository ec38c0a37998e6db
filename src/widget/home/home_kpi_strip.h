#pragma once

#include "controller/home/home_kpi_figures.h"

#include <QList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class HomeKpiTileView;

// The strip of key figures: five grey placeholders until the figures are
// loaded, then one tile per figure of the user's type sharing the width;
// no space at all when the type has none.
class HomeKpiStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPlaceholders = 5;
    using OpenRoute = std::function<void(const QString& route)>;

    explicit HomeKpiStrip(OpenRoute onOpen, QWidget* parent = nullptr);

    void showPlaceholders();
    void showTiles(const QList<HomeKpiTile>& tiles);

    QList<HomeKpiTileView*> tiles() const { return m_tiles; }
    int placeholderCount() const { return m_placeholderCount; }

private:
    void clear();

    OpenRoute m_onOpen;
    QHBoxLayout* m_row;
    QList<HomeKpiTileView*> m_tiles;
    int m_placeholderCount = 0;
    QString m_shown;  // what is drawn now, so a clock tick rebuilds nothing
};
