/*
 * Stacks the sections of one settings page in a column, reading each switch's state from the
 * controller while it builds. A toggle goes back to the controller through a guarded pointer and
 * leaves the page as it is. Picking a currency or folding the payment section calls redraw
 * instead, which has to build the page anew to show the change. What must survive such a rebuild
 * is kept in the screen state, not in the widgets.
 */
#include "widget/customer_display/customer_display_tile.h"
#include "widget/settings/general_panel.h"

#include "controller/settings/general_settings_controller.h"
#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "widget/settings/migration_screen.h"
#include "widget/dynamic_currency_image/country_currency_dropdown.h"
#include "widget/general/kit_palette.h"
#include "widget/settings/payment_section.h"
#include "widget/settings/settings_screen_state.h"
#include "widget/settings/settings_tile_kit.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

using SettingsTileKit::buildNavTile;
using SettingsTileKit::buildSection;
using SettingsTileKit::buildSwitchTile;

// The tile's position comes from the stored value at build time, and its object name is derived
// from the same key. The reaction to a change is left to the caller, for switches that have a
// setter of their own.
QWidget* keySwitch(GeneralSettingsController* c, AppIcon icon, const QString& key, const QString& title,
                   const QString& subtitle, std::function<void(bool)> onChanged) {
    return buildSwitchTile(icon, std::move(onChanged), subtitle, title, c->switchValue(key),
                           QStringLiteral("switch_") + key);
}

// For keys that the controller stores through its general setter. A key with its own setter, such
// as K::useUnits, goes through keySwitch() instead, so moving a tile between the two helpers
// changes which controller method runs.
QWidget* plainSwitch(GeneralSettingsController* c, AppIcon icon, const QString& key, const QString& title,
                     const QString& subtitle) {
    QPointer<GeneralSettingsController> g(c);
    return keySwitch(c, icon, key, title, subtitle, [g, key](bool on) {
        if (g) g->setPlainSwitch(key, on);
    });
}

}  // namespace

