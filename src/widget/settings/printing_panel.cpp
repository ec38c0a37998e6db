/*
 * Builds the Printing panel from the controller's current values, as two sections of tiles with
 * the invoice template between them. Choices travel back through callbacks: most go to the
 * controller, while the return policy goes straight to the preferences and then asks for both
 * redraws. Which tiles exist is decided once per build, so a tile that depends on the printer
 * type, paper size or auto print shows up or disappears only when the panel is built again. The
 * callbacks that set controller values do not ask for that redraw themselves.
 */
#include "widget/settings/printing_panel.h"

#include "controller/settings/printing_settings_controller.h"
#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/settings/bluetooth_card.h"
#include "widget/settings/invoice_template_section.h"
#include "widget/settings/settings_tile_kit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using SettingsTileKit::badgeColorOf;
using SettingsTileKit::buildSection;
using SettingsTileKit::buildSwitchTile;
using SettingsTileKit::iconBadge;
using SettingsTileKit::tileText;

// Icon badge, title and a compact list. Entry i shows labels[i] when given,
// else the value; choosing reports the value (the first one when none).
QWidget* _buildDropdownTile(AppIcon icon, const QStringList& values, std::function<void(const QString&)> onChanged,
                            const QString& title, const QString& current, const QStringList& labels,
                            const QString& name) {
    auto* tile = new QWidget;
    auto* row = paddedRow(tile, {14, 10, 14, 10}, 12);
    row->addWidget(iconBadge(icon, badgeColorOf(icon)));
    row->addWidget(tileText(title, {}), 1);
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    // The shown text and the stored value are kept apart: in English the network entry reads
    // "Network" while its item data stays kNetwork. A values list without labels shows the values
    // themselves.
    for (int i = 0; i < values.size(); ++i) combo->addItem(i < labels.size() ? labels.at(i) : values.at(i), values.at(i));
    // indexOf gives -1 for a value that is not in the list; the first entry is then shown, but
    // nothing is stored until the user chooses.
    combo->setCurrentIndex(std::max(0, int(values.indexOf(current))));
    combo->setMinimumWidth(130);
    // activated is sent only for a choice by the user, even of the entry already shown, so setting
    // the index from code never reports a change.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo, [combo, values, onChanged](int i) {
        const QString v = combo->itemData(i).toString();
        if (onChanged) onChanged(v.isEmpty() ? values.value(0) : v);
    });
    row->addWidget(combo);
    return tile;
}

// A copy icon, the title, then minus, the number and plus; the controller
// keeps the number within its bounds, so both buttons stay enabled.
QWidget* _buildCounterTile(std::function<void()> onDecrease, std::function<void()> onIncrease, const QString& title,
                           int number, const QString& name) {
    // The name goes on the tile because the parts inside are called minus, count and plus in every
    // counter; a lookup has to start from the tile to find the right one.
    auto* tile = new QWidget;
    tile->setObjectName(name);
    auto* row = paddedRow(tile, {14, 10, 14, 10}, 10);
    row->addWidget(iconBadge(AppIcon::Layers, badgeColorOf(AppIcon::Layers)));
    row->addWidget(tileText(title, {}), 1);
    // Half of the fixed 32 px size as radius makes the button a circle, so the two numbers must
    // change together.
    auto button = [](AppIcon icon, const QColor& colour, const QString& objectName, std::function<void()> act) {
        auto* b = new QPushButton(AppIcons::icon(icon, colour, 18), QString());
        b->setObjectName(objectName);
        b->setFixedSize(32, 32);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 16px; background: white; }")
                             .arg(KitPalette::css(KitPalette::alpha(colour, 0.5))));
        QObject::connect(b, &QPushButton::clicked, b, [act] {
            if (act) act();
        });
        return b;
    };
    row->addWidget(button(AppIcon::Minus, KitPalette::red, QStringLiteral("minus"), std::move(onDecrease)));
    // The number is written once, here; a click only calls the callback, and the new count shows
    // when the tile is built again.
    auto* value = new QLabel(QString::number(number));
    value->setObjectName(QStringLiteral("count"));
    value->setMinimumWidth(28);
    value->setAlignment(Qt::AlignCenter);
    value->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    row->addWidget(value);
    row->addWidget(button(AppIcon::Plus, KitPalette::green, QStringLiteral("plus"), std::move(onIncrease)));
    return tile;
}

QPushButton* _buildActionButton(const QString& label, std::function<void()> onTap, const QString& name) {
    auto* b = new QPushButton(AppIcons::icon(AppIcon::Print, KitPalette::navy, 18), label);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; background: white; "
                                    "color: %1; font-weight: bold; margin: 8px 14px; }")
                         .arg(KitPalette::css(KitPalette::navy)));
    QObject::connect(b, &QPushButton::clicked, b, [onTap] {
        if (onTap) onTap();
    });
    return b;
}

}  // namespace

