/*
 * Draws one figure with its icon and caption in one of two layouts, chosen once in the
 * constructor. The same three labels are created either way; compact changes their sizes, their
 * alignment and whether the card paints its own background and border. Afterwards only the value
 * changes, through setValue.
 */
#include "widget/stock/stock_stat_card.h"

#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QBoxLayout>
#include <QLabel>

StockStatCard::StockStatCard(AppIcon icon, const QColor& color, const QString& label, bool compact, QWidget* parent)
    : QFrame(parent) {
    // The style sheet of the full-size card selects by this name, so that its border stays off the
    // labels, which are QFrames as well.
    setObjectName(QStringLiteral("StockStatCard"));
    auto* iconBox = new QLabel;
    iconBox->setPixmap(AppIcons::pixmap(icon, color, compact ? 18 : 22));
    iconBox->setAlignment(Qt::AlignCenter);
    iconBox->setFixedSize(compact ? 32 : 40, compact ? 32 : 40);
    iconBox->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(KitPalette::css(KitPalette::alpha(color, 0.12))));
    // Shown until the first setValue call.
    m_value = new QLabel(QStringLiteral("0"));
    m_value->setObjectName(QStringLiteral("statValue"));
    m_value->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: %2px; background: transparent;")
                               .arg(color.name())
                               .arg(compact ? 16 : 20));
    m_label = new QLabel(label);
    m_label->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; background: transparent;").arg(KitPalette::css(KitPalette::grey)));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_value);
    texts->addWidget(m_label);
    // Icon and texts stand side by side, and the texts take the spare width. No frame is styled
    // here, unlike in the full-size branch, where the card gets a 5% tint and a 25% border of its
    // colour.
    if (compact) {
        m_value->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        m_label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 6, 8, 6);
        row->addWidget(iconBox);
        row->addLayout(texts, 1);
    } else {
        m_value->setAlignment(Qt::AlignCenter);
        m_label->setAlignment(Qt::AlignCenter);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(10, 10, 10, 10);
        col->addWidget(iconBox, 0, Qt::AlignHCenter);
        col->addLayout(texts);
        setStyleSheet(QStringLiteral("QFrame#StockStatCard { background: %1; border: 1px solid %2; border-radius: 10px; }")
                          .arg(KitPalette::css(KitPalette::alpha(color, 0.05)), KitPalette::css(KitPalette::alpha(color, 0.25))));
    }
}

// QString::number adds no group separators: 12500 is shown as "12500".
void StockStatCard::setValue(int value) { m_value->setText(QString::number(value)); }
QString StockStatCard::valueText() const { return m_value->text(); }
QString StockStatCard::labelText() const { return m_label->text(); }
