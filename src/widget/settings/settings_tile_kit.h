#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class QFrame;
class QWidget;

// The parts every settings panel is drawn from, the same in both systems.
// A switch never moves by itself: a click only reports the wished value, and
// the switch shows the new position when the panel is drawn again after the
// key was written.
namespace SettingsTileKit {

// Blue, green, gold, red, violet: the switch badges' colours.
const QList<QColor>& badgePalette();
// One icon always gets the same colour.
QColor badgeColorOf(AppIcon icon);

// An empty settings panel named `name`: its layout is a column without
// margins that leaves 14 px between its cards.
QWidget* buildPanel(const QString& name);
// A white card named `name` (thin line border, 12 px corners), without a
// layout yet.
QFrame* sectionCard(const QString& name);
// A card with a head strip (icon and title; no strip when both are empty)
// and the children under it, thin lines between them.
QFrame* buildSection(const QList<QWidget*>& children, AppIcon icon, const QString& title);
// Icon badge, title and subtitle, and a small switch at the end. name
// becomes the switch's object name (tests and accessibility find it by it).
QWidget* buildSwitchTile(AppIcon icon, std::function<void(bool)> onChanged, const QString& subtitle,
                         const QString& title, bool value, const QString& name = {});
// Icon badge in colour, texts and a forward arrow; the whole row is a button.
QAbstractButton* buildNavTile(AppIcon icon, const QColor& colour, std::function<void()> onTap, const QString& subtitle,
                              const QString& title);
// The bold title and, only when not empty, the small grey subtitle.
QWidget* tileText(const QString& title, const QString& subtitle);
// A rounded square tinted at 12 % with the icon in the colour.
QWidget* iconBadge(AppIcon icon, const QColor& colour);
// A switch of 40 by 24 that reports the wished value without moving.
QAbstractButton* smallSwitch(bool value, std::function<void(bool)> onChanged);

}  // namespace SettingsTileKit
