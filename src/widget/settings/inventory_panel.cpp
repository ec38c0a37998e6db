/*
 * Builds a panel of one section with two switches and, if the controller asks for it, a number
 * field. All values are read from the controller during the build, and each edit goes straight
 * back to it, so the panel holds no state and has no save step.
 */
#include "widget/settings/inventory_panel.h"

#include "controller/settings/inventory_accounting_settings_controller.h"
#include "core/constant/settings_keys.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/settings/inventory_accounting_switch.h"
#include "widget/settings/settings_tile_kit.h"
#include "widget/general/number_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The field is filled from the store at each drawing; an edit is stored
// when it reads as a whole number and never redraws the panel.
QWidget* _buildThresholdTile(InventoryAccountingSettingsController* c) {
    QPointer<InventoryAccountingSettingsController> p(c);
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("thresholdTile"));
    auto* col = paddedColumn(tile, {14, 10, 14, 12}, 6);
    auto* label = new QLabel(txt("1843"));
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    col->addWidget(label, 0, Qt::AlignLeading);
    auto* field = new QLineEdit(c->thresholdText());
    field->setObjectName(QStringLiteral("lowStockThreshold"));
    field->setPlaceholderText(txt("1844"));
    NumberField::mark(field);
    // AlignLeading follows the reading direction, so in a right-to-left layout the number starts
    // at the right edge.
    field->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    field->setMinimumHeight(36);
    // textEdited fires only for the user's typing, not for setText(), so filling the field from
    // code does not write to the store. The raw text is handed over on each keystroke.
    QObject::connect(field, &QLineEdit::textEdited, field, [p](const QString& text) {
        if (p) p->setThresholdText(text);
    });
    col->addWidget(field);
    return tile;
}

}  // namespace

namespace InventoryPanel {

QWidget* build(InventoryAccountingSettingsController* c) {
    namespace K = SettingsKeys;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("inventoryPanel"));
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(0, 0, 0, 0);
    QList<QWidget*> tiles{inventoryAccountingSwitch(c, AppIcon::Warehouse, K::allowNegativeStock, txt("1837"), txt("1838")),
                          inventoryAccountingSwitch(c, AppIcon::TrendingDown, K::lowStockWarning, txt("1841"), txt("1842"))};
    // Asked once per build: the field appears or goes only when the panel is built again, not
    // while it is on screen.
    if (c->thresholdShown()) tiles.append(_buildThresholdTile(c));
    col->addWidget(SettingsTileKit::buildSection(tiles, AppIcon::Box, txt("1836")));
    return panel;
}

}  // namespace InventoryPanel
