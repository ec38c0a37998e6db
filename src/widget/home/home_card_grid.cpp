/*
 * Places equal tiles by hand, row by row, without a Qt layout. setCards() rebuilds the tiles and
 * calls place(), which a resize calls again, while heightForWidth() tells an enclosing layout how
 * tall the result will be. Placing and measuring share the same column and cell rules and must
 * stay in step.
 */
#include "widget/home/home_card_grid.h"

#include "widget/home/home_card_tile.h"
#include "widget/home/home_grid_metrics.h"

#include <QResizeEvent>

#include <cmath>

namespace {

struct HomeGridCell {
    double width = 0;
    double height = 0;
};

HomeGridCell homeGridCell(int width) {
    const HomeGridMetrics m = HomeGridMetrics::forWidth(width);
    // Three columns have two gaps, taken off before dividing; the floor of 1 keeps a very narrow
    // grid from getting a zero or negative cell.
    const double w = std::max(1.0, (width - HomeGridMetrics::kSpacing * (m.columns - 1)) / double(m.columns));
    return {w, w / m.aspect};
}

}  // namespace

HomeCardGrid::HomeCardGrid(OpenRoute onOpen, QWidget* parent) : QWidget(parent), m_onOpen(std::move(onOpen)) {
    setObjectName(QStringLiteral("HomeCardGrid"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HomeCardGrid::setCards(const QList<HomeCardEntry>& cards) {
    QStringList routes;
    for (const HomeCardEntry& c : cards) routes.append(c.route);
    // Routes are compared in order, so a reordered list rebuilds the tiles too.
    if (routes == m_routes && m_tiles.size() == cards.size()) return;
    m_routes = routes;
    for (HomeCardTile* t : m_tiles) {
        t->hide();
        t->deleteLater();  // a tap may be running in it
    }
    m_tiles.clear();
    for (int i = 0; i < cards.size(); ++i) {
        const HomeCardEntry& c = cards[i];
        const QString route = c.route;
        auto* tile = new HomeCardTile(c.title, c.icon, c.color, [this, route] {
            if (m_onOpen) m_onOpen(route);
        }, this);
        m_tiles.append(tile);
    }
    place();
    // Children added to a parent already visible stay hidden until shown; they have their places
    // by now.
    for (int i = 0; i < m_tiles.size(); ++i) {
        m_tiles[i]->show();
        m_tiles[i]->animateIn(i);
    }
    updateGeometry();
}

int HomeCardGrid::columnCount() const { return HomeGridMetrics::forWidth(width()).columns; }

int HomeCardGrid::heightForWidth(int width) const {
    if (m_tiles.isEmpty()) return 0;
    const int columns = HomeGridMetrics::forWidth(width).columns;
    // Rounds up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows, with 2 gaps between them.
    const int rows = (int(m_tiles.size()) + columns - 1) / columns;
    return int(std::ceil(rows * homeGridCell(width).height + (rows - 1) * HomeGridMetrics::kSpacing));
}

QSize HomeCardGrid::sizeHint() const { return {600, heightForWidth(600)}; }

void HomeCardGrid::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    place();
}

void HomeCardGrid::place() {
    const int columns = columnCount();
    const HomeGridCell cell = homeGridCell(width());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int row = i / columns;
        const int col = i % columns;
        double x = col * (cell.width + HomeGridMetrics::kSpacing);
        // Mirrors the offset, so column 0 ends at the right edge.
        if (rtl) x = width() - x - cell.width;
        const double y = row * (cell.height + HomeGridMetrics::kSpacing);
        m_tiles[i]->setGeometry(QRectF(x, y, cell.width, cell.height).toRect());
    }
}
