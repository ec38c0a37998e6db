/*
 * Supplies the parts from which the settings panels are put together. A panel stacks sections, a
 * section stacks ready-made tiles with lines between them, and a tile is a row made of an icon
 * badge, a text block and a control. The tiles keep no settings: the value to show comes in as an
 * argument, and a click goes out through a callback. A changed value becomes visible when the
 * caller builds the tile again.
 */
#include "widget/settings/settings_tile_kit.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"
#include "widget/managers/toggle_switch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A flat button that holds a laid-out row (the navigation tile).
class SettingsRowButton : public QPushButton {
public:
    SettingsRowButton() {
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
        setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; }"
                                     "QPushButton:hover { background: %1; }")
                          .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.05))));
    }
    // The button has no text of its own, so both hints come from the row laid out inside it. With
    // the minimum hint as well, a parent layout does not press the tile below what its row needs.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QPushButton::sizeHint(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint(); }
};

QFrame* settingsDivider() {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(KitPalette::css(KitPalette::line)));
    return line;
}

}  // namespace

namespace SettingsTileKit {

// The list is created on the first call and lives until the program ends, so returning a reference
// is fine for callers.
const QList<QColor>& badgePalette() {
    static const QList<QColor> colours{KitPalette::brightBlue, KitPalette::seaGreen, KitPalette::gold,
                                       KitPalette::red, KitPalette::violet};
    return colours;
}

// The colour follows from the icon's number: with five colours, icon 7 gives 7 % 5 = 2, the gold
// one. Inserting an icon in the middle of the enum shifts the colours of those after it.
QColor badgeColorOf(AppIcon icon) { return badgePalette().at(int(icon) % badgePalette().size()); }

// The column set here is the panel's own layout; callers fetch it through layout() and add their
// sections to it, 14 px apart.
QWidget* buildPanel(const QString& name) {
    auto* panel = new QWidget;
    panel->setObjectName(name);
    paddedColumn(panel, 0, 14);
    return panel;
}

QFrame* sectionCard(const QString& name) {
    auto* card = new QFrame;
    card->setObjectName(name);
    // The rule is tied to the object name because QLabel is a QFrame too: a plain QFrame rule
    // would draw the border around the labels inside the card. The name must therefore be usable
    // as a style sheet id, without spaces.
    card->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid %2; border-radius: 12px; }")
                            .arg(name, KitPalette::css(KitPalette::line)));
    return card;
}

// The card takes ownership of the children through its layout, so a tile can be placed in one
// section only.
QFrame* buildSection(const QList<QWidget*>& children, AppIcon icon, const QString& title) {
    QFrame* card = sectionCard(QStringLiteral("settingsSection"));
    auto* col = paddedColumn(card, 0, 0);
    // The head is left out only when there is neither icon nor title; one of them is enough to
    // draw it.
    if (icon != AppIcon::None || !title.isEmpty()) {
        auto* head = new QWidget;
        // The head covers the card's upper corners, so its radius has to match the 12 px used in
        // sectionCard.
        head->setStyleSheet(QStringLiteral("background: %1; border-top-left-radius: 12px; border-top-right-radius: 12px;")
                                .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.05))));
        auto* row = new QHBoxLayout(head);
        row->setContentsMargins(14, 10, 14, 10);
        auto* ic = new QLabel;
        ic->setPixmap(AppIcons::pixmap(icon, KitPalette::navy, 18));
        auto* t = new QLabel(title);
        t->setStyleSheet(QStringLiteral("font-weight: bold; color: %1; background: transparent;")
                             .arg(KitPalette::css(KitPalette::darkNavy)));
        row->addWidget(ic);
        row->addWidget(t, 1, Qt::AlignLeading);
        col->addWidget(head);
    }
    for (int i = 0; i < children.size(); ++i) {
        col->addWidget(children.at(i));
        // Lines go between tiles and not after the last: three tiles get two lines, a single tile
        // none.
        if (i + 1 < children.size()) col->addWidget(settingsDivider());
    }
    return card;
}

