#include "widget/stock/stock_view_parts.h"

#include "data/model/json_read.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QFrame>
#include <QPushButton>

namespace StockViewParts {

QFrame* card(const QString& objectName) {
    auto* card = new QFrame;
    card->setObjectName(objectName);
    card->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid %2; border-radius: 12px; }")
                            .arg(objectName, KitPalette::line.name()));
    return card;
}

QPushButton* button(const QString& text, AppIcon icon) {
    auto* b = new QPushButton(AppIcons::pixmap(icon, Qt::white, 18), text);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 16px; }"
                                    "QPushButton:disabled { background: %2; }")
                         .arg(KitPalette::navy.name(), KitPalette::grey.name()));
    return b;
}

TableCell quantityBadge(double quantity, double lowStock) {
    QColor fg = KitPalette::gold;
    if (quantity <= lowStock) fg = KitPalette::red;
    else if (quantity > 20) fg = KitPalette::green;
    return TableCell::badged(JsonRead::realText(quantity), KitPalette::alpha(fg, 0.12), fg);
}

}  // namespace StockViewParts
