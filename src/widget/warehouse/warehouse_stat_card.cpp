/*
 * Builds a dashboard tile from a pale icon square, a figure over its caption and, on request, a
 * small corner mark, all but the caption tinted from one colour. The figure's label is also its
 * only storage: setValue() writes the text there and value() reads it back. The mark is fixed at
 * construction and doesn't react to later values.
 */
#include "widget/warehouse/warehouse_stat_card.h"

#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/warehouse/warehouse_icon_font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Serves both the 48 px main tile and the 26 px mark. The glyph is drawn at full strength over a
// 10% tint of the same colour, so it stands out.
QLabel* statGlyphTile(const QString& glyph, const QColor& color, int tile, int icon, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFixedSize(tile, tile);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(WarehouseIconFont::pixmap(glyph, color, icon));
    l->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px; border: none;")
                         .arg(KitPalette::css(KitPalette::alpha(color, 0.10))));
    return l;
}

}  // namespace

WarehouseStatCard::WarehouseStatCard(const QString& label, const QString& glyphName, const QColor& color, Mark mark,
                                     QWidget* parent)
    : QFrame(parent), m_mark(mark) {
    setObjectName(QStringLiteral("warehouseStatCard"));
    // The id in the selector confines the border to the card: QLabel derives from QFrame, so a
    // bare QFrame rule would reach the labels as well.
    setStyleSheet(QStringLiteral("QFrame#warehouseStatCard { background: white; border-radius: 12px; border: 1px solid %1; }")
                      .arg(KitPalette::css(KitPalette::alpha(color, 0.20))));
    auto* row = paddedRow(this, 14, 12);
    row->addWidget(statGlyphTile(glyphName, color, 48, 24, this));
    auto* col = new QVBoxLayout;
    col->setSpacing(2);
    m_value = new QLabel(QStringLiteral("0"), this);
    m_value->setObjectName(QStringLiteral("statValue"));
    m_value->setStyleSheet(QStringLiteral("color: %1; font-size: 24px; font-weight: bold; border: none;").arg(color.name()));
    // Numbers would otherwise align by their own (left-to-right) direction.
    m_value->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    auto* caption = new QLabel(label, this);
    caption->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    caption->setStyleSheet(QStringLiteral("color: grey; font-size: 12px; border: none;"));
    col->addWidget(m_value);
    col->addWidget(caption);
    // The stretch of 1 gives this column the spare width, which pushes a mark to the far edge.
    row->addLayout(col, 1);
    if (mark != Mark::None) {
        auto* m = statGlyphTile(mark == Mark::Critical ? QStringLiteral("error") : QStringLiteral("warning"), color, 26,
                                16, this);
        m->setObjectName(mark == Mark::Critical ? QStringLiteral("criticalMark") : QStringLiteral("warningMark"));
        row->addWidget(m, 0, Qt::AlignTop);
    }
}

void WarehouseStatCard::setValue(const QString& value) { m_value->setText(value); }
QString WarehouseStatCard::value() const { return m_value->text(); }
