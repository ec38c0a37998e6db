#pragma once

#include "controller/home/home_catalog.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class HomeCardTile;

// The dashboard's cards, laid out in as many columns as the width allows
// (HomeGridMetrics). The cards are made again, with their entrance, only
// when the set shown changes.
class HomeCardGrid : public QWidget {
    Q_OBJECT
public:
    using OpenRoute = std::function<void(const QString& route)>;
    explicit HomeCardGrid(OpenRoute onOpen, QWidget* parent = nullptr);

    void setCards(const QList<HomeCardEntry>& cards);
    QList<HomeCardTile*> cards() const { return m_tiles; }
    int columnCount() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void place();

    OpenRoute m_onOpen;
    QStringList m_routes;
    QList<HomeCardTile*> m_tiles;
};
