/*
 * Styles a push button from a single colour, deriving the hover and disabled shades from it, and
 * swaps its icon with the busy state. The busy picture is a still image, not an animation.
 */
#include "widget/warehouse/warehouse_quick_action.h"

#include "widget/warehouse/warehouse_icon_font.h"

WarehouseQuickAction::WarehouseQuickAction(const QString& label, const QString& glyphName, const QColor& color,
                                           QWidget* parent)
    : QPushButton(label, parent), m_glyph(glyphName), m_color(color) {
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(16, 16));
    setIcon(WarehouseIconFont::pixmap(m_glyph, Qt::white, 16));
    setMinimumHeight(40);
    const QColor disabled = m_color.lighter(140);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; font-size: 12px; font-weight: 600;"
                                 " border: none; border-radius: 10px; padding: 8px 16px; }"
                                 "QPushButton:hover { background: %2; }"
                                 "QPushButton:disabled { background: %3; color: white; }")
                      .arg(m_color.name(), m_color.darker(115).name(), disabled.name()));
}

void WarehouseQuickAction::setBusy(bool busy) {
    // The flag, the enabled state and the icon change together, so setBusy(false) also enables a
    // button that was disabled for another reason. The glyph is drawn anew from its stored name.
    m_busy = busy;
    setEnabled(!busy);
    setIcon(busy ? QIcon(WarehouseIconFont::spinner(Qt::white, 16)) : QIcon(WarehouseIconFont::pixmap(m_glyph, Qt::white, 16)));
}
