/*
 * A settings row that unfolds to switch the customer display service on or off and, while it runs,
 * to show its address as a QR code, as text and with a connection guide. The header is built once,
 * whereas refresh empties the body and builds it anew from the open flag and the service's state.
 * The switch calls the service, and both the service's runningChanged signal and a queued call
 * lead back to refresh. No part of the body may therefore be kept by pointer across a refresh.
 */
#include "widget/customer_display/customer_display_tile.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/customer_display_service.h"
#include "core/services/service_registry.h"
#include "widget/customer_display/qr_code_view.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/settings/settings_tile_kit.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Only the language code "ar" selects Arabic; every other language gets the English text. The
// language is read on each call, so text made in refresh follows a change at the next redraw,
// while the header title keeps the language it was built in.
QString tileText(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

QLabel* plainLabel(const QString& text, QWidget* parent = nullptr) {
    auto* l = new QLabel(text, parent);
    // Without this, QLabel guesses the format and could render text that looks like markup.
    // Addresses and guide texts must appear exactly as they are.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return l;
}

// Holds plain pointers, so entries must be string literals or other text that lives as long as the
// program.
struct GuideCard {
    const char* icon;
    const char* titleAr;
    const char* titleEn;
    const char* textAr;
    const char* textEn;
};

// The guide makes one card per entry, in this order. Each entry needs both languages, since
// tileText picks one of the two without a fallback.
const GuideCard kGuideCards[] = {
    {"📶", "نفس الشبكة (WiFi)", "Same network (WiFi)",
     "الأسهل — وصّل كلا الجهازَين بنفس الراوتر أو WiFi، ثم امسح QR Code أو افتح الرابط أعلاه.",
     "Easiest — connect both devices to the same router/WiFi, then scan the QR or open the link above."},
    {"📱", "Hotspot من هذا الجهاز", "Hotspot from this device",
     "إعدادات Windows ← Mobile Hotspot ← تشغيل. وصّل جهاز العميل بالـHotspot ثم امسح QR. لا يحتاج إنترنت.",
     "Windows Settings → Mobile Hotspot → On. Connect the display device to the hotspot, then scan the QR. No internet needed."},
    {"🔌", "كابل USB (USB Tethering)", "USB cable (USB Tethering)",
     "1) وصّل الجوال بالكمبيوتر عبر USB.\n2) في الجوال: الإعدادات ← نقطة الاتصال ← USB Tethering ← تشغيل.\n3) سيحصل الكمبيوتر على IP جديد (192.168.42.x).\n4) أعِد فتح هذه الشاشة — ستجد الرابط محدَّثاً.",
     "1) Connect the phone to the PC via USB.\n2) On the phone: Settings → Hotspot → USB Tethering → On.\n3) The PC gets a new IP (192.168.42.x).\n4) Reopen this screen — the link will be updated."},
    {"⚠️", "شبكات مختلفة", "Different networks",
     "لا يعمل — يجب أن يكون الجهازان على نفس الشبكة. استخدم Hotspot كحلّ بديل.",
     "Won't work — both devices must be on the same network. Use Hotspot as an alternative."},
};

}  // namespace

// Without a service from the caller the registry is asked, and that may find none either. The tile
// then still works as a row that reads as stopped.
CustomerDisplayTile::CustomerDisplayTile(CustomerDisplayService* service, QWidget* parent)
    : QWidget(parent), m_service(service ? service : Services::find<CustomerDisplayService>()) {
    setObjectName(QStringLiteral("customerDisplayTile"));
    // Has to come before refresh, which writes to the labels and the body layout made here.
    _buildCustomerDisplayTile();
    if (m_service) connect(m_service, &CustomerDisplayService::runningChanged, this, &CustomerDisplayTile::refresh);
    refresh();
}

void CustomerDisplayTile::_buildCustomerDisplayTile() {
    auto* col = paddedColumn(this, 0, 8);

    // The whole head row is the button that opens and closes the tile.
    auto* header = new QPushButton(this);
    header->setObjectName(QStringLiteral("customerDisplayHeader"));
    header->setFlat(true);
    header->setCursor(Qt::PointingHandCursor);
    // A push button takes its size from its own text and icon, both unset here, and not from the
    // layout inside it. The height for two lines of text is therefore set by hand.
    header->setMinimumHeight(56);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 6, 12, 6);
    // Labels without text interaction let mouse presses through, so a click on any of them reaches
    // the button.
    m_icon = new QLabel(header);
    row->addWidget(m_icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = plainLabel(tileText("شاشة العميل", "Customer Display"), header);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    texts->addWidget(title);
    m_status = plainLabel(QString(), header);
    m_status->setObjectName(QStringLiteral("customerDisplayStatus"));
    texts->addWidget(m_status);
    row->addLayout(texts, 1);
    m_chevron = new QLabel(header);
    row->addWidget(m_chevron);
    connect(header, &QPushButton::clicked, this, &CustomerDisplayTile::toggleOpen);
    col->addWidget(header);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("customerDisplayBody"));
    // Kept as a member because refresh empties and refills this layout while m_body itself stays.
    m_bodyLayout = paddedColumn(m_body, 0, 12);
    col->addWidget(m_body);
}

void CustomerDisplayTile::setOpen(bool open) {
    // An unchanged value returns early, which spares rebuilding the body.
    if (m_open == open) return;
    m_open = open;
    refresh();
}

