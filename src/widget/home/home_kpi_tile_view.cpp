/*
 * Builds one tile entirely in its constructor: icon, label above value, and chevron in a row. No
 * method changes the labels later, so showing another value means building a new tile, as the
 * strip does.
 */
#include "widget/home/home_kpi_tile_view.h"

#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HomeKpiTileView::HomeKpiTileView(const HomeKpiTile& tile, std::function<void()> onTap, QWidget* parent)
    : TapTarget(std::move(onTap), parent), m_tile(tile) {
    setObjectName(QStringLiteral("HomeKpiTileView"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tile.label);
    // The id selector keeps the border and the white background off the labels inside, which are
    // QFrames too.
    setStyleSheet(QStringLiteral("#HomeKpiTileView { background: white; border: 1px solid %1; border-radius: 10px; }")
                      .arg(KitPalette::css(KitPalette::alpha(tile.color, 0.35))));
    // The same 64 px as the strip's placeholders, so the row does not get lower when tiles replace
    // them.
    setMinimumHeight(64);

    auto* row = paddedRow(this, {10, 8, 10, 8}, 8);

    auto* icon = new QLabel;
    icon->setFixedSize(36, 36);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(AppIcons::pixmap(tile.icon, tile.color, 20, layoutDirection()));
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                            .arg(KitPalette::css(KitPalette::alpha(tile.color, 0.12))));
    row->addWidget(icon);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_label = new QLabel(tile.label);
    m_label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(KitPalette::grey.name()));
    m_label->setAlignment(readingStart(m_label));
    m_label->setWordWrap(false);
    texts->addWidget(m_label);

    auto* valueRow = new QHBoxLayout;
    valueRow->setSpacing(4);
    m_value = new QLabel(tile.value);
    m_value->setObjectName(QStringLiteral("HomeKpiValue"));
    // A failed figure is drawn in grey instead of its own colour, and the symbol below is left out
    // for it.
    m_value->setStyleSheet(QStringLiteral("color: %1; font-size: 17px; font-weight: bold;")
                               .arg((tile.failed ? KitPalette::grey : tile.color).name()));
    valueRow->addWidget(m_value);
    // m_currency stays null for counts and for failed money figures alike, so callers of
    // currencyImage() must check it.
    if (tile.isCurrency && !tile.failed) {
        m_currency = new DynamicCurrencyImage(12, 12);
        valueRow->addWidget(m_currency, 0, Qt::AlignVCenter);
    }
    // Takes the spare width, so the symbol stays next to the value.
    valueRow->addStretch(1);
    texts->addLayout(valueRow);
    row->addLayout(texts, 1);

    auto* chevron = new QLabel;
    chevron->setPixmap(AppIcons::forwardPixmap(KitPalette::grey, 14, layoutDirection()));
    row->addWidget(chevron);
}

QString HomeKpiTileView::valueText() const { return m_value->text(); }
QString HomeKpiTileView::labelText() const { return m_label->text(); }