QWidget* tileText(const QString& title, const QString& subtitle) {
    auto* box = new QWidget;
    auto* col = paddedColumn(box, 0, 2);
    auto* t = new QLabel(title);
    t->setObjectName(QStringLiteral("tileTitle"));
    t->setAlignment(readingStart(t));
    t->setStyleSheet(QStringLiteral("font-weight: bold; color: %1; background: transparent;")
                         .arg(KitPalette::css(KitPalette::darkNavy)));
    t->setWordWrap(true);
    col->addWidget(t);
    // Without a subtitle no second label is made, so the title takes no extra spacing below it.
    if (!subtitle.isEmpty()) {
        auto* s = new QLabel(subtitle);
        s->setObjectName(QStringLiteral("tileSubtitle"));
        s->setAlignment(readingStart(s));
        s->setWordWrap(true);
        s->setStyleSheet(QStringLiteral("font-size: 11px; color: %1; background: transparent;")
                             .arg(KitPalette::css(KitPalette::grey)));
        col->addWidget(s);
    }
    return box;
}

QWidget* iconBadge(AppIcon icon, const QColor& colour) {
    auto* badge = new QLabel;
    badge->setFixedSize(36, 36);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(AppIcons::pixmap(icon, colour, 20));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                             .arg(KitPalette::css(KitPalette::alpha(colour, 0.12))));
    return badge;
}

QAbstractButton* smallSwitch(bool value, std::function<void(bool)> onChanged) {
    auto* sw = new ToggleSwitch;
    sw->setFixedSize(40, 24);
    // Set before the signal is connected, so the starting position does not count as a change by
    // the user.
    sw->setChecked(value);
    // With value false, a click sends toggled(true); the switch goes back to false and onChanged
    // receives true. Without the blocker, setting it back would send toggled(false) and run this
    // handler again with the opposite wish.
    QObject::connect(sw, &QAbstractButton::toggled, sw, [sw, value, onChanged](bool wished) {
        // Back to the stored position: the redraw after the write moves it.
        const QSignalBlocker block(sw);
        sw->setChecked(value);
        if (onChanged) onChanged(wished);
    });
    return sw;
}

// Mind the order of the arguments: the callback and the subtitle come before the title. The switch
// has no text, so the title also becomes its accessible name.
QWidget* buildSwitchTile(AppIcon icon, std::function<void(bool)> onChanged, const QString& subtitle,
                         const QString& title, bool value, const QString& name) {
    auto* tile = new QWidget;
    auto* row = paddedRow(tile, {14, 10, 14, 10}, 12);
    row->addWidget(iconBadge(icon, badgeColorOf(icon)));
    row->addWidget(tileText(title, subtitle), 1);
    QAbstractButton* sw = smallSwitch(value, std::move(onChanged));
    sw->setObjectName(name);
    sw->setAccessibleName(title);
    row->addWidget(sw);
    return tile;
}

QAbstractButton* buildNavTile(AppIcon icon, const QColor& colour, std::function<void()> onTap, const QString& subtitle,
                              const QString& title) {
    auto* button = new SettingsRowButton;
    button->setAccessibleName(title);
    auto* row = paddedRow(button, {14, 10, 14, 10}, 12);
    row->addWidget(iconBadge(icon, colour));
    QWidget* texts = tileText(title, subtitle);
    // Text and arrow let the mouse through, so that the whole row reacts as one button, for the
    // hover tint as well as the click.
    texts->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(texts, 1);
    auto* arrow = new QLabel;
    // The arrow's direction is taken from the interface language, not from the widget's layout
    // direction.
    const bool rtl = MyTranslation::currentLanguage() == QLatin1String("ar");
    arrow->setPixmap(AppIcons::forwardPixmap(KitPalette::grey, 16, rtl ? Qt::RightToLeft : Qt::LeftToRight));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(arrow);
    QObject::connect(button, &QAbstractButton::clicked, button, [onTap] {
        if (onTap) onTap();
    });
    return button;
}

}  // namespace SettingsTileKit
