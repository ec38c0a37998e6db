/*
 * Builds a tinted pill with a bold number beside its caption, all drawn from one colour at
 * different strengths: 0.10 for the fill, 0.30 for the border, 0.80 for the caption. The number is
 * kept only as label text, so setValue writes it there and value reads it back.
 */
#include "widget/warehouse/inventory_stat_chip.h"

#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>

InventoryStatChip::InventoryStatChip(const QString& label, const QColor& colour, int valuePt, int labelPt,
                                     QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("inventoryStatChip"));
    // Matching by object name keeps the fill and border off the two labels: QLabel is itself a
    // QFrame, so a plain QFrame rule would reach them.
    setStyleSheet(QStringLiteral("QFrame#inventoryStatChip { background: %1; border: 1px solid %2; border-radius: 14px; }")
                      .arg(KitPalette::css(KitPalette::alpha(colour, 0.10)), KitPalette::css(KitPalette::alpha(colour, 0.30))));
    auto* row = paddedRow(this, {12, 5, 12, 5}, 6);
    m_value = new QLabel(QStringLiteral("0"), this);
    m_value->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: %2pt; background: transparent;")
                               .arg(colour.name())
                               .arg(valuePt));
    auto* caption = new QLabel(label, this);
    caption->setStyleSheet(QStringLiteral("color: %1; font-size: %2pt; background: transparent;")
                               .arg(KitPalette::css(KitPalette::alpha(colour, 0.80)))
                               .arg(labelPt));
    row->addWidget(m_value);
    row->addWidget(caption);
}

void InventoryStatChip::setValue(qint64 value) { m_value->setText(QString::number(value)); }

// Gives "0" until setValue is first called.
QString InventoryStatChip::value() const { return m_value->text(); }
