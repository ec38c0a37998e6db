#pragma once

#include "controller/home/home_kpi_figures.h"
#include "widget/general/tap_target.h"

#include <QFrame>

#include <functional>

class QLabel;
class DynamicCurrencyImage;

// One key figure: its icon, its label, the value (money followed by the
// currency symbol) and a chevron in the reading direction. A tap opens the
// figure's screen.
class HomeKpiTileView : public TapTarget<QFrame> {
    Q_OBJECT
public:
    HomeKpiTileView(const HomeKpiTile& tile, std::function<void()> onTap, QWidget* parent = nullptr);

    const HomeKpiTile& tile() const { return m_tile; }
    QString valueText() const;
    QString labelText() const;
    // The currency symbol beside a money value; nullptr for counts.
    DynamicCurrencyImage* currencyImage() const { return m_currency; }

private:
    HomeKpiTile m_tile;
    QLabel* m_label;
    QLabel* m_value;
    DynamicCurrencyImage* m_currency = nullptr;
};
