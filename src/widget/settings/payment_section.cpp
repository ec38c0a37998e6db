/*
 * Builds the payment card as a fresh widget tree on each call and keeps no state of its own
 * between calls. Whether the card is open comes in through Calls, while the on/off states are read
 * from PaymentSettings during the build. A click on the header only reports to the caller; a
 * switch writes its setting first and then asks for a redraw. The key fields and the note
 * therefore come and go only when the caller builds the card again.
 */
#include "widget/settings/payment_section.h"

#include "controller/settings/payment_settings.h"
#include "core/constant/settings_keys.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/settings/api_key_field.h"
#include "widget/settings/settings_tile_kit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kPaymentOrange = KitPalette::carrot;

QString onOffText(bool on) {
    return on ? translateDatabase(QStringLiteral("مفعَّل"), QStringLiteral("Enabled"))
              : translateDatabase(QStringLiteral("معطَّل"), QStringLiteral("Disabled"));
}

// A flat button holding the header's row.
class PaymentHeaderButton : public QPushButton {
public:
    PaymentHeaderButton() {
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    }
    // A push button sizes itself by its text and icon, and this one has neither, so without the
    // layout's hint the row inside would be squeezed. The base hint serves as long as no layout is
    // set.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QPushButton::sizeHint(); }
};

QWidget* paymentHeader(const PaymentSection::Calls& calls) {
    // One enabled gateway is enough to turn the header green and its status to enabled; the header
    // shows this state also when the card is folded.
    const bool on = PaymentSettings::anyEnabled();
    const QColor tone = on ? KitPalette::green : KitPalette::grey;
    auto* head = new PaymentHeaderButton;
    head->setObjectName(QStringLiteral("paymentHeader"));
    auto* row = paddedRow(head, {14, 12, 14, 12}, 12);
    row->addWidget(SettingsTileKit::iconBadge(AppIcon::Payments, tone));
    auto* texts = new QWidget;
    auto* col = paddedColumn(texts, 0, 2);
    auto* title = new QLabel(translateDatabase(QStringLiteral("💳 الدفع الإلكتروني"), QStringLiteral("💳 Online Payment")));
    title->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    auto* status = new QLabel(on ? translateDatabase(QStringLiteral("● مفعَّل"), QStringLiteral("● Enabled"))
                                 : translateDatabase(QStringLiteral("● معطَّل"), QStringLiteral("● Disabled")));
    status->setObjectName(QStringLiteral("paymentStatus"));
    status->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    status->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(KitPalette::css(tone)));
    col->addWidget(title);
    col->addWidget(status);
    // The labels lie on top of the button, so they let the mouse through and a press on the text
    // lands on the button itself.
    texts->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(texts, 1);
    auto* arrow = new QLabel(calls.expanded ? QStringLiteral("▲") : QStringLiteral("▼"));
    arrow->setObjectName(QStringLiteral("paymentArrow"));
    arrow->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(arrow);
    // Calls is captured by copy because the click comes long after build has returned and the
    // caller's object may be gone.
    QObject::connect(head, &QPushButton::clicked, head, [calls] {
        if (calls.toggleExpanded) calls.toggleExpanded();
    });
    return head;
}

// The setting's key also names the switch, as "switch_" plus the key, so each gateway's switch can
// be found by its setting. Only the enabled subtitle can differ per gateway; the disabled one is
// shared.
QWidget* paymentSwitch(AppIcon icon, const QString& key, const QString& title, const QString& onText,
                       const PaymentSection::Calls& calls) {
    const bool on = PaymentSettings::isEnabled(key);
    auto redraw = calls.redraw;
    return SettingsTileKit::buildSwitchTile(
        icon,
        [key, redraw](bool wished) {
            // The write must come before the redraw, since the new card reads its switch positions
            // and key fields back from the settings.
            PaymentSettings::setEnabled(key, wished);
            if (redraw) redraw();
        },
        on ? onText : onOffText(false), title, on, QStringLiteral("switch_") + key);
}

}  // namespace

namespace PaymentSection {

QFrame* build(const Calls& calls) {
    // Runs ahead of everything else in the build, so it is done before any key field below is
    // created.
    PaymentSettings::adoptClearKeys();
    QFrame* card = SettingsTileKit::sectionCard(QStringLiteral("paymentSection"));
    auto* col = paddedColumn(card, 0, 0);
    col->addWidget(paymentHeader(calls));
    // A folded card ends after its header: no switch or key field exists until the caller builds
    // again with expanded set.
    if (!calls.expanded) return card;

    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(KitPalette::css(KitPalette::line)));
    col->addWidget(line);

    namespace K = SettingsKeys;
    col->addWidget(paymentSwitch(AppIcon::Payments, K::moyasarEnabled, QStringLiteral("Moyasar — ميسر"),
                                 onOffText(true), calls));
    // The key fields follow the stored state, not the click: switching a gateway on stores true,
    // the redraw builds the card again, and only then does this test add the field. Switching off
    // removes the field from the next card; nothing here erases the key.
    if (PaymentSettings::isEnabled(K::moyasarEnabled))
        col->addWidget(new ApiKeyField(QStringLiteral("Moyasar Secret Key"), QStringLiteral("sk_live_..."),
                                       K::moyasarSecretKey));
    col->addWidget(paymentSwitch(AppIcon::Wallet, K::stripeEnabled, QStringLiteral("Stripe"), onOffText(true), calls));
    if (PaymentSettings::isEnabled(K::stripeEnabled)) {
        col->addWidget(new ApiKeyField(QStringLiteral("Stripe Publishable Key"), QStringLiteral("pk_live_..."),
                                       K::stripePubKey));
        col->addWidget(new ApiKeyField(QStringLiteral("Stripe Secret Key"), QStringLiteral("sk_live_..."),
                                       K::stripeSecretKey));
    }
    col->addWidget(paymentSwitch(AppIcon::Qr, K::nfcEnabled, QStringLiteral("Tap to Pay (NFC)"),
                                 translateDatabase(QStringLiteral("مفعَّل — Android فقط"),
                                                   QStringLiteral("Enabled — Android only")),
                                 calls));
    // This gateway has no key field of its own; when on, it adds only the note about devices.
    if (PaymentSettings::isEnabled(K::nfcEnabled)) {
        auto* note = new QLabel(translateDatabase(
            QStringLiteral("Tap to Pay يعمل على أجهزة Android التي تدعم NFC ويستخدم Stripe Terminal."),
            QStringLiteral("Tap to Pay works on NFC-capable Android devices via Stripe Terminal.")));
        note->setObjectName(QStringLiteral("nfcNote"));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        note->setStyleSheet(QStringLiteral("margin: 4px 14px 12px 14px; padding: 8px; border-radius: 6px; color: %1; "
                                           "background: %2;")
                                .arg(KitPalette::css(kPaymentOrange), KitPalette::css(KitPalette::alpha(kPaymentOrange, 0.1))));
        col->addWidget(note);
    }
    return card;
}

}  // namespace PaymentSection