void CustomerDisplayTile::refresh() {
    const bool running = m_service && m_service->isRunning();
    // Empty without a service; the address is only put on screen while running is true.
    const QString url = m_service ? m_service->displayUrl() : QString();
    const QColor colour = running ? KitPalette::green : KitPalette::grey;
    m_icon->setPixmap(AppIcons::pixmap(AppIcon::Devices, colour, 28, layoutDirection()));
    m_status->setText(running ? tileText("● نشطة — ", "● Active — ") + url : tileText("● متوقّفة", "● Stopped"));
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    // Drawn afresh each time and then turned by 180 degrees if open. Turning the pixmap already
    // shown would flip it back on the second refresh of an open tile.
    m_chevron->setPixmap(AppIcons::pixmap(AppIcon::ChevronDown, KitPalette::grey, 20));
    if (m_open) m_chevron->setPixmap(m_chevron->pixmap().transformed(QTransform().rotate(180)));

    // takeAt hands over the layout item but not its widget, so both need deleting. The widget goes
    // through deleteLater because refresh can run inside a click on the very switch it removes,
    // when the service emits runningChanged during start or stop.
    while (QLayoutItem* item = m_bodyLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    m_body->setVisible(m_open);
    // A closed tile stops here with an empty body, so no QR code is made until it is opened.
    if (!m_open) return;
    // The port in this label is fixed text, while the address in the panel comes from the service.
    QWidget* toggle = SettingsTileKit::buildSwitchTile(
        AppIcon::Waves, [this](bool on) { setRunning(on); },
        running ? tileText("نشطة على المنفذ 8765", "Active on port 8765") : tileText("اضغط لتفعيل شاشة العميل", "Tap to enable"),
        tileText("تشغيل شاشة العميل", "Enable Customer Display"), running, QStringLiteral("customerDisplaySwitch"));
    m_bodyLayout->addWidget(toggle);
    // The panel is left out while stopped, when the address would not answer.
    if (running) m_bodyLayout->addWidget(buildRunningPanel(url));
}

QWidget* CustomerDisplayTile::buildRunningPanel(const QString& url) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("customerDisplayRunningPanel"));
    auto* col = paddedColumn(panel, {12, 0, 12, 12}, 10);

    auto* qr = new QrCodeView(180, panel);
    qr->setObjectName(QStringLiteral("customerDisplayQr"));
    qr->setText(url);
    col->addWidget(qr, 0, Qt::AlignHCenter);

    auto* urlRow = new QHBoxLayout;
    auto* link = plainLabel(url, panel);
    link->setObjectName(QStringLiteral("customerDisplayUrl"));
    link->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Lets the address be marked and copied by hand as well as with the button beside it.
    link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // An address reads left to right even inside Arabic.
    link->setLayoutDirection(Qt::LeftToRight);
    urlRow->addWidget(link, 1);
    auto* copy = new QToolButton(panel);
    copy->setObjectName(QStringLiteral("customerDisplayCopy"));
    copy->setIcon(AppIcons::icon(AppIcon::Clipboard, KitPalette::navy));
    copy->setToolTip(tileText("نسخ", "Copy"));
    // The button shows only an icon, so screen readers need a name; the tooltip text serves as
    // one.
    copy->setAccessibleName(copy->toolTip());
    // The address is captured by value, because the reference parameter is gone by the time of the
    // click. The copied text is thus the one this panel shows, even if the service has moved on.
    connect(copy, &QToolButton::clicked, this, [this, url] { copyUrl(url); });
    urlRow->addWidget(copy);
    col->addLayout(urlRow);

    col->addWidget(_buildConnectionGuide());
    return panel;
}

QWidget* CustomerDisplayTile::_buildConnectionGuide() {
    auto* guide = new QWidget;
    guide->setObjectName(QStringLiteral("customerDisplayGuide"));
    auto* col = paddedColumn(guide, 0, 8);
    auto* heading = plainLabel(tileText("طرق الاتصال", "Connection methods"));
    // This bold font is also used for the card titles, which keeps them equal to the heading.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    col->addWidget(heading);
    for (const GuideCard& card : kGuideCards) {
        auto* frame = new QFrame;
        frame->setObjectName(QStringLiteral("customerDisplayGuideCard"));
        // The selector names the object so that the border stays on the card. A bare QFrame
        // selector would also match the labels inside, since QLabel derives from QFrame.
        frame->setStyleSheet(QStringLiteral("QFrame#customerDisplayGuideCard { border: 1px solid %1; border-radius: 8px; }")
                                 .arg(KitPalette::line.name()));
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(10, 8, 10, 8);
        auto* icon = plainLabel(QString::fromUtf8(card.icon));
        // Keeps the icon level with the title when the text beside it wraps over several lines.
        icon->setAlignment(Qt::AlignTop | Qt::AlignLeading);
        row->addWidget(icon);
        auto* texts = new QVBoxLayout;
        auto* title = plainLabel(tileText(card.titleAr, card.titleEn));
        title->setFont(bold);
        texts->addWidget(title);
        auto* text = plainLabel(tileText(card.textAr, card.textEn));
        text->setWordWrap(true);
        texts->addWidget(text);
        row->addLayout(texts, 1);
        col->addWidget(frame);
    }
    return guide;
}

void CustomerDisplayTile::setRunning(bool on) {
    // The refresh queued below runs whether or not the service changed state. If a start fails, or
    // there is no service, the rebuilt switch shows the real state and not the position the user
    // left it in.
    if (m_service) {
        if (on) m_service->start();
        else m_service->stop();
    }
    // The switch that asked is redrawn too: never delete it inside its click.
    QMetaObject::invokeMethod(this, &CustomerDisplayTile::refresh, Qt::QueuedConnection);
}

void CustomerDisplayTile::copyUrl(const QString& url) {
    QGuiApplication::clipboard()->setText(url);
    // The message repeats the address, so the user can see what was put on the clipboard.
    CustomDefaultDialogs::success(tileText("تم النسخ", "Copied"), url);
}