namespace GeneralPanel {

// Both pointers must be valid, as they are used without a check; redraw may be empty for the
// currency and folding handlers below, which test it before the call.
QWidget* build(GeneralSettingsController* c, SettingsScreenState* state, std::function<void()> redraw) {
    namespace K = SettingsKeys;
    QPointer<GeneralSettingsController> g(c);
    QWidget* panel = SettingsTileKit::buildPanel(QStringLiteral("generalPanel"));
    // The cast relies on buildPanel() giving the panel a QVBoxLayout. It is unchecked, so another
    // layout type there would break every addWidget() below.
    auto* col = static_cast<QVBoxLayout*>(panel->layout());

    // Hiding the section is not the only barrier: MigrationScreen::open() asks for the admin
    // permission again when the tile is clicked.
    if (c->isAdmin()) {
        QFrame* transfer = buildSection(
            {buildNavTile(AppIcon::Swap, KitPalette::navy,
                          [] { MigrationScreen::open(); },
                          txt("2211"), txt("2185"))},
            AppIcon::Swap, txt("2185"));
        transfer->setObjectName(QStringLiteral("dataTransferSection"));
        // The section's style sheet selects by object name, so the name inside it has to change
        // together with the object's own; otherwise the section would lose its frame styling.
        transfer->setStyleSheet(transfer->styleSheet().replace(QStringLiteral("settingsSection"),
                                                               QStringLiteral("dataTransferSection")));
        col->addWidget(transfer);
    }

    // The order in this list is the order on screen, which is why the optional fixed-price tile is
    // appended before the additions tile.
    QList<QWidget*> general{
        plainSwitch(c, AppIcon::Visibility, K::showImages, txt("333"), txt("3015")),
        keySwitch(c, AppIcon::Qr, K::useBarcode, txt("165"), txt("3016"),
                  [g](bool on) {
                      if (g) g->setUseBarcode(on);
                  }),
        keySwitch(c, AppIcon::Layers, K::useUnits, txt("150"), txt("3017"), [g](bool on) {
            if (g) g->setUseUnits(on);
        })};
    if (c->fixedPriceShown()) {
        general.append(keySwitch(c, AppIcon::Money, K::useFixedPrice, txt("1887"), txt("3018"), [g](bool on) {
            if (g) g->setUseFixedPrice(on);
        }));
    }
    general.append(plainSwitch(c, AppIcon::Plus, K::useAdditions, txt("445"), txt("3019")));
    col->addWidget(buildSection(general, AppIcon::Settings, txt("332")));

    col->addWidget(buildSection({plainSwitch(c, AppIcon::Edit, K::useCustomKeyboard,
                                             translateDatabase("استخدام لوحة مفاتيح البرنامج", "Use App Keyboard"),
                                             translateDatabase("تفعيل لوحة الأرقام المخصصة", "Enable custom number pad"))},
                                AppIcon::Edit, translateDatabase("إعدادات لوحة المفاتيح", "Keyboard Settings")));
    col->addWidget(buildSection(
        {plainSwitch(c, AppIcon::CheckCircle, K::useStamp,
                     translateDatabase("إستخدام ختم الدفع في الطباعة", "Use payment stamp in printing"),
                     translateDatabase("تفعيل إستخدام ختم الدفع في الطباعة", "Enable payment stamp in printing"))},
        AppIcon::CheckCircle, translateDatabase("ختم الدفع", "Payment Stamp")));
    col->addWidget(buildSection(
        {plainSwitch(c, AppIcon::Receipt, K::useInvoiceBarcode,
                     translateDatabase("إستخدام باركود الفاتورة في الطباعة", "Use invoice barcode in printing"),
                     translateDatabase("تفعيل إستخدام باركود الفاتورة في الطباعة", "Enable invoice barcode in printing"))},
        AppIcon::Receipt, translateDatabase("باركود الفاتورة", "Invoice Barcode")));
    // The session lock has its own getter and setter, so it bypasses both helpers above and
    // repeats their "switch_" + key naming by hand.
    col->addWidget(buildSection(
        {buildSwitchTile(
            AppIcon::Lock,
            [g](bool on) {
                if (g) g->setSessionLockEnabled(on);
            },
            translateDatabase("قفل التطبيق تلقائياً بعد 15 دقيقة من عدم النشاط",
                     "Automatically lock the app after 15 minutes of inactivity"),
            translateDatabase("قفل التطبيق التلقائي", "Auto App Lock"), c->sessionLockEnabled(),
            QStringLiteral("switch_") + K::sessionLockEnabled)},
        AppIcon::Lock, translateDatabase("قفل التطبيق", "App Lock")));

    // Returns a click handler that holds its own copy of the route. The navigator is looked up at
    // the click, not while the panel is built, and without one the click does nothing.
    auto openRoute = [](const QString& route) {
        return [route] {
            if (Navigator* n = Navigator::get()) n->to(route);
        };
    };
    QAbstractButton* help =
        buildNavTile(AppIcon::Help, KitPalette::navy, openRoute(QStringLiteral("/helpCenter")), txt("6001"), txt("6000"));
    help->setObjectName(QStringLiteral("settingsHelpCenter"));
    QAbstractButton* errorLog = buildNavTile(AppIcon::History, KitPalette::red, openRoute(QStringLiteral("/errorLog")),
                                             translateDatabase("عرض آخر الأخطاء للصيانة", "View recent errors for maintenance"),
                                             translateDatabase("سجلّ الأخطاء", "Error Log"));
    errorLog->setObjectName(QStringLiteral("settingsErrorLog"));
    col->addWidget(buildSection({help, errorLog}, AppIcon::Help, txt("6000")));

    // The picker stores the choice itself; the screen only draws again.
    auto* currency = new CountryCurrencyDropdown([redraw](const CountryCurrency&) {
        if (redraw) redraw();
    });
    currency->setObjectName(QStringLiteral("currencyTile"));
    col->addWidget(buildSection({currency}, AppIcon::Money, txt("2176")));

    auto* displayTile = new CustomerDisplayTile;
    displayTile->setObjectName(QStringLiteral("customerDisplayTile"));
    col->addWidget(buildSection({displayTile}, AppIcon::None, QString()));

    // The flag is flipped in the shared state before redraw, so the next build reads the new
    // value: false becomes true, and the rebuilt section receives expanded = true. The state is
    // captured as a plain pointer and must live as long as this panel can be clicked.
    col->addWidget(PaymentSection::build({.expanded = state->paymentExpanded,
                                          .toggleExpanded =
                                              [state, redraw] {
                                                  state->paymentExpanded = !state->paymentExpanded;
                                                  if (redraw) redraw();
                                              },
                                          .redraw = redraw}));
    // Takes up the spare height, so the sections keep their size and stay at the top.
    col->addStretch(1);
    return panel;
}

}  // namespace GeneralPanel
