/*
 * Builds a fixed-size push button with a 20-pixel navy icon and no parent, so the caller must
 * place it and connect its click.
 */
#include "widget/general/step_button.h"

#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QPushButton>

QPushButton* stepButton(AppIcon icon, const QString& name) {
    auto* b = new QPushButton;
    b->setObjectName(name);
    b->setIcon(AppIcons::icon(icon, KitPalette::navy, 20));
    b->setFixedSize(40, 40);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