namespace PrintingPanel {

// The controller must not be null here, as its values are read directly while building. Either
// redraw callback may be empty.
QWidget* build(PrintingSettingsController* c, std::function<void()> redraw, std::function<void()> appRebuild) {
    namespace K = SettingsKeys;
    // The tiles can outlive the controller. The pointer becomes null when the controller is
    // destroyed, and the callbacks then do nothing.
    QPointer<PrintingSettingsController> p(c);
    QWidget* panel = SettingsTileKit::buildPanel(QStringLiteral("printingPanel"));
    // The cast holds only as long as buildPanel gives its panel a vertical box layout; a change
    // there must be matched here.
    auto* col = static_cast<QVBoxLayout*>(panel->layout());

    const QString network = QString::fromUtf8(kNetwork);
    const QString thermal = QString::fromUtf8(kThermal);
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");

    QList<QWidget*> print;
    // Values and labels are paired by position, so an entry added to one list needs its partner at
    // the same place in the other.
    print.append(_buildDropdownTile(
        AppIcon::Print, {QStringLiteral("PDF"), QStringLiteral("Bluetooth"), network},
        [p](const QString& v) {
            if (p) p->setPrinterType(v);
        },
        txt("336"), c->printerType(),
        {QStringLiteral("PDF"), QStringLiteral("Bluetooth"), arabic ? network : QStringLiteral("Network")},
        QStringLiteral("printerType")));
    if (c->printerType() == QLatin1String("Bluetooth")) print.append(BluetoothCard::build(c));
    print.append(_buildDropdownTile(
        AppIcon::Receipt, {QStringLiteral("A4"), thermal},
        [p](const QString& v) {
            if (p) p->setPaperSize(v);
        },
        txt("337"), c->paperSize(), {QStringLiteral("A4"), arabic ? thermal : QStringLiteral("Thermal")},
        QStringLiteral("paperSize")));
    // Compares with the stored value, not with the translated label, so the test works in both
    // languages. The thermal and A4 tiles exclude each other, and a paper size that is neither
    // shows none of them.
    if (c->paperSize() == thermal) {
        print.append(_buildDropdownTile(
            AppIcon::Layers, c->thermalPaperSizes(),
            [p](const QString& v) {
                if (p) p->setThermalPaperSize(v);
            },
            translateDatabase("حجم الورق الحراري", "Thermal Paper Size"), c->thermalPaperSize(), {},
            QStringLiteral("thermalPaperSize")));
        // buildSwitchTile takes the subtitle before the title, so the longer explanation comes
        // first here and in the calls below.
        print.append(buildSwitchTile(
            AppIcon::Person,
            [p](bool on) {
                if (p) p->setPrintCashierCopy(on);
            },
            translateDatabase("نسخة مبسطة بدون باركود وختم", "Simplified copy without barcode/stamp"),
            translateDatabase("طباعة نسخة الكاشير", "Print Cashier Copy"), c->printCashierCopy(),
            QStringLiteral("switch_") + K::printCashierCopy));
    }
    if (c->paperSize() == QLatin1String("A4")) {
        print.append(_buildCounterTile(
            [p] {
                if (p) p->decrementA4Copies();
            },
            [p] {
                if (p) p->incrementA4Copies();
            },
            translateDatabase("عدد نسخ A4", "Number of A4 Copies"), c->numberOfA4Copies(), QStringLiteral("a4Copies")));
        // This switch bypasses the controller, so it has to ask for its own redraws. A policy
        // setting that was never stored counts as on.
        print.append(buildSwitchTile(
            AppIcon::Book,
            [redraw, appRebuild](bool on) {
                // Stored before the redraws, because the rebuilt tile reads this same key; the
                // other way round it would show the old position.
                prefs().setBool(SettingsKeys::printReturnPolicy, on);
                if (redraw) redraw();
                if (appRebuild) appRebuild();
            },
            translateDatabase("إظهار شروط الإرجاع في الفاتورة", "Show return policy on invoice"),
            translateDatabase("طباعة شروط الإرجاع", "Print Return Policy"), prefs().getBool(K::printReturnPolicy, true),
            QStringLiteral("switch_") + K::printReturnPolicy));
    }
    print.append(buildSwitchTile(
        AppIcon::Refresh,
        [p](bool on) {
            if (p) p->setAutoPrint(on);
        },
        txt("339"), txt("338"), c->autoPrint(), QStringLiteral("switch_") + K::autoPrint));
    // The reselect button exists only while auto print is on, next to the switch it belongs to.
    if (c->autoPrint()) {
        print.append(_buildActionButton(
            txt("1898"),
            [p] {
                // Returns before the dialog, so success is not reported when the controller is
                // gone and nothing was reset.
                if (!p) return;
                p->resetPrinterConfig();
                CustomDefaultDialogs::success(txt("1896"), txt("1897"));
            },
            QStringLiteral("reselectPrinter")));
    }
    col->addWidget(buildSection(print, AppIcon::Print, txt("335")));

    // The section gets one callback for a change, which draws the settings screen first and then
    // the other open screens. The controller is not passed in, so the template is no part of its
    // values.
    col->addWidget(InvoiceTemplateSection::build([redraw, appRebuild] {
        if (redraw) redraw();
        if (appRebuild) appRebuild();
    }));

    QList<QWidget*> other;
    other.append(buildSwitchTile(
        AppIcon::Category,
        [p](bool on) {
            if (p) p->setEnableDepartmentPrinting(on);
        },
        txt("1500"), txt("1499"), c->enableDepartmentPrinting(), QStringLiteral("switch_") + K::enableDepartmentPrinting));
    // This count is separate from the A4 one above: it has its own pair of controller calls and is
    // shown for every paper size.
    other.append(_buildCounterTile(
        [p] {
            if (p) p->decrementCopies();
        },
        [p] {
            if (p) p->incrementCopies();
        },
        txt("1501"), c->numberOfCopies(), QStringLiteral("customerCopies")));
    // Also in this section whatever the number of copies or the state of department printing; the
    // tiles here do not depend on one another.
    other.append(buildSwitchTile(
        AppIcon::People,
        [p](bool on) {
            if (p) p->setPrintCustomerCopyFirst(on);
        },
        txt("1503"), txt("1502"), c->printCustomerCopyFirst(), QStringLiteral("switch_") + K::printCustomerCopyFirst));
    col->addWidget(buildSection(other, AppIcon::Settings, txt("1498")));
    return panel;
}

}  // namespace PrintingPanel
