/*
 * Builds the ZATCA panel: a switch for the connection details, tiles that open the activation and
 * credentials pages, and a status part. The local and the online system arrange these differently,
 * so build() branches on the controller's system. The status part listens to statusChanged and
 * redraws itself, while everything else keeps the values read during build() until the whole panel
 * is built again.
 */
#include "widget/settings/zatca_panel.h"

#include "core/class/navigator.h"

#include "core/constant/settings_keys.h"
#include "controller/settings/zatca_panel_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/settings/settings_tile_kit.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// The status part: drawn again on its own when a read completes.
class ZatcaStatusView : public QWidget {
public:
    // Draws once at the start, so that something is shown before the first signal. The view is the
    // context of the connection, so the connection ends with the view, which happens at each
    // redraw of the settings panel.
    explicit ZatcaStatusView(ZatcaPanelController* c) : m_c(c) {
        setObjectName(QStringLiteral("zatcaStatus"));
        m_col = new QVBoxLayout(this);
        m_col->setContentsMargins(14, 10, 14, 10);
        QObject::connect(c, &ZatcaPanelController::statusChanged, this, [this] { draw(); });
        draw();
    }

private:
    void clear() {
        // Taking an item out of the layout hands it to the caller, and deleting it does not delete
        // its widget, so both are released. The widgets inside the status card go with the card.
        while (QLayoutItem* item = m_col->takeAt(0)) {
            if (QWidget* w = item->widget()) w->deleteLater();
            delete item;
        }
    }
    QLabel* line(const QString& text, const QString& name, const QColor& colour, bool bold) {
        auto* l = new QLabel(text);
        l->setObjectName(name);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: %2; background: transparent;")
                             .arg(KitPalette::css(colour), bold ? QStringLiteral("bold") : QStringLiteral("normal")));
        return l;
    }
    // Clears first, even when the controller is gone, so that no outdated status stays on show.
    void draw() {
        clear();
        if (!m_c) return;
        if (m_c->system() == ZatcaPanelController::System::Local) drawLocal();
        else drawOnline();
    }
    // One flag picks colour, icon and text together: green with the check mark when active,
    // marigold with the info icon when not. The same colour at 10 % fills the card and at 50 %
    // draws its border.
    void drawLocal() {
        const bool active = m_c->localActive();
        const QColor tone = active ? KitPalette::green : KitPalette::marigold;
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("zatcaStatusCard"));
        card->setProperty("active", active);
        card->setStyleSheet(QStringLiteral("QFrame#zatcaStatusCard { background: %1; border: 1px solid %2; border-radius: 10px; }")
                                .arg(KitPalette::css(KitPalette::alpha(tone, 0.10)), KitPalette::css(KitPalette::alpha(tone, 0.5))));
        auto* row = new QHBoxLayout(card);
        row->addWidget(AppIcons::label(active ? AppIcon::CheckCircle : AppIcon::Info, tone, 24));
        auto* texts = new QVBoxLayout;
        if (active) {
            texts->addWidget(line(txt("1616") + QStringLiteral(": ") + txt("1392"), QStringLiteral("zatcaStatusTitle"), tone, true));
            // The line with the last sync is left out when there are no local settings or no sync
            // time in them.
            if (const auto& s = m_c->localSettings(); s && s->lastSync)
                texts->addWidget(line(txt("1617") + QStringLiteral(": ") + ZatcaPanelController::_formatDate(*s->lastSync),
                                      QStringLiteral("zatcaLastSync"), KitPalette::darkNavy, false));
        } else {
            texts->addWidget(line(txt("1613"), QStringLiteral("zatcaStatusTitle"), tone, true));
        }
        // The labels were made without a parent; they become children of the card when their
        // column joins its row here.
        row->addLayout(texts, 1);
        m_col->addWidget(card);
    }
    void drawOnline() {
        switch (m_c->onlineStatus()) {
        case ZatcaPanelController::OnlineStatus::Loading: {
            auto* spinner = new QProgressBar;
            spinner->setObjectName(QStringLiteral("zatcaStatusLoading"));
            // An empty range makes the bar run as a busy indicator, since the length of the read
            // is not known.
            spinner->setRange(0, 0);
            spinner->setTextVisible(false);
            spinner->setFixedSize(60, 6);
            m_col->addWidget(spinner, 0, Qt::AlignCenter);
            break;
        }
        case ZatcaPanelController::OnlineStatus::Active:
            m_col->addWidget(line(QStringLiteral("✔ ") + translateDatabase("مفعّل", "Active"), QStringLiteral("zatcaStatusTitle"),
                                  KitPalette::green, true));
            break;
        case ZatcaPanelController::OnlineStatus::Inactive:
            m_col->addWidget(line(QStringLiteral("⚠ ") + translateDatabase("معطّل", "Inactive"), QStringLiteral("zatcaStatusTitle"),
                                  KitPalette::gold, true));
            break;
        }
    }

    // A QPointer, because the controller and this view are separate objects under the settings
    // view and the controller may be destroyed first; draw() checks it.
    QPointer<ZatcaPanelController> m_c;
    QVBoxLayout* m_col;
};

