#include "widget/settings/accounting_panel.h"

#include "controller/settings/inventory_accounting_settings_controller.h"
#include "core/constant/settings_keys.h"
#include "core/localization/my_translation.h"
#include "widget/cost_center/cost_center_field.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/settings/settings_screen_state.h"
#include "widget/settings/inventory_accounting_switch.h"
#include "widget/settings/settings_tile_kit.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The card's list comes from the route's memory once its first load ended.
CostCenterService::Loader rememberedLoader(SettingsScreenState* state, const QString& key,
                                           CostCenterService::Loader load) {
    QPointer<SettingsScreenState> s(state);
    return [s, key, load](QObject* receiver, CostCenterService::Done done) {
        if (s && s->costCenterLists.contains(key)) {
            done(s->costCenterLists.value(key));
            return;
        }
        load(receiver, [s, key, done](const QList<CostCenterModel>& centers) {
            if (s) s->costCenterLists.insert(key, centers);
            done(centers);
        });
    };
}

QWidget* _buildCostCenterTile(InventoryAccountingSettingsController* c, SettingsScreenState* state,
                              CostCenterService::Loader centers, const QString& title, const QString& key) {
    QPointer<InventoryAccountingSettingsController> p(c);
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("costCenter_") + key);
    QVBoxLayout* col = paddedColumn(tile, {14, 10, 14, 12}, 8);
    auto* head = new QLabel(title);
    head->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    col->addWidget(head, 0, Qt::AlignLeading);
    col->addWidget(new CostCenterField(
        c->costCenterId(key),
        [p, key](const std::optional<CostCenterModel>& center) {
            if (p) p->setCostCenter(key, center);
        },
        rememberedLoader(state, key, std::move(centers))));
    return tile;
}

}  // namespace

namespace AccountingPanel {

QWidget* build(InventoryAccountingSettingsController* c, SettingsScreenState* state, CostCenterService::Loader centers) {
    namespace K = SettingsKeys;
    QWidget* panel = SettingsTileKit::buildPanel(QStringLiteral("accountingPanel"));
    auto* col = static_cast<QVBoxLayout*>(panel->layout());
    col->addWidget(SettingsTileKit::buildSection(
        {inventoryAccountingSwitch(c, AppIcon::Receipt, K::journalOnInvoice,
                       translateDatabase("ربط القيود عند إصدار الفاتورة", "Link entries on invoice creation"),
                       translateDatabase("تسجيل القيد فور إصدار الفاتورة — إيقافه يؤجل القيد لتقفيل اليومية",
                                      "Record entry immediately — disable to defer until cashier closure")),
         inventoryAccountingSwitch(c, AppIcon::Book, K::journalAutoEnabled, txt("7065"), txt("7066")),
         inventoryAccountingSwitch(c, AppIcon::Bank, K::allowNegativeBalance, txt("7056"), txt("7057"))},
        AppIcon::MenuBook, translateDatabase("إعدادات القيود المحاسبية", "Journal Entry Settings")));
    col->addWidget(SettingsTileKit::buildSection(
        {_buildCostCenterTile(c, state, centers,
                              translateDatabase("مركز تكاليف المبيعات الافتراضي", "Default Sales Cost Center"),
                              K::defaultSalesCostCenter),
         _buildCostCenterTile(c, state, centers,
                              translateDatabase("مركز تكاليف المشتريات الافتراضي", "Default Purchases Cost Center"),
                              K::defaultPurchasesCostCenter),
         _buildCostCenterTile(c, state, centers,
                              translateDatabase("مركز تكاليف الرواتب الافتراضي", "Default Salary Cost Center"),
                              K::defaultSalaryCostCenter)},
        AppIcon::AccountTree, translateDatabase("المراكز التكاليفية الافتراضية", "Default Cost Centers")));
    return panel;
}

}  // namespace AccountingPanel
