/*
 * Fills one row with either placeholders or tiles. Both show functions first compare the wanted
 * content with m_shown and return if it matches; otherwise they call clear(), record the new
 * content and add widgets of equal stretch.
 */
#include "widget/home/home_kpi_strip.h"

#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/home/home_kpi_tile_view.h"

#include <QFrame>
#include <QHBoxLayout>

HomeKpiStrip::HomeKpiStrip(OpenRoute onOpen, QWidget* parent) : QWidget(parent), m_onOpen(std::move(onOpen)) {
    setObjectName(QStringLiteral("HomeKpiStrip"));
    m_row = paddedRow(this, 0, 10);
}

void HomeKpiStrip::clear() {
    // takeAt() hands over the layout item but does not delete its widget, so the two are disposed
    // of separately. The widget is hidden because it lives on until control returns to the event
    // loop.
    while (QLayoutItem* item = m_row->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();  // a tap may be running in it
        }
        delete item;
    }
    m_tiles.clear();
    m_placeholderCount = 0;
}

void HomeKpiStrip::showPlaceholders() {
    if (m_shown == QLatin1String("placeholders")) return;
    clear();
    m_shown = QStringLiteral("placeholders");
    for (int i = 0; i < kPlaceholders; ++i) {
        auto* block = new QFrame;
        block->setObjectName(QStringLiteral("HomeKpiPlaceholder"));
        block->setFixedHeight(64);
        block->setStyleSheet(QStringLiteral("#HomeKpiPlaceholder { background: %1; border-radius: 10px; }")
                                 .arg(KitPalette::line.name()));
        m_row->addWidget(block, 1);
        ++m_placeholderCount;
    }
    setVisible(true);
}

void HomeKpiStrip::showTiles(const QList<HomeKpiTile>& tiles) {
    // A red tile labelled Sales with value 12 gives "tiles|Sales=12#ff0000". An empty list gives
    // just "tiles", which still differs from the initial empty m_shown, so the strip gets hidden.
    QString signature = QStringLiteral("tiles");
    for (const HomeKpiTile& t : tiles)
        signature += QLatin1Char('|') + t.label + QLatin1Char('=') + t.value + t.color.name();
    if (signature == m_shown) return;
    clear();
    m_shown = signature;
    for (const HomeKpiTile& t : tiles) {
        // Copied into the callback, which outlives the caller's list.
        const QString route = t.route;
        auto* view = new HomeKpiTileView(t, [this, route] {
            if (m_onOpen) m_onOpen(route);
        });
        m_row->addWidget(view, 1);
        m_tiles.append(view);
    }
    setVisible(!tiles.isEmpty());
}