// Both systems open their activation and credentials pages.
QList<QWidget*> zatcaWaysIn(bool local) {
    // Keeps the bare pointer to the route, which works because the routes passed below are string
    // literals that last as long as the program. The navigator is looked up at the tap, and
    // without one the tap does nothing.
    auto open = [](const char* route) {
        return [route] {
            if (Navigator* nav = Navigator::get()) nav->to(QString::fromLatin1(route));
        };
    };
    const QString onboarding = translateDatabase("تفعيل تلقائي (Onboarding)", "Auto Activation (Onboarding)");
    const QString credentials = translateDatabase("بيانات الربط الإلكتروني", "E-Invoicing Credentials");
    std::function<void()> onboardingAction = open(local ? "/localZatcaOnboarding" : "/onlineZatcaOnboarding");
    std::function<void()> credentialsAction = open(local ? "/localZatcaCredentials" : "/onlineZatcaCredentials");
    // buildNavTile() takes the subtitle before the title; both are strings, so swapping them would
    // still compile.
    QAbstractButton* a = SettingsTileKit::buildNavTile(AppIcon::Badge, KitPalette::green, onboardingAction,
                                                       translateDatabase("إصدار الشهادة والربط مع الهيئة", "Issue certificate & link with ZATCA"),
                                                       onboarding);
    a->setObjectName(QStringLiteral("zatcaOnboarding"));
    QAbstractButton* b = SettingsTileKit::buildNavTile(AppIcon::Lock, KitPalette::navy, credentialsAction,
                                                       translateDatabase("عرض المفاتيح (محمي)", "View keys (protected)"), credentials);
    b->setObjectName(QStringLiteral("zatcaCredentials"));
    return {a, b};
}

}  // namespace

namespace ZatcaPanel {

// `showDetails` comes from the caller, which passes the value of the link switch. The controller
// must not be null, since it is read right away; the QPointer below serves the switch callback,
// which can run much later.
QWidget* build(ZatcaPanelController* c, bool showDetails) {
    QPointer<ZatcaPanelController> p(c);
    QWidget* panel = SettingsTileKit::buildPanel(QStringLiteral("zatcaPanel"));
    // The cast is unchecked and relies on SettingsTileKit::buildPanel() giving its panel a
    // vertical box layout.
    auto* col = static_cast<QVBoxLayout*>(panel->layout());
    const QString linkTitle = translateDatabase("الربط مع هيئة الزكاة", "Link with the Zakat Authority");
    // The switch shows the stored value as of this build, and a click passes the wished value to
    // the controller. The details appear or go when the panel is built again, not from the click
    // itself.
    col->addWidget(SettingsTileKit::buildSection(
        {SettingsTileKit::buildSwitchTile(
            AppIcon::Globe,
            [p](bool on) {
                if (p) p->setLinkZatca(on);
            },
            translateDatabase("إظهار تفاصيل الربط مع هيئة الزكاة", "Show connection details with Zakat Authority"), linkTitle,
            c->linkZatca(), QStringLiteral("switch_") + SettingsKeys::linkZatca)},
        AppIcon::Globe, translateDatabase("الربط مع هيئة الزكاة", "Link with Zakat Authority")));

    if (c->system() == ZatcaPanelController::System::Local) {
        // In the local system the two page tiles belong to the details, so with the switch off the
        // panel holds nothing but the switch section.
        if (showDetails) {
            // Asked before the view draws itself and before localActive() picks the section icon.
            // That icon is chosen once: a later statusChanged redraws the status card but not the
            // section head.
            c->refreshStatus();
            QList<QWidget*> details{new ZatcaStatusView(c)};
            details.append(zatcaWaysIn(true));
            QFrame* section = SettingsTileKit::buildSection(details, c->localActive() ? AppIcon::CheckCircle : AppIcon::ArrowUpCircle,
                                                            txt("1611"));
            section->setProperty("zatcaDetails", true);
            col->addWidget(section);
        }
    } else {
        // In the online system the page tiles have a section of their own, shown whether the
        // switch is on or off.
        col->addWidget(SettingsTileKit::buildSection(zatcaWaysIn(false), AppIcon::Settings,
                                                     translateDatabase("إعداد الفاتورة الإلكترونية", "E-Invoicing Setup")));
        if (showDetails) {
            auto* status = new ZatcaStatusView(c);
            // Here the view comes first, so that it is already connected when the refresh starts
            // and hears a statusChanged sent during the call.
            c->refreshStatus();
            QFrame* section = SettingsTileKit::buildSection({status}, AppIcon::Globe, translateDatabase("حالة الربط", "Connection Status"));
            section->setProperty("zatcaDetails", true);
            col->addWidget(section);
        }
    }
    // The panel has no parent yet; it gets one when the caller adds it to a layout.
    return panel;
}

}  // namespace ZatcaPanel
